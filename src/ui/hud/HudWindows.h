#pragma once

#include "data/defs/MissionDefs.h"
#include "shops/ShopTopWindow.h"

/// The windows to which the global menu, the counters and the banners lead. Each routine ends when its window has
/// closed, or when it turns out that it cannot open.
namespace HudWindows {

Routine ShowShop(ShopTopWindow::ShopSelect selection);
/// The same, and the shop's notice marks go out.
Routine OpenShopWindow(ShopTopWindow::ShopSelect selection);
Routine OpenGachaWindow();
/// The wardrobe, with the outfit banners: where the global menu's outfit button leads.
Routine OnCordeButtonFlow();
/// The outfit shop, with the outfit banners.
Routine OpenCordeShopWindow();
Routine ShowNews();
Routine ShowOtherMenu();
/// `page` is a path on the web site.
Routine ShowPage(std::string title, std::string page);

/// False while the missions are being updated, or when the player has been told to return to the title.
bool CanShowMissions();
Routine ShowMissions(MissionDefs::Category category, bool isNeedMove);

} // namespace HudWindows
