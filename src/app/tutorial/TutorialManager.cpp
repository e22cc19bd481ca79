/*
 * Decides when a tutorial step begins and runs the chain from there. The candidate is the step
 * after m_PrevTutorialNo: CheckAndPlayTutorial compares its timing with the reported moment, and
 * PlayStep either consumes it on the spot or starts PlayTutorial. That routine follows
 * NextMasterID from row to row, while m_nowPlayData names the step being played, by which a run
 * notices that another has replaced it. Initialize has to come first, as it takes the position
 * from the profile.
 */
#include "app/tutorial/TutorialManager.h"

#include "app/tutorial/TutorialTapMaskManager.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/dice/DiceShotManager.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/device/UsageEvents.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(TutorialManager, Component) {
    FIELD(m_FingerPrefab);
}

namespace {

using TutorialDefs::PlayType;
using TutorialDefs::TapTiming;
using TutorialDefs::TimingType;

/// The cell on which the rival first shows itself.
constexpr App::Vector2i RivalCell{108, 132};
/// The dice are preset as plain ones.
constexpr int DefaultDice = 0;

/// The mask is found even when it has been ended, so that it can be started again.
Ref<TutorialTapMaskManager> AnyMask() {
    return MenuSysManager::isExist() ? MenuSysManager::Instance()->GetTutorialTapMaskObj() : nullptr;
}

const MasterData::MasterTutorialData* StepOf(int id) {
    return Master().GetMasterTutorialData(id);
}

} // namespace

void TutorialManager::Initialize() {
    UserProfileData& profile = MyProfile();
    const bool isFinishedHere = profile.m_TutorialID == TutorialDefs::TutorialEndNo;
    // Either sign is enough: m_TutorialEnd records that the server has acknowledged the end,
    // m_TutorialID that this device has finished and saved it.
    if (profile.m_TutorialEnd || isFinishedHere) {
        EndMasks();
        m_PrevTutorialNo = TutorialDefs::TutorialEndNo;
        // The server missed the end when its call failed: it is told again.
        if (!profile.m_TutorialEnd) StartRoutine(TutorialEndRequest());
        return;
    }
    StartMasks();
    RestorePosition();
}

void TutorialManager::EndMasks() {
    if (const auto mask = AnyMask()) mask->EndTutorial();
    if (const auto& camera = GameCameraController::Instance()) camera->SetTutorialMaskEnd();
    if (const auto& talk = TalkCharacterManager::Instance()) talk->SetTutorialMaskEnd();
}

void TutorialManager::StartMasks() {
    if (const auto mask = AnyMask()) mask->StartTutorial();
    if (const auto& camera = GameCameraController::Instance()) camera->SetTutorialMaskStart();
    if (const auto& talk = TalkCharacterManager::Instance()) talk->SetTutorialMaskStart();
}

void TutorialManager::RestorePosition() {
    const UserProfileData& profile = MyProfile();
    if (profile.m_TutorialPlayCount < 2) {
        m_PrevTutorialNo = 0;
        return;
    }
    const auto* resumed = Master().GetMasterTutorialDataFromPlayCount(profile.m_TutorialServerPlayNumber);
    if (!resumed) return;
    // One less than the step to resume, because CheckAndPlayTutorial adds one: for a row with Id
    // 12 this stores 11, and 12 is looked up next.
    m_PrevTutorialNo = resumed->Id - 1;
    m_isResumeTutorial = true;
    m_updateFingerPos = true;
}

bool TutorialManager::IsNowEnableTutorial() const {
    return MyProfile().m_TutorialID != TutorialDefs::TutorialEndNo;
}

bool TutorialManager::IsNowPlayTutorial() const {
    return m_nowPlayData && m_nowPlayData->Id > 0;
}

int TutorialManager::NowPlayTutorialNumber() const {
    return m_nowPlayData ? m_nowPlayData->Id : -1;
}

bool TutorialManager::CheckAndPlayTutorial(TimingType timing, bool isPushTask) {
    const Step* step = StepOf(m_PrevTutorialNo + 1);
    if (!step) return false;
    // A resumed step may have a timing that has already passed in the turn, so the start of a turn
    // is accepted for it too. The flag is cleared below, and later steps keep to their own timing.
    const bool isDue = timing == step->Timing || (timing == TimingType::TurnStart && m_isResumeTutorial);
    if (!isDue) return false;
    m_isResumeTutorial = false;
    return PlayStep(*step, isPushTask);
}

bool TutorialManager::PlayStep(const Step& step, bool isPushTask) {
    switch (step.PlayType) {
    case PlayType::FirstCheck: m_PrevTutorialNo = step.Id; return true;
    case PlayType::Rosamel:
        // Without the rival or its cell nothing is created, yet the step still counts as consumed,
        // so the chain does not get stuck on it.
        if (const auto& rival = RosamelController::Instance()) {
            if (const GridPanel* panel = FieldMapController::Instance()->GetGrid(RivalCell))
                rival->CreateCharacterForTutorial(*panel);
        }
        m_PrevTutorialNo = step.Id;
        return true;
    default: break;
    }
    const auto& scene = GameSceneController::Instance();
    if (!scene) return false;
    // As a pushed task the routine is run by the scene; otherwise this component starts it itself.
    if (isPushTask) {
        scene->PushTask(PlayTutorial(step.Id));
    } else {
        StartRoutine(PlayTutorial(step.Id));
    }
    return true;
}

