/*
 * Runs the reward dialog, which shows either the point rewards or the ranking rewards of an event.
 * SetCustomParam stores the lists, Open collects the tabs, and the end of the opening animation
 * shows the point tab. Later changes pass from the tab buttons through TabElementsDisplay to
 * ShowTab, which switches the parts and fills the chosen list. m_IsPlaying keeps a second change
 * from starting during the first, and without a parameter no tab is shown.
 */
#include "events/limited/LimitedEventRewardWindow.h"

#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "events/limited/LimitedEventRewardScrolls.h"
#include "events/limited/LimitedEventTabs.h"
#include "events/limited/LimitedEventUserInfoDisplay.h"

DESCRIBE(LimitedEventRewardWindow, MenuDialogBase) {
    FIELD(m_UserEventInfoDisplay);
    FIELD(m_PointRewardScroll);
    FIELD(m_RankingRewardScroll);
    FIELD(m_TabRoot);
    FIELD(m_PointRewardNotice);
    FIELD(m_NoRankingRewardText);
    HANDLER(OnCloseButton);
    HANDLER(OnPointTabButton);
    HANDLER(OnRankingTabButton);
}

using MenuDefs::LimitedEventRewardCategory;

void LimitedEventRewardWindow::Initialize() {
    // Hides both lists and the message, so nothing unfilled is seen until ShowTab picks a part.
    m_PointRewardScroll->GetObject().SetActive(false);
    m_RankingRewardScroll->GetObject().SetActive(false);
    m_NoRankingRewardText->GetObject().SetActive(false);
}

void LimitedEventRewardWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    // A missing parameter clears the former one, so rewards of an earlier event cannot be shown.
    m_CustomParam = param ? std::optional(*param) : std::nullopt;
    if (m_CustomParam) {
        m_UserEventInfoDisplay->Setup(
            {.EventId = m_CustomParam->EventId, .NowEventPoint = m_CustomParam->NowEventPoint});
    }
}

void LimitedEventRewardWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    // HighlightTab works on this list, so it has to be filled before the first ShowTab.
    m_TabList = m_TabRoot->GetAllInChildren<LimitedEventRewardTab>();
}

// An event that ranks nobody, or a ranking that pays nothing, leaves the ranking's list empty: the empty list says so,
// naming the event.
std::string LimitedEventRewardWindow::NoRankingRewardWords() const {
    // Needs m_CustomParam, which TabElementsDisplay has checked. An event that the master data
    // lacks leaves the name empty in the sentence.
    const auto* event = Master().GetMasterLimitedEventData(m_CustomParam->EventId);
    const std::string name = event ? Master().GetText(TextCategory::LimitedEventName, event->NameTextId) : "";
    return Format(HomeText(MasterTextHomeDefine::LIMITED_EVENT_REWARD_RANKING_NONE), name);
}

// Only a list that was read and is empty says that the event pays nothing for ranks; one that could not be read says
// that.
void LimitedEventRewardWindow::ShowRankingRewards() {
    const auto& bands = m_CustomParam->RankingRewardDataList;
    // A list that could not be read is loaded as an empty one, which also removes rows from an
    // earlier showing.
    m_RankingRewardScroll->LoadData(bands.value_or(std::vector<LimitedEventRankingRewardScrollData>()));
    m_RankingRewardScroll->ScrollToStart();
    // An absent optional means unread, an empty vector means no rewards; both go on to the
    // message, each with its own words.
    if (bands && !bands->empty()) return;
    m_NoRankingRewardText->GetObject().SetActive(true);
    m_NoRankingRewardText->SetText(bands ? NoRankingRewardWords()
                                         : HomeText(MasterTextHomeDefine::LIMITED_EVENT_REWARD_RANKING_UNREAD));
}

void LimitedEventRewardWindow::OnOpenAnimEnd() {
    // The exchange runs first, so the flag is set even without a parameter, and later calls do not
    // switch back to the point tab.
    if (std::exchange(m_IsOpen, true) || !m_CustomParam) return;
    TabElementsDisplay(LimitedEventRewardCategory::Point);
}

void LimitedEventRewardWindow::OnCloseButton() {
    if (GameSceneController::AcceptTouch()) CloseSelf();
}

void LimitedEventRewardWindow::OnPointTabButton() {
    if (GameSceneController::AcceptTouch()) TabElementsDisplay(LimitedEventRewardCategory::Point);
}

void LimitedEventRewardWindow::OnRankingTabButton() {
    if (GameSceneController::AcceptTouch()) TabElementsDisplay(LimitedEventRewardCategory::Ranking);
}

void LimitedEventRewardWindow::TabElementsDisplay(LimitedEventRewardCategory category) {
    // Checks the parameter here because ShowTab and the methods it calls use it without a check of
    // their own.
    if (!m_IsPlaying && m_CustomParam) StartRoutine(ShowTab(category));
}

Routine LimitedEventRewardWindow::ShowTab(LimitedEventRewardCategory category) {
    // Lives until the routine ends, past the frame wait below, and not just until the list is
    // filled.
    const auto busy = Hold(m_IsPlaying);
    const bool isPoint = category == LimitedEventRewardCategory::Point;
    m_PointRewardNotice->SetActive(isPoint);
    m_PointRewardScroll->GetObject().SetActive(isPoint);
    m_RankingRewardScroll->GetObject().SetActive(!isPoint);
    // Hidden on each change, since ShowRankingRewards can only turn it on; otherwise its words
    // would stay over the point rewards.
    m_NoRankingRewardText->GetObject().SetActive(false);
    if (isPoint) {
        // The list is loaded anew on each visit to the tab and starts from its beginning, not from
        // where the player left it.
        m_PointRewardScroll->LoadData(m_CustomParam->PointRewardDataList);
        m_PointRewardScroll->ScrollToStart();
    } else {
        ShowRankingRewards();
    }
    m_UserEventInfoDisplay->SetEventPointVisible(true);
    HighlightTab(m_TabList, category);
    co_await NextFrame();
}
