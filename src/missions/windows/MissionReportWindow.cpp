/*
 * Pays out one mission and plays the thanks, the reward page and the experience count. Open starts
 * the Flow routine, then books the reward and fills the display while Flow's first wait is still
 * running. From there Flow sets the pace: it stops for two taps, polling a flag for each, and
 * between them counts the experience up, celebrates a new level and tells the end story. The level
 * and experience from before the reward come from the profile, and the gauge climbs from those.
 * The closing tap is awaited after the mission manager's calls have finished.
 */
#include "missions/windows/MissionReportWindow.h"

#include "app/platform/AchievementManager.h"
#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/CharacterUtility.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionItemUtility.h"
#include "missions/MissionManager.h"
#include "missions/windows/MissionWindowUtility.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/hud/RankUpWindow.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtilityObjects.h"

using MissionDefs::Category;
using SoundControl::SoundManager;
using TutorialDefs::TapTiming;

DESCRIBE(MissionReportWindow, MenuDialogBaseEx) {
    FIELD(m_RewardExpRoot);
    FIELD(m_RewardHavePresentRoot);
    FIELD(m_Gauge);
    FIELD(m_ExpNext);
    FIELD(m_GetExp);
    FIELD(m_ItemList);
    FIELD(m_LevelUpEffectRoot);
    FIELD(m_LevelUpEffectTemplate);
    FIELD(m_ThanksCharaRoot);
    FIELD(m_ThanksAnimator);
    FIELD(m_ThanksObject);
    FIELD(m_NextButton);
    FIELD(m_CloseButton);
    FIELD(m_SkipButton);
    HANDLER(OnNextButton);
    HANDLER(OnCloseButton);
    HANDLER(OnSkipCountupButton);
}

namespace {

constexpr int NextLevelText = 1000013;
constexpr int LevelsBetweenReviews = 5;
const Vec3 CharacterScale{0.8f, 0.8f, 1};

// Seconds.
constexpr float ThanksDelay = 0.4f;
constexpr float RankUpDelay = 1.2f;
constexpr float LevelUpJingleDelay = 1;
constexpr float MusicFadeOut = 0.2f;
constexpr float JingleLength = 3;
constexpr float MusicFadeIn = 0.5f;
constexpr float PauseAfterRegistrations = 0.1f;

/// The count closes this many times what remains in a second, and at least the least step in a frame.
constexpr double CountSpeed = 4;
constexpr double LeastCountStep = 0.5;

Routine PlayJingleMissionReport() {
    const auto sound = SoundManager::Instance();
    if (!sound) co_return;
    sound->BgmFadeOut(MusicFadeOut, false);
    // The guard brings the music back when the routine ends, also if it is cut short during a
    // wait. Fade and jingle take 3.2 seconds together.
    const Guard restore = Finally([sound] { sound->FadeIn(SoundManager::Category::BGM, MusicFadeIn, 0); });
    co_await Seconds(MusicFadeOut);
    sound->JinglePlay("JNG_06");
    co_await Seconds(JingleLength);
}

Routine PlayJingleLevelUp() {
    co_await Seconds(LevelUpJingleDelay);
    if (const auto& sound = SoundManager::Instance()) sound->JinglePlay("JNG_07");
}

Guard LoopCountingSound() {
    const auto& sound = SoundManager::Instance();
    if (!sound) return {};
    // The sound loops, so the caller must hold the returned guard for as long as it should play;
    // without a sound manager the guard is empty.
    return Finally([player = sound->SePlay("SE_exp_up", true)] { SoundManager::Stop(player); });
}

Routine WaitForMissionCalls() {
    const auto manager = MissionManager::Instance();
    co_await While([manager] { return manager->IsMissionRegisting(); });
    // An update that starts within this 0.1 seconds after the last registration is still caught by
    // the second wait.
    co_await Seconds(PauseAfterRegistrations);
    co_await While([manager] { return manager->IsMissionUpdating(); });
}

} // namespace

void MissionReportWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    const auto mission = request ? MyMissions().MissionGet(request->UserMissionId) : nullptr;
    // Stays null when the parameter is of another type or the player does not hold the mission;
    // later steps take that as nothing to report.
    m_Mission = mission ? mission->MasterData() : nullptr;
}

