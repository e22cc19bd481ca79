/*
 * Runs the mission list window: a tab choice picks a category, RebuildRows gathers its missions
 * into m_ItemDataList, and the ChangeScrollItems routine puts them on screen a frame later.
 * Leaving a tab goes through LeaveTab before m_SelectCategory changes, since that field says whose
 * notices to reset. m_IsChange holds off tab taps and the back button during the swap, and
 * m_HasOpened holds back stories until the window has opened. The mission manager calls back into
 * RebuildRows when registration finishes, until the callback is cleared.
 */
#include "missions/MissionScrollWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "missions/windows/MissionDetailWindow.h"
#include "missions/windows/MissionScrollControler.h"
#include "missions/windows/MissionWindowUtility.h"
#include "net/NetWorkURL.h"
#include "social/web/WebViewDisplayWindow.h"
#include "ui/hud/MenuTab.h"
#include "ui/screens/Dialogs.h"

using MissionDefs::Category;

DESCRIBE(MissionScrollWindow, MenuDialogBase) {
    FIELD(m_ScrollControler);
    FIELD(m_ScrollControlerCampaign);
    FIELD(m_NoticeMarks);
    FIELD(m_MenuTabList);
    FIELD(m_DetailButton);
    FIELD(m_EmptyNote);
    HANDLER(OnClickTab);
    HANDLER(OnClick_Button_Close);
    HANDLER(OnClickCampaignDetailButton);
}

namespace {

// The position here is also the index into m_NoticeMarks and m_MenuTabList, which hold four
// entries, so the three must change together.
constexpr std::array Tabs = {Category::Daily, Category::Main, Category::Event, Category::Campaign};
constexpr int CampaignTitleText = 1700001;
constexpr int CampaignPageText = 1000040;

/// The position of the tab that shows a category.
size_t TabOf(Category category) {
    const auto found = std::ranges::find(Tabs, category);
    // A category without a tab, such as Character, lands on Main. The recursion ends there because
    // Main is in Tabs; without it this would never return.
    return found == Tabs.end() ? TabOf(Category::Main) : found - Tabs.begin();
}

UserMissionData::List MissionsOfTab(Category category) {
    if (category == Category::Event || category == Category::Campaign) {
        return MyMissions().GetCurrentDisplayListTimeUsed(category);
    }
    auto missions = MyMissions().GetCurrentDisplayList(category);
    if (category == Category::Main) {
        std::ranges::copy(MyMissions().GetCurrentDisplayList(Category::Character), std::back_inserter(missions));
    }
    return missions;
}

bool HasNews(Category category) {
    return MyMissions().NoticeCheck(category) || MyMissions().CanRewardCheck(category);
}

bool IsInTutorial() {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsNowEnableTutorial();
}

} // namespace

void MissionScrollWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    MissionManager::Instance()->AchievementCheck();
    MissionManager::Instance()->FinishMissionRegistCallback = {this, &MissionScrollWindow::OnFinishMissionRegist};
    // The marks are refreshed before the tab opens, because ChangeTabCategory switches off the
    // mark of the tab it shows and a later refresh could light it again.
    NotReadMarkUpdate();
    ChangeTabCategory(request->IsNeedMove && !IsInTutorial() ? request->OpenCategory : Category::Main, true);
}

// A talk puts a dialog of its own on the stack, and so has to wait until this one has opened.
void MissionScrollWindow::OnOpenAnimEnd() {
    // The exchange lets this run once, and from then on lets ChangeTabCategory tell stories
    // itself.
    if (!std::exchange(m_HasOpened, true)) TellNewStory();
}

DialogValue MissionScrollWindow::Close() {
    // The dialog is closed first, and its answer is kept while the tutorial gets its turn.
    const DialogValue answer = MenuDialogBase::Close();
    MissionWindowUtility::PlayTutorial(TutorialDefs::TimingType::CloseMissionWindow);
    return answer;
}

void MissionScrollWindow::OnAndroidBackButton() {
    if (!m_IsChange) OnClick_Button_Close();
}

void MissionScrollWindow::OnClickTab(int index) {
    const auto category = static_cast<Category>(index);
    if (!MissionWindowUtility::AcceptTap() || category == m_SelectCategory || m_IsChange) return;
    LeaveTab();
    ChangeTabCategory(category, true);
}

void MissionScrollWindow::OnClick_Button_Close() {
    if (!GameSceneController::AcceptTouch()) return;
    LeaveTab();
    CloseSelf();
}

