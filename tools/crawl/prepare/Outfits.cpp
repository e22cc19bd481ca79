#include "server/player/Holdings.h"
#include "tools/crawl/prepare/Menus.h"

namespace {

/// The shop's one-piece, which hides the skirt below it. Once bought, it is in the wardrobe and no longer in the shop.
constexpr int OnePiece = 6000909;

void BuyTheOnePiece(server::Player& player) {
    player.State<server::Inventory>().outfitParts[OnePiece] = 1;
}

} // namespace

Preparation OnePieceBought() {
    return {.name = "a one-piece bought",
            .apply = [](server::Server& server, const std::string& uiid) { server.EditAccount(uiid, BuyTheOnePiece); },
            .shownIn = {MenuDialogId::CordeFull, MenuDialogId::CordeShopFull}};
}
