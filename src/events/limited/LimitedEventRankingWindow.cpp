/*
 * Runs the ranking dialog: it loads one page at a time and fits the tabs, page buttons, texts and
 * reward buttons to the answer. SetCustomParam must have stored the parameter before a page can
 * load, and the first load waits for the end of the opening animation. Tab taps go through
 * TabElementsDisplay, while the page buttons call SelectPageDisplay directly. The routines share
 * m_IsPlaying, which marks a request under way, and the UserRank in m_CustomParam, which a loaded
 * page may renew.
 */
#include "events/limited/LimitedEventRankingWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "events/limited/LimitedEventRankingScroll.h"
#include "events/limited/LimitedEventTabs.h"
#include "events/limited/LimitedEventUserInfoDisplay.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(LimitedEventRankingWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_TabRoot);
    FIELD(m_HigherPageButton);
    FIELD(m_LowerPageButton);
    FIELD(m_RewardButton);
    FIELD(m_NoRewardButton);
    FIELD(m_RankingRewardObject);
    FIELD(m_FinalRankViewObject);
    FIELD(m_FinalRankText);
    FIELD(m_NeedRankDisplay);
    FIELD(m_NoRankDisplay);
    FIELD(m_FooterText);
    HANDLER(OnCloseButton);
    HANDLER(OnTopPageTabButton);
    HANDLER(OnMyPageTabButton);
    HANDLER(OnHigherPageButton);
    HANDLER(OnLowerPageButton);
    HANDLER(OnRewardButton);
}

using MenuDefs::LimitedEventRankingTabType;
using namespace MasterTextHomeDefine;