void MissionReportWindow::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    SetActiveThanksParts(false);
    // Started before the check below, so that a window without a mission still closes itself,
    // after 0.4 seconds.
    StartRoutine(Flow());
    if (!m_Mission) return;
    BookReward();
    SetupDisplay();
    MissionWindowUtility::PlayTutorial(TutorialDefs::TimingType::OpenRewardWindow);
}

void MissionReportWindow::BookReward() {
    const bool isPooled = m_Mission->SubCategory == MissionDefs::SubCategory::Common;
    if (isPooled && m_Mission->Category == Category::Character) {
        MissionManager::Instance()->RequestCommonCharacterMission(m_Mission->CaractorId);
        MyProfile().SetCommonCharacterMissionId(m_Mission->Id, m_Mission->CaractorId);
    }
    if (isPooled && m_Mission->Category == Category::Event) MyMissions().SetDeleteEventCommonMission(m_Mission->Id);
    MissionManager::Instance()->RewardReceive(m_Mission->Id);
}

void MissionReportWindow::SetupDisplay() {
    const bool isDaily = m_Mission->Category == Category::Daily;
    const int character = isDaily ? static_cast<int>(MissionDefs::MissionCharacterID::Purrel) : m_Mission->CaractorId;
    StartRoutine(CharacterUtility::CreateInstance(character, m_ThanksCharaRoot, CharacterScale, "Joy"));
    StartRoutine(PlayJingleMissionReport());

    const UserProfileData& profile = MyProfile();
    m_GetExp->SetText(std::to_string(profile.m_NowExp - profile.m_ExpBeforeRewardAPI));
    // The gauge opens at the level before the reward, and CountUp goes on from the same two
    // values.
    UpdateGaugeParam(profile.m_UserLevelBeforeAdd, profile.m_ExpBeforeRewardAPI);
    ShowItems();
    m_RewardExpRoot->SetActive(m_Mission->RewardExp > 0);
    m_RewardHavePresentRoot->SetActive(profile.m_TemporaryRewardsHavePresent);
}

void MissionReportWindow::ShowItems() {
    auto row = m_ItemList.begin();
    const auto& rewards = MyProfile().m_TemporaryRewardsList;
    for (size_t index = 0; index < std::min(rewards.size(), m_ItemList.size()); ++index) {
        // A reward that cannot be worded takes no row: of three with the second unreadable, the
        // first and third fill rows one and two. The row never passes the index, so the loop's
        // bound covers both.
        if (!MissionItemUtility::GetRewardTextFromAPI(rewards[index], row->Name, row->Count)) continue;
        MissionWindowUtility::ShowRewardIcon(*row->Icon, rewards[index].category, rewards[index].item_id);
        ++row;
    }
    for (; row != m_ItemList.end(); ++row) {
        row->Root->SetActive(false);
    }
}

Routine MissionReportWindow::Flow() {
    co_await Seconds(ThanksDelay);
    if (!m_Mission) co_return CloseSelf();
    co_await MenuUtility::PlayAnimation(m_ThanksAnimator, "EF_achievement_loop");
    SetActiveThanksParts(true);
    co_await WaitForTap(&m_IsWaitNext, TapTiming::TapReportWindow);
    co_await MenuUtility::PlayAnimation(m_DialogAnimator, "Window_Mission_Change_new");

    const int startLevel = MyProfile().m_UserLevelBeforeAdd;
    int resultLevel = startLevel;
    if (m_Mission->RewardExp > 0) resultLevel = co_await CountUp(startLevel);
    // OnCloseButton accepts a closing tap from here on, even while the level-up or the story is
    // still playing; the flag is kept, and the last wait then passes at once.
    m_IsExpFinish = true;
    if (resultLevel > startLevel) co_await CelebrateLevel(startLevel, resultLevel);

    const auto talk = TalkCharacterManager::Instance();
    if (talk && m_Mission->EndStoryId >= 1) co_await talk->PlayCharacterMessageContinuous(m_Mission->EndStoryId);
    co_await WaitForMissionCalls();
    ChangeActiveButton();
    co_await WaitForTap(&m_IsWaitClose, TapTiming::TapReportWindowOk);
    CloseSelf();
}

Routine MissionReportWindow::WaitForTap(const bool* isTapped, TapTiming tap) {
    co_await Until([isTapped] { return *isTapped; });
    if (MissionWindowUtility::PassTapToTutorial(tap)) co_await NextFrame();
}

