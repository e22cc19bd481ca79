/*
 * Drives the board game by taps, holds and keys against a server whose account and answers the
 * tests can change, and checks what happens at stations: arrivals, the city shop, timed multi
 * destinations, and how names and friends there are drawn. A journey usually sets up the server's
 * player through StartTurns, plays from the device's side, and then reads the device's data, its
 * dialogs or its scene. Where coins or items move, the device is also compared with the account.
 * Refusals and replaced answers must be added before the step whose call they are to meet. Coins
 * are noted before an arrival, because the checks are on the difference.
 */
#include "board/cities/CityStanding.h"
#include "board/cities/schedule/MultiDestNoticeWindow.h"
#include "board/cities/shop/CityShopItemScroll.h"
#include "board/cities/shop/CityShopWindow.h"
#include "board/pieces/FriendPlayerController.h"
#include "board/pieces/FriendPlayerPiece.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCrystalData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "shops/CrystalDetailWindow.h"
#include "shops/ShopBuyResultWindow.h"
#include "shops/ShopItemInfoDisplay.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

#include <set>

namespace {

using server::RewardType;

constexpr int Sapporo = 1100001;
// The station's cell on the map; StartBeforeSapporo uses the cell beside it, 131 instead of 132,
// so that a roll of one arrives.
constexpr int SapporoCell = server::MapId(107, 132);
constexpr int RedCrystal = 400001;
constexpr int SkyCrystal = 400005;
constexpr int GardenHouse = 51000002;

class StationJourney : public BoardJourney {
protected:
    void StartBeforeSapporo() {
        StartTurns([](server::Player& player) { player.State<server::Board>().position = server::MapId(107, 131); });
    }

    // Puts the player on the station itself, since a shop looked at from afar sells nothing. The
    // holdings fix the limits of a purchase: a garden house costs 1500, so 5000 coins would pay
    // for three, but the two sky crystals suffice for only two.
    void StartShopping() {
        StartTurns([](server::Player& player) {
            player.State<server::Board>().position = SapporoCell;
            player.State<server::Wallet>().coins = 5000;
            player.State<server::Inventory>().crystals[SkyCrystal] = 2;
        });
        TouchStation(Sapporo);
        WaitForDialog(MenuDialogId::CityShop);
    }

    // Works only from a cell next to the station, because the roll is one. The city must have a
    // station on the map, as the result of the search is used without a check.
    void StepOnto(int city) {
        Roll(1);
        WalkTo(*Field().SearchStationGrid(city));
    }

