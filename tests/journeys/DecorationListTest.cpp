#include <cmath>

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/DecoPartsListController.h"
#include "deco/DecoPartsUtility.h"
#include "deco/menus/DecoPartsItem.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/FaultWatch.h"
#include "tools/rig/ShownAboveServer.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

// Half of what the shops ask: 1500 and 4000 coins.
constexpr int GardenHouse = 51000002;
constexpr int GardenHousePrice = 750;
constexpr int Neighbourhood = 51000005;
constexpr int NeighbourhoodPrice = 2000;
constexpr int StartCoins = 1000;
constexpr int RedRoofHouse = 51000001; // One cell.
constexpr int MapSide = 400;
constexpr int Fountain = 57000004; // Rarity 3, one cell.
/// Open land of Hokkaido in the middle of the first view.
constexpr App::Vector2i FreeCell{105, 128};

class DecorationListJourney : public BoardJourney {
protected:
    static void Give(server::Player& player, int masterId, int level, int count) {
        for (int copy = 0; copy < count; ++copy) {
            player.State<server::Decorations>().Add(masterId, player.game.now).level = level;
        }
    }

    void OpenList(const std::function<void(server::Player&)>& setUp) {
        StartTurns([&](server::Player& player) {
            player.State<server::Wallet>().coins = StartCoins;
            setUp(player);
        });
        Tap("toDeco");
        WaitUntil("the open list", [] { return IsTextShown("もちもの"); });
        Wait(1);
    }

    /// The layout menu that a tap opens puts the list away.
    void ReopenList() {
        WaitForDialog(MenuDialogId::LayoutMenu);
        Wait(0.5f);
        Tap("toggle");
        Wait(0.5f);
    }

    /// The screen point of an open cell of Hokkaido on which nothing stands, in the middle of the view, that the layout
    /// menu's buttons leave free to be tapped.
    static Vec2 FreeLandOnScreen() {
        constexpr Rect Middle{420, 300, 500, 200};
        const auto buttons = FindAll("MenuDialogLayoutMenu/body/buttons");
        const auto isUnderTheButtons = [&buttons](Vec2 point) {
            return !buttons.empty() && ScreenRect(*buttons.front()).Contains(point);
        };
        const auto& map = FieldMapController::Instance();
        for (int x = 0; x < MapSide; ++x) {
            for (int y = 0; y < MapSide; ++y) {
                const auto* cell = map->GetDecoMapping(x, y);
                if (!cell || cell->state != FieldMapController::DecoMappingState_CanUse) continue;
                if (map->GetRegion(x, y) != AreaDefs::Region::Hokkaido) continue;
                const Vec2 screen = CellOnScreen({x, y});
                if (Middle.Contains(OnBaseScreen(screen)) && !isUnderTheButtons(screen)) return screen;
            }
        }
        ADD_FAILURE() << "no free land in view";
        return {};
    }

    /// Puts a copy on the land of Hokkaido, as harvested at `harvestedAt`.
    static int Place(server::Player& player, int masterId, int level, server::Time harvestedAt) {
        server::Decoration& placed = player.State<server::Decorations>().Add(masterId, harvestedAt);
        placed.level = level;
        placed.world = 1;
        placed.region = 1;
        placed.x = FreeCell.x;
        placed.y = FreeCell.y;
        player.State<server::Board>().ownedCells.insert(FreeCell.x * 1000 + FreeCell.y);
        return placed.id;
    }

    static Vec2 CellOnScreen(App::Vector2i cell) {
        const auto& map = FieldMapController::Instance();
        const Vec2 world = map->GetWorldPosition(cell.x, cell.y) + Vec2(map->GetObject().WorldPosition());
        return GameCameraController::Instance()->GetWorld2Screen(world.x, world.y);
    }

    static bool IsBuilding() { return FieldMapController::Instance()->BuiltWait(); }

    void StrengthenAFountain();
    void SellFiveApples();

    int ServerApples() {
        int apples = 0;
        EditAccount([&](server::Player& player) { apples = player.State<server::Wallet>().apples; });
        return apples;
    }

    int ServerCount(int masterId) {
        int count = 0;
        EditAccount([&](server::Player& player) { count = player.State<server::Decorations>().CountOf(masterId); });
        return count;
    }

