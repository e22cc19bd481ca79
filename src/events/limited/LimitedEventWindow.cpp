/*
 * Shows one limited event and leads from it to the dialogs around it. SetCustomParam keeps the
 * parameter, looks up three master records and has SetupDisplay choose the layout by event
 * category, load the pictures and apply the colours; OnUpdate then waits for the top picture. The
 * button handlers share one latch, m_IsPlaying, taken through Begin. Buttons that leave the window
 * keep it taken, while those that open a dialog on top free it through Release or when a server
 * call fails. Close releases the pictures.
 */
#include "events/limited/LimitedEventWindow.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "events/EventColoring.h"
#include "events/limited/LimitedEventCalls.h"
#include "events/limited/LimitedEventDetailWindow.h"
#include "events/limited/LimitedEventRankingWindow.h"
#include "events/limited/LimitedEventRewardWindow.h"
#include "events/limited/LimitedEventUserInfoDisplay.h"
#include "missions/MissionScrollWindow.h"
#include "net/NetWorkURL.h"
#include "shops/ShopTopWindow.h"
#include "shops/gacha/GachaFullWindow.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/UIRawImageDownload.h"

DESCRIBE(LimitedEventWindow, MenuDialogBaseEx) {
    FIELD(m_PeriodText);
    FIELD(m_EndNoticeText);
    // The parts of both layouts are optional, since one class serves two dialogs; whatever uses
    // them must test for null first, as SetShown does.
    OPTIONAL_FIELD(m_DefaultContents);
    OPTIONAL_FIELD(m_DefaultMissionButton);
    OPTIONAL_FIELD(m_DefaultShopButton);
    OPTIONAL_FIELD(m_RankingContents);
    OPTIONAL_FIELD(m_RankingMissionButton);
    OPTIONAL_FIELD(m_RankingShopButton);
    OPTIONAL_FIELD(m_RankingEndDetailText);
    OPTIONAL_FIELD(m_PointNumText);
    OPTIONAL_FIELD(m_RankingNumText);
    FIELD(m_TopImage);
    FIELD(m_BannerImage);
    FIELD(m_ColoringTargets);
    FIELD(m_UserEventInfoDisplay);
    HANDLER(OnCloseButton);
    HANDLER(OnMissionButton);
    HANDLER(OnShopButton);
    HANDLER(OnGachaButton);
    HANDLER(OnDetailButton);
    HANDLER(OnRewardButton);
    HANDLER(OnRankingButton);
}

namespace {

constexpr float ShopFadeSeconds = 0.5f;

void SetShown(const Ref<Object>& part, bool isShown) {
    if (part) part->SetActive(isShown);
}

// Just the first banner counts: of three, the second and third are ignored. With no banner the
// picture's object is left as it is, not hidden.
void ShowPicture(const Ref<UIRawImageDownload>& picture, const std::vector<BannerInfo>& banners) {
    if (!picture || banners.empty()) return;
    picture->SetTextureURL(NetWorkURL::ImageURL(banners.front().image_path));
    picture->GetObject().SetActive(true);
}

void FadeBoardIn() {
    if (const auto& menu = GameMenuController::Instance()) menu->FullScreenImageSetFade(true, ShopFadeSeconds);
}

} // namespace

void LimitedEventWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_Param = *param;
    // The records must be in place before SetupDisplay, which reads them. The event id finds the
    // category; the detail id finds the status, the period text and the page.
    m_LimitedEventData = Master().GetMasterLimitedEventData(m_Param.LimitedEventId);
    m_LimitedEventDetailData = Master().GetMasterLimitedEventDetailData(m_Param.LimitedEventDetailId);
    // The colours belong to the period, not to the event.
    m_LimitedEventColorData = Master().GetMasterLimitedEventColorData(m_Param.LimitedEventDetailId);
    SetupDisplay();
    if (m_UserEventInfoDisplay) {
        m_UserEventInfoDisplay->Setup({.EventId = m_Param.LimitedEventId,
                                       .NowEventPoint = m_Param.LimitedEventPoint,
                                       .NowRankingRank = m_Param.LimitedEventRanking,
                                       .BeforeRankingRank = m_Param.LimitedEventBefore});
    }
}

void LimitedEventWindow::SetupDisplay() {
    // Without both records neither the layout nor the closed state can be told, so pictures, texts
    // and colours stay untouched. A missing colour record does not stop the rest; ColorSetting
    // allows for it.
    if (!m_LimitedEventData || !m_LimitedEventDetailData) return;
    if (m_TopImage && !m_Param.TopBanners.empty()) {
        ShowPicture(m_TopImage, m_Param.TopBanners);
        // Set just when a load has begun on an existing picture; OnUpdate relies on that and uses
        // m_TopImage without a null test.
        m_IsDownloading = true;
    }
    ShowPicture(m_BannerImage, m_Param.Banners);
    // The comparison rests on the enum's order: Close_Reward and every status after it count as
    // closed.
    const bool isClosed = m_LimitedEventDetailData->EventStatus >= GameDefs::LimitedEventStatus::Close_Reward;
    switch (m_LimitedEventData->EventCategory) {
    case GameDefs::LimitedEventCategory::Ranking: SetupRankingContents(isClosed); break;
    case GameDefs::LimitedEventCategory::Normal:
        ShowContents(m_DefaultContents, m_RankingContents);
        if (isClosed) {
            SetShown(m_DefaultMissionButton, false);
            SetShown(m_DefaultShopButton, false);
            SetShown(m_EndNoticeText, true);
        }
        break;
    // Another category keeps the contents as the scene has them, yet still gets the period text
    // and the colours.
    default: break;
    }
    if (m_PeriodText) {
        m_PeriodText->SetText(Master().GetText(TextCategory::LimitedEventName, m_Param.LimitedEventDetailId, false));
    }
    ColorSetting(m_LimitedEventColorData);
}

