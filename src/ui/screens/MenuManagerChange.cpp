// The sequence in which the screen manager closes one screen and opens the next.

#include "foundation/DebugCommon.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSceneTrans.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/MenuTransition.h"
#include "ui/screens/animation/UIAnimationBase.h"
#include "ui/screens/animation/UIStartAnimeSetter.h"

namespace {

using FadeType = MenuBehaviour::FadeType;
using PlayType = MenuTransition::AnimePlayType;

constexpr float FadeSeconds = 0.5f;
/// How long into the uncovering the screen's own transition starts.
constexpr float TransitionDelayUnderFade = 0.2f;

// True lowers the mask over the screen and false raises it.
void SetTouchEnable(bool enable) {
    MenuSysManager::Instance()->SetTouchEnable(enable);
}

// The bar is activated first because a transition is played only on objects that are active and
// enabled.
void OpenBar(const Ref<Object>& bar) {
    if (!bar) return;
    bar->SetActive(true);
    MenuTransition::MenuTransitionPlay(bar, PlayType::Open);
}

// An id that is not one of these scenes does nothing.
void JumpTo(MenuId scene) {
    switch (scene) {
    case MenuId::TitleScene: return MenuSceneTrans::GotoTitle();
    case MenuId::HomeScene: return MenuSceneTrans::GotoHome();
    case MenuId::GameScene: return MenuSceneTrans::GotoGame();
    case MenuId::GachaScene: return MenuSceneTrans::GotoGacha();
    case MenuId::OtherUserScene: return MenuSceneTrans::GotoFriendMap();
    case MenuId::MovieScene: return MenuSceneTrans::GotoMovie();
    default: return;
    }
}

} // namespace

MenuManager::Bars MenuManager::BarsOf(const Ref<MenuBehaviour>& screen) {
    return screen ? Bars{screen->m_HeaderShowType, screen->m_FooterShowType} : Bars{};
}

// m_NextMenuId doubles as the mark of a pending change: it stays set until CommitChange,
// SwitchScene or DropChange empties it, and until then each further request is refused.
bool MenuManager::RequestChange(MenuId menuId) {
    if (m_NextMenuId != MenuId::None) {
        DebugCommon::LogError("already NextMenuId = " + EnumName(m_NextMenuId));
        return false;
    }
    m_IsBegin = false;
    m_NextMenuId = menuId;
    m_IsMenuChangeCoroutineStart = true;
    SetTouchEnable(false);
    return true;
}

// The target is looked up before anything closes, so an id without a screen leaves the present one
// open. A scene id needs no screen, and then next may be empty.
Routine MenuManager::MenuChangeCoroutine() {
    const bool leavesScene = MenuIdManager::IsSceneID(m_NextMenuId);
    const Ref<MenuBehaviour> next = FindMenu(m_NextMenuId);
    if (!next && !leavesScene) co_return DropChange();

    m_FadeColorType = UIFade::ColorTypes::Current;
    const Ref<MenuBehaviour> current = FindMenu(m_CurrentMenuId);
    // Noted now, because the old screen may be destroyed before OpenScreen needs to know which
    // bars it showed.
    const Bars before = BarsOf(current);
    if (current) co_await CloseScreen(current, next);
    // When a screen is reopened, current and next are the same object, which must survive.
    if (m_CurrentMenuId != m_NextMenuId) DestroyMenuBehaviour(m_CurrentMenuId);
    if (leavesScene) co_return SwitchScene();

    CommitChange();
    co_await OpenScreen(next, before);
}

// Besides the pending id, this clears the return count, which would otherwise make the next
// forward change remove history entries instead of adding one.
void MenuManager::DropChange() {
    Log(LogLevel::Error, "There is no screen Menu" + EnumName(m_NextMenuId));
    m_NextMenuId = MenuId::None;
    m_NextMenuParameter.reset();
    m_BackCount = 0;
    m_IsBegin = m_CurrentMenuId != MenuId::None;
    SetTouchEnable(true);
}

// A bar closes only if the next screen does without it: going from header and footer to header
// alone plays just the footer's closing. With no next screen, both bars that were shown close.
Routine MenuManager::CloseScreen(Ref<MenuBehaviour> current, Ref<MenuBehaviour> next) {
    Cover(*current, next);
    if (BarsOf(current).header && !BarsOf(next).header) MenuTransition::MenuTransitionPlay(m_Header, PlayType::Close);
    if (BarsOf(current).footer && !BarsOf(next).footer) MenuTransition::MenuTransitionPlay(m_Footer, PlayType::Close);

    RunGuarded("a closing screen", [&] { current->Close(); });
    for (const auto& tween : current->GetObject().GetAllInChildren<UIAnimationBase>()) {
        if (!tween->IsUnscaledDeltaTime) tween->StopAndEnd(true);
    }
    MenuTransition::MenuTransitionPlay(current->GetObject(), PlayType::Close);
    // This one wait covers the fade that Cover started, both bars and the screen itself.
    co_await While([&] { return IsChangePlaying(current); });

    // The screen may have gone during the wait, so it is tested again before use.
    if (!current) co_return;
    RunGuarded("a closed screen", [&] { current->End(); });
    current->GetObject().SetActive(false);
}