    // With no seconds given this is a tap, which opens the city's shop; with half a second it is a
    // hold, which opens the city's information instead.
    void TouchStation(int city, float seconds = 0) {
        const GridPanel& station = *Field().SearchStationGrid(city);
        // The camera goes to the station first, because the point to tap is a screen position and
        // depends on the view. Worked out before the move, it would miss the station.
        GameCameraControllerUtil::SetCameraToGrid(station.Cell().x, station.Cell().y);
        Step(2);
        const Vec3 centre = station.childButton->GetObject().WorldPosition();
        TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y), seconds);
    }

    /// The guide's placeholder dialog may lie above it.
    void WaitForGuided(MenuDialogId window) {
        // It is enough that the window is among the dialogs. That does not mean it is ready for a
        // touch, so callers that want to tap it away wait a little longer.
        WaitUntil(EnumName(window), [window] { return MenuDialogManager::Instance()->IsFindDialog(window); });
    }

    /// The picture of the region behind the arrival's sights.
    static std::string Scenery() {
        const std::vector<Ref<Object>> found = FindAll("Backdrop");
        // Every missing link, be it the backdrop, its child, the image or the sprite, gives an
        // empty name, so a comparison fails with a readable message instead of a crash.
        if (found.empty() || found.front()->Children().empty()) return "";
        const auto picture = found.front()->Children().front()->Get<Image>();
        return picture && picture->sprite ? picture->sprite->Name() : "";
    }

    static std::string SceneryOf(int city) {
        constexpr std::array regions = {"hokkaido", "tohoku",  "kanto",   "chubu",
                                        "kinki",    "chugoku", "shikoku", "kyushu"};
        // Regions count from one and the array from zero, so region 1 reads index 0, "hokkaido". A
        // region outside 1 to 8 makes at() throw; 0 does too, as it wraps round to a huge index.
        const auto region = static_cast<size_t>(Master().GetMasterCityData(city)->RegionId);
        return std::string("City_scenery_") + regions.at(region - 1);
    }

    /// Waits for a window of the arrival, and taps the guide's words away.
    void HearOut(MenuDialogId window) {
        WaitForGuided(window);
        // Leaves the window and the guide's words time to play before the tap that ends them. The
        // tap goes to a fixed point near the left edge, not to a button.
        Wait(4);
        Look("Guided" + EnumName(window));
        TapAt({20, 400});
    }

    static bool IsInTheMiddle(App::Vector2i cell) {
        const Vec3 centre = PanelAt(cell)->childButton->GetObject().WorldPosition();
        const Vec2 shown = BoardCamera().GetWorld2Screen(centre.x, centre.y);
        // Measures the straight distance on the screen, with a little room for a camera that is
        // not exactly centred. A cell shown 12 to the right and 15 below the middle is about 19
        // away and counts; 12 and 16 make 20 and do not.
        return glm::length(shown - Service<Screen>().Size() * 0.5f) < 20;
    }

    /// The ring around a lit panel.
    static Ref<SpriteRenderer> RingOf(const GridPanel& panel) {
        // Searches by the object's name, since a panel's button may hold several sprites. Without
        // a ring the result is empty, so a caller that uses it directly must pass a lit panel.
        for (const Ref<SpriteRenderer>& picture : panel.childButton->GetObject().GetAllInChildren<SpriteRenderer>()) {
            if (picture->GetObject().Name() == "Ring") return picture;
        }
        return {};
    }

    // Reads the account through EditAccount without changing it. Crystals are compared for each id
    // the server lists, and the id is printed when a count differs.
    void ExpectHoldingsAsOnTheServer() {
        EditAccount([](server::Player& player) {
            EXPECT_EQ(MyProfile().m_Coin, Held(player, RewardType::Coin));
            EXPECT_EQ(MyProfile().m_Gem, Held(player, RewardType::Diamond));
            for (const auto& [id, count] : player.State<server::Inventory>().crystals) {
                EXPECT_EQ(MyItems().GetCrystalNum(id), count) << id;
            }
        });
    }

    /// Starts within an event, next to one of its cities, which it gives.
    int StartBeforeMultiDestination() {
        // Starts twice. The first start is needed to read the schedule and to find the station's
        // cell on the loaded field; after the clock has moved on by 80 minutes, the second start
        // puts the player beside that cell.
        StartTurns();
        const int city = std::stoi(MyBoard().MultiSchedule.at(2).goal_city.at(0).city_id);
        const int cell = App::ToMapId(Field().SearchStationGrid(city)->Cell());
        SkipTime(TimeSpan::FromMinutes(80));
        StartTurns([cell](server::Player& player) {
            // Any neighbour on the route will do, since StepOnto needs the station to be exactly
            // one step away.
            player.State<server::Board>().position = RouteCellAt(player.game, cell).neighbours.front();
        });
        return city;
    }
};