    int ServerCoins() {
        int coins = 0;
        EditAccount([&](server::Player& player) { coins = player.State<server::Wallet>().coins; });
        return coins;
    }
};

TEST_F(DecorationListJourney, StoredCopiesAreGroupedByLevelAndCountedAgainstTheCap) {
    OpenList([](server::Player& player) {
        Give(player, GardenHouse, 1, 5);
        Give(player, GardenHouse, 2, 2);
    });
    Look("DecoPanel");
    EXPECT_TRUE(IsTextShown("(5)"));
    EXPECT_TRUE(IsTextShown("(2)"));
    EXPECT_TRUE(IsTextShown("もちもの 7/9999"));

    Tap("入手が新しい順");
    WaitForDialog(MenuDialogId::DecoPartsSort);
    Tap("レベルが低い順");
    WaitForNoDialog();
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown("レベルが低い順"));

    // A category without decorations says so in its empty row, and still counts all of them.
    Tap("おみせ");
    Wait(0.5f);
    Look("DecoPanelEmptyCategory");
    EXPECT_FALSE(IsTextShown("(5)"));
    EXPECT_TRUE(IsTextShown("もちもののデコがありません。"));
    EXPECT_TRUE(IsTextShown("もちもの 7/9999"));
    Tap("すべて");
    Wait(0.5f);
    EXPECT_FALSE(IsTextShown("もちもののデコがありません。"));

    LongPress("(5)", 0.6f);
    WaitForDialog(MenuDialogId::DecoPartsDetial);
    EXPECT_TRUE(IsTextShown("庭つきの家"));
    EXPECT_TRUE(IsTextShown(std::to_string(GardenHousePrice)));
    Tap("MenuDialogDecoPartsDetial/close");
    WaitForNoDialog();
}

TEST_F(DecorationListJourney, PlacedCopiesAreListedByDecorationAndOnlyShown) {
    OpenList([](server::Player& player) {
        Give(player, GardenHouse, 1, 2);
        for (int copy = 0; copy < 3; ++copy) {
            server::Decoration& placed = player.State<server::Decorations>().Add(GardenHouse, player.game.now);
            placed.world = 1;
            placed.region = 1;
        }
    });
    EXPECT_TRUE(IsTextShown("(2)"));
    Tap("配置中を見る");
    Wait(0.5f);
    Look("DecoPanelPlaced");
    EXPECT_TRUE(IsTextShown("(3)"));
    EXPECT_FALSE(IsTextShown("(2)"));
    EXPECT_FALSE(ReachOf("(3)").point);

    // A placed cell takes no tap, but its long press still tells about it.
    TapAt(LocalToScreen(*FindAll("庭つきの家").front()), 0.6f);
    WaitForDialog(MenuDialogId::DecoPartsDetial);
    Tap("MenuDialogDecoPartsDetial/close");
    WaitForNoDialog();
    Tap("もちものを見る");
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown("(2)"));
}

TEST_F(DecorationListJourney, PutPlacesOneCopyAfterAnotherAndRemoveTakesOneBack) {
    constexpr int StartApples = 100;
    OpenList([](server::Player& player) {
        player.State<server::Wallet>().apples = StartApples;
        Give(player, RedRoofHouse, 1, 2);
    });
    Tap("(2)");
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    const Vec2 first = FreeLandOnScreen();
    TapAt(first);
    Wait(1);
    Look("LayoutMenuNew");
    const int cost = FieldMapController::Instance()->DecoBuiltCost();
    ASSERT_GE(cost, 0);
    Tap("put");
    WaitUntil("the first placement", [this] { return CallCount("deco/build") == 1 && !IsBuilding(); });
    Wait(0.5f);
    EXPECT_EQ(MyProfile().m_Apple, StartApples - cost);
    EXPECT_EQ(MyItems().GetUnusedDecoPartsNum(RedRoofHouse, 1, 0), 1);
    EXPECT_TRUE(FieldMapController::Instance()->IsActivateDecoCursol());
    EXPECT_EQ(ServerApples(), MyProfile().m_Apple);

    // The next copy is on the cursor; after the last one the menu closes and the list opens without it.
    TapAt(FreeLandOnScreen());
    Wait(1);
    Tap("put");
    WaitUntil("the second placement", [this] { return CallCount("deco/build") == 2 && !IsBuilding(); });
    WaitUntil("the list again", [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu); });
    Wait(1);
    EXPECT_FALSE(IsTextShown("(1)"));
    EXPECT_EQ(ServerApples(), MyProfile().m_Apple);

    TapAt(first);
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    Look("LayoutMenuPlaced");
    Tap("remove");
    WaitForDialog(MenuDialogId::YesNo);
    Tap("yes");
    WaitUntil("the removal", [this] { return CallCount("deco/removal") == 1 && !IsBuilding(); });
    WaitUntil("the menu to close",
              [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu); });
    Tap("toggle");
    Wait(1);
    EXPECT_TRUE(IsTextShown("(1)"));
    EXPECT_EQ(MyItems().GetUnusedDecoPartsNum(RedRoofHouse, 1, 0), 1);
}

