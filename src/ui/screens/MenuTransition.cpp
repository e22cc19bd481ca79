/*
 * Moves, scales and fades an object between a start state and its own resting state. The static
 * functions pass a command to the running transitions or animators below a root. Play only stores
 * a request, which the next Update hands to PlayStart; that records the resting state, chooses the
 * start state and sets the clock. Opening runs the clock up and closing runs it down, and Apply
 * turns its position into a pose. Finish ends the play or, for Close_Open, requests the opening
 * half.
 */
#include "ui/screens/MenuTransition.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/iPhoneScreen.h"

DESCRIBE(MenuTransition, Component) {
    FIELD(m_AnimeType);
    FIELD(Delay);
    FIELD(IsOpenAnimePlay);
    FIELD(IsCloseAnimePlay);
    FIELD(m_MoveAnimeScaleX);
    FIELD(m_MoveAnimeScaleY);
}

namespace {

constexpr float DefaultAnimeTime = 0.35f;
constexpr float StartAlpha = 0.05f;
constexpr float SliverScale = 0.05f;
constexpr float PopScale = 1.2f;
constexpr float AnimatorSpeed = 1.5f;

// Close_Open maps to "Open", like Open itself.
const char* StateOf(MenuTransition::AnimePlayType type) {
    return type == MenuTransition::AnimePlayType::Close ? "Close" : "Open";
}

/// Only what is running can ever finish, so nothing else is played or waited for.
template <class T>
std::vector<Ref<T>> RunningIn(const Ref<Object>& root) {
    if (!root) return {};
    auto found = root->GetAllInChildren<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !component->IsActiveAndEnabled(); });
    return found;
}

} // namespace

void MenuTransition::MenuTransitionPlay(const Ref<Object>& menuRoot, AnimePlayType animePlayType, float delay,
                                        float speedMag) {
    for (const auto& transition : RunningIn<MenuTransition>(menuRoot)) {
        transition->Play(animePlayType, delay, speedMag);
    }
}

bool MenuTransition::IsMenuTransitionPlay(const Ref<Object>& menuRoot) {
    return std::ranges::any_of(RunningIn<MenuTransition>(menuRoot), [](const auto& one) { return one->IsPlay(); });
}

void MenuTransition::MenuTransitionSkip(const Ref<Object>& menuRoot) {
    for (const auto& transition : RunningIn<MenuTransition>(menuRoot)) {
        transition->Skip();
    }
}

void MenuTransition::MenuOpenCloseAnimationPlay(const Ref<Object>& menuRoot, AnimePlayType animePlayType) {
    const char* state = StateOf(animePlayType);
    for (const auto& animator : RunningIn<Animator>(menuRoot)) {
        // Finds the first layer that has the state. With two layers and the state only on the
        // second, the search stops at 1; if neither has it, it ends at 2, the layer count, and the
        // animator is skipped.
        int layer = 0;
        while (layer < animator->LayerCount() && !animator->HasState(state, layer)) {
            ++layer;
        }
        if (layer == animator->LayerCount()) continue;
        animator->unscaledTime = true;
        animator->speed = AnimatorSpeed;
        animator->Play(state, layer);
        animator->Advance(0);
    }
}

bool MenuTransition::IsMenuTransitionAnimationPlay(const Ref<Object>& menuRoot, AnimePlayType animePlayType) {
    return std::ranges::any_of(RunningIn<Animator>(menuRoot), [animePlayType](const auto& animator) {
        // An animator that is in another state, or has reached the end of this one, no longer
        // counts.
        return animator->StateName() == StateOf(animePlayType) && animator->NormalizedTime() < 1;
    });
}

// There is one slot, so a later request replaces one that has not started. Forcing the update
// starts the play within this call instead of on the next frame.
void MenuTransition::Play(AnimePlayType animePlayType, float delay, float speedMag, bool isForceUpdate) {
    if (m_AnimeType == AnimeType::None) return;
    m_Request = {animePlayType, delay, speedMag};
    if (isForceUpdate) Update();
}

