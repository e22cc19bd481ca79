/*
 * Sizes, places and animates the balloon of a message. Measure estimates the text area before
 * typing begins, and SetBallonType picks the picture and its borders; OpenBallon then lays
 * everything out from these two results and starts the opening transition. Update drives the
 * bobbing cursor and the slide of the whole window from their own timers.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Utf.h"
#include "ui/hud/message/MenuMessageText.h"
#include "ui/screens/MenuTransition.h"

namespace {

constexpr float OpeningSpeed = 1.5f;
constexpr float SlideSeconds = 0.2f;
constexpr float BobSeconds = 0.5f;
/// The name stands this share of the way from the balloon's middle to its side.
constexpr float NameInset = 0.95f;

void MoveTo(Object& object, Vec2 place) {
    object.SetLocalPosition({place, object.LocalPosition().z});
}

void SetScaleX(Object& object, float scale) {
    object.SetLocalScale({scale, object.LocalScale().y, object.LocalScale().z});
}

MenuTransition::AnimeType OpeningAt(MenuMessageText::BallonPosition position) {
    switch (position) {
    case MenuMessageText::BallonPosition::Left: return MenuTransition::AnimeType::FrameInLeft;
    case MenuMessageText::BallonPosition::Right: return MenuTransition::AnimeType::FrameInRight;
    default: return MenuTransition::AnimeType::ScaleInHeight;
    }
}

} // namespace

void MenuMessageText::SetBallonType(BallonType type) {
    const auto index = static_cast<size_t>(type);
    const bool hasPicture = type != BallonType::None;
    // The lists are offset by one: pictures start at Normal, borders at None. Surprise, which is
    // 2, reads picture 1 and border 2, so it needs at least two pictures and three borders.
    if (hasPicture && (index > MessageBallonSpriteList.size() || index >= MessageBallonBoaderSizeList.size())) return;
    m_BallonType = type;
    MessageBallonImage->GetObject().SetActive(hasPicture);
    if (!hasPicture) return;
    MessageBallonImage->sprite = MessageBallonSpriteList[index - 1];
    m_BallonBorderSize = MessageBallonBoaderSizeList[index];
    // On the left the picture is mirrored. Only the x scale is written, so a flip by
    // SetBallonNegaY survives.
    SetScaleX(MessageBallonImage->GetObject(), m_BallonPosition == BallonPosition::Left ? -1 : 1);
}

// The upper and lower borders are swapped for all types along with the flip. m_BallonBorderSize is
// a copy, so it takes on the swapped values at the next SetBallonType, such as the one in Set. A
// second call turns everything back.
void MenuMessageText::SetBallonNegaY() {
    for (BorderSize& border : MessageBallonBoaderSizeList) {
        std::swap(border.U, border.D);
    }
    Object& image = MessageBallonImage->GetObject();
    image.SetLocalScale(image.LocalScale() * Vec3(1, -1, 1));
}

void MenuMessageText::SetNextPosition(Vec3 localPosition) {
    m_IsGotoNextPosition = true;
    // The slide starts from the present place, so a new target given during a slide continues from
    // there without a jump.
    m_StartPosition = GetObject().LocalPosition();
    m_NextPosition = localPosition;
    m_GotoNextPositionTimer = 0;
}

// With a text area of 400 by 60, the default offset of 52 by 35 and borders of 10 on each side,
// the picture measures 472 by 115.
Vec2 MenuMessageText::GetBallonSize() const {
    const BorderSize& border = m_BallonBorderSize;
    return m_MessageTextBaseSize + BallonSizeBaseOffset + Vec2(border.L + border.R, border.U + border.D);
}

Vec3 MenuMessageText::GetBallonLocalPosition() const {
    return MessageBallonRoot->GetObject().LocalPosition();
}

// Every visible character counts as a square of the font's size.
void MenuMessageText::Measure() {
    const float letter = MessageText->size;
    // The width starts with that of the name, so a name longer than the message still fits.
    Vec2 size{m_CharacterNameSize.x, 0};
    float lineWidth = 0;
    bool isInTag = false;
    for (const char32_t character : DecodeUtf8(m_MessageOriginal)) {
        if (character == '\n') {
            size.y += letter + 4 * MessageText->lineSpacing;
            lineWidth = 0;
        } else if (isInTag || character == '<') {
            // The opening bracket sets the flag and the closing one clears it, so neither they nor
            // what stands between them adds width.
            isInTag = character != '>';
        } else {
            lineWidth += letter;
            size.x = std::max(size.x, lineWidth);
        }
    }
    size.x = std::min(size.x, MessageTextLineLengthMax * letter);
    // A message that ends in a line break gets no extra height for the empty last line.
    if (lineWidth > 0) size.y += letter + 2 * MessageText->lineSpacing;
    // The minimum and the height of the name are applied only when there is text; an empty message
    // keeps a height of 0.
    if (size.x > 0 && size.y > 0)
        size = glm::max(size + Vec2(0, m_CharacterNameSize.y), Vec2(BallonWidthMin, BallonHeightMin));
    m_MessageTextBaseSize = size;
}

// The layout is done before the listeners are called, so they can read the final size and place. A
// pause still pending leaves the opening to Update or Skip.
void MenuMessageText::OpenBallon() {
    IsAppear = true;
    LayOutBallon();
    OnBallonAppear(*this);
    if (IsMessageBallonTransitionSystemOverride) MessageBallonTransition->m_AnimeType = OpeningAt(m_BallonPosition);
    if (m_MessageWait <= 0 && m_BallonType != BallonType::None) PlayOpening();
    CharacterNameText->GetObject().SetActive(true);
}

void MenuMessageText::PlayOpening() {
    MessageBallonRoot->GetObject().SetActive(true);
    MessageBallonTransition->Play(MenuTransition::AnimePlayType::Open, 0, OpeningSpeed);
}

void MenuMessageText::LayOutBallon() {
    const Vec2 text = m_MessageTextBaseSize;
    const Vec2 cursor = m_NextCursor ? m_NextCursor->Extent() : Vec2(0);
    const BorderSize& border = m_BallonBorderSize;
    MessageBallonRoot->SetSize(text);
    MessageBallonImage->GetRect().SetSize(GetBallonSize());
    // Uneven borders shift the picture by half their difference, so that the text area stays clear
    // of both. With 30 on the left and 10 on the right it moves by -10.
    MoveTo(MessageBallonImage->GetObject(), Vec2(border.R - border.L, border.U - border.D) / 2.0f);
    MessageText->GetRect().SetSize(text);
    MoveTo(MessageText->GetObject(), {-cursor.x / 2, -m_CharacterNameSize.y});
    // The cursor's resting place is stored because UpdateCursor adds the bob to it afresh each
    // frame, which keeps the cursor from drifting.
    m_NextCursorLocalPositionOriginal = {text.x / 2, -(text.y + cursor.y) / 2, 0};
    if (m_NextCursor) m_NextCursor->GetObject().SetLocalPosition(m_NextCursorLocalPositionOriginal);
    PlaceName(GetBallonSize().x);
}

// Also moves the balloon to its side of the window.
void MenuMessageText::PlaceName(float imageWidth) {
    Object& plate = CharacterNameRoot->GetObject();
    float nameX = plate.LocalPosition().x;
    if (m_BallonPosition != BallonPosition::Center) {
        const float side = m_BallonPosition == BallonPosition::Right ? 1 : -1;
        // In a window 1000 wide, a picture of 400 leaves 600 free, so the balloon moves 300 to its
        // side and the name stands 190 from the balloon's middle.
        const float freeWidth = RectTransform::Of(GetObject()).Width() - imageWidth;
        MoveTo(MessageBallonRoot->GetObject(), {side * freeWidth / 2, GetBallonLocalPosition().y});
        // With the pivot at its left edge, a scale of 1 on the left and of -1 on the right makes
        // the plate reach inwards from its place in both cases.
        CharacterNameRoot->SetPivot({0, CharacterNameRoot->Pivot().y});
        SetScaleX(plate, -side);
        SetScaleX(CharacterNameText->GetObject(), -side);
        CharacterNameText->align = side > 0 ? Alignment::UpperRight : Alignment::UpperLeft;
        nameX = side * imageWidth / 2 * NameInset;
    }
    MoveTo(plate, {nameX, m_MessageTextBaseSize.y / 2 - m_CharacterNameSize.y / 4});
}

void MenuMessageText::UpdateCursor() {
    if (!m_NextCursor || !IsMessageEnd()) return;
    // The flag makes this run once for each message; Set clears it again.
    if (!std::exchange(m_IsNextCursorAnime, true)) {
        m_NextCursor->GetObject().SetActive(true);
        m_NextCursorAnimeTimer = 0;
    }
    m_NextCursorAnimeTimer += Time::Delta();
    if (m_NextCursorAnimeTimer >= BobSeconds) m_NextCursorAnimeTimer = 0;
    // The angle runs from -1 to 1 within one bob. At an offset of 20 the lift goes from about 10.8
    // up to 20 and back to 10.8, so the restart of the timer shows no jump.
    const float lift = std::cos(4 * m_NextCursorAnimeTimer - 1) * NextCursorAnimeYOffset;
    m_NextCursor->GetObject().SetLocalPosition(m_NextCursorLocalPositionOriginal + Vec3(0, lift, 0));
}

void MenuMessageText::UpdateSlide() {
    if (!m_IsGotoNextPosition) return;
    m_GotoNextPositionTimer += Time::Delta();
    // The cap at 1 makes the slide end exactly on its target, however long the last frame was.
    const float progress = std::min(1.0f, m_GotoNextPositionTimer / SlideSeconds);
    GetObject().SetLocalPosition(glm::mix(m_StartPosition, m_NextPosition, progress));
    m_IsGotoNextPosition = progress < 1;
}