// The list that is opened again while a decoration is being placed lies clear of the menu at the cursor, so that a
// tap on any of its cells reaches the cell and hands the cursor that decoration.
TEST_F(DecorationListJourney, TheListOpenedAgainDuringAPlacementKeepsItsCellsInReach) {
    constexpr int Houses = 7;
    OpenList([](server::Player& player) {
        for (int house = 0; house < Houses; ++house)
            Give(player, RedRoofHouse + house, 1, 1);
    });
    Tap("(1)");
    ReopenList();
    Wait(1);
    Look("DecoListOverLayoutMenu");

    const Rect list = ScreenRect(FindComponents<DecoPartsListController>().front()->GetObject());
    for (const auto& button : FindAll("MenuDialogLayoutMenu/body/buttons").front()->GetAllInChildren<Button>()) {
        EXPECT_FALSE(ScreenRect(button->GetObject()).Overlaps(list))
            << button->GetObject().Name() << " lies over the list";
    }
    // The second cell is wholly in view; the player taps its picture.
    const Ref<DecoPartsItem> another = FindComponents<DecoPartsItem>().at(1);
    const int chosen = another->ItemData().UserDecoData->MasterId;
    ASSERT_NE(chosen, FieldMapController::Instance()->Cursol()->CurrentDecoId());
    const Rect cell = ScreenRect(another->GetObject());
    TapAt({cell.Center().x, cell.Max().y - 40});
    Wait(0.5f);
    EXPECT_EQ(FieldMapController::Instance()->Cursol()->CurrentDecoId(), chosen);
    EXPECT_TRUE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu));
}

TEST_F(DecorationListJourney, ARareSaleAsksFirstAndPaysWhatTheServerSays) {
    OpenList([](server::Player& player) { Give(player, Neighbourhood, 1, 3); });
    Tap("(3)");
    ReopenList();
    Look("DecoListOpenWithSell");
    Tap("売る");
    WaitForDialog(MenuDialogId::DecoSellCheck);
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    EXPECT_EQ(CallCount("deco/sale"), 1);
    for (int tap = 0; tap < 3; ++tap)
        Tap("MenuDialogDecoPartsSell/counter/add");
    EXPECT_TRUE(IsTextShown(std::to_string(NeighbourhoodPrice * 3)));
    Look("DecoPartsSellThree");
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSellResult);
    EXPECT_TRUE(IsTextShown(std::to_string(NeighbourhoodPrice * 3)));
    Tap("OK");
    WaitForNoDialog();

    EXPECT_EQ(MyItems().GetDecoPartsNum(Neighbourhood), 0);
    EXPECT_EQ(ServerCount(Neighbourhood), 0);
    EXPECT_EQ(MyProfile().m_Coin, StartCoins + NeighbourhoodPrice * 3);
    EXPECT_EQ(ServerCoins(), MyProfile().m_Coin);
    EXPECT_FALSE(IsTextShown("(3)"));
}

TEST_F(DecorationListJourney, TheSellButtonStaysInSightWhileTheTappedCellIsPlaced) {
    OpenList([](server::Player& player) { Give(player, GardenHouse, 1, 2); });
    Tap("(2)");
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(0.5f);
    Look("DecoListSellWhilePlacing");
    Tap("売る");
    WaitForDialog(MenuDialogId::DecoPartsSell);
}

