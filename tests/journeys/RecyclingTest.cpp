/*
 * Journeys through the shop on the board where crystals are traded for others and the lineup can
 * be shuffled for coins. The fixture gives the server's player a stock of crystals, finds the
 * shop's panel on the map and opens it by a tap. Trades and shuffles are then made through the
 * windows, and the device's coins and crystals are compared with the server's. Later tests damage
 * the lineup's answer before the shop is opened, to show that an offer which cannot be read is
 * never made from default values.
 */
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "server/Feature.h"
#include "shops/recycle/RecyclingShopItem.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/Targets.h"

namespace {

using server::RewardType;

// At this level the shop opens its lineup; the test that finds it closed starts at 3.
constexpr int AllRegionsOpen = 7;
// Each of these starts at 20 on the server, and the comparison of holdings goes through the same
// list. A crystal missing from it would be neither stocked nor compared.
constexpr std::array Crystals{400001, 400002, 400003, 400004, 400005, 400006, 400007, 410001,
                              410002, 410003, 410006, 410007, 410008, 410009, 410010};

class RecyclingJourney : public BoardJourney {
protected:
    void StartWith(int areaLevel, int coins) {
        StartTurns([areaLevel, coins](server::Player& player) {
            player.State<server::Board>().areaLevel = areaLevel;
            player.State<server::Wallet>().coins = coins;
            player.State<server::Wallet>().gems = 100;
            for (const int crystal : Crystals) {
                player.State<server::Inventory>().crystals[crystal] = 20;
            }
        });
    }

    // The shop is a panel on the map and not a button of the interface, so it is found by its grid
    // type and tapped at a point on the screen. The camera is moved to it first, and two frames
    // pass before its world position is turned into screen coordinates, as these depend on where
    // the camera stands.
    void TapShop() {
        Ref<GridPanelButton> shop;
        World::Current().ForEachObject(Search::ActiveOnly, [&shop](Object& object) {
            const auto button = object.Get<GridPanelButton>();
            if (button && button->Data()->type == MasterData::GridType::RecycleC && !shop) shop = button;
        });
        ASSERT_TRUE(shop);
        GameCameraControllerUtil::SetCameraToGrid(shop->Data()->pos.x, shop->Data()->pos.y);
        Step(2);
        const Vec3 centre = shop->GetObject().WorldPosition();
        TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
    }

    void OpenShop() {
        TapShop();
        WaitForDialog(MenuDialogId::RecyclingShop);
        // The window can be ready before the server's answer has filled the shelf, and the tests
        // read its rows at once.
        WaitUntil("the lineup", [] { return !Shelf()->TableData().empty(); });
        Wait(0.5f);
    }

    static constexpr float LongPressSeconds = 1;

    static Ref<RecyclingShopScroll> Shelf() { return FindAll("shelf").at(0)->Get<RecyclingShopScroll>(); }

    // The cell is picked by the row it shows and not by its place among the cells. The result is
    // empty when row 0 is not on screen, so callers need the shelf to be at its start.
    static Ref<Object> FirstCell() {
        for (const auto& cell : Shelf()->ShownCells<RecyclingShopItem>()) {
            if (cell->DataIndex == 0) return Ref<Object>(&cell->GetObject());
        }
        return {};
    }

    /// Trades the first trade on the shelf once, and comes back to the shop.
    void TradeTheFirst() {
        Tap(FirstCell());
        WaitForDialog(MenuDialogId::RecyclingShopBuy);
        Tap("trade");
        WaitForDialog(MenuDialogId::RecyclingShopBuyResult);
        Tap("ok");
        WaitForDialog(MenuDialogId::RecyclingShop);
    }

    // Unless a count is given, every answer of the lineup is damaged; with 1, only the next one
    // is. The fault has to be added before the shop is opened, since opening it asks for the
    // lineup.
    void DamageTheLineup(const char* field, server::Fault::Damage damage, int times = server::Fault::Always) {
        Server().AddFault({.path = "recycle/lineup",
                           .kind = server::Fault::Kind::DamagedAnswer,
                           .value = damage,
                           .field = field,
                           .times = times});
    }

