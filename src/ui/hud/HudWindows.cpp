/*
 * Opens the HUD's windows through ShowDialog, handing over the request that a window reads. Three
 * helpers carry the variants: ShowFullScreen opens the window alone, ShowOverBackdrop fades in the
 * HUD's backdrop first, and ShowWithOutfitBanners fetches banners from the server first. The
 * routines wait for ShowDialog, so a caller that awaits them resumes after it.
 */
#include "ui/hud/HudWindows.h"

#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"
#include "missions/MissionScrollWindow.h"
#include "net/NetWorkURL.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "outfits/CordeShopFullWindow.h"
#include "outfits/CordeWindowFullDialog.h"
#include "shops/gacha/GachaFullWindow.h"
#include "social/web/WebViewDisplayWindow.h"
#include "ui/screens/Dialogs.h"

namespace HudWindows {
namespace {

constexpr float BackdropFadeSeconds = 0.5f;

Routine ShowFullScreen(MenuDialogId id, DialogValue request = {}) {
    co_await ShowDialog(id, DialogParameter::With(std::move(request)), false);
}

/// The window takes the backdrop away when it closes, so there must be one to do it.
Routine ShowOverBackdrop(MenuDialogId id, DialogValue request = {}) {
    const auto& hud = GameMenuController::Instance();
    // Without a HUD there is no backdrop to raise, but the window is still asked for.
    if (hud && MenuDialogManager::Instance()->FindDialogPrefab(id))
        hud->FullScreenImageSetFade(true, BackdropFadeSeconds);
    co_await ShowFullScreen(id, std::move(request));
}

template <class Window>
Routine ShowWithOutfitBanners(MenuDialogId id) {
    typename Window::OpenParameter request;
    // The places are asked for one after the other, so the normal banners stand before the event
    // ones in the request.
    for (const auto place : {NWBannerGet::BANNER_ID::CordeNormal, NWBannerGet::BANNER_ID::CordeEvent}) {
        const auto answer = co_await Call<NetworkRequestBannerGet>(place);
        // One failed answer ends the routine, so the window never opens with only a part of its
        // banners.
        if (!answer) co_return;
        request.Banners.insert(request.Banners.end(), answer.Banner.begin(), answer.Banner.end());
    }
    co_await ShowFullScreen(id, request);
}

} // namespace

Routine ShowShop(ShopTopWindow::ShopSelect selection) {
    return ShowOverBackdrop(MenuDialogId::ShopTop,
                            ShopTopWindow::OpenParameter{.SelectShop = selection, .ForceMove = true});
}

Routine OpenShopWindow(ShopTopWindow::ShopSelect selection) {
    // The count goes to zero before the marks are refreshed, and both happen before the shop opens
    // rather than after it closes.
    MyProfile().NotificationCount(MenuDefs::GlobalMenuType::Shop) = 0;
    GameMenuController::Instance()->SetGlobalMenuNoticeMarkUpdate();
    co_await ShowShop(selection);
}

Routine OpenGachaWindow() {
    return ShowFullScreen(MenuDialogId::GachaFull, GachaFullWindow::OpenParameter{});
}

Routine OnCordeButtonFlow() {
    return ShowWithOutfitBanners<CordeWindowFullDialog>(MenuDialogId::CordeFull);
}

Routine OpenCordeShopWindow() {
    return ShowWithOutfitBanners<CordeShopFullWindow>(MenuDialogId::CordeShopFull);
}

Routine ShowNews() {
    return ShowFullScreen(MenuDialogId::News);
}

Routine ShowOtherMenu() {
    return ShowOverBackdrop(MenuDialogId::OtherTop);
}

Routine ShowPage(std::string title, std::string page) {
    // The page is joined straight onto the base address, with no separator put between them.
    const WebViewDisplayWindow::OpenParameter request{.TitleName = title, .URL = NetWorkURL::GetURLNotice() + page};
    co_await ShowDialog(MenuDialogId::WebView, DialogParameter::With(request));
}

bool CanShowMissions() {
    // Asked first: when it holds the player back, the state of the missions no longer matters.
    if (GameSugorokuPartController::Instance()->ABUpdateCheckAndInfo()) return false;
    // Without a mission manager no update can be running, so the answer is true.
    return !MissionManager::isExist() || !MissionManager::Instance()->IsMissionUpdating();
}

Routine ShowMissions(MissionDefs::Category category, bool isNeedMove) {
    const MissionScrollWindow::OpenParameter request{.OpenCategory = category, .IsNeedMove = isNeedMove};
    co_await ShowDialog(MenuDialogId::Mission, DialogParameter::With(request));
}

} // namespace HudWindows