void LimitedEventWindow::SetupRankingContents(bool isClosed) {
    ShowContents(m_RankingContents, m_DefaultContents);
    if (m_PointNumText) m_PointNumText->SetText(std::to_string(m_Param.LimitedEventPoint));
    if (m_RankingNumText) {
        const std::string format =
            Master().GetText(TextCategory::Home, MasterTextHomeDefine::LIMITED_EVENT_TOP_TEXT_RANKING_FORMAT, false);
        // Points decide, not the rank: 0 points give a dash in the format whatever rank was sent,
        // 1 point gives the rank itself.
        const bool isRanked = m_Param.LimitedEventPoint >= 1;
        m_RankingNumText->SetText(isRanked ? Format(format, m_Param.LimitedEventRanking) : Format(format, "-"));
    }
    if (!isClosed) return;
    SetShown(m_RankingMissionButton, false);
    SetShown(m_RankingShopButton, false);
    SetShown(m_RankingEndDetailText, true);
    SetShown(m_EndNoticeText, true);
}

void LimitedEventWindow::ShowContents(const Ref<Object>& shown, const Ref<Object>& hidden) {
    SetShown(shown, true);
    SetShown(hidden, false);
}

void LimitedEventWindow::ColorSetting(const MasterData::MasterLimitedEventColorData* colorData) {
    if (colorData) m_ColoringTargets.Apply(*colorData);
}

// Each colour of the record goes to one part or list through its own setter; a new part needs a
// member, a setter and a call here.
void LimitedEventWindow::ColoringTargets::Apply(const MasterData::MasterLimitedEventColorData& colorData) const {
    SetTermFrameOverColor(colorData.TermOverColor16);
    SetTermFrameUnderColor(colorData.TermUnderColor16);
    SetTermTextColor(colorData.TermTextColor16);
    SetOverLaceColor(colorData.LaceOverColor16);
    SetUnderLaceColor(colorData.LaceUnderColor16);
    SetDesignColor(colorData.BackgroundDesignColor16);
    SetBackgroundColor(colorData.BackgroundColor16);
    SetSubMenuFrameOverListColor(colorData.MenuFrameOverColor16);
    SetSubMenuFrameUnderListColor(colorData.MenuFrameUnderColor16);
    SetSubMenuAccesaryListColor(colorData.MenuAccesaryColor16);
    SetSubMenuBorderLineColor(colorData.MenuBorderLineColor16);
}

// A single part goes through SetTargetsColor, a list through SetTargetsListColor; the setters from
// here on differ just in which of the two they need and for which member.
void LimitedEventWindow::ColoringTargets::SetTermFrameOverColor(std::string_view color) const {
    EventColoring::SetTargetsColor(m_TermFrameOver, color);
}

void LimitedEventWindow::ColoringTargets::SetTermFrameUnderColor(std::string_view color) const {
    EventColoring::SetTargetsColor(m_TermFrameUnder, color);
}

void LimitedEventWindow::ColoringTargets::SetTermTextColor(std::string_view color) const {
    EventColoring::SetTargetsColor(m_TermText, color);
}

void LimitedEventWindow::ColoringTargets::SetOverLaceColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_OverLaceList, color);
}

void LimitedEventWindow::ColoringTargets::SetUnderLaceColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_UnderLaceList, color);
}

void LimitedEventWindow::ColoringTargets::SetDesignColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_DesignList, color);
}

void LimitedEventWindow::ColoringTargets::SetBackgroundColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_BackgroundList, color);
}

void LimitedEventWindow::ColoringTargets::SetSubMenuFrameOverListColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_SubMenuFrameOverList, color);
}

void LimitedEventWindow::ColoringTargets::SetSubMenuFrameUnderListColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_SubMenuFrameUnderList, color);
}

void LimitedEventWindow::ColoringTargets::SetSubMenuAccesaryListColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_SubMenuAccesaryList, color);
}

void LimitedEventWindow::ColoringTargets::SetSubMenuBorderLineColor(std::string_view color) const {
    EventColoring::SetTargetsColor(m_SubMenuBorderLine, color);
}

