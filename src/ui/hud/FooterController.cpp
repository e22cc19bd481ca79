/*
 * Runs the board's bottom bar and, on a visit, the parts that concern the host. SetInteractable
 * keeps the wanted state and passes it on, and ShowVisitParts combines it with what the host's
 * data allows. The tap handlers start routines that lock the footer for the length of a server
 * call and write a successful outcome into the host's data. Unlocking then draws the visit parts
 * again from that data, so the routines must change it before their guard goes.
 */
#include "ui/hud/FooterController.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/PhaseController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "social/FriendAPI.h"
#include "social/NetworkRequestFriendGood.h"
#include "ui/hud/RotationBannerParts.h"
#include "ui/hud/ShownPlayer.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

// These number the statuses in the host's data from 0 in this order, so moving one would change
// what a stored status means.
enum FriendStatus { Stranger, Friend, HasAskedMe, AskedByMe };

constexpr auto GoodEffectName = "EF_good";
/// The bursts are made in units of the effect camera, which shows a hundred pixels of the canvas to the unit.
constexpr float EffectScaleOnCanvas = 100;

} // namespace

DESCRIBE(FooterController, Component) {
    FIELD(m_PhaseController);
    OPTIONAL_FIELD(m_RotationBannerParts);
    OPTIONAL_FIELD(m_ReturnButton);
    OPTIONAL_FIELD(m_GoodButton);
    OPTIONAL_FIELD(m_GoodCount);
    OPTIONAL_FIELD(m_RequestButton);
    OPTIONAL_FIELD(m_RequestState);
    OPTIONAL_FIELD(m_HelpCount);
    HANDLER(OnReturnMyMap);
    HANDLER(OnFriendRequest);
    HANDLER(OnGood);
}

void FooterController::Initialize() {
    m_PhaseController->Initialize();
    ShowVisitParts();
    if (m_RotationBannerParts && !GameSceneController::Instance()->IsNowFriend()) m_RotationBannerParts->Initialize();
}

void FooterController::UpdateDataDisplay() {
    m_PhaseController->UpdateDataDisplay();
    ShowVisitParts();
}

void FooterController::SetInteractable(bool isActive) {
    // Kept for ShowVisitParts, which also runs when data is refreshed; without it, a refresh
    // during a server call would turn the buttons on again.
    m_IsInteractable = isActive;
    m_PhaseController->SetInteractable(isActive);
    if (m_RotationBannerParts) m_RotationBannerParts->SetInteractable(isActive);
    if (m_ReturnButton) m_ReturnButton->interactable = isActive;
    ShowVisitParts();
}

void FooterController::ShowVisitParts() {
    const auto host = ShownPlayer::Host();
    // The request button stands for all the visit parts, since a footer has either all of them or
    // none. On the own map the method ends here, so the lines below need no checks.
    if (!host || !m_RequestButton) return;
    const bool isFriend = GameSceneController::Instance()->IsNowFriend();
    m_GoodButton->GetObject().Parent()->SetActive(isFriend);
    m_HelpCount->GetObject().Parent()->SetActive(isFriend);
    m_RequestButton->GetObject().SetActive(!isFriend);

    m_GoodButton->interactable = m_IsInteractable && host->IsGoodEnable();
    m_GoodCount->SetText(std::to_string(host->Profile().m_GoodPoint));
    const std::string help = Master().GetText(TextCategory::Home, MasterTextHomeDefine::FRIEND_HELP_COUNT);
    // The master text is a pattern into which the count is put.
    m_HelpCount->SetText(Format(help, host->LastHarvestCount()));

    const int status = host->FriendStatus();
    // The button works only where a tap has something to do. A status of Friend matches none of
    // the texts below, so the label keeps what it had, which is not seen while the button is
    // hidden.
    m_RequestButton->interactable = m_IsInteractable && (status == Stranger || status == HasAskedMe);
    if (status == Stranger) m_RequestState->SetText("フレンド申請");
    if (status == HasAskedMe) m_RequestState->SetText("フレンド承認");
    if (status == AskedByMe) m_RequestState->SetText("フレンド申請中");
}

void FooterController::CloseRotationBanner() {
    if (m_RotationBannerParts) m_RotationBannerParts->PlayClose();
}

void FooterController::OpenRotationBanner() {
    if (m_RotationBannerParts) m_RotationBannerParts->PlayOpen();
}