void MissionScrollWindow::OnClickCampaignDetailButton() {
    if (!GameSceneController::AcceptTouch()) return;
    const auto stored = [](int id) { return Master().GetText(TextCategory::Home, id, false); };
    const WebViewDisplayWindow::OpenParameter page{.TitleName = stored(CampaignTitleText),
                                                   .URL = NetWorkURL::GetURLNotice() + stored(CampaignPageText)};
    StartRoutine(ShowDialog(MenuDialogId::WebView, DialogParameter::With(page)));
}

void MissionScrollWindow::LeaveTab() {
    MissionManager& manager = *MissionManager::Instance();
    // Cleared first, so that a registration finishing later no longer rebuilds rows through this
    // callback for a tab that is being left.
    manager.FinishMissionRegistCallback = {};
    manager.ResetNoticeViaChangeMissionTab(m_SelectCategory);
    manager.UpdateMissionBadge();
    NotReadMarkUpdate();
}

void MissionScrollWindow::ChangeTabCategory(Category category, bool useSort) {
    SoundUtil::PlaySeCursor();
    const size_t tab = TabOf(category);
    // Taken from Tabs and not from the argument, so a request for Character is remembered as Main
    // and a tap on the Main tab counts as already selected.
    m_SelectCategory = Tabs[tab];
    m_NoticeMarks[tab]->SetActive(false);
    m_MenuTabList[tab]->ClickColorChangeAction();
    RebuildRows(useSort);
    if (m_HasOpened) TellNewStory();
}

void MissionScrollWindow::RebuildRows(bool useSort) {
    m_ItemDataList.clear();
    for (const auto& mission : MissionsOfTab(m_SelectCategory)) {
        m_ItemDataList.push_back({mission,
                                  {this, &MissionScrollWindow::OnClick_Item_Detail},
                                  {this, &MissionScrollWindow::OnClick_Item_Report}});
    }
    StartRoutine(ChangeScrollItems(useSort));
}

Routine MissionScrollWindow::ChangeScrollItems(bool useSort) {
    m_IsChange = true;
    // The guard clears the flag when the routine's locals are destroyed, so tabs do not stay
    // locked if it ends early.
    const Guard changing = Finally([this] { m_IsChange = false; });
    const bool isCampaign = m_SelectCategory == Category::Campaign;
    const auto shown = isCampaign ? m_ScrollControlerCampaign : m_ScrollControler;
    const auto hidden = isCampaign ? m_ScrollControler : m_ScrollControlerCampaign;
    hidden->GetObject().SetActive(false);
    shown->GetObject().SetActive(true);
    // The list object is active for a frame before it gets its rows. m_ItemDataList is read after
    // that wait, so rows rebuilt in between are the ones loaded.
    co_await NextFrame();

    shown->LoadData(m_ItemDataList, useSort);
    shown->ScrollToStart();
    m_DetailButton->SetActive(isCampaign && !m_ItemDataList.empty());
    m_EmptyNote->SetActive(m_ItemDataList.empty());
}

// A story asks the player to do what its mission counts, so that of a mission already cleared is not told: the list
// sorts cleared missions first, and the story of the one still to do would otherwise wait behind it.
void MissionScrollWindow::TellNewStory() {
    const auto isUntoldAndToDo = [](const MissionScrollItemData& one) {
        return one.IsImportant() && one.m_MissionInfo->IsNew && !one.m_MissionInfo->IsClear;
    };
    const auto row = std::ranges::find_if(m_ItemDataList, isUntoldAndToDo);
    const int id = row == m_ItemDataList.end() ? -1 : row->m_MissionInfo->Id;
    // Remembering the id keeps a rebuild from starting the same story twice. With 12 remembered,
    // finding 12 again does nothing; a list with none stores -1, after which 12 counts as untold
    // again.
    const bool isUntold = std::exchange(m_MainMissionId, id) != id;
    if (isUntold && id > 0 && !IsInTutorial()) StartRoutine(MissionWindowUtility::TellStory(id));
}

void MissionScrollWindow::NotReadMarkUpdate() {
    for (const Category category : Tabs) {
        // The Main tab lists character missions too, so news of either lights its mark.
        const bool hasNews = HasNews(category) || (category == Category::Main && HasNews(Category::Character));
        m_NoticeMarks[TabOf(category)]->SetActive(hasNews);
    }
}

void MissionScrollWindow::OnClick_Item_Detail(const MissionScrollItemData& row) {
    const MissionDetailWindow::OpenParameter mission{row.m_MissionInfo->Id};
    StartRoutine(ShowDialog(MenuDialogId::MissionDetail, DialogParameter::With(mission)));
}

void MissionScrollWindow::OnClick_Item_Report(const MissionScrollItemData&) {
    MissionManager::Instance()->FinishMissionRegistCallback = {};
    if (const auto& menu = GameMenuController::Instance()) menu->UpdateDataDisplay();
    ChangeTabCategory(m_SelectCategory, false);
}
