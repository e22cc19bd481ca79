/*
 * Shows the event's home banner in the header and turns a tap into the window for the event's
 * phase. Initialize takes the banner from the profile's saved list or else fetches it. A tap reads
 * the event's state from the server, and the master row of its detail id picks the ranking, the
 * totalling message or the event top. Update hides the notice once the open event no longer runs
 * by game time, and m_IsPlaying stops a second tap from starting the flow while one is under way.
 */
#include "events/LimitedEventNotice.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterTime.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/ui/graphics/RawImage.h"
#include "events/limited/LimitedEventRankingWindow.h"
#include "events/limited/LimitedEventWindow.h"
#include "net/NetWorkURL.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "ui/hud/HeaderNoticeMotion.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/widgets/UIRawImageDownload.h"

DESCRIBE(LimitedEventNotice, Component) {
    FIELD(m_Animator);
    HANDLER(OnLimitedEventNoticeButton);
    HANDLER(open);
    HANDLER(openDirect);
    HANDLER(close);
}

namespace {

constexpr int AggregationTitle = 1804016;
constexpr int AggregationMessage = 1804015;
// Looked up in the Global texts, while the two ids above go through HomeText.
constexpr int OkButton = 103;
constexpr int IsTopPage = 1;

// The open flag stays as it was last set, while running is judged by the game's clock. The two
// differ when an event ends before the profile is updated, and that gap is what this detects. With
// no event open it is false.
bool HasItEnded() {
    return MyProfile().GetIsNowLimitedEventOpen() && !MyProfile().IsNowLimitedEventRunning(MasterData::GameTime());
}

bool IsTutorialRunning() {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsNowEnableTutorial();
}

} // namespace

Ref<Object> LimitedEventNotice::Root() const {
    return m_Animator ? Ref<Object>(&m_Animator->GetObject()) : Ref<Object>();
}

// A saved banner is shown without a call, even if no event is open; a fetch starts only for an
// open event. With neither, the object's active state is left alone.
void LimitedEventNotice::Initialize() {
    if (!MyProfile().m_BannerHomeSavedList.empty()) {
        GetObject().SetActive(true);
        OpenBanner();
    } else if (MyProfile().GetIsNowLimitedEventOpen()) {
        GetObject().SetActive(true);
        StartRoutine(OpenBannerFlow());
    }
}

void LimitedEventNotice::SetActive(bool isActive) {
    if (MyProfile().GetIsNowLimitedEventOpen()) GetObject().SetActive(isActive && !HasItEnded());
}

void LimitedEventNotice::Update() {
    // Only hides. Showing the notice again is left to Initialize and SetActive.
    if (HasItEnded()) GetObject().SetActive(false);
}

void LimitedEventNotice::OpenBanner() {
    const std::vector<BannerInfo> saved = MyProfile().m_BannerHomeSavedList;
    // The tutorial's end can call this before any banner was saved; the picture then stays as it
    // is.
    if (!saved.empty()) ShowBanner(saved.front());
}

void LimitedEventNotice::ShowBanner(const BannerInfo& banner) {
    // Inactive children are searched too, so a hidden picture still gets its banner.
    if (const auto loader = GetObject().GetInChildren<UIRawImageDownload>(Search::IncludeInactive)) {
        loader->SetTextureURL(NetWorkURL::ImageURL(banner.image_path));
    }
    // While a tutorial runs the notice keeps the colour of its template.
    if (IsTutorialRunning()) return;
    if (const auto image = GetObject().GetInChildren<RawImage>(Search::IncludeInactive)) image->color = Color::White();
}

// Fetches the home banners, shows the first and appends them all to the profile's saved list, from
// which a later Initialize can show one without a call. After a failure or an empty answer the
// picture and the saved list stay unchanged.
Routine LimitedEventNotice::OpenBannerFlow() {
    m_BannerHomeList.clear();
    const auto answer = co_await Call<NetworkRequestBannerGet>(NWBannerGet::BANNER_ID::EventHome);
    if (!answer) co_return;
    m_BannerHomeList = answer.Banner;
    if (!m_BannerHomeList.empty()) {
        auto& saved = MyProfile().m_BannerHomeSavedList;
        saved.insert(saved.end(), m_BannerHomeList.begin(), m_BannerHomeList.end());
        ShowBanner(m_BannerHomeList.front());
    }
    co_await NextFrame();
}

void LimitedEventNotice::OnLimitedEventNoticeButton() {
    // A tap during a tutorial is used up, and opens nothing.
    if (!GameSceneController::AcceptTouch() || IsTutorialRunning()) return;
    StartRoutine(OpenEventWindowFlow());
}

