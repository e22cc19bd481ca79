/*
 * Plays the decoration and land features of the field with taps and drags, then compares the
 * client's state with the account on the server. A test first seeds the account through
 * StartTurns, directly or by way of TakeGardenHouse, and only then uses the helpers that read the
 * live map. Cells come from the map's own state or from the server's tables, are projected to
 * screen points, and those points are tapped or dragged. Refusals are staged by adding a fault to
 * the server just before the tap that sends the request.
 */
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/DecoInfo.h"
#include "deco/field/GridPanelDeco.h"
#include "deco/harvest/DecoBatchRender.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "server/Feature.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

using Cell = App::Vector2i;

constexpr int GardenHouse = 51000002; // 2 x 2, no harvest
constexpr int Tulips = 55000003;      // 1 x 1, 10 coins every 600 s
// Has to agree with the yield of Tulips, because the tests plant at `now - TulipSeconds` to get
// flowers with exactly one harvest ready.
constexpr int TulipSeconds = 600;
constexpr int TulipCoins = 10;
constexpr int AppleTree = 55000002; // 1 x 1, 1 apple every 180 s, at most 10
constexpr int Cottage = 51000001;   // 1 x 1

/// The decorations and the land of the field, played with the finger.
class FieldJourney : public BoardJourney {
protected:
    // Looked up at each call instead of being kept, so no reference outlives a change of board.
    // The instance must exist: the wait in the visit test checks Instance() before it calls this.
    static FieldMapController& Map() { return *FieldMapController::Instance(); }
    static DecoCursol& Cursor() { return *Map().Cursol(); }

    // GetWorldPosition is relative to the map object, so the object's own position is added before
    // the camera projects the point. The result holds only for the present camera position and has
    // to be computed again after the field was dragged.
    static Vec2 ScreenOf(Cell cell) {
        const Vec3 world = Vec3(Map().GetWorldPosition(cell.x, cell.y), 0) + Map().GetObject().WorldPosition();
        return GameCameraController::Instance()->GetWorld2Screen(world.x, world.y);
    }

    /// The middle of the balloon over a decoration's cell.
    static Vec2 BalloonOf(Cell cell) {
        // In world units and added before the projection, so the offset on screen follows the
        // camera.
        constexpr float BalloonHeight = 1.6f;
        const Vec3 world = Vec3(Map().GetWorldPosition(cell.x, cell.y), 0) + Map().GetObject().WorldPosition();
        return GameCameraController::Instance()->GetWorld2Screen(world.x, world.y + BalloonHeight);
    }

    /// Clear of the header, the footer and the layout menu's buttons below the cursor.
    static bool IsInView(Cell cell) {
        // Tests the anchor alone: with a 2 x 2 footprint the other three cells may lie outside
        // these limits. The limits are in the units of OnBaseScreen, not of ScreenOf.
        const Vec2 point = OnBaseScreen(ScreenOf(cell));
        return point.x > 250 && point.x < 1080 && point.y > 360 && point.y < 560;
    }

    static bool IsFreeLand(Cell cell) {
        // The null check comes first because a footprint can step off the grid: the anchor (0, y)
        // with side 2 also asks for x = -1. Land that is not owned yet still counts as free, since
        // building pays for it.
        const auto* land = Map().GetDecoMapping(cell.x, cell.y);
        return land && land->index >= 0 && land->state == FieldMapController::DecoMappingState_CanUse &&
               MyBoard().IsAreaOpened(Map().GetRegion(cell.x, cell.y)) && !Map().GetGrid(cell);
    }