TEST_F(StationJourney, ArrivingPaysRaisesTheCityAndLeadsToANewDestination) {
    StartBeforeSapporo();
    const int coins = MyProfile().m_Coin;
    StepOnto(Sapporo);
    WaitForGuided(MenuDialogId::CityArrivalEffect);
    EXPECT_EQ(Scenery(), "City_scenery_hokkaido");
    HearOut(MenuDialogId::CityArrivalEffect);
    HearOut(MenuDialogId::CityArrivalBonus);
    WaitForGuided(MenuDialogId::CityRankUp);
    Wait(1);
    // The two sums are checked together once the rank window is up: a player who came with 1000
    // coins now has 1800.
    EXPECT_EQ(MyProfile().m_Coin, coins + 500 + 300);
    EXPECT_TRUE(IsTextShown("札幌 Lv2"));
    HearOut(MenuDialogId::CityRankUp);
    HearOut(MenuDialogId::CityUnlockItem);
    WaitForDialog(MenuDialogId::CityTargetInfo);
    WaitForTurn();
    ExpectHoldingsAsOnTheServer();
    EXPECT_FALSE(MyBoard().IsDistinationCity(Sapporo));

    // The destinations drawn after the arrival are noted, then compared after a restart, which
    // shows that they were kept and not just drawn on the device. Their order does not matter.
    const std::vector<int> destinations = MyBoard().GetDistinations();
    StartTurns();
    EXPECT_THAT(MyBoard().GetDistinations(), testing::UnorderedElementsAreArray(destinations));
    EXPECT_EQ(CityStanding::Of(Sapporo)->rank, 2);
}

// The same arrival as above with no touch on any window. The pay must be the same 800 coins, so
// leaving the windows by the back key must not skip a reward.
TEST_F(StationJourney, TheBackKeyAloneLeadsThroughAnArrivalBackToTheDice) {
    StartBeforeSapporo();
    const int coins = MyProfile().m_Coin;
    StepOnto(Sapporo);
    WaitForTurnByBackKey();
    EXPECT_EQ(MyProfile().m_Coin, coins + 500 + 300);
    EXPECT_FALSE(MyBoard().IsDistinationCity(Sapporo));
    ExpectHoldingsAsOnTheServer();
}

TEST_F(StationJourney, AnArrivalWithoutAnAnswerPaysFromTheTablesAndRaisesNothing) {
    StartBeforeSapporo();
    const int crystals = MyItems().GetCrystalNum(RedCrystal);
    // No number of times is given, so the refusal is not used up by the first call and a repeated
    // one meets it too.
    Server().AddFault({.path = "city/information", .value = server::Status::NotAllowed});
    StepOnto(Sapporo);
    // Makes sure that the refused call really went out. Waiting for the turn alone would not show
    // that.
    WaitUntil("the arrival", [this] { return CallCount("city/information") > 0; });
    WaitForTurn();
    // The two crystals come without any answer from the server. The rank stays at 1, where a
    // confirmed arrival raises it to 2.
    EXPECT_EQ(MyItems().GetCrystalNum(RedCrystal), crystals + 2);
    EXPECT_EQ(CityStanding::Of(Sapporo)->rank, 1);
}

TEST_F(StationJourney, AHoldPresentsTheCityForFiveSecondsAndAFarShopSellsNothing) {
    StartTurns();
    TouchStation(Sapporo, 0.5f);
    WaitForDialog(MenuDialogId::CityTargetInfo);
    EXPECT_TRUE(IsTextShown("あと6ターン"));
    // The two waits enclose the five seconds: after 4.5 the window must still stand, and after 6
    // in all it must be gone.
    Wait(4.5f);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::CityTargetInfo);
    Wait(1.5f);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);

    TouchStation(Sapporo);
    WaitForDialog(MenuDialogId::CityShop);
    EXPECT_TRUE(IsTextShown("りんごの木"));
    // The item is listed, but there is no point at which it could be tapped, because the player
    // does not stand on the station.
    EXPECT_FALSE(ReachOf("りんごの木").point);
}

TEST_F(StationJourney, BuyingTakesCoinsAndCrystalsAndClosesTheShop) {
    StartShopping();
    Tap("庭つきの家");
    WaitForDialog(MenuDialogId::ShopItemBuy);
    // The amount starts at one, so a single tap makes it two and uses up both crystals. The button
    // must then be out of reach, although the coins would pay for a third.
    Tap("add");
    EXPECT_FALSE(ReachOf("add").point) << "The crystals suffice for two.";
    Tap("buy");
    WaitForNoDialog();
    EXPECT_EQ(MyItems().GetDecoPartsNum(GardenHouse), 2);
    // Two houses at 1500 take 3000 of the 5000 coins.
    EXPECT_EQ(MyProfile().m_Coin, 2000);
    ExpectHoldingsAsOnTheServer();
}

