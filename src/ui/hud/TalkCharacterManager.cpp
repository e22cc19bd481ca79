#include "ui/hud/TalkCharacterManager.h"

#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/TutorialTapMaskManager.h"
#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/HudTutorial.h"
#include "ui/hud/talk/SpeechBubbleCtrlEx.h"
#include "ui/hud/talk/TalkCharacter.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/widgets/touch/InputReceiver.h"

namespace {

std::string SpeakerName(int characterId) {
    return characterId > 0 ? Master().GetText(TextCategory::CharacterName, characterId) : "";
}

/// Empty outside the tutorial.
Ref<TutorialTapMaskManager> TutorialMask() {
    if (!HudTutorial::IsUnfinished() || !MenuSysManager::isExist()) return {};
    return MenuSysManager::Instance()->GetTutorialTapMask();
}

void BlockTutorialTaps() {
    if (const auto mask = TutorialMask()) mask->DisableTapAll();
}

/// How long after a line's tap the receiver still takes the taps, in seconds: as long as the board's touch guard.
constexpr float TapHoldOffSeconds = 0.5f;

} // namespace

DESCRIBE(TalkCharacterManager, Component) {
    FIELD(m_LayerScalerList);
    FIELD(m_SpeechBubbleCtrlEx);
    FIELD(m_TalkCharacter);
    FIELD(m_InputRecever);
}

void TalkCharacterManager::Initialize() {
    m_TapHoldOff = 0;
    ShowReceiver(false);
    if (TutorialManager::isExist() && !HudTutorial::IsUnfinished()) SetTutorialMaskEnd();
}

std::string TalkCharacterManager::CreateMessage(const Line& data) {
    using enum CharacterMessageDefs::MessageCategory;
    switch (data.Category) {
    case Tutorial: return Master().GetText(TextCategory::Tutorial, data.Id);
    case Mission: return Master().GetText(TextCategory::MissionStory, data.Id);
    case Arrival: return Master().GetText(TextCategory::ArrivalMessage, data.Id);
    case Rosamel: return Master().GetText(TextCategory::RosamelMessage, data.Id);
    case FirstInfo: return Master().GetText(TextCategory::FirstInfo, data.Id);
    }
    return {};
}

bool TalkCharacterManager::IsCharacterShown() const {
    return m_TalkCharacter && m_TalkCharacter->NowCharacterID() != 0;
}

Routine TalkCharacterManager::MoveIn(int characterId) {
    OpenDummyDialog();
    co_await m_TalkCharacter->CreateInstance(characterId);
    co_await m_TalkCharacter->MoveIn();
}

Routine TalkCharacterManager::MoveOutEx() {
    OpenDummyDialog();
    co_await m_TalkCharacter->MoveOut();
    DestroyCharacter();
}

Routine TalkCharacterManager::OpenMessageEx(const Line* data, bool waitForTap, TapAction tapAction) {
    return OpenWithBody(data, OpenMessage(data, 0, waitForTap, std::move(tapAction)));
}

Routine TalkCharacterManager::OpenMessageEx(const Line* data, std::string AddValue, bool waitForTap,
                                            TapAction tapAction) {
    return OpenWithBody(data, OpenMessage(data, std::move(AddValue), 0, waitForTap, std::move(tapAction)));
}

Routine TalkCharacterManager::OpenWithBody(const Line* data, Routine opening) {
    if (!data) co_return;
    const auto backKey = Hold(m_CanAndroidBackButton);
    OpenDummyDialog();
    co_await m_TalkCharacter->CreateInstance(data->CharacterId);
    co_await std::move(opening);
}

Routine TalkCharacterManager::OpenMessage(const Line* data, int characterId, bool waitForTap, TapAction tapAction) {
    return OpenBubble(data, std::nullopt, characterId, waitForTap, std::move(tapAction));
}

Routine TalkCharacterManager::OpenMessage(const Line* data, std::string AddValue, int characterId, bool waitForTap,
                                          TapAction tapAction) {
    return OpenBubble(data, std::move(AddValue), characterId, waitForTap, std::move(tapAction));
}

Routine TalkCharacterManager::OpenBubble(const Line* data, std::optional<std::string> AddValue, int characterId,
                                         bool waitForTap, TapAction tapAction) {
    if (!data) co_return;
    BlockTutorialTaps();
    ShowReceiver(true);
    if (data->DelayTime > 0) {
        const auto showAgain = Finally([character = m_TalkCharacter] { character->GetObject().SetActive(true); });
        m_TalkCharacter->GetObject().SetActive(false);
        co_await Seconds(data->DelayTime);
    }
    m_TalkCharacter->PlayMotion(data->MotionType);
    const std::string text = AddValue ? Format(CreateMessage(*data), *AddValue) : CreateMessage(*data);
    co_await m_SpeechBubbleCtrlEx->PlayOpen(SpeakerName(characterId > 0 ? characterId : data->CharacterId), text);
    co_await FinishLine(waitForTap, std::move(tapAction));
}