    /// The cells of a square footprint, as the map lays them out.
    static std::vector<Cell> Square(Cell anchor, int side) {
        // The footprint grows towards smaller x and larger y. Square({10, 20}, 2) gives (10, 20),
        // (9, 20), (10, 21), (9, 21).
        std::vector<Cell> cells;
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                cells.push_back({anchor.x - i, anchor.y + j});
            }
        }
        return cells;
    }

    static int PriceOf(const std::vector<Cell>& cells) {
        int price = 0;
        for (const Cell cell : cells) {
            // Cells already owned cost nothing: four cells at 2 apples with one of them owned come
            // to 6. The mapping is not checked for null, so the cells must lie on the map;
            // FreeSpots asks for the price only after IsFreeLand has accepted every cell.
            if (!MyBoard().IsHaveFieldOwnership(cell.x, cell.y)) price += Map().GetDecoMapping(cell.x, cell.y)->price;
        }
        return price;
    }

    /// Anchors in view whose square footprint is free land, and whose price passes the test.
    static std::vector<Cell> FreeSpots(int side, const std::function<bool(int)>& isPriceWanted = {},
                                       const std::function<bool(Cell)>& isWhere = IsInView) {
        std::vector<Cell> spots;
        for (int y = 0; y < 172; ++y) {
            for (int x = 0; x < 226; ++x) {
                const std::vector<Cell> cells = Square({x, y}, side);
                // The place is tested before the four cells and the price, which keeps the scan of
                // the whole grid short. Results come in order of y, then x, so front() is the spot
                // with the lowest y. An empty `isPriceWanted` accepts any price.
                if (!isWhere({x, y}) || !std::ranges::all_of(cells, IsFreeLand)) continue;
                if (!isPriceWanted || isPriceWanted(PriceOf(cells))) spots.push_back({x, y});
            }
        }
        return spots;
    }

    static void Give(server::Player& player, int masterId, int count) {
        for (int copy = 0; copy < count; ++copy) {
            // No position is set, so the copies wait in the list as stored ones.
            player.State<server::Decorations>().Add(masterId, player.game.now);
        }
    }

    template <class T>
    T FromServer(const std::function<T(server::Player&)>& read) {
        // T must be default constructible. The value is returned right after EditAccount, so this
        // relies on the callback having run by then, and it goes out as a copy so that nothing
        // refers to the player's state afterwards.
        T value{};
        EditAccount([&](server::Player& player) { value = read(player); });
        return value;
    }

    int ServerApples() {
        return FromServer<int>([](server::Player& player) { return player.State<server::Wallet>().apples; });
    }

    int ServerCoins() {
        return FromServer<int>([](server::Player& player) { return player.State<server::Wallet>().coins; });
    }

    // A snapshot that does not follow later changes, so it is read again after each step that
    // should alter the record.
    server::Decoration ServerDecoration(int id) {
        return FromServer<server::Decoration>(
            [id](server::Player& player) { return player.State<server::Decorations>().Get(id); });
    }

    std::set<int> ServerLand() {
        return FromServer<std::set<int>>(
            [](server::Player& player) { return player.State<server::Board>().ownedCells; });
    }

    std::set<int> ClientLand() {
        // Only the keys are taken. They are map ids numbered like the server's `ownedCells`, which
        // lets the two sets be compared directly.
        std::set<int> land;
        for (const auto& [mapId, cell] : MyBoard().FieldDataDictionary) {
            land.insert(mapId);
        }
        return land;
    }

    void EnterDecoration() {
        Tap("toDeco");
        // The list stays open over the field; a test that goes on to tap the land calls CloseMenu
        // first.
        WaitUntil("the open list", [] { return IsTextShown("もちもの"); });
        Wait(1);
    }

    /// Opens the layout menu of a stored copy from the list, with its cursor.
    void TakeFromList(const std::string& cell) {
        Tap(cell);
        WaitForDialog(MenuDialogId::LayoutMenu);
        WaitUntil("the cursor", [] { return Map().IsActivateDecoCursol(); });
        Wait(1);
    }

    void WaitForPlacement(const std::string& path, int calls) {
        // `calls` is the total for the test so far, refused requests included, not the number of
        // new ones. A count alone is not enough, as the client may still be working on the reply
        // while BuiltWait() holds. The test is for equality, so one request too many also makes
        // the wait fail.
        WaitUntil(path, [&] { return CallCount(path) == calls && !Map().BuiltWait(); });
        Wait(0.5f);
    }

    /// Carries the cursor with the finger until it stands on `target`.
    void DragCursorTo(Cell target) {
        // The finger starts on the cursor itself, but the distance is measured between the two
        // cells. Any offset between `screenPos` and the cursor's cell therefore cancels out.
        const Vec2 from(Cursor().screenPos);
        Drag(from, from + ScreenOf(target) - ScreenOf(Cursor().gridPos));
        Wait(0.5f);
    }

    /// Closes the layout menu when it is still open, and puts the list away, so that the land can be tapped.
    void CloseMenu() {
        if (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu)) {
            Tap("MenuDialogLayoutMenu/body/buttons/close");
            WaitForNoDialog();
            Wait(0.5f);
        }
        // The toggle works both ways, so the text is checked first: a tap while the list is
        // already away would bring it back.
        if (IsTextShown("配置中を見る")) {
            Tap("toggle");
            Wait(0.5f);
        }
    }

    /// Drags the field until the cell stands in the middle of the screen.
    void BringIntoView(Cell cell) {
        const Vec2 middle = ScreenMiddle() + Vec2(0, 45);
        // Measures again after each drag and stops within 40 units of the aim. After six drags it
        // gives up without a failure, which leaves the later tap to show the problem.
        for (int drag = 0; drag < 6 && glm::distance(ScreenOf(cell), middle) > 40; ++drag) {
            // One drag covers at most 400 by 200. A cell 900 away along x takes three: 400, 400
            // and 100. Splitting the move evenly around the middle keeps both ends of the drag
            // within 200 by 100 of it.
            const Vec2 move = glm::clamp(middle - ScreenOf(cell), Vec2(-400, -200), Vec2(400, 200));
            Drag(middle - move / 2.0f, middle + move / 2.0f, 10);
            Wait(0.5f);
        }
    }

    void OpenMenuOf(Cell cell) {
        // The cell must not be covered by the list or an open menu, which is why the tests call
        // CloseMenu before this.
        TapAt(ScreenOf(cell));
        WaitForDialog(MenuDialogId::LayoutMenu);
        WaitUntil("the cursor", [] { return Map().IsActivateDecoCursol(); });
        Wait(0.5f);
    }

    /// Land of the first region near the start, in a row along x, that nothing stands on.
    static std::vector<Cell> LandInARow(server::Player& player, int count) {
        std::set<int> land;
        // Reads the server's tables instead of the map, because it is called while StartTurns is
        // still preparing the account. A row without a type is left out, while one without an
        // `eventParamId` counts as plain.
        for (const server::Json& row : player.game.tables.Rows("map_sample_fields")) {
            const bool isPlain = row.value("type", 0) == 1 && row.value("eventParamId", 0) == 0;
            if (isPlain && row.value("Region", 0) == 1) land.insert(server::MapId(row["pos"]["x"], row["pos"]["y"]));
        }
        // Each round starts the row one column further left and allows one more y on either side.
        // Distance 1 with a count of 3 tries x from 106 to 108 at y 127, 128 and 129.
        for (int distance = 1; distance < 8; ++distance) {
            for (int y = 128 - distance; y <= 128 + distance; ++y) {
                const int x = 107 - distance;
                std::vector<Cell> cells;
                for (int step = 0; step < count && land.contains(server::MapId(x + step, y)); ++step) {
                    cells.push_back({x + step, y});
                }
                // The inner loop stops at the first gap, so a broken row comes out too short and
                // is passed over.
                if (std::ssize(cells) == count) return cells;
            }
        }
        return {};
    }

    /// The free plain land of the first region nearest to the start, nearest first.
    static std::vector<Cell> LandNearStart(server::Player& player, int count) {
        std::vector<Cell> land;
        for (const server::Json& row : player.game.tables.Rows("map_sample_fields")) {
            const bool isPlain = row.value("type", 0) == 1 && row.value("eventParamId", 0) == 0;
            if (isPlain && row.value("Region", 0) == 1) land.push_back({row["pos"]["x"], row["pos"]["y"]});
        }
        // Steps along x plus steps along y: (105, 130) is 2 + 2 = 4 away. Cells at an equal
        // distance come in no guaranteed order.
        const auto distance = [](Cell cell) { return std::abs(cell.x - 107) + std::abs(cell.y - 128); };
        std::ranges::sort(land, {}, distance);
        // Limited by the number found, because resize alone would fill up a short list with
        // default cells.
        land.resize(std::min<size_t>(land.size(), static_cast<size_t>(count)));
        return land;
    }

    static int Plant(server::Player& player, int masterId, Cell cell, server::Time harvestedAt) {
        // Must stay a reference: the fields below are written into the stored record, and a copy
        // would leave it without a place. `harvestedAt` is when growth starts, so a time one
        // period ago gives a ripe decoration and `now` gives an empty one.
        server::Decoration& decoration = player.State<server::Decorations>().Add(masterId, harvestedAt);
        decoration.world = player.State<server::Profile>().world;
        decoration.region = 1;
        decoration.x = cell.x;
        decoration.y = cell.y;
        // The land is entered along with the decoration. Only the one cell is entered, so this
        // suits 1 x 1 decorations.
        player.State<server::Board>().ownedCells.insert(server::MapId(cell.x, cell.y));
        return decoration.id;
    }

    /// Starts with stored garden houses and apples, and takes the first house from the list onto the cursor.
    int TakeGardenHouse(int copies, int apples) {
        StartTurns([&](server::Player& player) {
            Give(player, GardenHouse, copies);
            player.State<server::Wallet>().apples = apples;
        });
        EnterDecoration();
        // The entry is found by its count text, such as "(2)" for two stored copies.
        TakeFromList("(" + std::to_string(copies) + ")");
        return Cursor().CurrentUniqueId();
    }

    void ExpectHoldingsAsOnServer() {
        // Compares the two sides with each other and not with fixed values, so it is called once
        // requests have settled. It does not fit the visit, where the client's coins change only
        // after the next load.
        EXPECT_EQ(MyProfile().m_Apple, ServerApples());
        EXPECT_EQ(MyProfile().m_Coin, ServerCoins());
        EXPECT_EQ(ClientLand(), ServerLand());
    }
};