// The question over the shop dims all of the shop behind it, its keeper and the keeper's words too.
TEST_F(StationJourney, TheShopsKeeperDimsBehindThePurchaseQuestion) {
    StartShopping();
    // Lets the shop finish opening, so that the places and the brightness are taken from a window
    // at rest.
    Wait(1);
    const Vec2 keeper = ScreenRect(*FindAll("keeper").at(0)).Center();
    const Vec2 words = ScreenRect(*FindAll("greeting").at(0)).Center();
    // The brightness is taken at the same two points before and after the question opens. Only the
    // ratio counts: a keeper at 0.8 must fall below 0.56.
    const float brightKeeper = BrightnessAround(keeper);
    const float brightWords = BrightnessAround(words);
    Tap("庭つきの家");
    WaitForDialog(MenuDialogId::ShopItemBuy);
    Wait(1);
    Look("CityShopQuestion");
    EXPECT_LT(BrightnessAround(keeper), brightKeeper * 0.7f);
    EXPECT_LT(BrightnessAround(words), brightWords * 0.7f);
}

// A shelf may sell one item on two rows, here once without a limit and once limited to three: a purchase counts on the
// row that was bought from.
TEST_F(StationJourney, APurchaseCountsOnlyOnTheRowThatWasBought) {
    StartShopping();
    // The city's own shop is closed first, so that the shelf found later is the one opened here by
    // hand.
    Tap("close");
    WaitForNoDialog();
    NWShopLineup::LineupInfo row{
        .shop_item_id = GardenHouse, .pay_type = MenuDefs::PaymentType::Gold, .pay_value = 1500};
    CityShopWindow::OpenParameter shop{Master().GetMasterCityData(Sapporo), true, {row, row}};
    // The list holds two copies of the row, so the limit lands on the second alone and the first
    // stays unlimited.
    shop.LineupData.back().sale_limit = 3;
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CityShop, {}, DialogParameter::With(shop));
    WaitForDialog(MenuDialogId::CityShop);

    Tap("庭つきの家");
    Tap("buy");
    // The shop closes after the purchase, so the count is read in the frame in which it is made.
    int counted = 0;
    WaitUntil("the count", [&counted] {
        const auto shelf = FindComponent<CityShopItemScroll>();
        // Set back to zero in every frame, as the sum would otherwise grow with each look at the
        // same shelf.
        counted = 0;
        // A shop that is not there counts as an empty shelf, so the sum is zero and the wait goes
        // on.
        for (const BoardShopItemData& shown : shelf ? shelf->TableData() : std::vector<BoardShopItemData>{})
            counted += shown.BuyCount;
        return counted > 0;
    });
    // Both rows sell the same item, so a count kept by item instead of by row would give 2.
    EXPECT_EQ(counted, 1);
}

TEST_F(StationJourney, APriceInApplesShowsTheApple) {
    StartShopping();
    Tap("close");
    WaitForNoDialog();
    const NWShopLineup::LineupInfo row{
        .shop_item_id = GardenHouse, .pay_type = MenuDefs::PaymentType::Apple, .pay_value = 5};
    // A single row priced in apples is offered, so there is no other row whose price could bring a
    // coin icon into the shop.
    const CityShopWindow::OpenParameter shop{Master().GetMasterCityData(Sapporo), true, {row}};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CityShop, {}, DialogParameter::With(shop));
    WaitForDialog(MenuDialogId::CityShop);
    Look("CityShopApples");
    const Object& window = MenuDialogManager::Instance()->GetOpenDialog(MenuDialogId::CityShop)->GetObject();
    std::vector<std::string> icons;
    for (const auto& image : FindComponents<Image>()) {
        // Only images inside the shop are collected; a coin icon elsewhere on the screen would
        // otherwise fail the last check.
        if (image->sprite && image->GetObject().IsUnder(window)) icons.push_back(image->sprite->Name());
    }
    EXPECT_THAT(icons, testing::Contains("Icon_apple"));
    EXPECT_THAT(icons, testing::Not(testing::Contains("Icon_coin")));
}