namespace {

int MyUserId() {
    // std::stoi throws on text without a leading number and on one beyond the range of int; the id
    // is then 0 and the page still shows.
    try {
        return std::stoi(MyProfile().m_UserID);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void LimitedEventRankingWindow::NeedRankToNextReward::SetVisible(bool isVisible) const {
    if (m_Root) m_Root->SetActive(isVisible);
}

void LimitedEventRankingWindow::NoRankDisplay::SetVisible(bool isVisible) const {
    if (m_Root) m_Root->SetActive(isVisible);
}

void LimitedEventRankingWindow::Initialize() {
    m_NeedRankDisplay.SetVisible(false);
    m_NoRankDisplay.SetVisible(false);
}

void LimitedEventRankingWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    // Opening without a parameter clears the former one, and the empty optional then stops the tab
    // changes, page loads and reward requests.
    m_CustomParam = param ? std::optional(*param) : std::nullopt;
    const bool isRunning = m_CustomParam && !m_CustomParam->IsRankingFinish;
    m_FooterText->GetObject().SetActive(isRunning);
    if (isRunning) m_FooterText->SetText(HomeText(LIMITED_EVENT_RANKING_FOOTER_TEXT));
}

void LimitedEventRankingWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_TabList = m_TabRoot->GetAllInChildren<LimitedEventRankingTab>();
    // Lights the tab ahead of its list, which OnOpenAnimEnd asks for later.
    HighlightTab(m_TabList, LimitedEventRankingTabType::MyPage);
    const bool isRunning = m_CustomParam && !m_CustomParam->IsRankingFinish;
    m_NeedRankDisplay.SetVisible(isRunning);
    // Uses the rank from the opening parameter; a loaded page that holds the player writes the
    // text again.
    if (isRunning) WriteNeedRank();
}

void LimitedEventRankingWindow::OnOpenAnimEnd() {
    // std::exchange returns the former value, so just the first call goes on to load a page.
    if (std::exchange(m_IsOpen, true)) return;
    TabElementsDisplay(LimitedEventRankingTabType::MyPage);
}

void LimitedEventRankingWindow::TabElementsDisplay(LimitedEventRankingTabType type) {
    // A tap during a load or a reward request is dropped, not queued.
    if (m_IsPlaying || !m_CustomParam) return;
    if (type == LimitedEventRankingTabType::TopPage) {
        StartRoutine(SelectPageDisplay(1, type));
    } else if (m_CustomParam->UserRank != 0) {
        StartRoutine(SelectPageDisplay(NWEventRankingPageGet::OwnPage, type));
    } else {
        ShowNoRank();
        HighlightTab(m_TabList, type);
    }
}

void LimitedEventRankingWindow::ShowNoRank() {
    const int message =
        m_CustomParam->IsRankingFinish ? LIMITED_EVENT_RANKING_NO_RANK_END : LIMITED_EVENT_RANKING_NO_RANK;
    ShowMessageInPlaceOfList(message);
    // With -1 for both, neither -1 > 1 nor -1 < -1 holds, so both page buttons are off.
    ShowPageButtons(-1, -1);
}

void LimitedEventRankingWindow::ShowMessageInPlaceOfList(int message) {
    if (m_NoRankDisplay.m_MessageText) m_NoRankDisplay.m_MessageText->SetText(HomeText(message));
    m_NoRankDisplay.SetVisible(true);
    m_Scroll->GetObject().SetActive(false);
}

// A tab lights only once its page is shown: after a failed load, the page shown before stays, and its tab with it.
Routine LimitedEventRankingWindow::SelectPageDisplay(int pageNum, LimitedEventRankingTabType highlighted) {
    if (co_await SelectPageDisplay(pageNum)) HighlightTab(m_TabList, highlighted);
}

// A page whose list could not be read is not shown, as a failed load is not; a list that is read and empty is a ranking
// that nobody has joined yet, and says so.
RoutineOf<bool> LimitedEventRankingWindow::SelectPageDisplay(int pageNum) {
    if (!m_CustomParam) co_return false;
    // Each way out below has to clear this flag again, or the tabs and the reward button would
    // stay dead.
    m_IsPlaying = true;
    const auto answer = co_await LimitedEventAPI::CallRankingPageDataGet(m_CustomParam->EventId, pageNum);
    if (!answer || !answer.PageData.List) {
        m_IsPlaying = false;
        co_return false;
    }
    const NWEventRankingPageGet::Response& page = answer.PageData;
    // Takes the page number from the answer, because pageNum may be the OwnPage marker instead of
    // a real page; the page buttons count on from m_NowPage.
    ShowPageButtons(page.Page, page.PageAll);
    if (page.List->empty()) {
        ShowMessageInPlaceOfList(LIMITED_EVENT_RANKING_EMPTY);
    } else {
        m_NoRankDisplay.SetVisible(false);
        m_Scroll->GetObject().SetActive(true);
    }

    std::vector<LimitedEventRankingScrollData> rows;
    const int myId = MyUserId();
    bool isMineFound = false;
    for (const auto& entry : *page.List) {
        if (!entry) continue;
        // The && runs the exchange for entries of the player alone, so the first of them sets the
        // rank and a second one changes nothing. The rank must be stored before WriteNeedRank,
        // which works from it.
        if (entry->user_id == myId && !std::exchange(isMineFound, true)) {
            m_CustomParam->UserRank = entry->rank;
            WriteNeedRank();
        }
        rows.push_back({m_CustomParam->EventId, entry->user_id, entry->user_name, entry->rank, entry->point});
    }
    m_Scroll->LoadData(std::move(rows));
    // m_IsPlaying stays set over both frame waits, so a tab tapped meanwhile does not start a
    // second load.
    co_await NextFrame();
    m_Scroll->ScrollToStart();
    // Has to follow the loop over the entries, since it reads the UserRank that the loop may have
    // renewed.
    ShowFinalRank(answer.isReward);
    co_await NextFrame();
    m_IsPlaying = false;
    co_return true;
}

void LimitedEventRankingWindow::ShowPageButtons(int page, int pageAll) {
    m_NowPage = page;
    m_TotalPage = pageAll;
    // On page 1 of 3 just the lower button works, on page 2 both do, and on page 3 just the higher
    // one.
    m_HigherPageButton->interactable = page > 1;
    m_LowerPageButton->interactable = page < pageAll;
}

void LimitedEventRankingWindow::ShowFinalRank(bool isReward) {
    const bool isFinished = m_CustomParam->IsRankingFinish;
    m_RankingRewardObject->SetActive(isFinished);
    m_FinalRankViewObject->SetActive(isFinished);
    if (!isFinished) return;
    const int rank = m_CustomParam->UserRank;
    const std::string format = Master().GetText(TextCategory::Home, LIMITED_EVENT_RANKING_FINAL_RANK, false);
    m_FinalRankText->SetText(rank == 0 ? Format(format, LimitedEventUserInfoDisplay::InvallidRankText)
                                       : Format(format, rank));
    // The answer's reward flag is not enough: a player without a rank gets the other button.
    // Exactly one of the two shows.
    const bool canReceive = isReward && rank != 0;
    m_RewardButton->SetActive(canReceive);
    m_NoRewardButton->SetActive(!canReceive);
}

int LimitedEventRankingWindow::NeedRankForNextreward() const {
    if (!m_CustomParam || m_CustomParam->IsRankingFinish) return 0;
    return PlacesToNextBand(m_CustomParam->UserRank, m_CustomParam->RankingRewardDataList);
}

int LimitedEventRankingWindow::PlacesToNextBand(int rank,
                                                const std::vector<LimitedEventRankingRewardScrollData>& bands) {
    // Finds the band that holds the rank, then the band that ends right before it. With bands
    // 1-10, 11-100 and 101-1000, rank 150 lies in the third; the next better one ends at 100, so
    // 150 - 100 = 50 places are lacking. The result is 0 without a rank, outside the bands, in the
    // best band, or where a gap parts two bands.
    if (rank <= 0) return 0;
    const auto isOwn = [rank](const LimitedEventRankingRewardScrollData& band) {
        return band.ItemInfo && band.ItemInfo->start_rank <= rank && rank <= band.ItemInfo->end_rank;
    };
    const auto own = std::ranges::find_if(bands, isOwn);
    if (own == bands.end()) return 0;
    const int bestOfOwn = own->ItemInfo->start_rank;
    const auto next = std::ranges::find_if(bands, [bestOfOwn](const LimitedEventRankingRewardScrollData& band) {
        return band.ItemInfo && band.ItemInfo->end_rank == bestOfOwn - 1;
    });
    return next == bands.end() ? 0 : rank - next->ItemInfo->end_rank;
}

void LimitedEventRankingWindow::WriteNeedRank() {
    if (!m_NeedRankDisplay.m_NeedRankText) return;
    const int places = NeedRankForNextreward();
    const std::string format = HomeText(LIMITED_EVENT_RANKING_NEED_RANK);
    // 0 means that there is no band to reach, so the text for a missing rank stands in place of a
    // number.
    m_NeedRankDisplay.m_NeedRankText->SetText(
        places == 0 ? Format(format, LimitedEventUserInfoDisplay::InvallidRankText) : Format(format, places));
}

void LimitedEventRankingWindow::OnRewardButton() {
    if (m_CustomParam && !m_IsPlaying) StartRoutine(RankingRewardGet());
}

Routine LimitedEventRankingWindow::RankingRewardGet() {
    m_IsPlaying = true;
    const auto answer = co_await LimitedEventAPI::CallRankingRewardGet(m_CustomParam->EventId);
    // After a failed request the dialog stays as it was, and the button can be tapped again.
    if (!answer) {
        m_IsPlaying = false;
        co_return;
    }
    co_await ShowMessage({}, HomeText(LIMITED_EVENT_RANKING_RECEIVE_DIALOG),
                         Master().GetText(TextCategory::Global, MasterTextGlobalDefine::Ok));
    // Must be cleared before the next call, which returns at once while it is set. The reload
    // brings a new reward flag, and ShowFinalRank chooses the reward buttons by it.
    m_IsPlaying = false;
    TabElementsDisplay(LimitedEventRankingTabType::MyPage);
}