    void ExpectHoldingsAsOnTheServer() {
        EditAccount([](server::Player& player) {
            // The names from the server's namespace need no prefix here: the function is found
            // through the type of its argument.
            EXPECT_EQ(MyProfile().m_Coin, Held(player, RewardType::Coin));
            for (const int crystal : Crystals) {
                EXPECT_EQ(MyItems().GetCrystalNum(crystal), Held(player, RewardType::Crystal, crystal)) << crystal;
            }
        });
    }
};

TEST_F(RecyclingJourney, StaysClosedUntilEveryRegionIsOpen) {
    StartWith(3, 1000);
    TapShop();
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("すべての地方を開放すると"));
    Tap("OK");
    WaitForNoDialog();
    // The refusal is decided before any lineup is asked for.
    EXPECT_EQ(CallCount("recycle/lineup"), 0);
}

TEST_F(RecyclingJourney, TradesUntilSoldOutAndShufflesForItsPrice) {
    StartWith(AllRegionsOpen, 5000);
    OpenShop();
    Look("RecyclingShop");
    // Held this long, the press shows the crystal's details instead of starting a trade.
    TapAt(*ReachOf(*FirstCell()).point, LongPressSeconds);
    WaitForDialog(MenuDialogId::CrystalDetail);
    Tap("close");
    WaitForDialog(MenuDialogId::RecyclingShop);
    // This is a copy, so the limit that the loop counts to stays the same while the shelf's own
    // rows change with each trade.
    const RecycleShopItemData first = Shelf()->TableData().front();
    for (int trade = 1; trade <= first.LimitedNum; ++trade) {
        Tap(FirstCell());
        WaitForDialog(MenuDialogId::RecyclingShopBuy);
        if (trade == 1) Look("RecyclingShopBuy");
        Tap("trade");
        WaitForDialog(MenuDialogId::RecyclingShopBuyResult);
        if (trade == 1) Look("RecyclingShopBuyResult");
        Tap("ok");
        WaitForDialog(MenuDialogId::RecyclingShop);
        // Each round sends exactly one trade, so the calls keep step with the loop's counter.
        EXPECT_EQ(CallCount("recycle/trade"), trade);
    }
    EXPECT_FALSE(ReachOf(*FirstCell()).point) << "The trade is sold out.";
    EXPECT_TRUE(IsTextShown("交換ずみ"));
    // A sold-out cell offers no point to tap, so the press goes to the middle of its rectangle on
    // the screen. Its details must still open.
    TapAt(ScreenRect(*FirstCell()).Center(), LongPressSeconds);
    WaitForDialog(MenuDialogId::CrystalDetail);
    Look("SoldOutTradesCrystal");
    Tap("close");
    WaitForDialog(MenuDialogId::RecyclingShop);
    ExpectHoldingsAsOnTheServer();

    // The coins are changed on the server while the shop is open, which is why the shop is closed
    // and opened again before its question is read.
    EditAccount([](server::Player& player) { player.State<server::Wallet>().coins = 120; });
    Tap("done");
    WaitForNoDialog();
    WaitForTurn();
    OpenShop();
    Tap("shuffle");
    WaitForDialog(MenuDialogId::RecyclingShopShuffleCheck);
    // The shuffle costs 100 coins, so 120 leave 20.
    EXPECT_TRUE(IsTextShown("120 → 20"));
    Look("RecyclingShopShuffleCheck");
    // Earlier openings have asked for lineups too, so the count is taken just before the answer
    // and has to rise by one.
    const int lineups = CallCount("recycle/lineup");
    Tap("yes");
    WaitUntil("the new lineup", [this, lineups] { return CallCount("recycle/lineup") == lineups + 1; });
    WaitForDialog(MenuDialogId::RecyclingShop);
    EXPECT_EQ(MyProfile().m_Coin, 20);
    EXPECT_TRUE(IsTextShown("きょうはあと2回"));
    ExpectHoldingsAsOnTheServer();
}