// The crystals that a decoration needs are held, and the window tells where each is found.
TEST_F(StationJourney, AHoldOnTheCrystalsNeededTellsWhereToFindThem) {
    StartShopping();
    // The hint answers to a hold, here of one second. Closing it must lead back to the shop, which
    // stayed open beneath.
    LongPress("hint", 1);
    WaitForDialog(MenuDialogId::CrystalHint);
    EXPECT_TRUE(IsTextShown("みずいろのクリスタル"));
    EXPECT_TRUE(IsTextShown("帯広の到着ボーナスやお店で手に入ります。"));
    Look("CrystalHint");
    Tap("close");
    WaitForDialog(MenuDialogId::CityShop);
}

// A crystal's detail tells its own description, which the table may file under an id of its own.
TEST_F(StationJourney, ACrystalsDetailTellsItsDescription) {
    StartShopping();
    auto& crystal = const_cast<MasterData::MasterCrystalData&>(*Master().GetMasterCrystalData(RedCrystal));
    // The table is shared by whatever runs later in the process, so the old id is put back when
    // the test ends, even if it ends early. It must be copied before the next line overwrites it.
    const auto restore = Finally([&crystal, kept = crystal.DescriptionId] { crystal.DescriptionId = kept; });
    // This id differs from the crystal's own, 400001, so a window that looked the text up by the
    // crystal's id would show other words.
    crystal.DescriptionId = 400002;
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CrystalDetail, {},
                                              DialogParameter::With(CrystalDetailWindow::OpenParameter{RedCrystal}));
    WaitForDialog(MenuDialogId::CrystalDetail);
    EXPECT_TRUE(IsTextShown("だんろの火のようにあたたかいクリスタル。"));
}

// No shop opens the purchase result, so it is opened here by hand.
TEST_F(StationJourney, ThePurchaseResultNamesTheItemAndClosesOnItsButton) {
    StartShopping();
    // The item is borrowed from a display in the open shop, which is why the shop has to be opened
    // first.
    const ShopBuyResultWindow::OpenParameter result{FindComponent<ShopItemInfoDisplay>()->ItemData()};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ShopItemBuyResult, {}, DialogParameter::With(result));
    WaitForDialog(MenuDialogId::ShopItemBuyResult);
    EXPECT_TRUE(IsTextShown("を購入しました！"));
    Tap("ok");
    WaitForDialog(MenuDialogId::CityShop);
}

TEST_F(StationJourney, ARefusedPurchaseChangesNothingAndLeavesTheShopUsable) {
    StartShopping();
    // Coins and crystals would suffice, so the refusal comes from the server's answer alone.
    Server().AddFault({.path = "shop/buy", .value = server::Status::NotEnough});
    Tap("庭つきの家");
    Tap("buy");
    // Without this wait the untouched holdings would prove little, as the order might not have
    // been sent yet.
    WaitUntil("the order", [this] { return CallCount("shop/buy") > 0; });
    WaitForTurn();
    EXPECT_EQ(MyItems().GetDecoPartsNum(GardenHouse), 0);
    ExpectHoldingsAsOnTheServer();
}

