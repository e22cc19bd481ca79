/*
 * Fills one mission card from its row and answers its three taps. The mission is looked up afresh
 * by id at each fill, and the row last shown is kept for the tap handlers. A report tap starts a
 * routine on the mission manager that claims the reward, sends the card away, shows the report and
 * then calls the row's report callback. The next fill stops a departure that is still running and
 * brings the card back.
 */
#include "missions/windows/MissionScrollItem.h"

#include "data/master/MasterDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "missions/MissionCalls.h"
#include "missions/MissionItemUtility.h"
#include "missions/MissionManager.h"
#include "missions/MissionRules.h"
#include "missions/windows/MissionReportWindow.h"
#include "missions/windows/MissionWindowUtility.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/MultiButton.h"

using MissionDefs::Category;
using MissionDefs::ItemDisplayType;
using namespace MissionWindowUtility;

DESCRIBE(MissionScrollItem, TableViewCellBase) {
    FIELD(m_TitlePlate);
    FIELD(m_CategoryIcon);
    FIELD(m_Character);
    FIELD(m_Timer);
    FIELD(m_Target);
    FIELD(m_RewardList);
    FIELD(m_InfoData);
    FIELD(m_AchievementData);
    FIELD(m_ClearButton);
    FIELD(m_ListenAgainButton);
    FIELD(m_Animator);
    FIELD(m_BackGroundImage);
    OPTIONAL_FIELD(m_DetailText);
    FIELD(m_NormalMissionColor);
    FIELD(m_ImportanceMissionColor);
    HANDLER(OnClick_MissionDetail);
    HANDLER(OnClick_MissionReport);
    HANDLER(OnClickListenAgain);
}

namespace {

const char* IconOf(ItemDisplayType type) {
    switch (type) {
    case ItemDisplayType::Move: return "Icon_category01";
    case ItemDisplayType::Build:
    case ItemDisplayType::DecoCollect: return "Icon_category02";
    case ItemDisplayType::HappyPoint: return "Icon_category03";
    case ItemDisplayType::Collect: return "Icon_category04";
    default: return "Icon_category05";
    }
}

/// The server pays only for a clear that it has heard of.
RoutineOf<bool> RequestMissionRewardAPI(int missionID) {
    // As a local of the routine, the guard covers the wait below as well as the reward call, and
    // goes on either result.
    const Guard busy = ShowBusy();
    const auto manager = MissionManager::Instance();
    manager->AchievementCheck();
    // Any registering or updating still under way after the check is waited out before the reward
    // is asked for.
    co_await While([manager] { return manager->IsMissionRegisting() || manager->IsMissionUpdating(); });
    co_return static_cast<bool>(co_await Call<NetworkRequestMissionReward>(missionID));
}

// The detail's story may have begun while the reward call ran. Opened over it, the report would lie above the
// talk's placeholder dialog, so the back key would reach the report and never the line that waits for its tap.
Routine WaitForTalkToEnd() {
    co_await Until([] {
        const auto& talk = TalkCharacterManager::Instance();
        return !talk || !talk->IsPlaying();
    });
}

} // namespace

void MissionScrollItem::UpdateContent(const MissionScrollItemData& itemData) {
    SetupItemData(itemData);
}

/// A row whose mission has gone keeps the card as it was.
void MissionScrollItem::SetupItemData(const MissionScrollItemData& itemData) {
    const auto mission = itemData.m_MissionInfo ? MyMissions().MissionGet(itemData.m_MissionInfo->Id) : nullptr;
    const auto* master = mission ? mission->MasterData() : nullptr;
    // Returning before the assignment keeps the stored row in step with the card, so a tap still
    // acts on the mission that is shown.
    if (!master) return;
    m_UseMissionData = itemData;

    // The card may be refilled while LeaveList runs or after it has hidden the animator's object.
    // Without the stop, the old routine would go on to hide the new mission's card.
    if (m_Leaving.IsRunning() || !m_Animator->GetObject().IsActiveSelf()) {
        m_Leaving.Stop();
        m_Animator->GetObject().SetActive(true);
        StartRoutine(MenuUtility::PlayAnimationFromTop(m_Animator, "New"));
    }
    const ItemDisplayType type = MissionItemUtility::GetItemDisplayType(master);
    m_TitlePlate->color = MissionItemUtility::GetTitleColor(type);
    m_CategoryIcon->Apply(IconOf(type));
    m_BackGroundImage->color = itemData.IsImportant() ? m_ImportanceMissionColor : m_NormalMissionColor;
    m_ListenAgainButton->SetEnabled(master->StoryId >= 1);
    SetDetialText(master->Id);
    m_ClearButton->SetEnabled(mission->IsClear);
    m_InfoData.Show(*mission);
    m_AchievementData.Show(mission->IsClear);
    m_Timer.Show(*master);
    ShowCharacterAndTarget(*mission);
    ShowRewards(*master);
}

void MissionScrollItem::ShowCharacterAndTarget(const UserMissionData::UserMissionInfo& mission) {
    const auto& master = *mission.MasterData();
    const bool isDaily = master.Category == Category::Daily;
    const bool isNamed = !isDaily && master.Category != Category::Event;
    // A daily mission gets neither icon nor name, an event mission the icon alone, and other
    // categories both: character 7 gives "ICN7" and its name.
    const std::string name = isNamed ? Master().GetText(TextCategory::CharacterName, master.CaractorId) : "";
    m_Character.Show(isDaily ? "" : fmt::format("ICN{}", master.CaractorId), name);
    m_Target.Show(mission, master);
    // This reads the name back from the character's text, so it has to follow m_Character.Show,
    // which is given that name.
    SetMissionTarget(master);
}

