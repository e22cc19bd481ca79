// The pursuits of the shops: the gachas, the currency shop, the outfit shop and the recycling shop.
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "shops/gacha/list/GachaBuyButton.h"
#include "tools/soak/Soak.h"

namespace {

constexpr double WearAtOnceChance = 0.5;

/// The buttons of the first gacha cards in view that a tap reaches now, those that the player cannot pay being
/// switched off.
std::vector<Vec2> PayableGachaButtons() {
    std::vector<Vec2> points;
    for (const Ref<GachaBuyButton>& button : FindComponents<GachaBuyButton>()) {
        if (const auto point = ReachOf(button->GetObject()).point) points.push_back(*point);
    }
    return points;
}

/// The recycling shop's building on the board's map, where one stands.
Ref<GridPanelButton> RecyclingShopOnTheMap() {
    Ref<GridPanelButton> shop;
    World::Current().ForEachObject(Search::ActiveOnly, [&shop](Object& object) {
        const auto button = object.Get<GridPanelButton>();
        if (button && button->Data()->type == MasterData::GridType::RecycleC && !shop) shop = button;
    });
    return shop;
}

} // namespace

// The machine's box is chosen, the rest of its show skipped, and each window of prizes closed, which leads back
// from the gacha's scene to the board and its lineup.
void Soak::PlayAGacha() {
    if (!OpenTheGachas()) return;
    const std::vector<Vec2> buttons = PayableGachaButtons();
    if (buttons.empty()) return;
    TapAt(buttons[m_Random() % buttons.size()]);
    if (!ListenUntil(MenuDialogId::GachaExpend)) return;
    TapIfInReach("yes", 1);
    const auto isInTheGachaScene = [] { return World::Current().SceneName() == "GachaScene"; };
    if (!AwaitQuietly(isInTheGachaScene, DialogPatience)) return;
    TapOnUntil({"leftBox", "skipAll", "ok", "OK"},
               [this] { return IsOnBoard() && ReadyDialog() == MenuDialogId::GachaFull; });
}

void Soak::LookAtAGachasPrizes() {
    if (!OpenTheGachas() || !TapAndListen("中身を見る", MenuDialogId::GachaDetail)) return;
    Wait(1);
    TapIfInReach("done", 1);
}

bool Soak::OpenTheGachas() {
    if (!OpenFromTheBoard("gachaLink", MenuDialogId::GachaFull)) return false;
    if (!AwaitQuietly([] { return IsTextShown("中身を見る"); }, DialogPatience)) return false;
    Wait(TouchGuardSeconds);
    return true;
}

// Each tab in turn, and a row of it chosen at random: a set, a pack of coins for diamonds, or diamonds from the store,
// whose own question follows the shop's.
void Soak::BuyInTheCurrencyShop() {
    if (!OpenFromTheBoard("shopLink", MenuDialogId::GameMoneyShopAll)) return;
    constexpr const char* Tabs[] = {"recommend", "benri", "gem", "coin"};
    Wait(1);
    TapIfInReach(Tabs[TimesPursued(Pursuit::BuyCurrency) % std::size(Tabs)], 1);
    Wait(1);
    const auto row = AnyInReach("GameMoneyShopCell");
    if (!row) return;
    TapAt(*row);
    AnswerBackTo(MenuDialogId::GameMoneyShopAll, {"yes", "run", "OK"});
}

// The wardrobe's way into the shop; a part is put in the cart, as a series puts all its parts, and bought from it.
void Soak::BuyAnOutfitPart() {
    if (!OpenFromTheMenu("outfits", MenuDialogId::CordeFull)) return;
    Wait(1);
    if (!TapAndListen("shop", MenuDialogId::CordeShopFull)) return;
    Wait(1);
    const auto part = AnyInReach("CordeShopCell");
    if (!part) return;
    TapAt(*part);
    Wait(TouchGuardSeconds);
    if (!TapAndListen("purchase", MenuDialogId::CordeShopCart)) return;
    if (!TapAndListen("purchase", MenuDialogId::CordePurchaseCheck)) return;
    TapIfInReach("yes", 1);
    const char* wearNow = Chance(WearAtOnceChance) ? "はい" : "いいえ";
    TapOnUntil({"ok", wearNow, "OK"}, [this] {
        const MenuDialogId shown = ReadyDialog();
        return shown == MenuDialogId::CordeShopFull || shown == MenuDialogId::CordeFull;
    });
}