// The header and the shelf show what is held after any purchase: a refused one pays nothing, and brings up to date
// what changed while the shop was open.
TEST_F(StationJourney, ARefusedPurchaseShowsWhatIsHeldInTheHeaderAndOnTheShelf) {
    StartShopping();
    const auto shown = [](const char* part) { return FindAll(part).front()->Get<Text>()->GetText(); };
    ASSERT_EQ(shown("counters/coins/value"), "5000");
    // Both numbers differ from the 5000 coins and two crystals the shop was opened with, so
    // figures left over from then cannot pass for the new ones.
    constexpr int CoinsNow = 4200;
    constexpr int CrystalsNow = 7;
    EditAccount([](server::Player& player) {
        player.State<server::Wallet>().coins = CoinsNow;
        player.State<server::Inventory>().crystals[SkyCrystal] = CrystalsNow;
    });
    // The device's data gets the same numbers as the account, so the two still agree at the end,
    // and what is tested is that the windows show them.
    MyProfile().m_Coin = CoinsNow;
    MyItems().SetCrystalData(SkyCrystal, CrystalsNow);
    Server().AddFault({.path = "shop/buy", .value = server::Status::NotEnough, .times = 1});

    Tap("庭つきの家");
    Tap("buy");
    // Both conditions are needed: the call must have gone out, and the message about the refusal
    // must be ready for its button.
    WaitUntil("the refusal", [this] { return CallCount("shop/buy") > 0 && ReadyDialog() == MenuDialogId::Decide; });
    Tap("OK");
    WaitForDialog(MenuDialogId::CityShop);
    WaitUntil("the coins held in the header",
              [&] { return shown("counters/coins/value") == std::to_string(CoinsNow); });
    Look("CityShopAfterARefusal");
    EXPECT_TRUE(IsTextShown(std::to_string(CrystalsNow))) << "the crystals held, beside those needed";
    EXPECT_EQ(MyItems().GetDecoPartsNum(GardenHouse), 0);
    ExpectHoldingsAsOnTheServer();
}

TEST_F(StationJourney, AMultiDestinationPaysItsBandOnceAndEndsTheEvent) {
    const int city = StartBeforeMultiDestination();
    TouchStation(city, 0.5f);
    WaitForDialog(MenuDialogId::CityTargetMultiInfo);
    TapAt({20, 400});
    WaitForNoDialog();
    WaitForTurn();

    // Noted only after the information window is gone and the turn is ready, just before the step
    // that pays.
    const int coins = MyProfile().m_Coin;
    StepOnto(city);
    WaitForGuided(MenuDialogId::CityArrivalMultiEffect);
    EXPECT_EQ(Scenery(), SceneryOf(city));
    HearOut(MenuDialogId::CityArrivalMultiEffect);
    WaitForGuided(MenuDialogId::MultiDestReward);
    Wait(1);
    EXPECT_TRUE(IsTextShown("5着"));
    HearOut(MenuDialogId::MultiDestReward);
    // The pay-off comes some time after the reward's window is left, so the test waits for any
    // change first and then checks the exact sum.
    WaitUntil("the pay-off", [coins] { return MyProfile().m_Coin != coins; });
    EXPECT_EQ(MyProfile().m_Coin, coins + 2000);
    WaitForTurn();
    ExpectHoldingsAsOnTheServer();

    StartTurns();
    // After the restart the event is still open by the clock, but this player has arrived once and
    // can no longer play it.
    EXPECT_TRUE(MyBoard().IsNowOpenMultiDistination());
    EXPECT_FALSE(MyBoard().IsNowPlayableMultiDistination());
}

