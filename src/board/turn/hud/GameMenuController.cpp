/*
 * Drives what lies over the board and keeps the shown values fresh. A refresh request arms a
 * countdown that Update runs down before it passes the refresh to header and footer, while
 * LateUpdate keeps the marker above the player. The dimmer and the input blocker share one helper
 * that orders and shows them, and fades are handed to the backdrop. Initialize sets up the two
 * bars and starts with the dimmer hidden.
 */
#include "board/turn/hud/GameMenuController.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/turn/BoardMessages.h"
#include "board/turn/hud/FullScreenBackdrop.h"
#include "data/defs/AreaDefs.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/hud/FooterController.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/StatusBar.h"
#include "ui/hud/UserInfoDisplay.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(GameMenuController, Component) {
    FIELD(m_PlayerMarker);
    FIELD(m_FriendMarkRoot);
    FIELD(m_BackgroundAnimator);
    FIELD(m_InputBlock);
    FIELD(m_Backdrop);
    FIELD(m_ScreenFullImage);
}

namespace {

constexpr float RefreshDelaySeconds = 0.2f;
constexpr int StillPictureSamples = 16;
constexpr Vec3 OffScreen{-4000, 0, 0};

void ShowInOrder(Object& object, bool toFront) {
    if (toFront) {
        object.SetAsLastSibling();
    } else {
        // Background is the second enumerator, so the object lands at index 1, just after the
        // first sibling.
        object.SetSiblingIndex(static_cast<int>(GameMenuController::UISibling::Background));
    }
    object.SetActive(true);
}

} // namespace

void GameMenuController::Initialize() {
    if (const auto header = Header()) header->Initialize();
    if (const auto footer = Footer()) footer->Initialize();
    m_BackgroundAnimator->GetObject().SetActive(false);
}

Guard GameMenuController::LockInput() {
    SetInteractable(false);
    GameCameraControllerUtil::SetScrollEnable(false);
    // Locks are not counted: of two guards that overlap, the first to go switches everything on
    // again. The guard holds a reference to this component for its later use.
    return Finally([self = Ref(this)] {
        self->SetInteractable(true);
        GameCameraControllerUtil::SetScrollEnable(true);
    });
}

void GameMenuController::UpdateDataDisplay() {
    // Each request restarts the countdown. Requests at 0 and 0.15 seconds lead to one refresh at
    // about 0.35 seconds, in the first frame at or past that point. The notice marks do not wait
    // for it.
    m_UpdateInterval = RefreshDelaySeconds;
    m_UpdateDisp = true;
    SetGlobalMenuNoticeMarkUpdate();
}

void GameMenuController::Update() {
    if (!m_UpdateDisp) return;
    m_UpdateInterval -= Time::Delta();
    if (m_UpdateInterval > 0) return;
    // Cleared before the refresh, so it runs once for each countdown that ends.
    m_UpdateDisp = false;
    UpdateHappyPointDisplay(static_cast<int>(AreaDefs::Region::Non));
    if (const auto footer = Footer()) footer->UpdateDataDisplay();
}

void GameMenuController::SetActivePlayerMarker(bool isActive) {
    m_PlayerMarker->SetActive(isActive);
    // Parked far off until LateUpdate finds its place, so the marker does not flash up where it
    // last stood.
    if (isActive) m_PlayerMarker->SetLocalPosition(OffScreen);
}

void GameMenuController::LateUpdate() {
    if (!m_PlayerMarker->IsActive()) return;
    const Vec2 overhead = GameCameraControllerUtil::GetPlayerOverheadScreenPosition();
    // The overhead point is in screen coordinates and is converted to those of the marker's
    // parent. If the conversion gives nothing, the marker stays where it is.
    if (const auto place = ScreenToLocal(*m_PlayerMarker->Parent(), overhead)) {
        m_PlayerMarker->SetLocalPosition({*place, 0});
    }
}

Vec3 GameMenuController::CoinIconPos2D() const {
    const auto header = Header();
    // Without a header or its user status the result is the zero point, which callers cannot tell
    // from a real position there.
    if (!header || !header->UserStatus()) return Vec3(0);
    const auto camera = MenuManager::Instance()->GetCamera(MenuManager::CanvasType::HeaderAndFooter);
    return camera->WorldToScreen(header->UserStatus()->UserInfoDisp()->PosCoinIcon());
}

void GameMenuController::OpenBackground(bool toFront) {
    // A dimmer that is already open keeps its place among the siblings, whatever toFront says, and
    // does not replay its opening.
    if (m_BackgroundAnimator->GetObject().IsActiveSelf()) return;
    ShowInOrder(m_BackgroundAnimator->GetObject(), toFront);
    m_BackgroundAnimator->Play(MenuDefs::HashOpen);
}

void GameMenuController::CloseBackground() {
    m_BackgroundAnimator->GetObject().SetActive(false);
}

Routine GameMenuController::WaitCloseBackground() {
    if (!m_BackgroundAnimator->GetObject().IsActive()) co_return;
    co_await MenuUtility::PlayAnimation(m_BackgroundAnimator, MenuDefs::HashClose);
    // Switched off only once the closing animation has played; until then OpenBackground takes the
    // dimmer as still open.
    CloseBackground();
}

void GameMenuController::InputBlockerON(bool toFront, const std::string& strColor16) {
    if (const auto color = Color::Parse(strColor16)) m_InputBlock->color = *color;
    ShowInOrder(m_InputBlock->GetObject(), toFront);
}

void GameMenuController::InputBlockerOFF() {
    m_InputBlock->GetObject().SetActive(false);
}

void GameMenuController::FullScreenImageSetFade(bool fadein, float time) {
    m_Backdrop->Fade(fadein, m_Backdrop->DefaultLook(), time);
}

void GameMenuController::FullScreenImageSetFade(bool fadein, AssetPtr<Sprite> pattern, Color imageColor,
                                                Color primaryColor, Color secondaryColor, float time) {
    m_Backdrop->Fade(fadein, {std::move(pattern), imageColor, primaryColor, secondaryColor}, time);
}

bool GameMenuController::IsFadeIn() const {
    return m_Backdrop->IsFadeIn();
}

bool GameMenuController::IsFadeOut() const {
    return m_Backdrop->IsFadeOut();
}

void GameMenuController::DrawOnFullGameScreen() {
    // Only the camera's part depends on a camera controller. The dice get their message either
    // way, here and when the live view returns.
    if (const auto& camera = GameCameraController::Instance()) camera->RequestRenderCaptureScreen(StillPictureSamples);
    BoardMessage::ToDice(&ISugorokuDiceRequestHandler::OnDrawOff);
}

void GameMenuController::DrawOffFullGameScreen() {
    if (const auto& camera = GameCameraController::Instance()) camera->ResetCaptureScreen();
    BoardMessage::ToDice(&ISugorokuDiceRequestHandler::OnDrawOn);
}