// The answer of a trade is lost after the server has made it. The network sends the trade again, and the server
// answers it as it did, without trading twice.
TEST_F(RecyclingJourney, ATradeWhoseAnswerIsLostIsMadeOnce) {
    StartWith(AllRegionsOpen, 5000);
    OpenShop();
    const RecycleShopItemData first = Shelf()->TableData().front();
    // The list is dereferenced below, so the test stops here if the trade has none.
    ASSERT_TRUE(first.NeedElements);
    std::map<int, int> expected;
    for (const int crystal : Crystals) {
        expected[crystal] = 20;
    }
    // A crystal of which 3 are needed would go from 20 to 17. The crystal gained is added
    // afterwards, so the sum is right even if it is also among those given.
    for (const RecycleShopItemData::NeedElem& need : *first.NeedElements) {
        expected[need.Id] -= need.Value;
    }
    expected[first.Id] += first.Amount;

    Server().AddFault({.path = "recycle/trade", .kind = server::Fault::Kind::LostAnswer, .times = 1});
    TradeTheFirst();
    // The first call lost its answer and the second is the repeat. The counts below then show a
    // single trade, not two.
    EXPECT_EQ(CallCount("recycle/trade"), 2);
    EditAccount([&expected](server::Player& player) {
        for (const auto& [crystal, count] : expected) {
            EXPECT_EQ(Held(player, RewardType::Crystal, crystal), count) << crystal;
        }
    });
    ExpectHoldingsAsOnTheServer();
    // The device, too, counts one purchase against the trade's limit.
    EXPECT_EQ(Shelf()->TableData().front().BuyCount, 1);
}

/// A field of the lineup's answer, and how every answer of the lineup carries it.
struct LineupDamage {
    const char* name;
    const char* field;
    server::Fault::Damage damage;

    // GoogleTest calls this when it prints a parameter, so a failure shows the case's name instead
    // of raw bytes.
    friend void PrintTo(const LineupDamage& damage, std::ostream* out) { *out << damage.name; }
};

class UnreadTradeJourney : public RecyclingJourney, public testing::WithParamInterface<LineupDamage> {};

// The struck trade cannot say which crystals it takes: offered from defaults, it would take none on the device of
// those that the server takes. It is not offered, and the others are.
TEST_P(UnreadTradeJourney, ATradeWhoseCrystalsGivenCannotBeReadIsNotOffered) {
    StartWith(AllRegionsOpen, 5000);
    DamageTheLineup(GetParam().field, GetParam().damage);
    OpenShop();
    // The struck row is dropped while the rest of the lineup is kept, so one bad trade does not
    // empty the shelf.
    EXPECT_EQ(Shelf()->TableData().size(), 3) << "the trades that can be read are offered";
    // The first row left is one that could be read, and trading it must take the same crystals on
    // both sides.
    TradeTheFirst();
    ExpectHoldingsAsOnTheServer();
}

// The crystal's id is null, left out or below zero, its count is below zero, or the whole list is
// left out or null. The last argument names each test after its case, and GoogleTest needs those
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, UnreadTradeJourney,
    testing::Values(
        LineupDamage{"CrystalIdNull", "Lineup.need_crystal_list.crystal_id", server::Fault::NullValue},
        LineupDamage{"CrystalIdLeftOut", "Lineup.need_crystal_list.crystal_id", server::Fault::RowWithoutKey},
        LineupDamage{"CrystalIdBelowZero", "Lineup.need_crystal_list.crystal_id", server::Fault::CountBelowZero},
        LineupDamage{"CountBelowZero", "Lineup.need_crystal_list.crystal_num", server::Fault::CountBelowZero},
        LineupDamage{"ListLeftOut", "Lineup.need_crystal_list", server::Fault::RecordLeftOut},
        LineupDamage{"ListNull", "Lineup.need_crystal_list", server::Fault::NullValue}),
    [](const testing::TestParamInfo<LineupDamage>& info) { return info.param.name; });