bool TutorialManager::CheckTapAndStopTutorial(TapTiming timing) {
    if (!CheckTapTutorial(timing)) return false;
    // Ends the wait, so a second report of the same action is no longer accepted.
    m_nowWaitTap = TapTiming::NotWorked;
    return true;
}

bool TutorialManager::CheckTapTutorial(TapTiming timing) const {
    if (m_nowWaitTap == TapTiming::NotWorked) return false;
    // Non accepts whatever action is reported, while the other values accept just their own.
    return m_nowWaitTap == TapTiming::Non || m_nowWaitTap == timing;
}

Routine TutorialManager::PlayTutorial(int startID) {
    int playID = startID;
    // Set before the first wait, so that IsNowPlayTutorial holds as soon as the routine runs.
    if (const Step* first = StepOf(playID)) m_nowPlayData = *first;
    co_await NextFrame();

    while (const Step* found = playID > 0 ? StepOf(playID) : nullptr) {
        // A copy, so that the step's values do not depend on the table's row across the waits
        // below.
        const Step step = *found;
        m_nowPlayData = step;
        const Target* target = Master().GetMasterTutorialTapData(step.PlayNumber);
        PresetDice(step);
        // With a delay of 1 second and frames of 0.25 this waits four frames; a delay of zero or
        // less waits none.
        for (float delay = step.DelayTime; delay > 0; delay -= Time::Delta())
            co_await NextFrame();
        co_await CreateFinger(step.PlayNumber);

        const bool isMessage = step.PlayType == PlayType::Message;
        const bool isTakenOver =
            isMessage ? !co_await WaitForMessage(step, playID) : !co_await WaitForAction(target, playID);
        // Leaves the finger, the progress and m_nowPlayData untouched, as they now belong to the
        // run that took over.
        if (isTakenOver) co_return;

        DestroyFinger();
        co_await CheckOptionOnTutorialClose(step.Option);
        m_nowWaitTap = TapTiming::NotWorked;
        // Progress moves on once the step has closed, and CountSavePoint below reads this value. A
        // next id of zero or less then ends the loop, and the chain continues from the following
        // id when CheckAndPlayTutorial finds it due.
        m_PrevTutorialNo = playID;
        playID = step.NextMasterID;
        if (playID > TutorialDefs::TutorialEndNo - 1) {
            // The end is saved on the device before the server is called, so a failed call does
            // not undo it.
            EndTutorial();
            co_await TutorialEndRequest();
            co_await NextFrame();
            // Goes back to the lookup, which ends the run when the table has no row with this id.
            continue;
        }
        if (step.IsSavePoint) CountSavePoint(step);
        co_await NextFrame();
    }
    m_nowPlayData.reset();
}

void TutorialManager::PresetDice(const Step& step) const {
    const int total = step.DiceRollValue;
    const auto& dice = DiceShotManager::Instance();
    if (total <= 0 || !dice) return;
    const auto& items = BoardItemManager::Instance();
    if (items && items->NowUseItem() == MasterBoarditemsDefine::BOARDITEM_DICE_ADD_1) {
        // Splits the total over two dice so that the halves add up for odd numbers too: 7 gives 3
        // and 4.
        dice->InitializeDices(DefaultDice, {total / 2, total - total / 2});
    } else {
        dice->InitializeDices(DefaultDice, {total});
    }
}

bool TutorialManager::IsStepTakenOver(int playID) const {
    // Each run writes its step's id here, so a different or empty value means that the step is no
    // longer this run's.
    if (m_nowPlayData && m_nowPlayData->Id == playID) return false;
    Log(LogLevel::Warning,
        fmt::format("this id is invalid. id : {} nowPlayData.id : {}", playID, m_nowPlayData ? m_nowPlayData->Id : 0));
    return true;
}

// True when the talk has ended; false when another run took the step over.
RoutineOf<bool> TutorialManager::WaitForMessage(const Step& step, int playID) {
    const auto* message = Master().GetMasterCharacterMessageData(step.MessageDataID);
    // A step whose message row is missing counts as talked through, so that the chain goes on.
    if (!message) co_return true;
    const auto& talk = TalkCharacterManager::Instance();
    StartRoutine(talk->PlayCharacterMessageContinuous(message->Id));
    // The talk runs in a routine of its own, so its end has to be polled, along with a takeover.
    while (talk->IsPlaying()) {
        if (IsStepTakenOver(playID)) co_return false;
        co_await NextFrame();
    }
    co_return true;
}