TEST_F(FieldJourney, AStoredDecorationIsBuiltWhereTheCursorStandsAndItsLandIsPaid) {
    // Six apples separate the two searches below: `dear` costs more than the purse holds, `cheap`
    // costs between 1 and 6. Land for nothing is left out of `cheap` so that the payment can be
    // seen.
    const int first = TakeGardenHouse(2, 6);

    // Right of the cursor and its menu, so that a tap there reaches the land.
    const auto rightOfCursor = [](Cell cell) {
        const Vec2 point = OnBaseScreen(ScreenOf(cell));
        const float cursor = OnBaseScreen(Vec2(Cursor().screenPos)).x;
        return point.x > cursor + 300 && point.x < 1200 && point.y > 300 && point.y < 600;
    };
    const auto dear = FreeSpots(2, [](int price) { return price > 6; }, rightOfCursor);
    const auto cheap = FreeSpots(2, [](int price) { return price > 0 && price <= 6; });
    ASSERT_FALSE(dear.empty());
    ASSERT_FALSE(cheap.empty());

    // A tap on the land away from the cursor puts it there.
    const Cell tapped = dear.front();
    TapAt(ScreenOf(tapped));
    Wait(0.5f);
    EXPECT_EQ(Cursor().gridPos, tapped);
    EXPECT_EQ(Cursor().builtCost, PriceOf(Square(tapped, 2)));
    // With 6 apples against a price above 6, the cursor may stand here but Put is not allowed, and
    // the markers take the colour for land that cannot be paid.
    EXPECT_FALSE(Map().IsDecoBuilt());
    EXPECT_EQ(Cursor().Markers().front()->GetInChildren<SpriteRenderer>()->color, DecoCursol::MarkerUnaffordable);

    // A drag from the cursor carries it by as much as the finger moves.
    const Cell target = cheap.front();
    // The cursor now stands on `tapped`, so the distance runs from there to `target`.
    Drag(Vec2(Cursor().screenPos), Vec2(Cursor().screenPos) + ScreenOf(target) - ScreenOf(tapped));
    Wait(0.5f);
    ASSERT_EQ(Cursor().gridPos, target);
    const int price = PriceOf(Square(target, 2));
    EXPECT_EQ(Map().DecoBuiltCost(), price);
    EXPECT_TRUE(Map().IsDecoBuilt());

    Tap("put");
    WaitForPlacement("deco/build", 1);
    const auto built = MyItems().GetDecopartsData(first);
    EXPECT_TRUE(built->IsPlaced());
    EXPECT_EQ(built->Position, target);
    EXPECT_EQ(built->BuildCount, 1);
    EXPECT_NE(Map().GetGridPanelDeco(first), nullptr);
    const server::Decoration stored = ServerDecoration(first);
    EXPECT_EQ(Cell(stored.x, stored.y), target);
    EXPECT_EQ(MyProfile().m_Apple, 6 - price);
    ExpectHoldingsAsOnServer();
    // An occupied cell holds the decoration's unique id as its state. This is the corner opposite
    // the anchor, so it shows that the house claimed more than the anchor's cell.
    EXPECT_EQ(Map().GetDecoMapping(target.x - 1, target.y + 1)->state, first);

    // The next copy follows on the cursor.
    WaitUntil("the next copy", [first] { return Map().IsActivateDecoCursol() && Cursor().CurrentUniqueId() != first; });
    CloseMenu();
    Tap("toggle");
    Wait(0.5f);
    Look("DecorationBuilt");
}