void MenuTransition::SetAnimeTypeAndPlay(AnimeType animeType, AnimePlayType animePlayType, float delay,
                                         float speedMag) {
    // The type is saved only when none is saved yet, so a second call during a play does not
    // replace the saved type with the temporary one. Finish puts it back.
    if (m_SaveAnimeType == AnimeType::None) m_SaveAnimeType = m_AnimeType;
    m_AnimeType = animeType;
    Play(animePlayType, delay, speedMag);
}

// Only the clock is moved; Update then applies the last pose and finishes. A delay that is still
// running is waited out first.
void MenuTransition::Skip() {
    m_AnimeTime = m_IsClosing ? 0 : m_AnimeEndTime;
    Update();
}

void MenuTransition::Update() {
    if (m_Request) PlayStart(*std::exchange(m_Request, std::nullopt));
    if (!m_IsPlay) return;

    // Unscaled time keeps transitions going while the game's time is stopped.
    const float elapsed = Time::UnscaledDelta();
    if (m_DelayTime > 0) {
        m_DelayTime -= elapsed;
        // The frame that uses up the delay does not move the clock: with a delay of 0.03 and
        // frames of 0.016, the third frame is the first to move it.
        return;
    }
    m_AnimeTime = std::clamp(m_AnimeTime + (m_IsClosing ? -elapsed : elapsed), 0.0f, m_AnimeEndTime);
    Apply(Ratio());
    // The exact comparison works because the clamp above yields precisely 0 or m_AnimeEndTime at
    // the ends.
    if (m_AnimeTime == (m_IsClosing ? 0 : m_AnimeEndTime)) Finish();
}

void MenuTransition::PlayStart(Request request) {
    m_IsAutoOpen = request.type == AnimePlayType::Close_Open;
    // A refused type leaves a play that is under way running. Close_Open passes both tests.
    if (request.type == AnimePlayType::Open && !IsOpenAnimePlay) return;
    if (request.type == AnimePlayType::Close && !IsCloseAnimePlay) return;

    // The object goes back to its resting state before that state is read, or a half-played pose
    // would be recorded as its own.
    ResetParameter();
    // An object that rests in its own state may have been moved or resized since the last play.
    if (!m_IsPlay && !m_IsClosing) {
        m_OriginalLocalPosition = GetObject().LocalPosition();
        m_OriginalLocalScale = GetObject().LocalScale();
    }
    ChooseStartState();

    m_IsClosing = request.type != AnimePlayType::Open;
    // A play that interrupts another goes on from the same point, so this must be worked out
    // before the end time changes. Reversing at 0.14 of 0.35 gives 0.4; a closing at double speed
    // then lasts 0.175 and starts its clock at 0.07.
    const float progress = m_IsPlay ? m_AnimeTime / m_AnimeEndTime : m_IsClosing ? 1 : 0;
    m_AnimeEndTime = DefaultAnimeTime / (request.speedMag > 0 ? request.speedMag : 1);
    m_AnimeTime = progress * m_AnimeEndTime;
    m_DelayTime = Delay + request.delay;
    m_IsPlay = true;
    // Update applies nothing during the delay, so the first pose is set here.
    Apply(Ratio());
}

void MenuTransition::ChooseStartState() {
    // A selected object pops in: it does not slide, but starts at 1.2 times its size and shrinks
    // to its own.
    if (IsSelected) m_AnimeType = AnimeType::Alpha;
    const Ref<Object> parent = GetObject().Parent();
    // Only the topmost transition fades, and the nested ones just move and scale. The search
    // starts at the parent so that this transition does not find itself.
    m_IsColorAnime = !parent || !parent->GetInParents<MenuTransition>();

    m_StartLocalScale.reset();
    m_StartLocalPosition.reset();
    // A start value that equals the resting one stays empty, and Apply then leaves that property
    // alone.
    if (const Vec3 scale = StartScale(); scale != m_OriginalLocalScale) m_StartLocalScale = scale;
    if (const Vec3 offset = SlideOffset(); offset != Vec3(0)) m_StartLocalPosition = m_OriginalLocalPosition + offset;
}

