#include "engine/ui/ScreenSpace.h"
#include "tests/support/FieldJourney.h"

namespace {

TEST_F(FieldJourney, AStoredDecorationIsBuiltWhereTheCursorStandsAndItsLandIsPaid) {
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
    EXPECT_FALSE(Map().IsDecoBuilt());
    EXPECT_EQ(Cursor().Markers().front()->GetInChildren<SpriteRenderer>()->color, DecoCursol::MarkerUnaffordable);

    // A drag from the cursor carries it by as much as the finger moves.
    const Cell target = cheap.front();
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
    EXPECT_EQ(Map().GetDecoMapping(target.x - 1, target.y + 1)->state, first);

    // The next copy follows on the cursor.
    WaitUntil("the next copy", [first] { return Map().IsActivateDecoCursol() && Cursor().CurrentUniqueId() != first; });
    CloseMenu();
    Tap("toggle");
    Wait(0.5f);
    Look("DecorationBuilt");
}

// Near the top of the field, the cost that hangs above the cursor hides nothing of the header.
TEST_F(FieldJourney, TheCostNearTheTopLeavesTheHeaderInSight) {
    TakeGardenHouse(1, 6);
    const auto nearTheTop = [](Cell cell) {
        const Vec2 point = OnBaseScreen(ScreenOf(cell));
        return point.x > 300 && point.x < 1050 && point.y > 450 && point.y < 660;
    };
    const auto spots = FreeSpots(2, {}, nearTheTop);
    ASSERT_FALSE(spots.empty());
    TapAt(ScreenOf(spots.front()));
    Wait(0.5f);
    ASSERT_EQ(Cursor().gridPos, spots.front());
    Look("LayoutMenuNearTheTop");
    const Rect cost = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/cost").at(0));
    const auto headerParts = {"status/player",        "happy",      "status/counters/coins", "status/counters/apples",
                              "status/counters/gems", "eventNotice"};
    for (const std::string part : headerParts) {
        const auto shown = FindAll(part);
        ASSERT_FALSE(shown.empty()) << part;
        EXPECT_FALSE(cost.Overlaps(ScreenRect(*shown.front()))) << "the cost covers " << part;
    }
}

// Where the cost would hang over the player's own figure, it moves aside, beside the figure and still above the cursor.
TEST_F(FieldJourney, TheCostLeavesThePlayersFigureInSight) {
    StartTurns([](server::Player& player) { Give(player, Cottage, 1); });
    EnterDecoration();
    TakeFromList("(1)");
    const Rect figure = DrawnBox(*FindAll("MyPlayer").at(0));
    const Rect atTheCursor = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/cost").at(0));
    const Vec2 hanging = atTheCursor.Min() - Vec2(Cursor().screenPos);
    // Land from which the cost would hang over the figure, and its buttons below stay clear of the footer.
    const auto underTheFigure = [&](Cell cell) {
        const Rect cost = Rect::FromCorners(ScreenOf(cell) + hanging, ScreenOf(cell) + hanging + atTheCursor.Size());
        const bool isClearOfTheFooter = OnBaseScreen(ScreenOf(cell)).y > 200;
        return isClearOfTheFooter && std::abs(cost.Center().x - figure.Center().x) < 20 && cost.Overlaps(figure);
    };
    const auto spots = FreeSpots(1, {}, underTheFigure);
    ASSERT_FALSE(spots.empty());
    TapAt(ScreenOf(spots.front()));
    Wait(0.5f);
    ASSERT_EQ(Cursor().gridPos, spots.front());
    Look("LayoutMenuUnderTheFigure");

    const Rect cost = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/cost").at(0));
    const Rect shown = DrawnBox(*FindAll("MyPlayer").at(0));
    EXPECT_FALSE(cost.Overlaps(shown)) << fmt::format("the cost from x {} to {}, y {} to {} covers the figure from "
                                                      "x {} to {}, y {} to {}",
                                                      cost.Min().x, cost.Max().x, cost.Min().y, cost.Max().y,
                                                      shown.Min().x, shown.Max().x, shown.Min().y, shown.Max().y);
    EXPECT_GT(cost.Min().y, Cursor().screenPos.y) << "the cost no longer hangs above the cursor";
    EXPECT_LT(std::abs(cost.Center().x - Cursor().screenPos.x), shown.width / 2 + cost.width)
        << "the cost strays from the cursor";
}

// Where the buttons would hang over the player's own figure, they come down below its feet, still under the cursor.
TEST_F(FieldJourney, TheButtonsLeaveThePlayersFigureInSight) {
    StartTurns([](server::Player& player) { Give(player, Cottage, 1); });
    EnterDecoration();
    TakeFromList("(1)");
    const Rect figure = DrawnBox(*FindAll("MyPlayer").at(0));
    const Rect atTheCursor = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/buttons").at(0));
    const Vec2 hanging = atTheCursor.Min() - Vec2(Cursor().screenPos);
    // Land from which the buttons would hang over the figure, with room below it for them above the footer.
    constexpr float RoomForTheButtons = 260; // design pixels above the screen's foot: the buttons and the footer
    const auto overTheFigure = [&](Cell cell) {
        const Rect buttons = Rect::FromCorners(ScreenOf(cell) + hanging, ScreenOf(cell) + hanging + atTheCursor.Size());
        const bool hasRoomBelow = OnBaseScreen(figure.Min()).y > RoomForTheButtons;
        const Vec2 point = ScreenOf(cell);
        const bool isJustAbove = point.y > figure.Max().y + 10 && point.y < figure.Max().y + 90;
        const bool isBesideIt = std::abs(point.x - figure.Center().x) < 100;
        return hasRoomBelow && isJustAbove && isBesideIt && buttons.Overlaps(figure);
    };
    const auto spots = FreeSpots(1, {}, overTheFigure);
    ASSERT_FALSE(spots.empty());
    DragCursorTo(spots.front());
    Wait(0.5f);
    ASSERT_EQ(Cursor().gridPos, spots.front());
    Look("LayoutMenuOverTheFigure");

    const Rect buttons = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/buttons").at(0));
    const Rect shown = DrawnBox(*FindAll("MyPlayer").at(0));
    EXPECT_FALSE(buttons.Overlaps(shown))
        << fmt::format("the buttons from y {} to {} cover the figure from y {} to {}", buttons.Min().y, buttons.Max().y,
                       shown.Min().y, shown.Max().y);
    EXPECT_LT(buttons.Max().y, Cursor().screenPos.y) << "the buttons no longer hang below the cursor";
    CloseMenu();
}

// Wherever the cursor stands, the buttons cover neither the player's figure, nor the piece being placed, nor a part of
// the HUD, and stay near the cursor: over a figure low on the screen, where there is no room for them below its feet,
// and just above the footer, where the menu is held up and the buttons would hang over the piece.
TEST_F(FieldJourney, TheButtonsLeaveTheFieldAndTheHudInSightNearTheCursor) {
    StartTurns([](server::Player& player) { Give(player, Cottage, 1); });
    EnterDecoration();
    TakeFromList("(1)");
    // The field brought down, so that the figure stands low.
    Drag(ScreenMiddle() + Vec2(380, 120), ScreenMiddle() + Vec2(380, -60), 10);
    Wait(0.5f);
    const Rect figure = DrawnBox(*FindAll("MyPlayer").at(0));
    ASSERT_LT(OnBaseScreen(figure.Min()).y, 250) << "the figure stands too high to try";
    const Rect atTheCursor = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/buttons").at(0));
    const Vec2 hanging = atTheCursor.Min() - Vec2(Cursor().screenPos);
    struct Place {
        const char* name;
        std::function<bool(Cell)> isWhere;
    };
    const std::vector<Place> places{
        {"OverALowFigure",
         [&](Cell cell) {
             const Vec2 point = ScreenOf(cell);
             const Rect buttons = Rect::FromCorners(point + hanging, point + hanging + atTheCursor.Size());
             const bool isAboveTheFeet = point.y > figure.Min().y && point.y < figure.Max().y + 120;
             return isAboveTheFeet && std::abs(point.x - figure.Center().x) < 200 && buttons.Overlaps(figure);
         }},
        {"AboveTheFooter",
         [&figure](Cell cell) {
             const Vec2 point = OnBaseScreen(ScreenOf(cell));
             const bool isAwayFromTheFigure = std::abs(ScreenOf(cell).x - figure.Center().x) > 300;
             return isAwayFromTheFigure && point.x > 250 && point.x < 1100 && point.y > 150 && point.y < 200;
         }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const auto spots = FreeSpots(1, {}, place.isWhere);
        ASSERT_FALSE(spots.empty());
        DragCursorTo(spots.front());
        Wait(0.5f);
        ASSERT_EQ(Cursor().gridPos, spots.front());
        Look(std::string("LayoutMenu") + place.name);

        const Rect buttons = ScreenRect(*FindAll("MenuDialogLayoutMenu/body/buttons").at(0));
        std::vector<std::pair<std::string, Rect>> inSight{{"the figure", DrawnBox(*FindAll("MyPlayer").at(0))},
                                                          {"the piece", DrawnBox(Cursor().GetObject())}};
        for (const Rect& part : HudPictures()) {
            inSight.emplace_back("a part of the HUD", part);
        }
        for (const auto& [what, shown] : inSight) {
            EXPECT_FALSE(buttons.Overlaps(shown))
                << fmt::format("the buttons from x {} to {}, y {} to {} cover {} from x {} to {}, y {} to {}",
                               buttons.Min().x, buttons.Max().x, buttons.Min().y, buttons.Max().y, what, shown.Min().x,
                               shown.Max().x, shown.Min().y, shown.Max().y);
        }
        const Rect piece = DrawnBox(Cursor().GetObject());
        const Vec2 apart = glm::max(glm::max(piece.Min() - buttons.Max(), buttons.Min() - piece.Max()), Vec2(0));
        EXPECT_LT(glm::length(apart), 80) << "the buttons stand far from the piece";
    }
}

// A decoration just above the footer, tapped to be moved: the board brings it up to where its menu can stand beside
// it, so that the buttons and the tabs do not cover the piece being placed.
TEST_F(FieldJourney, APieceTakenUpLowOnTheScreenIsBroughtUpToItsMenu) {
    TakeGardenHouse(1, 60);
    const Cell spot = FreeSpots(2).front();
    DragCursorTo(spot);
    Tap("put");
    WaitForPlacement("deco/build", 1);
    CloseMenu();
    Wait(1);
    CloseMenu();

    DragCellTo(spot, Service<Screen>().Size() * Vec2(0.5f, 0.2f));
    OpenMenuOf(spot);
    Wait(1);
    Look("LayoutMenuOfAPieceLowOnTheScreen");
    const Vec2 menu = LocalToScreen(*FindAll("MenuDialogLayoutMenu/body").at(0));
    const Vec2 cursor(Cursor().screenPos);
    EXPECT_LT(glm::distance(menu, cursor), 2)
        << fmt::format("the menu stands at {}, {}, away from its piece at {}, {}", menu.x, menu.y, cursor.x, cursor.y);
}

// A tap on another copy in the list while the layout menu is open moves the menu and its cursor to that one.
TEST_F(FieldJourney, TheCursorHasOneMarkerForEachCellOfTheChosenDecoration) {
    StartTurns([](server::Player& player) {
        Give(player, GardenHouse, 2);
        Give(player, Cottage, 3);
    });
    EnterDecoration();
    TakeFromList("(2)");
    EXPECT_EQ(FindAll("DecoLayoutMarker").size(), 4u);
    const auto takeWhileOpen = [this](const std::string& cell) {
        if (!IsTextShown(cell)) Tap("toggle");
        Wait(0.5f);
        TakeFromList(cell);
    };
    takeWhileOpen("(3)");
    EXPECT_EQ(Cursor().CurrentDecoId(), Cottage);
    Look("CursorRetargeted");
    EXPECT_EQ(FindAll("DecoLayoutMarker").size(), 1u);
    takeWhileOpen("(2)");
    EXPECT_EQ(Cursor().CurrentDecoId(), GardenHouse);
    EXPECT_EQ(FindAll("DecoLayoutMarker").size(), 4u);
}

TEST_F(FieldJourney, APlacedDecorationIsFlippedMovedAndPutAway) {
    const int id = TakeGardenHouse(1, 60);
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
    PutWhileRefusing("deco/movement");
    EXPECT_EQ(MyItems().GetDecopartsData(id)->Position, first);
    EXPECT_NE(Map().GetGridPanelDeco(id), nullptr);
    EXPECT_EQ(Map().GetDecoMapping(first.x, first.y)->state, id);
    EXPECT_EQ(Map().GetDecoMapping(second.x, second.y)->state, FieldMapController::DecoMappingState_CanUse);
    ExpectHoldingsAsOnServer();
    CloseMenu();

    OpenMenuOf(first);
    DragCursorTo(second);
    Tap("put");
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
    if (!IsTextShown("(1)")) Tap("toggle");
    WaitUntil("the copy back in the list", [] { return IsTextShown("(1)"); });
}

TEST_F(FieldJourney, ARefusedBuildLeavesTheLandAsItWas) {
    const int id = TakeGardenHouse(1, 60);
    const Cell target = FreeSpots(2, [](int price) { return price > 0; }).front();
    DragCursorTo(target);
    const std::set<int> landBefore = ClientLand();

    PutWhileRefusing("deco/build");

    EXPECT_FALSE(MyItems().GetDecopartsData(id)->IsPlaced());
    EXPECT_EQ(Map().GetGridPanelDeco(id), nullptr);
    for (const Cell cell : Square(target, 2)) {
        EXPECT_EQ(Map().GetDecoMapping(cell.x, cell.y)->state, FieldMapController::DecoMappingState_CanUse);
    }
    EXPECT_EQ(ClientLand(), landBefore);
    EXPECT_EQ(MyProfile().m_Apple, 60);
    ExpectHoldingsAsOnServer();
}

class LandDevelopmentJourney : public FieldJourney {
protected:
    void DevelopTheNearestBlock();
};

TEST_F(LandDevelopmentJourney, BlockedLandIsDevelopedForItsCoins) {
    DevelopTheNearestBlock();
}

// The server has developed the block and taken its coins whenever it answers with success: an answer that leaves out
// the player's record says nothing against it.
TEST_F(LandDevelopmentJourney, ADevelopmentAnsweredWithoutThePlayersRecordIsTheServersAllTheSame) {
    Server().AddFault({.path = "field/development",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    DevelopTheNearestBlock();
}

/// Develops the nearest open block for its 200 coins, after a try with one coin short, and finds the development on
/// the device as the server holds it: the land buildable, the coins taken.
void LandDevelopmentJourney::DevelopTheNearestBlock() {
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
    for (int distance = 1; distance < 60 && !block; ++distance) {
        for (int y = 128 - distance; y <= 128 + distance && !block; ++y) {
            for (int x = 107 - distance; x <= 107 + distance && !block; ++x) {
                if (isBlock({x, y})) block = Cell{x, y};
            }
        }
    }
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

TEST_F(FieldJourney, AThousandDecorationsAreDrawnInAFewBatches) {
    constexpr int Count = 1000;
    StartTurns([](server::Player& player) {
        player.State<server::Board>().areaLevel = 7;
        int planted = 0;
        for (const server::Json& row : player.game.tables.Rows("map_sample_fields")) {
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
        if (panel && panel->batchObject()) ++drawn;
    }
    EXPECT_EQ(drawn, Count);
    // Each of the land's meshes is one drawn object, whatever the number of pieces in it.
    const Ref<Object> land = Map().GetObject().FindChild("land");
    ASSERT_TRUE(land);
    EXPECT_LT(land->ChildCount(), 20);
    Look("ThousandDecorations");
}

} // namespace