void FooterController::OpenRotationBannerFromTutorial() {
    if (m_RotationBannerParts) m_RotationBannerParts->PlayOpenFromTutorial();
}

void FooterController::OnReturnMyMap() {
    StartRoutine(ReturnMyMap());
}

// The footer stays off until the board scene is loaded again, which ends this routine with it.
Routine FooterController::ReturnMyMap() {
    SetInteractable(false);
    OtherUserDataManager::Instance()->AllClear();
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    GameSceneController::Instance()->GoToGameScene();
    co_await Until([] { return false; });
}

void FooterController::OnFriendRequest() {
    const auto host = ShownPlayer::Host();
    if (!host) return;
    // One button serves two purposes: it accepts a request that the host has made, or sends one to
    // a stranger. The other two statuses start nothing.
    if (host->FriendStatus() == HasAskedMe) {
        StartRoutine(ApproveFlow(host));
    } else if (host->FriendStatus() == Stranger) {
        StartRoutine(RequestFlow(host));
    }
}

void FooterController::OnGood() {
    if (const auto host = ShownPlayer::Host()) StartRoutine(SoGood(host));
}

// Turns the footer off and gives a guard that turns it on again when it is destroyed, so a routine
// unlocks on each way out, an early co_return included. The caller has to hold the guard in a
// named local, because a discarded one would unlock at once.
Guard FooterController::LockForCall() {
    SetInteractable(false);
    return Finally([self = Ref(this)] { self->SetInteractable(true); });
}

Routine FooterController::RequestFlow(std::shared_ptr<OtherUserData> userData) {
    const auto locked = LockForCall();
    // The status is set while the guard is still held, so the redraw on unlocking already shows
    // the request as sent. After a failed call it stays Stranger, and the player can tap again.
    if (co_await FriendAPI::CallFriendRequest(userData->Profile().m_UserID)) userData->SetFriendStatus(AskedByMe);
}

Routine FooterController::ApproveFlow(std::shared_ptr<OtherUserData> userData) {
    const auto locked = LockForCall();
    // A failed call leaves the status at HasAskedMe, so the button offers the approval again once
    // the guard unlocks.
    if (!co_await FriendAPI::CallFriendRequestAccept(userData->Profile().m_UserID)) co_return;
    userData->SetFriendStatus(Friend);
    GameSceneController::Instance()->UpdateDispFriendState();
}

Routine FooterController::SoGood(std::shared_ptr<OtherUserData> userData) {
    const auto locked = LockForCall();
    const auto answer = co_await Call<NetworkRequestFriendGood>(userData->Profile().m_UserID);
    if (!answer) co_return;
    if (const auto& missions = MissionManager::Instance())
        missions->AddCount_Get(MissionDefs::ItemType::FriendPoint, 0, answer.Friend_point);
    // Set before the guard goes, or the redraw on unlocking would turn the button on again for the
    // same host.
    userData->SetGoodEnable(false);
    // The new total is counted here rather than fetched. Its text is set directly, since the
    // guard's redraw comes only after the burst.
    ++userData->Profile().m_GoodPoint;
    m_GoodCount->SetText(std::to_string(userData->Profile().m_GoodPoint));
    co_await BurstFromGoodButton();
}

// The burst is the button's own child on its layer, so that it goes wherever the footer takes the button; the footer
// comes back once it has faded.
Routine FooterController::BurstFromGoodButton() {
    const Ref<Object> original = FindTemplate(GoodEffectName);
    // Without the template there is no burst, and the footer is unlocked straight away.
    if (!original || !m_GoodButton) co_return;
    Object& button = m_GoodButton->GetObject();
    const Ref<Object> effect = EffectManager::Instance()->Create(original, Ref<Object>(&button), true);
    effect->SetLocalPosition(Vec3(0));
    effect->SetLocalScale(Vec3(EffectScaleOnCanvas));
    MenuUtility::SetLayerChildren(*effect, button.Layer());
    SoundUtil::PlaySE("SE_happy");
    const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>();
    // Gives the particles a frame to start before they are asked whether they are alive.
    co_await NextFrame();
    // The burst can be destroyed along with the button during the wait, so both references are
    // tested before use. An effect without a particle system ends the wait at once.
    co_await While([particles] { return particles && particles->IsAlive(); });
    if (effect) effect->Destroy();
}