TEST_F(DecorationListJourney, AFailedSaleSellsNothingAndShowsNoResult) {
    OpenList([](server::Player& player) { Give(player, GardenHouse, 1, 2); });
    Tap("(2)");
    ReopenList();
    Tap("売る");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    Tap("MenuDialogDecoPartsSell/counter/add");
    Server().AddFault({.path = "deco/sale", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    EXPECT_FALSE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::DecoPartsSellResult));
    EXPECT_EQ(MyItems().GetDecoPartsNum(GardenHouse), 2);
    EXPECT_EQ(ServerCount(GardenHouse), 2);
    EXPECT_EQ(MyProfile().m_Coin, StartCoins);
}

/// Sells five of twenty apples from the header, at the server's price of 10 coins each, and finds the sale on the
/// device as the server holds it.
void DecorationListJourney::SellFiveApples() {
    constexpr int ApplePrice = 10;
    StartTurns([](server::Player& player) {
        player.State<server::Wallet>().coins = StartCoins;
        player.State<server::Wallet>().apples = 20;
    });
    Tap("apples/add");
    WaitForDialog(MenuDialogId::DecoSellCheck);
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    EXPECT_EQ(CallCount("sale/price"), 1);
    for (int tap = 0; tap < 5; ++tap)
        Tap("MenuDialogDecoPartsSell/counter/add");
    Look("DecoPartsSellApples");
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSellResult);
    EXPECT_TRUE(IsTextShown(std::to_string(5 * ApplePrice)));
    Tap("OK");
    WaitForNoDialog();

    EXPECT_EQ(MyProfile().m_Apple, 15);
    EXPECT_EQ(MyProfile().m_Coin, StartCoins + 5 * ApplePrice);
    EXPECT_EQ(ServerCoins(), MyProfile().m_Coin);
    EXPECT_EQ(ServerApples(), MyProfile().m_Apple);
}

TEST_F(DecorationListJourney, ApplesSellAtTheServersPriceFromTheHeader) {
    SellFiveApples();
}

// The server has taken the apples and paid for them whenever it answers with success: an answer that leaves out the
// player's record says nothing against it, and its price says what was paid.
TEST_F(DecorationListJourney, ASaleAnsweredWithoutThePlayersRecordIsTheServersAllTheSame) {
    Server().AddFault({.path = "sale/apple",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    SellFiveApples();
}

// Nor does an answer that leaves out the price: the result tells the coins that the record gained.
TEST_F(DecorationListJourney, ASaleAnsweredWithoutItsPriceIsTheServersAllTheSame) {
    Server().AddFault({.path = "sale/apple",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RowWithoutKey,
                       .field = "Price"});
    SellFiveApples();
}

TEST_F(DecorationListJourney, TheDetailOfAPlacedCopyCountsItsStockUpToItsLevelsMaximum) {
    // At level 3 the house holds 180 coins, though its table says 100; 12 lots of 10 are short of that.
    constexpr int LevelThreeInterval = 569;
    OpenList(
        [](server::Player& player) { Place(player, RedRoofHouse, 3, player.game.now - 12 * LevelThreeInterval - 5); });
    TapAt(CellOnScreen(FreeCell));
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(0.5f);
    std::vector<std::string> warnings;
    {
        const CollectedWarnings collected;
        Tap("info");
        WaitForDialog(MenuDialogId::DecoPartsDetial);
        warnings = collected.lines;
    }
    // The house has no character: its line reads "-", and no text is missing for it.
    EXPECT_THAT(warnings, testing::Each(testing::Not(testing::HasSubstr("GetMasterTextData Not Data"))));
    EXPECT_TRUE(IsTextShown("120"));
    EXPECT_TRUE(IsTextShown("180"));
    EXPECT_FALSE(IsTextShown("(MAX)"));
    EXPECT_TRUE(IsTextShown("あと"));
    Look("DecoPartsDetialHarvest");

    SkipTime(TimeSpan::FromSeconds(6 * LevelThreeInterval));
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown("180"));
    EXPECT_TRUE(IsTextShown("(MAX)"));
    EXPECT_FALSE(IsTextShown("あと"));
    Tap("MenuDialogDecoPartsDetial/close");
    WaitForDialog(MenuDialogId::LayoutMenu);
}

// Its clock starts when it is placed: a decoration taken from the store to be placed shows the whole wait, standing.
TEST_F(DecorationListJourney, TheDetailOfADecorationInStoreShowsItsWholeWaitStanding) {
    OpenList([](server::Player& player) { Give(player, RedRoofHouse, 1, 1); });
    Tap("(1)");
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    Tap("info");
    WaitForDialog(MenuDialogId::DecoPartsDetial);
    const auto stored = MyItems().GetUnusedDecoPartsData(RedRoofHouse, 1);
    ASSERT_TRUE(stored);
    const std::string wholeWait = "あと" + DecoPartsUtility::GetHervetSpeedText(stored->HarvestSpeed()) + "で";
    EXPECT_TRUE(IsTextShown(wholeWait)) << "the wait has begun in the store";
    SkipTime(TimeSpan::FromSeconds(30));
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown(wholeWait)) << "the wait runs in the store";
    Look("DecoPartsDetialInStore");
    Tap("MenuDialogDecoPartsDetial/close");
    WaitForDialog(MenuDialogId::LayoutMenu);
}