// The guide's words are ended by the back key, and the next touch begins while no window waits for one: it must not
// answer the reward's words before the player has seen them.
TEST_F(StationJourney, ATouchBegunBetweenTheWindowsLeavesTheRewardShown) {
    const int city = StartBeforeMultiDestination();
    const int coins = MyProfile().m_Coin;
    StepOnto(city);
    WaitForGuided(MenuDialogId::CityArrivalMultiEffect);
    Wait(4);
    PressKey(Key::Back);
    // The touch below must begin after the first window has gone and before the reward comes, so
    // this waits for the closing and not for the next window.
    WaitUntil("the staging to close",
              [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::CityArrivalMultiEffect); });
    constexpr Vec2 Anywhere{20, 400};
    Host().GetInput().Press(0, Anywhere);
    WaitForGuided(MenuDialogId::MultiDestReward);
    Wait(1);
    // The finger lay down before the reward appeared and lifts a second after. This release must
    // not count as a tap on the reward, so the window stays and nothing is paid.
    Host().GetInput().Release(0, Anywhere);
    Wait(1);
    EXPECT_TRUE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::MultiDestReward));
    EXPECT_EQ(MyProfile().m_Coin, coins);

    // A new touch, begun while the reward is shown, does end it and brings the 2000 coins.
    HearOut(MenuDialogId::MultiDestReward);
    WaitUntil("the pay-off", [coins] { return MyProfile().m_Coin != coins; });
    EXPECT_EQ(MyProfile().m_Coin, coins + 2000);
    WaitForTurn();
    ExpectHoldingsAsOnTheServer();
}

TEST_F(StationJourney, AnUnconfirmedMultiArrivalLeavesTheEventOpen) {
    const int city = StartBeforeMultiDestination();
    Server().AddFault({.path = "multigoal/goal", .value = server::Status::NotAllowed});
    StepOnto(city);
    WaitUntil("the report", [this] { return CallCount("multigoal/goal") > 0; });
    WaitForTurn();
    // The server did not confirm the arrival, so the city must remain a destination that can still
    // be reached.
    EXPECT_TRUE(MyBoard().IsMultiDistinationCity(city));
}

TEST_F(StationJourney, AFriendWhoStopsAtAMultiDestinationIsShownCheering) {
    const int city = StartBeforeMultiDestination();
    const App::Vector2i station = Field().SearchStationGrid(city)->Cell();
    // Friends aim ten steps ahead, so one that sets out ten steps away stops on the station.
    const auto walks = Field().CheckRouteData(station.x, station.y, 10, GridPanel::ReserveTypes::NPC);
    ASSERT_TRUE(walks && !walks->RouteList.empty());
    const App::Vector2i start = walks->RouteList.front().TailGridPanel->Cell();
    // A real answer of the server serves as the pattern, so only the friend's place and the length
    // of the list differ from what the device normally gets.
    server::Json answer = server::Json::parse(Server().Requests("board/npclist").back().answer);
    server::Json traveller = answer.at("NpcList").at(0);
    // Changes the shared traveller and answer on each call, but the fault keeps its own written
    // text. The second listing therefore leaves the first as it was.
    const auto listing = [&](App::Vector2i cell) {
        traveller["map_id"] = App::ToMapId(cell);
        answer["NpcList"] = server::Json::array({traveller});
        return server::Fault{
            .path = "board/npclist", .kind = server::Fault::Kind::Answer, .text = answer.dump(), .times = 1};
    };
    // Each listing is good for one answer: the friend is first reported ten steps away and then on
    // the station. Both must be in place before the start, which already asks for the list.
    Server().AddFault(listing(start));
    Server().AddFault(listing(station));
    StartTurns();
    const auto friendOnStation = [station] { return !FriendPlayerController::Instance()->GetFriend(station).empty(); };
    const auto balloonSize = [station] {
        return PanelAt(station)->childSymbol->GetObject().GetInChildren<SpriteRenderer>()->GetObject().LocalScale().x;
    };
    ASSERT_FALSE(FriendPlayerController::Instance()->GetFriend(start).empty());

    // The player walks off the station's cell in both turns, since arriving there would end the
    // event. The friend's stop is looked for in the second turn.
    for (int turn = 0; turn < 2; ++turn) {
        Roll(1);
        const auto lit = LitPanels();
        const auto away =
            std::ranges::find_if(lit, [station](const GridPanel* panel) { return panel->Cell() != station; });
        ASSERT_NE(away, lit.end());
        WalkTo(**away);
        if (turn == 1) {
            WaitUntil("the camera on the cheering friend", [&] {
                // While the stop button can be reached it is tapped, at most once in twenty
                // frames, so that the wait does not press it in every frame.
                if (const auto stop = ReachOf("stop").point; stop && Time::FrameCount() % 20 == 0) TapAt(*stop);
                return friendOnStation() && IsInTheMiddle(station);
            });
            Wait(0.3f);
            Look("FriendAtMultiDestination");
            EXPECT_EQ(balloonSize(), 0) << "The balloon stands where the cheering friend's head is.";
        }
        WaitForTurn();
    }
    // Once the turn is over the balloon is back at full size, though the friend still stands
    // there.
    EXPECT_EQ(balloonSize(), 1);
    EXPECT_TRUE(friendOnStation());
    EXPECT_TRUE(MyBoard().IsMultiDistinationCity(city)) << "A friend's arrival leaves the event to the player.";
}