void MissionScrollItem::SetDetialText(int missionId) {
    if (!m_DetailText) return;
    const std::string message = Master().GetText(TextCategory::MissionTarget, missionId);
    if (m_ResizeDetailText) {
        MenuUtility::SetTextAndRowSize(m_DetailText, 16, message);
        m_ResizeDetailText = false;
    } else if (m_DetailText->GetText() != message) {
        m_DetailText->SetText(message);
    }
}

void MissionScrollItem::SetMissionTarget(const MasterData::MasterMissionData& mission) {
    m_Target.ShowTarget(mission, m_Character.Name->GetText());
}

void MissionScrollItem::AchievementCampaign::Show(bool isClear) const {
    ClearedEffect->SetActive(isClear);
    AchievementIcon->GetObject().SetActive(isClear);
}

void MissionScrollItem::ShowRewards(const MasterData::MasterMissionData& mission) {
    for (size_t index = 0; index < m_RewardList.size(); ++index) {
        const Reward& slot = m_RewardList[index];
        const auto reward =
            index < mission.RewardOpenList.size() ? mission.RewardOpenList[index] : MasterData::RewardData();
        const bool isThere = reward.Type != GameDefs::RewardItemType::None;
        slot.Root->SetActive(isThere);
        if (!isThere) continue;
        ShowRewardIcon(*slot.Icon, reward.Type, reward.TableId);
        slot.Count->SetText(std::to_string(reward.Value));
    }
    // Experience claims the last slot after the loop has filled or hidden it. With four slots and
    // two rewards, slots 0 and 1 show the rewards, slot 2 is hidden, and slot 3 is shown again for
    // the experience. Below 1 experience, the slot stays as the loop left it.
    if (m_RewardList.empty() || mission.RewardExp < 1) return;
    const Reward& last = m_RewardList.back();
    last.Root->SetActive(true);
    last.Icon->Apply(MultiImageSelector::DataType::DecoAndItem, "Item_EXP");
    last.Count->SetText(std::to_string(mission.RewardExp));
}

void MissionScrollItem::OnClick_MissionDetail() {
    if (AcceptTap() && m_UseMissionData.m_MissionInfo) m_UseMissionData.m_DetailCallback(m_UseMissionData);
}

void MissionScrollItem::OnClickListenAgain() {
    if (!AcceptTap() || !m_UseMissionData.m_MissionInfo) return;
    PassTapToTutorial(TutorialDefs::TapTiming::TapMissionListen);
    StartRoutine(PlayMissionStory());
}

Routine MissionScrollItem::PlayMissionStory() {
    if (!m_UseMissionData.m_MissionInfo || m_IsListening) co_return;
    // The guard lives as long as the routine, so the flag stays set through the whole wait for the
    // story.
    const Guard listening = Hold(m_IsListening);
    co_await TellStory(m_UseMissionData.m_MissionInfo->Id);
}

void MissionScrollItem::OnClick_MissionReport() {
    if (!AcceptTap() || !m_UseMissionData.m_MissionInfo) return;
    PassTapToTutorial(TutorialDefs::TapTiming::TapClearMission);
    // Turned off before the request starts, so that a second tap cannot claim again. If the claim
    // fails, refilling the card sets the button from the mission's clear state once more.
    m_ClearButton->SetEnabled(false);
    MissionManager::Instance()->StartRoutine(CallReportDialog(m_UseMissionData, this));
}

// The row is taken by value because the card may show another mission, or be gone, by the time an
// await returns; hence also the test of the card after each request. The row must carry mission
// info, which the tap handler has checked.
Routine MissionScrollItem::CallReportDialog(MissionScrollItemData row, Ref<MissionScrollItem> card) {
    const int id = row.m_MissionInfo->Id;
    // An expired mission is not claimed and shows no report, but its callback still runs at the
    // end.
    if (MissionRules::HasExpired(*row.m_MissionInfo->MasterData())) {
        MyMissions().MissionDisplay(id, false, 0);
    } else if (co_await RequestMissionRewardAPI(id)) {
        // The departure is started without being awaited, so it plays while this routine goes on
        // to the report. The handle is what lets a refill stop it.
        if (card) card->m_Leaving = card->StartRoutine(card->LeaveList());
        co_await WaitForTalkToEnd();
        co_await ShowDialog(MenuDialogId::MissionReport, DialogParameter::With(MissionReportWindow::OpenParameter{id}));
        // The report has booked it, unless it could not open.
        MissionManager::Instance()->RewardReceive(id);
    } else {
        // Refilled from the card's present row rather than from this routine's copy, which may be
        // of a mission it no longer shows.
        if (card) card->SetupItemData(card->m_UseMissionData);
        // A refused claim leaves the mission in the list, so the report callback must not run.
        co_return;
    }
    row.m_ReportCallback(row);
}

Routine MissionScrollItem::LeaveList() {
    co_await MenuUtility::PlayAnimation(m_Animator, "Report");
    m_Animator->GetObject().SetActive(false);
}