void LimitedEventWindow::OnUpdate() {
    // Does nothing until IsDone reports the load finished, then sets the colour once; clearing the
    // flag ends the polling.
    if (!m_IsDownloading || !m_TopImage->IsDone()) return;
    // The top picture stays clear until its texture has arrived.
    if (const auto image = m_TopImage->GetObject().Get<RawImage>()) image->color = Color::White();
    m_IsDownloading = false;
}

// The pictures are released after the base class has closed the dialog. The answer is an empty
// value, whatever the base returned.
DialogValue LimitedEventWindow::Close() {
    MenuDialogBaseEx::Close();
    if (m_TopImage) m_TopImage->ReleaseRawImage();
    if (m_BannerImage) m_BannerImage->ReleaseRawImage();
    return {};
}

// Tests and takes the latch in one step: a second tap gets false and must do nothing. Whoever gets
// true has to see that the latch is freed or the window closed, or no button would respond again.
bool LimitedEventWindow::Begin() {
    if (m_IsPlaying) return false;
    m_IsPlaying = true;
    return true;
}

// Handed to a dialog opened on top, so that the latch comes free when that dialog closes, whatever
// it answers.
MenuDialogManager::OnDialogClose LimitedEventWindow::Release() {
    return {this, [this](const DialogValue&) { m_IsPlaying = false; }};
}

void LimitedEventWindow::OnCloseButton() {
    if (Begin()) CloseSelf();
}

void LimitedEventWindow::OnMissionButton() {
    if (!Begin()) return;
    const auto& stack = MenuDialogManager::Instance();
    // The layout menu is closed before the mission dialog opens, and this window closes last. No
    // close callback is passed, because the latch need not come free on a window that is going
    // away.
    stack->CloseDialog(MenuDialogId::LayoutMenu);
    const MissionScrollWindow::OpenParameter missions{.OpenCategory = MissionDefs::Category::Event, .IsNeedMove = true};
    stack->OpenDialog(MenuDialogId::Mission, {}, DialogParameter::With(missions), true);
    CloseSelf();
}

void LimitedEventWindow::OnShopButton() {
    if (!Begin()) return;
    FadeBoardIn();
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ShopTop, {},
                                              DialogParameter::With(ShopTopWindow::OpenParameter()), false);
    CloseSelf();
}

void LimitedEventWindow::OnGachaButton() {
    if (!Begin()) return;
    FadeBoardIn();
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::GachaFull, {},
                                              DialogParameter::With(GachaFullWindow::OpenParameter()), false);
    CloseSelf();
}

void LimitedEventWindow::OnDetailButton() {
    // The id is tested before Begin, so that an event without a detail id returns without taking
    // the latch and the other buttons stay usable.
    if (m_Param.LimitedEventDetailId == 0 || !Begin()) return;
    const std::string page = Master().GetText(TextCategory::LimitedEventUrl, m_Param.LimitedEventDetailId, false);
    const LimitedEventDetailWindow::OpenParameter detail{NetWorkURL::GetURLNotice() + page};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LimitedEventDetail, Release(),
                                              DialogParameter::With(detail), false);
}

void LimitedEventWindow::OnRewardButton() {
    // The latch is taken before the routine starts and held across its server calls, so further
    // taps are refused while it waits.
    if (Begin()) StartRoutine(OpenRewardWindow());
}

void LimitedEventWindow::OnRankingButton() {
    if (Begin()) StartRoutine(OpenRankingWindow());
}

Routine LimitedEventWindow::OpenRewardWindow() {
    const auto points = co_await LimitedEventAPI::CallPointRewardListGet(m_Param.LimitedEventId);
    // Each early exit has to free the latch by hand, since Release comes into play only once a
    // dialog has been opened with it.
    if (!points) {
        m_IsPlaying = false;
        co_return;
    }
    const auto bands = co_await LimitedEventAPI::CallRankingRewardListGet(m_Param.LimitedEventId);
    if (!bands) {
        m_IsPlaying = false;
        co_return;
    }
    // The ranking list stays optional here, so the reward dialog can tell an unreadable list from
    // an empty one.
    const LimitedEventRewardWindow::OpenParameter rewards{.EventId = m_Param.LimitedEventId,
                                                          .NowEventPoint = m_Param.LimitedEventPoint,
                                                          .PointRewardDataList = *points,
                                                          .RankingRewardDataList = bands->rewards};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LimitedEventReward, Release(),
                                              DialogParameter::With(rewards), true);
}

Routine LimitedEventWindow::OpenRankingWindow() {
    const auto bands = co_await LimitedEventAPI::CallRankingRewardListGet(m_Param.LimitedEventId);
    if (!bands) {
        m_IsPlaying = false;
        co_return;
    }
    // Unlike the reward dialog, this one gets an empty list where none could be read, so the two
    // cases look alike to it.
    const LimitedEventRankingWindow::OpenParameter ranking{
        .EventId = m_Param.LimitedEventId,
        .UserRank = m_Param.LimitedEventRanking,
        .EventPoint = m_Param.LimitedEventPoint,
        .RankingRewardDataList = bands->rewards.value_or(std::vector<LimitedEventRankingRewardScrollData>())};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LimitedEventRanking, Release(),
                                              DialogParameter::With(ranking), true);
}