Routine LimitedEventNotice::OpenEventWindowFlow() {
    if (m_IsPlaying) co_return;
    // Kept in a named local so that it lasts across every co_await and early co_return below. A
    // tap while a window is still awaited ends at the check above.
    const auto busy = Hold(m_IsPlaying);
    const std::optional<EventState> answer = co_await CallEventInfoGetAPI();
    if (!answer) co_return;
    const EventState& state = *answer;
    // With either id 0 there is no event to open, and this returns before the layout menu is
    // closed.
    if (state.limited_event_id == 0 || state.limited_event_detail_id == 0) co_return;
    if (const auto& stack = MenuDialogManager::Instance()) stack->CloseDialog(MenuDialogId::LayoutMenu);
    const auto* detail = Master().GetMasterLimitedEventDetailData(state.limited_event_detail_id);
    if (!detail) co_return;
    // The phase comes from the master row, not from limited_event_status in the answer, which is
    // only handed on to the top window. A status without a case of its own opens the event top.
    switch (detail->EventStatus) {
    case GameDefs::LimitedEventStatus::Close_Reward: co_await OpenEventEndWindow(state); break;
    case GameDefs::LimitedEventStatus::Close_Aggregate: co_await OpenAggregateWindow(); break;
    default: co_await OpenEventTopWindow(state); break;
    }
}

RoutineOf<std::optional<LimitedEventNotice::EventState>> LimitedEventNotice::CallEventInfoGetAPI() {
    // ReadEvent repeats the request while the points stay unread, so this can wait for up to three
    // sends.
    const auto answer = co_await LimitedEventAPI::ReadEvent(std::make_shared<NetworkRequestLimitedEventGet>(IsTopPage));
    if (!answer) co_return std::nullopt;
    // The windows open on the frame after the answer.
    co_await NextFrame();
    co_return answer;
}

// Opens the ranking as finished, with the rank and points of the answer just read. The state is
// taken by value, so the routine's own frame holds it while the dialog is awaited.
Routine LimitedEventNotice::OpenEventEndWindow(EventState state) {
    const LimitedEventRankingWindow::OpenParameter ranking{.EventId = state.limited_event_id,
                                                           .UserRank = state.limited_event_ranking,
                                                           .EventPoint = state.limited_event_point,
                                                           .IsRankingFinish = true};
    co_await ShowDialog(MenuDialogId::LimitedEventRanking, DialogParameter::With(ranking));
}

Routine LimitedEventNotice::OpenAggregateWindow() {
    co_await ShowMessage(HomeText(AggregationTitle), HomeText(AggregationMessage),
                         Master().GetText(TextCategory::Global, OkButton));
}

// Both banner lists must be refreshed before the parameter is built, since it takes them from the
// members; built earlier, it would carry those of the last opening. A failed banner call only
// leaves its list empty, and the window still opens.
Routine LimitedEventNotice::OpenEventTopWindow(EventState state) {
    co_await CallTopBannerGetAPI();
    co_await CallTopImageGetAPI();
    const LimitedEventWindow::OpenParameter top{.LimitedEventId = state.limited_event_id,
                                                .LimitedEventDetailId = state.limited_event_detail_id,
                                                .LimitedEventSpanId = state.limited_event_span_id,
                                                .LimitedEventStatus = state.limited_event_status,
                                                .LimitedEventPoint = state.limited_event_point,
                                                .LimitedEventRanking = state.limited_event_ranking,
                                                .LimitedEventBefore = state.limited_event_before,
                                                .Banners = m_BannerTopList,
                                                .TopBanners = m_BannerTopImageList};
    const auto* event = Master().GetMasterLimitedEventData(state.limited_event_id);
    // The row's category chooses the window, so without a row none opens.
    if (!event) co_return;
    const bool isRanking = event->EventCategory == GameDefs::LimitedEventCategory::Ranking;
    const MenuDialogId window = isRanking ? MenuDialogId::LimitedEventTopForRanking : MenuDialogId::LimitedEventTop;
    co_await ShowDialog(window, DialogParameter::With(top));
}

Routine LimitedEventNotice::CallTopBannerGetAPI() {
    // Cleared before the call, so that a failure gives no banners instead of those of an earlier
    // opening.
    m_BannerTopList.clear();
    const auto answer = co_await Call<NetworkRequestBannerGet>(NWBannerGet::BANNER_ID::EventTop);
    if (answer) m_BannerTopList = answer.Banner;
}

// Works as CallTopBannerGetAPI does, for the EventTopFull banners and their own list.
Routine LimitedEventNotice::CallTopImageGetAPI() {
    m_BannerTopImageList.clear();
    const auto answer = co_await Call<NetworkRequestBannerGet>(NWBannerGet::BANNER_ID::EventTopFull);
    if (answer) m_BannerTopImageList = answer.Banner;
}

// Awaits each motion in turn, so the slide starts after the appearance and "Idle" is played after
// both. Without an animator it does nothing.
Routine LimitedEventNotice::Open() {
    if (!m_Animator) co_return;
    co_await HeaderNoticeMotion::Appear(m_Animator);
    co_await HeaderNoticeMotion::SlideIn(m_Animator);
    m_Animator->Play("Idle");
}

// As Open, but without the slide: the notice appears and goes straight to "Idle".
Routine LimitedEventNotice::OpenDirect() {
    if (!m_Animator) co_return;
    co_await HeaderNoticeMotion::Appear(m_Animator);
    m_Animator->Play("Idle");
}

Routine LimitedEventNotice::Close() {
    co_await HeaderNoticeMotion::SlideOut(m_Animator);
}