RoutineOf<int> MissionReportWindow::CountUp(int startLevel) {
    const Guard sound = LoopCountingSound();
    double shown = MyProfile().m_ExpBeforeRewardAPI;
    const double target = shown + m_Mission->RewardExp;
    int level = startLevel;
    while (true) {
        // The step shrinks with what is left: at 0.05 seconds a frame, 100 remaining gives 20.
        // Below 2.5 the least step of 0.5 takes over, and the min stops exactly on the target,
        // which ends the loop.
        shown = std::min(shown + std::max(Time::Delta() * (target - shown) * CountSpeed, LeastCountStep), target);
        level = UpdateGaugeParam(level, static_cast<int>(shown));
        if (shown >= target) co_return level;
        co_await NextFrame();
    }
}

Routine MissionReportWindow::CelebrateLevel(int startLevel, int resultLevel) {
    co_await Seconds(RankUpDelay);
    const auto* before = Master().GetMasterPlayerLevelData(startLevel);
    const auto* after = Master().GetMasterPlayerLevelData(resultLevel);
    // Compares the first and the last level, since one reward can lift several; the gain is shown
    // only when both rows exist.
    const bool hasMoreMoves = before && after && before->Stamina < after->Stamina;
    const RankUpWindow::OpenParameter rise{.IsMaxMoveIncreased = hasMoreMoves,
                                           .IncreasedLevel = resultLevel,
                                           .IncreasedMaxMove = hasMoreMoves ? after->Stamina : 0};
    StartRoutine(PlayJingleLevelUp());
    co_await ShowDialog(MenuDialogId::RankUp, DialogParameter::With(rise));

    // With the areas open, reaching level 10 or 15 sends the invitation; the test looks at the
    // level reached, not at those passed.
    if (MyBoard().IsAreaOpened(AreaDefs::Region::All) && resultLevel % LevelsBetweenReviews == 0) {
        BoardMessage::ToController(&IAppReviewInvite::OnAppReviewInvite);
    }
    AchievementManager::CheckUnlockAchievement(resultLevel);
}

int MissionReportWindow::UpdateGaugeParam(int level, int exp) {
    const auto rowAfter = [](int from) {
        // No row follows the top level, which ends the climb, empties the text and fills the
        // gauge.
        return from < UserProfileData::MAX_LEVEL ? Master().GetMasterPlayerLevelData(from + 1) : nullptr;
    };
    int reached = level;
    // Exp is a running total, not a cost per level. If levels 2, 3 and 4 need 100, 250 and 400,
    // then 260 from level 1 reaches 3, leaves 140 to go and sets the gauge from 10 of 150.
    while (rowAfter(reached) && exp >= rowAfter(reached)->Exp) {
        ++reached;
    }
    const auto* current = Master().GetMasterPlayerLevelData(reached);
    const auto* next = rowAfter(reached);
    m_ExpNext->SetText(next ? Format(HomeText(NextLevelText), next->Exp - exp) : "");
    m_Gauge->fill =
        current && next ? MissionItemUtility::GetValueRate(exp - current->Exp, next->Exp - current->Exp) : 1;
    // One effect plays per call, however many levels it crossed.
    if (reached > level) StartRoutine(DisplayLevelUpEffect());
    return reached;
}

Routine MissionReportWindow::DisplayLevelUpEffect() {
    SoundUtil::PlaySE("SE_sys_decide_L");
    const auto effect = MenuUtility::CreateObject(m_LevelUpEffectTemplate, m_LevelUpEffectRoot);
    effect->SetActive(false);
    co_await NextFrame();
    effect->SetActive(true);
}

void MissionReportWindow::SetActiveThanksParts(bool isActive) {
    m_ThanksObject->SetActive(isActive);
    m_NextButton->GetObject().SetActive(isActive);
}

void MissionReportWindow::ChangeActiveButton() {
    m_CloseButton->interactable = true;
    m_SkipButton->interactable = false;
}

void MissionReportWindow::OnCloseButton() {
    if (!GameSceneController::AcceptTouch()) return;
    if (m_IsExpFinish) m_IsWaitClose = true;
    ChangeActiveButton();
}

void MissionReportWindow::OnAndroidBackButton() {
    // The back button stands in for Next until that tap is made, and then for Close, but only once
    // Close can be pressed.
    if (!m_IsWaitNext) {
        OnNextButton();
    } else if (m_CloseButton->interactable) {
        OnCloseButton();
    }
}