TEST_F(StationJourney, TheScheduleShowsRewardsAndLeadsToACity) {
    StartTurns();
    // The schedule is started as a routine of the turn, without going through a button on the
    // board.
    Turn().StartRoutine(ShowMultiDestSchedule());
    WaitForDialog(MenuDialogId::MultiDestNotice);
    EXPECT_TRUE(IsTextShown("13:00〜14:00"));
    EXPECT_TRUE(IsTextShown("終了"));
    Tap("rewards");
    WaitForDialog(MenuDialogId::MultiDestNoticeDetail);
    EXPECT_TRUE(IsTextShown("1〜3着"));
    Tap("close");
    WaitForDialog(MenuDialogId::MultiDestNotice);
    Tap("move");
    WaitForNoDialog();
}

// A station's name hangs below it, over the panels beside it. While those are lit for the choice of a walk, the name
// lets them show through, and once the choice is made it is drawn whole again.
TEST_F(StationJourney, AStationsNameLetsTheLitPanelsBesideItShowThrough) {
    constexpr float Faint = 0.5f;
    StartTurns([](server::Player& player) { player.State<server::Board>().position = SapporoCell; });
    Roll(1);
    const float before = BoardCamera().GetOrthographicSize();
    // A growing orthographic size shows that the zoom has begun. The second after it lets the view
    // settle, as the rings and names are compared by their places on the screen.
    WaitUntil("the zoom", [&] { return BoardCamera().GetOrthographicSize() > before + 0.2f; });
    Wait(1);
    std::vector<Rect> rings;
    for (const GridPanel* panel : LitPanels()) {
        // The ring is measured at full size, so the result does not hang on the size it has in
        // this frame.
        rings.push_back(DrawnAtFullSize(*RingOf(*panel), Vec2(1)));
    }
    std::set<std::string> faint;
    std::set<std::string> whole;
    for (const Ref<Object>& plate : FindAll("CityNamePlate")) {
        const Rect shown = ScreenRect(*plate);
        const bool isOverALitPanel = std::ranges::any_of(rings, [&](const Rect& ring) { return ring.Overlaps(shown); });
        const std::string name = plate->GetInChildren<Text>()->GetText();
        (isOverALitPanel ? faint : whole).insert(name);
        // Checks both directions: a name over a lit panel must be fainter than half, and one that
        // covers none must not be.
        EXPECT_EQ(CanvasGroup::EffectOn(*plate).alpha < Faint, isOverALitPanel)
            << "the name " << name << (isOverALitPanel ? " hides a lit panel" : " fades where nothing is lit");
    }
    // Guards the loop above, which would also pass if no name lay over a lit panel, or if there
    // were no names at all.
    EXPECT_THAT(faint, testing::ElementsAre("札幌"));
    EXPECT_FALSE(whole.empty());
    Look("NameOverLitPanels");

    WalkTo(*LitPanels().front());
    WaitForTurn();
    for (const Ref<Object>& plate : FindAll("CityNamePlate")) {
        EXPECT_EQ(CanvasGroup::EffectOn(*plate).alpha, 1) << plate->GetInChildren<Text>()->GetText();
    }
}

} // namespace