Vec3 MenuTransition::StartScale() const {
    const Vec3 own = m_OriginalLocalScale;
    if (IsSelected) return own * Vec3(PopScale, PopScale, 1);
    switch (m_AnimeType) {
    case AnimeType::ScaleInWidth: return {SliverScale, own.y, own.z};
    case AnimeType::ScaleInHeight: return {own.x, SliverScale, own.z};
    case AnimeType::ScaleIn: return {SliverScale, SliverScale, own.z};
    default: return own;
    }
}

Vec3 MenuTransition::SlideOffset() const {
    const auto rect = GetObject().Get<RectTransform>();
    const Vec2 screen(iPhoneScreen::BaseScreenSizeX(), iPhoneScreen::BaseScreenSizeY());
    // At a move scale of 1 the start lies exactly this far from the origin, wherever the object
    // rests. With a screen width of 640, an object 100 wide at x 50 gets a left offset of -790 and
    // so starts at -740; from the right, 690 takes it to 740.
    const Vec2 reach = screen + (rect ? rect->Size() : Vec2(0));
    const Vec2 own = rect ? Vec2(m_OriginalLocalPosition) : Vec2(0);
    switch (m_AnimeType) {
    case AnimeType::FrameInLeft: return {-(reach.x + own.x) * m_MoveAnimeScaleX, 0, 0};
    case AnimeType::FrameInRight: return {(reach.x - own.x) * m_MoveAnimeScaleX, 0, 0};
    case AnimeType::FrameInTop: return {0, (reach.y - own.y) * m_MoveAnimeScaleY, 0};
    case AnimeType::FrameInBottom: return {0, -(reach.y + own.y) * m_MoveAnimeScaleY, 0};
    default: return Vec3(0);
    }
}

float MenuTransition::Ratio() const {
    const float progress = m_AnimeTime / m_AnimeEndTime;
    // The cube makes an opening start slowly and end fast. Halfway through, the ratio is 0.125 and
    // the alpha about 0.17. A closing runs the same curve backwards, so it leaves fast.
    return progress * progress * progress;
}

void MenuTransition::Apply(float ratio) {
    Object& object = GetObject();
    if (m_StartLocalPosition) object.SetLocalPosition(Lerp(*m_StartLocalPosition, m_OriginalLocalPosition, ratio));
    if (m_StartLocalScale) object.SetLocalScale(Lerp(*m_StartLocalScale, m_OriginalLocalScale, ratio));
    // Fading the group leaves the graphics' own colours alone, and includes those made after the first play.
    if (m_IsColorAnime) object.GetOrAdd<CanvasGroup>()->alpha = Lerp(StartAlpha, 1, ratio);
}

// Undoes only what the last play changed, which the start values and m_IsColorAnime record, so it
// has to run before ChooseStartState sets them anew.
void MenuTransition::ResetParameter() {
    Object& object = GetObject();
    if (m_StartLocalPosition) object.SetLocalPosition(m_OriginalLocalPosition);
    if (m_StartLocalScale) object.SetLocalScale(m_OriginalLocalScale);
    if (m_IsColorAnime) object.GetOrAdd<CanvasGroup>()->alpha = 1;
    m_StartLocalPosition.reset();
    m_StartLocalScale.reset();
    m_IsColorAnime = false;
}

void MenuTransition::Finish() {
    m_IsPlay = false;
    // Returning here keeps the temporary type and the selection for the opening half, which starts
    // from 0 because m_IsPlay is already false.
    if (m_IsAutoOpen) return Play(AnimePlayType::Open);

    // After an opening the start values are dropped, so the next ResetParameter does not pull back
    // an object that was moved in the meantime. After a closing they stay, because the object
    // still has to be brought back from its start state.
    if (!m_IsClosing) {
        m_StartLocalPosition.reset();
        m_StartLocalScale.reset();
    }
    IsSelected = false;
    if (m_SaveAnimeType != AnimeType::None) m_AnimeType = std::exchange(m_SaveAnimeType, AnimeType::None);
}