class UnreadShuffleTermsJourney : public RecyclingJourney, public testing::WithParamInterface<LineupDamage> {};

// An answer whose terms of a new lineup cannot be read is read again: the shuffle is offered at the server's price,
// never as free, and costs what the server takes.
TEST_P(UnreadShuffleTermsJourney, TheShuffleIsOfferedAtThePriceThatIsReadAgain) {
    StartWith(AllRegionsOpen, 5000);
    // Only the first answer is damaged, so a second reading brings the real terms.
    DamageTheLineup(GetParam().field, GetParam().damage, 1);
    OpenShop();
    Tap("shuffle");
    // Either dialog ends the wait. A shuffle offered as free thus fails at the next line with its
    // reason, instead of running into the wait's time limit.
    WaitUntil("the question of the shuffle", [this] {
        return ReadyDialog() == MenuDialogId::RecyclingShopShuffleCheck || ReadyDialog() == MenuDialogId::YesNo;
    });
    ASSERT_EQ(ReadyDialog(), MenuDialogId::RecyclingShopShuffleCheck) << "the shuffle is offered as free";
    // The price read again is 100: 5000 - 100 = 4900.
    EXPECT_TRUE(IsTextShown("5000 → 4900"));
    // The repeated reading has already been counted by now, so the rise by one belongs to the
    // shuffle alone.
    const int lineups = CallCount("recycle/lineup");
    Tap("yes");
    WaitUntil("the new lineup", [this, lineups] { return CallCount("recycle/lineup") == lineups + 1; });
    WaitForDialog(MenuDialogId::RecyclingShop);
    ExpectHoldingsAsOnTheServer();
}

// Struck in every answer, the terms are never read: the shuffle is not offered, the reading ends, and the trades are
// offered all the same.
TEST_P(UnreadShuffleTermsJourney, WithoutItsTermsTheShuffleIsNotOfferedAndTheTradesAre) {
    StartWith(AllRegionsOpen, 5000);
    DamageTheLineup(GetParam().field, GetParam().damage);
    OpenShop();
    // The first wait leaves time for the repeated readings to end. The second, just as long, must
    // then see no further call.
    Wait(3);
    const int lineups = CallCount("recycle/lineup");
    Wait(3);
    EXPECT_EQ(CallCount("recycle/lineup"), lineups) << "the lineup is read without end";
    EXPECT_FALSE(ReachOf("shuffle").point) << "a shuffle whose terms cannot be read is offered";
    // The word for "free" must not appear either, as a cost that falls back to 0 would show it.
    EXPECT_FALSE(IsTextShown("むりょう"));
    TradeTheFirst();
    ExpectHoldingsAsOnTheServer();
}

// The damage falls on each part of the terms: the cost, its type and the count of shuffles. Any
// one of them unread is enough to withhold the offer.
INSTANTIATE_TEST_SUITE_P(Damages, UnreadShuffleTermsJourney,
                         testing::Values(LineupDamage{"CostNull", "ShuffleCost", server::Fault::NullValue},
                                         LineupDamage{"CostLeftOut", "ShuffleCost", server::Fault::RowWithoutKey},
                                         LineupDamage{"CostBelowZero", "ShuffleCost", server::Fault::CountBelowZero},
                                         LineupDamage{"CostTypeNull", "ShuffleCostType", server::Fault::NullValue},
                                         LineupDamage{"CountLeftOut", "ShuffleCount", server::Fault::RowWithoutKey}),
                         [](const testing::TestParamInfo<LineupDamage>& info) { return info.param.name; });

} // namespace