Routine TalkCharacterManager::ChangeMessage(const Line* data, bool waitForTap, TapAction tapAction) {
    if (!data) co_return;
    const auto backKey = Hold(m_CanAndroidBackButton);
    m_TalkCharacter->PlayMotion(data->MotionType);
    co_await ChangeMessage(SpeakerName(data->CharacterId), CreateMessage(*data), waitForTap, std::move(tapAction));
}

Routine TalkCharacterManager::ChangeMessage(std::string name, std::string message, bool waitForTap,
                                            TapAction tapAction) {
    BlockTutorialTaps();
    m_SpeechBubbleCtrlEx->ChangeMessage(name, message);
    co_await FinishLine(waitForTap, std::move(tapAction));
}

// After a tap the receiver stays, so that nothing beneath the talk can be touched between two lines. A touch that
// began before the line waited was meant for what came before it, and its end does not answer the line: else a tap
// between two windows of an arrival would close the second as it opens, unread.
Routine TalkCharacterManager::FinishLine(bool waitForTap, TapAction tapAction) {
    ShowReceiver(waitForTap);
    if (!waitForTap) co_return;

    m_IsWaitingForTap = true;
    m_HasTouchBegun = false;
    m_InputRecever->BeginTouchAction = {this, [this] { m_HasTouchBegun = true; }};
    m_InputRecever->EndTouchAction = {this, [this] { EndTouch(); }};
    m_InputRecever->SetTutorialMaskTapOnce(true);
    if (const auto mask = TutorialMask()) mask->SetActiveMask(false);
    co_await While(m_IsWaitingForTap);

    m_InputRecever->SetTutorialMaskTapOnce(false);
    BlockTutorialTaps();
    HoldOffTheTapsBeneath();
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Switch);
    tapAction();
}

void TalkCharacterManager::EndTouch() {
    if (std::exchange(m_HasTouchBegun, false)) m_IsWaitingForTap = false;
}

Routine TalkCharacterManager::CloseMessage() {
    return m_SpeechBubbleCtrlEx->PlayClose();
}

void TalkCharacterManager::DestroyCharacter() {
    m_TalkCharacter->DestroyInstance();
    m_SpeechBubbleCtrlEx->Initialize();
    ShowReceiver(false);
    // With the receiver gone, a line that still waited would never get its tap.
    m_IsWaitingForTap = false;
    if (std::exchange(HaveDummyDialog, false))
        MenuDialogManager::Instance()->DestroyDialog(MenuDialogId::TalkCharacterDummy);
}

void TalkCharacterManager::SetTutorialMaskStart() {
    m_InputRecever->SetTutorialMaskStart();
}

void TalkCharacterManager::SetTutorialMaskEnd() {
    m_InputRecever->SetTutorialMaskEnd();
}

// The key is a whole tap in itself.
void TalkCharacterManager::ExecAndroidBackButton() {
    m_HasTouchBegun = true;
    m_InputRecever->ExecuteAndroidBackButton();
}

void TalkCharacterManager::OpenDummyDialog() {
    if (std::exchange(HaveDummyDialog, true)) return;
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::TalkCharacterDummy, {}, {}, false);
}

// A player who hurries a talk taps twice, and the second tap, close behind the one that ends the talk, would reach
// what the talk uncovers: a card, a slot's stop, a button of the board. The receiver stays a moment after the line's
// tap and takes that tap too, whatever lies beneath; the board's touch guard holds off its own buttons as well.
void TalkCharacterManager::HoldOffTheTapsBeneath() {
    m_TapHoldOff = TapHoldOffSeconds;
    if (const auto& board = GameSceneController::Instance()) board->SetNowTouch();
}

void TalkCharacterManager::Update() {
    if (m_TapHoldOff <= 0) return;
    m_TapHoldOff -= Time::Delta();
    if (m_TapHoldOff <= 0) ShowReceiver(m_IsReceiverWanted);
}

void TalkCharacterManager::ShowReceiver(bool isShown) {
    m_IsReceiverWanted = isShown;
    m_InputRecever->GetObject().SetActive(isShown || m_TapHoldOff > 0);
}