void MenuManager::Cover(const MenuBehaviour& current, const Ref<MenuBehaviour>& next) {
    // One side asking for a fade is enough, and leaving for another scene fades in any case.
    m_IsFade = !next || next->m_FadeType != FadeType::None || current.m_FadeType != FadeType::None;
    if (!m_IsFade) return;
    // A scene switch keeps the colour that its requester chose.
    if (next) {
        // Only the closing screen decides between white and black here. From a screen without a
        // fade to one with ScreenFade_White, the cover is black, and Uncover keeps it black.
        const bool isWhite = current.m_FadeType == FadeType::ScreenFade_White;
        m_FadeColorType = isWhite ? UIFade::ColorTypes::White : UIFade::ColorTypes::Black;
        SystemFade().SetFadeColor(m_FadeColorType);
    }
    SystemFade().FadeOut(FadeSeconds);
}

void MenuManager::SwitchScene() {
    m_CurrentMenuId = MenuId::None;
    ClearMenuHistory();
    // The pending id is emptied before the jump begins, as the argument is evaluated first.
    JumpTo(std::exchange(m_NextMenuId, MenuId::None));
    SetHeaderActive(false);
    SetFooterActive(false);
}

// From here on a new request is accepted again. A forward change adds an entry and a return only
// removes some: with A, B, C in the history, a return to A has a count of 2, drops C and B, and
// leaves A as the last. The loop also brings the count back to 0 for the next change.
void MenuManager::CommitChange() {
    m_CurrentMenuId = std::exchange(m_NextMenuId, MenuId::None);
    m_CurrentMenuParameter = std::exchange(m_NextMenuParameter, {});
    if (m_BackCount == 0) m_MenuHistoryList.push_back({m_CurrentMenuId, m_CurrentMenuParameter});
    for (; m_BackCount > 0; --m_BackCount) {
        RemoveLastMenuHistory();
    }
}

Routine MenuManager::OpenScreen(Ref<MenuBehaviour> screen, Bars before) {
    // A change that is requested from here on takes the screen, and the touch mask, over.
    const MenuId id = m_CurrentMenuId;
    // The id comparison catches a change that was requested and already committed during a wait,
    // when m_NextMenuId is empty again.
    const auto isOvertaken = [&] { return !screen || m_NextMenuId != MenuId::None || m_CurrentMenuId != id; };

    RunGuarded("an opening screen", [&] { screen->OpenReady(); });
    co_await Until([&] { return isOvertaken() || screen->IsOpenStart(); });
    if (isOvertaken()) co_return;

    if (!before.header && screen->m_HeaderShowType) OpenBar(m_Header);
    if (!before.footer && screen->m_FooterShowType) OpenBar(m_Footer);
    ShowScreen(*screen);
    co_await While([&] { return IsChangePlaying(screen); });
    // A request that is merely pending does not stop the work here: the screen still gets its
    // Begin. The test after Begin, which may itself request a change, then keeps the mask up for
    // that change.
    if (!screen || m_CurrentMenuId != id) co_return;

    for (const auto& tween : screen->GetObject().GetAllInChildren<UIAnimationBase>()) {
        if (tween->IsAuto() && !tween->IsUnscaledDeltaTime) tween->Play(false);
    }
    RunGuarded("an opened screen", [&] { screen->Begin(); });
    if (isOvertaken()) co_return;
    SetTouchEnable(true);
    m_IsBegin = true;
    m_IsFade = false;
}

void MenuManager::ShowScreen(MenuBehaviour& screen) {
    Object& object = screen.GetObject();
    SetCameraActive(CanvasType::Low, true);
    // The screen may still be inactive at this point, so the search has to include inactive
    // objects.
    for (const auto& tween : object.GetAllInChildren<UIAnimationBase>(Search::IncludeInactive)) {
        tween->StopAndEnd(true);
    }
    // Activation comes before the setters and the transition, whose searches pass over inactive
    // objects.
    object.SetActive(true);
    RunGuarded("an opening screen", [&] { screen.Open(); });
    for (const auto& setter : object.GetAllInChildren<UIStartAnimeSetter>()) {
        setter->Restart();
    }

    Uncover(screen);
    if (m_DefaultBackground) m_DefaultBackground->SetActive(screen.IsDefaultBackgrouondShow);
    // Under a fade the transition starts 0.2 s late and, at the default 0.35 s, ends at about 0.55
    // s, just after the 0.5 s uncovering.
    MenuTransition::MenuTransitionPlay(object, PlayType::Open, m_IsFade ? TransitionDelayUnderFade : 0);
}

// After a cover the colour is already White or Black and is kept. It is still Current when no
// screen was closed, as for the first one, and only then can the opening screen choose white.
void MenuManager::Uncover(const MenuBehaviour& screen) {
    m_IsFade = m_IsFade || screen.m_FadeType != FadeType::None;
    if (!m_IsFade) return;
    const bool turnsWhite =
        m_FadeColorType == UIFade::ColorTypes::Current && screen.m_FadeType == FadeType::ScreenFade_White;
    SystemFade().SetFadeColor(turnsWhite ? UIFade::ColorTypes::White : m_FadeColorType);
    SystemFade().FadeIn(FadeSeconds);
}

// An empty screen or bar counts as not playing, so a screen that is destroyed midway cannot hold
// up the wait.
bool MenuManager::IsChangePlaying(const Ref<MenuBehaviour>& screen) const {
    return SystemFade().IsFade() || MenuTransition::IsMenuTransitionPlay(m_Header) ||
           MenuTransition::IsMenuTransitionPlay(m_Footer) ||
           (screen && MenuTransition::IsMenuTransitionPlay(screen->GetObject()));
}