TEST_F(DecorationListJourney, PutIsOffWhileTheApplesFallShortOfTheCost) {
    OpenList([](server::Player& player) {
        player.State<server::Wallet>().apples = 0;
        Give(player, RedRoofHouse, 1, 1);
    });
    Tap("(1)");
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    TapAt(FreeLandOnScreen());
    Wait(1);
    Look("LayoutMenuShort");
    EXPECT_GE(FieldMapController::Instance()->DecoBuiltCost(), 1);
    EXPECT_FALSE(ReachOf("put").point);
    Tap("buttons/close");
    WaitUntil("the menu to close",
              [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu); });
    EXPECT_EQ(CallCount("deco/build"), 0);
    EXPECT_TRUE(IsTextShown("(1)"));
}

TEST_F(DecorationListJourney, APlacedCopyIsTurnedAndMovedThroughItsMenu) {
    int placedId = 0;
    OpenList([&](server::Player& player) { placedId = Place(player, Fountain, 1, player.game.now); });
    TapAt(CellOnScreen(FreeCell));
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(0.5f);
    Tap("roll");
    Tap("put");
    WaitUntil("the turn", [this] { return CallCount("deco/reverse") == 1 && !IsBuilding(); });
    WaitUntil("the menu to close",
              [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu); });
    EXPECT_TRUE(MyItems().GetDecopartsData(placedId)->Invert);

    TapAt(CellOnScreen(FreeCell));
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(0.5f);
    const Vec2 elsewhere = FreeLandOnScreen();
    TapAt(elsewhere);
    Wait(0.5f);
    Tap("put");
    WaitUntil("the move", [this] { return CallCount("deco/movement") == 1 && !IsBuilding(); });
    const App::Vector2i moved = MyItems().GetDecopartsData(placedId)->Position;
    EXPECT_NE(moved.x * 1000 + moved.y, FreeCell.x * 1000 + FreeCell.y);
    EditAccount([&](server::Player& player) {
        const server::Decoration& stored = player.State<server::Decorations>().Get(placedId);
        EXPECT_TRUE(stored.isMirrored);
        EXPECT_EQ(stored.x * 1000 + stored.y, moved.x * 1000 + moved.y);
    });
    EXPECT_EQ(ServerApples(), MyProfile().m_Apple);
}