TEST_F(FieldJourney, APlacedDecorationIsFlippedMovedAndPutAway) {
    const int id = TakeGardenHouse(1, 60);
    // Searched once, before anything is built, so spots in this list can overlap each other. No
    // price test is given, so the land may cost apples or nothing.
    const auto spots = FreeSpots(2);
    ASSERT_GE(spots.size(), 2u);
    const Cell first = spots.front();
    DragCursorTo(first);
    Tap("put");
    WaitForPlacement("deco/build", 1);
    CloseMenu();

    // A tap on it opens its menu; Roll and Put mirror it where it stands.
    OpenMenuOf(first);
    Tap("roll");
    Tap("put");
    WaitForPlacement("deco/reverse", 1);
    EXPECT_TRUE(MyItems().GetDecopartsData(id)->Invert);
    EXPECT_TRUE(ServerDecoration(id).isMirrored);
    // Put on an unchanged cell sends only the reversal, not a move to the same place.
    EXPECT_EQ(CallCount("deco/movement"), 0);
    CloseMenu();

    // Dragged elsewhere, Put moves it; the old cells are free again.
    const Cell second = *std::ranges::find_if(spots, [&first](Cell spot) {
        const auto old = Square(first, 2);
        return std::ranges::none_of(Square(spot, 2), [&old](Cell cell) { return std::ranges::count(old, cell) > 0; });
    });
    // A refused move puts it back where it stood, drawn and holding its cells.
    OpenMenuOf(first);
    DragCursorTo(second);
    // Added before Put is tapped, and for one request only, so the same move further down goes
    // through.
    Server().AddFault({.path = "deco/movement", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Tap("put");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitUntil("the end of the move", [] { return !Map().BuiltWait(); });
    Wait(0.5f);
    EXPECT_EQ(MyItems().GetDecopartsData(id)->Position, first);
    EXPECT_NE(Map().GetGridPanelDeco(id), nullptr);
    EXPECT_EQ(Map().GetDecoMapping(first.x, first.y)->state, id);
    EXPECT_EQ(Map().GetDecoMapping(second.x, second.y)->state, FieldMapController::DecoMappingState_CanUse);
    ExpectHoldingsAsOnServer();
    CloseMenu();

    OpenMenuOf(first);
    DragCursorTo(second);
    Tap("put");
    // Two, because the refused request was counted as well.
    WaitForPlacement("deco/movement", 2);
    EXPECT_EQ(MyItems().GetDecopartsData(id)->Position, second);
    EXPECT_EQ(Map().GetDecoMapping(first.x, first.y)->state, FieldMapController::DecoMappingState_CanUse);
    const server::Decoration moved = ServerDecoration(id);
    EXPECT_EQ(Cell(moved.x, moved.y), second);
    ExpectHoldingsAsOnServer();
    CloseMenu();

    // Remove and Yes put it back in the list.
    OpenMenuOf(second);
    Tap("remove");
    Tap("yes");
    WaitForPlacement("deco/removal", 1);
    EXPECT_FALSE(MyItems().GetDecopartsData(id)->IsPlaced());
    EXPECT_FALSE(ServerDecoration(id).IsPlaced());
    EXPECT_EQ(Map().GetGridPanelDeco(id), nullptr);
    EXPECT_EQ(Map().GetDecoMapping(second.x, second.y)->state, FieldMapController::DecoMappingState_CanUse);
    WaitForNoDialog();
    // The count can be read only while the list is out, so the list is brought back first if it
    // was put away.
    if (!IsTextShown("(1)")) Tap("toggle");
    WaitUntil("the copy back in the list", [] { return IsTextShown("(1)"); });
}

TEST_F(FieldJourney, ADragOverThreeRipeBalloonsSendsOneHarvest) {
    std::vector<Cell> row;
    StartTurns([&row](server::Player& player) {
        row = LandInARow(player, 3);
        for (const Cell cell : row) {
            // One full period ago, so each flower holds exactly one harvest of 10 coins.
            Plant(player, Tulips, cell, player.game.now - TulipSeconds);
        }
    });
    ASSERT_EQ(row.size(), 3u);
    Wait(2);
    Look("RipeBalloons");
    const int coinsBefore = MyProfile().m_Coin;
    // The three cells lie in one row along x, so a straight drag from the first balloon to the
    // last also crosses the middle one.
    Drag(BalloonOf(row.front()), BalloonOf(row.back()), 12);
    Wait(0.3f);
    EXPECT_EQ(CallCount("deco/harvest"), 0) << "the queue waits for half a second without a harvest";
    WaitUntil("the harvest", [this] { return CallCount("deco/harvest") == 1; });
    Wait(1);
    EXPECT_EQ(CallCount("deco/harvest"), 1);
    EXPECT_EQ(server::Json::parse(Server().Requests("deco/harvest").front().body)["id_list"].size(), 3u);
    // At least 3 x 10 = 30 coins more; the exact sum is settled by the comparison with the server
    // below.
    EXPECT_GE(MyProfile().m_Coin, coinsBefore + 3 * TulipCoins);
    ExpectHoldingsAsOnServer();

    // A refused harvest gives the balloons back, and the coins stay as they were.
    SkipTime(TimeSpan::FromSeconds(TulipSeconds));
    Wait(2);
    const int coinsAfterFirst = MyProfile().m_Coin;
    Server().AddFault({.path = "deco/harvest", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Drag(BalloonOf(row.front()), BalloonOf(row.back()), 12);
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    Wait(1);
    for (const Cell cell : row) {
        // The planted ids were not kept, so they are read back from the cells the flowers occupy.
        const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
        EXPECT_GT(MyItems().GetDecopartsData(uniqueId)->NowResource(), 0);
    }
    EXPECT_EQ(MyProfile().m_Coin, coinsAfterFirst);
    ExpectHoldingsAsOnServer();
}

TEST_F(FieldJourney, ARefusedBuildLeavesTheLandAsItWas) {
    const int id = TakeGardenHouse(1, 60);
    // The land has to cost something, or a payment that was not taken back would go unnoticed.
    const Cell target = FreeSpots(2, [](int price) { return price > 0; }).front();
    DragCursorTo(target);
    // Taken after the drag and before Put, so a difference later on can come only from the build.
    const std::set<int> landBefore = ClientLand();

    Server().AddFault({.path = "deco/build", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Tap("put");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitUntil("the end of the build", [] { return !Map().BuiltWait(); });
    Wait(0.5f);

    EXPECT_FALSE(MyItems().GetDecopartsData(id)->IsPlaced());
    EXPECT_EQ(Map().GetGridPanelDeco(id), nullptr);
    // Each of the four cells is checked, since one left claimed would block later building there.
    for (const Cell cell : Square(target, 2)) {
        EXPECT_EQ(Map().GetDecoMapping(cell.x, cell.y)->state, FieldMapController::DecoMappingState_CanUse);
    }
    EXPECT_EQ(ClientLand(), landBefore);
    EXPECT_EQ(MyProfile().m_Apple, 60);
    ExpectHoldingsAsOnServer();
}

TEST_F(FieldJourney, BlockedLandIsDevelopedForItsCoins) {
    constexpr int FirstBlockPrice = 200;
    StartTurns([](server::Player& player) { player.State<server::Wallet>().coins = FirstBlockPrice - 1; });
    EnterDecoration();
    CloseMenu();
    const auto isBlock = [](Cell cell) {
        const auto* land = Map().GetDecoMapping(cell.x, cell.y);
        return land && land->state == FieldMapController::DecoMappingState_Blocked &&
               MyBoard().IsAreaOpened(Map().GetRegion(cell.x, cell.y));
    };
    std::optional<Cell> block;
    // Searches growing squares around (107, 128): 3 x 3 cells, then 5 x 5 and so on. The `!block`
    // in all three loops ends the search at the first hit, which lies in the smallest square that
    // holds a block.
    for (int distance = 1; distance < 60 && !block; ++distance) {
        for (int y = 128 - distance; y <= 128 + distance && !block; ++y) {
            for (int x = 107 - distance; x <= 107 + distance && !block; ++x) {
                if (isBlock({x, y})) block = Cell{x, y};
            }
        }
    }
    // An assertion and not an expectation, because `*block` is read from here on.
    ASSERT_TRUE(block);
    BringIntoView(*block);

    // One coin short: the window says so, and offers only to close.
    TapAt(ScreenOf(*block));
    WaitForDialog(MenuDialogId::LevelingGround);
    Wait(1);
    EXPECT_TRUE(IsTextShown("コインがたりません。"));
    Look("LevelingGroundShort");
    Tap("MenuDialogLevelingGround/closeRow/ok");
    WaitForNoDialog();
    EXPECT_EQ(CallCount("field/development"), 0);

    EditAccount([](server::Player& player) { player.State<server::Wallet>().coins = FirstBlockPrice; });
    // EditAccount changes the server's side only. Without this line the client would still count
    // 199 coins and the window would refuse again.
    MyProfile().m_Coin = FirstBlockPrice;
    Wait(1);
    TapAt(ScreenOf(*block));
    WaitForDialog(MenuDialogId::LevelingGround);
    Wait(1);
    EXPECT_TRUE(IsTextShown("この土地を整備しますか？"));
    EXPECT_TRUE(IsTextShown("200"));
    Look("LevelingGround");
    Tap("MenuDialogLevelingGround/buttons/yes");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_EQ(CallCount("field/development"), 1);
    EXPECT_TRUE(IsTextShown("土地の整備が終わりました！"));
    Tap("ok");
    WaitForNoDialog();
    EXPECT_EQ(Map().GetDecoMapping(block->x, block->y)->state, FieldMapController::DecoMappingState_CanUse);
    EXPECT_TRUE(MyBoard().IsFieldDevelopment(block->x, block->y));
    EXPECT_EQ(MyProfile().m_Coin, 0);
    ExpectHoldingsAsOnServer();
}

TEST_F(FieldJourney, AnAppleHarvestBeyondTheCapIsRefusedWithANotice) {
    Cell cell;
    StartTurns([&cell](server::Player& player) {
        cell = LandInARow(player, 1).front();
        // 3600 s are 20 periods of 180 s, but the tree holds at most 10 apples. With the purse one
        // below its cap, that harvest cannot fit.
        Plant(player, AppleTree, cell, player.game.now - 3600);
        player.State<server::Wallet>().apples = server::AppleCap(player) - 1;
    });
    Wait(2);
    const int apples = MyProfile().m_Apple;
    // Also confirms that client and server agree on the cap, on which the notice depends.
    ASSERT_EQ(apples, MyProfile().m_MaxApple - 1);
    TapAt(BalloonOf(cell));
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("りんごがいっぱいで収穫できません。"));
    Look("HarvestCapNotice");
    Tap("ok");
    WaitForNoDialog();
    Wait(1);
    // The client refuses by itself, without asking the server, and it does not take the one apple
    // that would still fit.
    EXPECT_EQ(CallCount("deco/harvest"), 0);
    EXPECT_EQ(MyProfile().m_Apple, apples);
    const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
    EXPECT_GT(MyItems().GetDecopartsData(uniqueId)->NowResource(), 1) << "nothing was taken";
}

TEST_F(FieldJourney, AThousandDecorationsAreDrawnInAFewBatches) {
    constexpr int Count = 1000;
    StartTurns([](server::Player& player) {
        player.State<server::Board>().areaLevel = 7;
        int planted = 0;
        for (const server::Json& row : player.game.tables.Rows("map_sample_fields")) {
            // Only rows that pass the filter are counted, so exactly 1000 are planted as long as
            // the table has that much plain land.
            if (planted == Count) break;
            if (row.value("type", 0) != 1 || row.value("eventParamId", 0) != 0) continue;
            Plant(player, Cottage, {row["pos"]["x"], row["pos"]["y"]}, player.game.now);
            ++planted;
        }
    });
    Wait(1);
    int drawn = 0;
    for (const auto& decoration : MyItems().GetDecopartsDataAllList()) {
        const GridPanelDeco* panel = Map().GetGridPanelDeco(decoration->UniqueId);
        // Decorations without a panel or a batch object are skipped, so the total reaches 1000
        // only when that many are really in the batches.
        if (panel && panel->batchObject()) ++drawn;
    }
    EXPECT_EQ(drawn, Count);
    // Each of the land's meshes is one drawn object, whatever the number of pieces in it.
    const Ref<Object> land = Map().GetObject().FindChild("land");
    ASSERT_TRUE(land);
    EXPECT_LT(land->ChildCount(), 20);
    Look("ThousandDecorations");
}

TEST_F(FieldJourney, AVisitorHarvestsATenthOfFiveCoinOrAppleDecorations) {
    constexpr int Fir = 55000001; // yields a crystal, which a visitor may not take
    std::string friendName;
    int coinsBefore = 0;
    std::set<int> planted;
    StartTurns([&](server::Player& player) {
        server::Player& host = *player.game.FindPlayer(server::SimulatedPlayers(player.game).front());
        // Both friendship records are replaced as a whole before BefriendBoth; done after it, this
        // would wipe out the new friendship.
        player.State<server::Friendships>() = {.neighbourDay = server::GameDay(player.game.now)};
        host.State<server::Friendships>() = {};
        server::BefriendBoth(player, host);
        friendName = host.State<server::Profile>().name;
        host.State<server::Board>().position = server::MapId(107, 128);
        const std::vector<Cell> land = LandNearStart(host, 7);
        // Leaves the last cell for the fir: seven cells give six tulips and one fir. Writing
        // `index + 1 < size` avoids the unsigned wrap of `size - 1` on an empty list.
        for (size_t index = 0; index + 1 < land.size(); ++index) {
            // Ten periods of growth hold 10 x 10 = 100 coins, so a tenth is a whole 10.
            planted.insert(Plant(host, Tulips, land[index], player.game.now - 10 * TulipSeconds));
        }
        planted.insert(Plant(host, Fir, land.back(), player.game.now - 100'000));
        coinsBefore = player.State<server::Wallet>().coins;
    });
    Tap("メニュー");
    Tap("friends");
    WaitForDialog(MenuDialogId::FriendListFull);
    Tap(friendName);
    WaitForDialog(MenuDialogId::Profile);
    Tap("マップへあそびに行く");
    WaitUntil("the visit", [] {
        const auto& board = GameSceneController::Instance();
        // The order matters: during the change of scene either instance may be null, and Map()
        // dereferences its own.
        return board && !board->IsNowMyMap() && FieldMapController::Instance() && Map().IsInitialized();
    });
    WaitForNoDialog();
    Wait(2);

    // Of those planted, only the coin decorations carry balloons here.
    std::vector<Ref<DecoInfo>> balloons = FindComponents<DecoInfo>(Search::IncludeInactive);
    // The host's board may carry balloons of other decorations, so only those planted here are
    // kept. Six of the seven remain, as the fir has none for a visitor.
    std::erase_if(balloons,
                  [&planted](const Ref<DecoInfo>& balloon) { return !planted.contains(balloon->UniqueId()); });
    ASSERT_EQ(balloons.size(), 6u);
    Look("VisitedBalloons");
    std::vector<Vec2> points;
    // All points are worked out before the first tap, so nothing is read from a balloon that a
    // harvest has already changed.
    for (const Ref<DecoInfo>& balloon : balloons) {
        constexpr float MiddleOfBalloon = 0.6f;
        const Vec3 world = balloon->GetObject().LocalPosition() + Map().GetObject().WorldPosition();
        points.push_back(GameCameraController::Instance()->GetWorld2Screen(world.x, world.y + MiddleOfBalloon));
    }
    for (const Vec2 point : points) {
        TapAt(point);
        Wait(0.2f);
    }
    WaitUntil("the visitor's harvest", [this] { return CallCount("friend/harvest") > 0; });
    Wait(1);
    const auto visited = GameSceneController::Instance()->GetNowUserData();
    // Six balloons were tapped but only five count: the visitor's allowance is used up and the
    // sixth gives nothing.
    EXPECT_EQ(visited->HarvestedDecoID().size(), 5u);
    EXPECT_EQ(visited->LastHarvestCount(), 0);
    int sent = 0;
    // The taps are spread over more than a second, so the harvests may go out in several requests;
    // their ids are added up.
    for (const auto& request : Server().Requests("friend/harvest")) {
        sent += static_cast<int>(server::Json::parse(request.body)["id_list"].size());
    }
    EXPECT_EQ(sent, 5);
    // A tenth of 100 coins, from each of five; the visitor's own count shows it after the next load.
    EXPECT_EQ(ServerCoins(), coinsBefore + 5 * 10);
}

TEST_F(FieldJourney, ARipenItemFillsTheBalloonsAndTheReapAllItemTakesThem) {
    constexpr int RipenAll = 100053;
    constexpr int ReapAll = 100052;
    std::vector<Cell> row;
    StartTurns([&row](server::Player& player) {
        row = LandInARow(player, 3);
        for (const Cell cell : row) {
            // Planted at the present time, so nothing is ripe and no balloon is drawn until the
            // item is used.
            Plant(player, Tulips, cell, player.game.now);
        }
        server::Grant(player, server::Reward::OfItem(RipenAll, 1));
        server::Grant(player, server::Reward::OfItem(ReapAll, 1));
    });
    // Goes from the item window through its harvest tab and the confirmation, and returns once all
    // windows are closed, so it can be called twice in a row.
    const auto useItem = [this](int item) {
        Tap("items");
        WaitForDialog(MenuDialogId::ItemUse);
        Tap("しゅうかく");
        Tap("item" + std::to_string(item));
        WaitForDialog(MenuDialogId::Minoru);
        Tap("yes");
        WaitForNoDialog();
        Wait(1);
    };
    const auto batched = [] { return FindComponent<DecoBatchRender>()->RequestList().size(); };
    EXPECT_EQ(batched(), 0u);

    useItem(RipenAll);
    EXPECT_EQ(CallCount("deco/ripen"), 1);
    EXPECT_EQ(batched(), 3u) << "the balloons have grown";
    Look("RipenedBalloons");

    const int coinsBefore = MyProfile().m_Coin;
    useItem(ReapAll);
    const auto requests = Server().Requests("deco/harvest");
    ASSERT_EQ(requests.size(), 1u);
    // Marks the harvest as made by the item and not by the finger. All three flowers go into this
    // single request.
    EXPECT_EQ(server::Json::parse(requests.front().body)["is_auto"], 1);
    EXPECT_GT(MyProfile().m_Coin, coinsBefore);
    ExpectHoldingsAsOnServer();
    for (const Cell cell : row) {
        const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
        EXPECT_EQ(MyItems().GetDecopartsData(uniqueId)->NowResource(), 0);
    }
    EXPECT_EQ(MyItems().GetBoardItemNum(ReapAll), 0);
    // Gives the balloons time to leave the batch; the harvest itself has already been checked
    // above.
    Wait(1);
    EXPECT_EQ(batched(), 0u) << "the balloons have gone";
}

} // namespace