// On every other visit another set is chosen, which leaving the wardrobe wears; on the others another part of a tab
// is tried on and the set saved, which wears the shown set as well.
void Soak::WearSomethingElse() {
    if (!OpenFromTheMenu("outfits", MenuDialogId::CordeFull)) return;
    Wait(1);
    const int visit = TimesPursued(Pursuit::Wear);
    if (visit % 2 == 0) {
        // Back and forth between two sets, as the arrows stop at the first and the last.
        TapIfInReach(visit % 4 == 0 ? "nextSet" : "previousSet", 1);
    } else {
        TryOnAndSave();
    }
    Wait(TouchGuardSeconds);
    if (!TapAndListen("close", MenuDialogId::YesNo)) return;
    TapOnUntil({"はい", "OK"}, [this] { return ReadyDialog() == MenuDialogId::None; });
}

void Soak::TryOnAndSave() {
    constexpr const char* Tabs[] = {"すべて", "あたま", "トップス"};
    TapIfInReach(Tabs[m_Random() % std::size(Tabs)], 1);
    Wait(TouchGuardSeconds);
    if (const auto part = AnyInReach("CordeWardrobeCell")) TapAt(*part);
    Wait(TouchGuardSeconds);
    if (!TapAndListen("save", MenuDialogId::YesNo)) return;
    TapIfInReach("はい", 1);
    AnswerBackTo(MenuDialogId::CordeFull, {"OK"});
}

// The shop stands in a city of the last regions; once its shelf is sold out, it is shuffled for new trades.
void Soak::TradeAtTheRecyclingShop() {
    const Ref<GridPanelButton> shop = RecyclingShopOnTheMap();
    if (!shop || !BoardPlay::IsWaitingForRoll()) return;
    GameCameraControllerUtil::SetCameraToGrid(shop->Data()->pos.x, shop->Data()->pos.y);
    Wait(TouchGuardSeconds);
    const Vec3 centre = shop->GetObject().WorldPosition();
    TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
    if (!ListenUntil(MenuDialogId::RecyclingShop)) return;
    Wait(1);
    const auto trade = AnyInReach("RecyclingShopItem");
    if (trade) TapAt(*trade);
    if (trade && ListenUntil(MenuDialogId::RecyclingShopBuy)) {
        TapIfInReach("trade", 1);
        AnswerBackTo(MenuDialogId::RecyclingShop, {"ok", "OK"});
    } else if (TapAndListen("shuffle", MenuDialogId::RecyclingShopShuffleCheck)) {
        TapIfInReach("yes", 1);
        AnswerBackTo(MenuDialogId::RecyclingShop, {"ok", "OK"});
    }
}

// Only a player who stands on the item shop may buy there: one of its items or sets, as many as the window offers
// first.
void Soak::BuyAtTheItemShop() {
    const GridPanel* shop = PanelAt(Turn().PlayerPosition());
    const bool isOnItemShop = shop && shop->Data()->type == MasterData::GridType::Itemshop && shop->childButton;
    if (!isOnItemShop || !BoardPlay::IsWaitingForRoll()) return;
    GameCameraControllerUtil::SetCameraToGrid(shop->Cell().x, shop->Cell().y);
    Wait(TouchGuardSeconds);
    const Vec3 centre = shop->childButton->GetObject().WorldPosition();
    TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
    if (!ListenUntil(MenuDialogId::BoardItemShop)) return;
    Wait(1);
    const auto item = AnyInReach("BoardShopItem");
    if (!item) return;
    TapAt(*item);
    if (!ListenUntil(MenuDialogId::ShopItemBuy)) return;
    TapIfInReach("buy", 1);
    AnswerBackTo(MenuDialogId::BoardItemShop, {"OK"});
}