/// Strengthens a level-1 fountain placed on the map with a stored level-1 copy, for 63 of 80 apples, and finds the
/// strengthening on the device as the server holds it: the base at level 2, the material gone, the apples taken.
void DecorationListJourney::StrengthenAFountain() {
    constexpr int RarityThreeLevelOneCost = 63;
    constexpr int StartApples = 80;
    int baseId = 0;
    OpenList([&](server::Player& player) {
        player.State<server::Wallet>().apples = StartApples;
        baseId = Place(player, Fountain, 1, player.game.now);
        Give(player, Fountain, 1, 1);
    });
    TouchMap(FreeCell);
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(0.5f);
    Tap("levelUp");
    WaitForDialog(MenuDialogId::DecoPartsStrength);
    Tap("(1)");
    Wait(0.3f);
    EXPECT_TRUE(IsTextShown(std::to_string(RarityThreeLevelOneCost)));
    Look("DecoPartsStrengthChosen");
    Tap("強化する");
    WaitForDialog(MenuDialogId::DecoPartsStrengthCheck);
    EXPECT_TRUE(IsTextShown(std::to_string(StartApples - RarityThreeLevelOneCost)));
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsStrength);
    Wait(0.5f);

    EXPECT_EQ(CallCount("deco/strengthen"), 1);
    EXPECT_EQ(MyItems().GetDecopartsData(baseId)->Level, 2);
    EXPECT_EQ(MyItems().GetDecoPartsNum(Fountain), 1);
    EXPECT_EQ(ServerCount(Fountain), 1);
    EXPECT_EQ(MyProfile().m_Apple, StartApples - RarityThreeLevelOneCost);
    EditAccount([&](server::Player& player) {
        EXPECT_EQ(player.State<server::Wallet>().apples, MyProfile().m_Apple);
        EXPECT_EQ(player.State<server::Decorations>().Get(baseId).level, 2);
        EXPECT_THAT(ShownAboveServer(player), testing::IsEmpty());
    });
    EXPECT_FALSE(IsTextShown("(1)"));
    // The list of decorations behind counts what is held, and shows no row of the copy used up.
    EXPECT_TRUE(IsTextShown("もちもの 1/9999"));
    EXPECT_FALSE(IsTextShown("(0)"));
}

TEST_F(DecorationListJourney, StrengtheningChargesApplesAndUsesUpTheMaterial) {
    StrengthenAFountain();
}

// The server has strengthened the base and used up the material whenever it answers with success: an answer that
// leaves out the decoration's record says nothing against it.
TEST_F(DecorationListJourney, AStrengtheningAnsweredWithoutTheDecorationIsTheServersAllTheSame) {
    Server().AddFault({.path = "deco/strengthen",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "Deco"});
    StrengthenAFountain();
}

/// A field of the strengthened decoration's record, and how every answer of the strengthening carries it.
struct GrownDecorationDamage {
    const char* name;
    const char* field;
    server::Fault::Damage damage;

    friend void PrintTo(const GrownDecorationDamage& damage, std::ostream* out) { *out << damage.name; }
};

class UnreadGrownDecorationJourney : public DecorationListJourney,
                                     public testing::WithParamInterface<GrownDecorationDamage> {};

// A record of the decoration whose level or id cannot be read says no more than one left out: the base has the level
// that the strengthening reaches, as at the server, and the next strengthening is priced from it.
TEST_P(UnreadGrownDecorationJourney, TheBaseHasTheLevelThatTheStrengtheningReaches) {
    Server().AddFault({.path = "deco/strengthen",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = GetParam().damage,
                       .field = GetParam().field});
    StrengthenAFountain();
}

INSTANTIATE_TEST_SUITE_P(
    Damages, UnreadGrownDecorationJourney,
    testing::Values(GrownDecorationDamage{"LevelNull", "Deco.level", server::Fault::NullValue},
                    GrownDecorationDamage{"LevelLeftOut", "Deco.level", server::Fault::RowWithoutKey},
                    GrownDecorationDamage{"LevelBelowZero", "Deco.level", server::Fault::CountBelowZero},
                    GrownDecorationDamage{"LevelAsText", "Deco.level", server::Fault::NumberAsText},
                    GrownDecorationDamage{"IdNull", "Deco.id", server::Fault::NullValue}),
    [](const testing::TestParamInfo<GrownDecorationDamage>& info) { return info.param.name; });

// The arrow of the button that opens and closes the list points the way the list will move: down while it is open,
// up once it has been put away.
TEST_F(DecorationListJourney, TheToggleArrowPointsTheWayTheListWillMove) {
    OpenList([](server::Player&) {});
    const Ref<Object> arrow = FindAll("toggle/icon").front();
    const auto turn = [&arrow] { return std::abs(arrow->LocalEulerAngles().z); };
    EXPECT_NEAR(turn(), 0, 1);
    Tap("toggle");
    Wait(1);
    EXPECT_NEAR(turn(), 180, 1);
    Tap("toggle");
    Wait(1);
    EXPECT_NEAR(turn(), 0, 1);
}

} // namespace
