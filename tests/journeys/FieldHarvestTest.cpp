#include "board/turn/hud/GameMenuController.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/FieldJourney.h"

namespace {

TEST_F(FieldJourney, ADragOverThreeRipeBalloonsSendsOneHarvest) {
    const std::vector<Cell> row = StartWithRipeTulips();
    ASSERT_EQ(row.size(), 3u);
    Wait(2);
    Look("RipeBalloons");
    const int coinsBefore = MyProfile().m_Coin;
    Drag(BalloonOf(row.front()), BalloonOf(row.back()), 12);
    Wait(0.3f);
    EXPECT_EQ(CallCount("deco/harvest"), 0) << "the queue waits for half a second without a harvest";
    WaitUntil("the harvest", [this] { return CallCount("deco/harvest") == 1; });
    Wait(1);
    EXPECT_EQ(CallCount("deco/harvest"), 1);
    EXPECT_EQ(server::Json::parse(Server().Requests("deco/harvest").front().body)["id_list"].size(), 3u);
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
        const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
        EXPECT_GT(MyItems().GetDecopartsData(uniqueId)->NowResource(), 0);
    }
    EXPECT_EQ(MyProfile().m_Coin, coinsAfterFirst);
    ExpectHoldingsAsOnServer();
}

// The server has credited the harvest and restarted the clocks whenever it answers with success: an answer that leaves
// out the player's record says nothing against it, so the harvest stays and its coins are the device's count of them.
TEST_F(FieldJourney, AHarvestAnsweredWithoutThePlayersRecordIsTheServersAllTheSame) {
    const std::vector<Cell> row = StartWithRipeTulips();
    ASSERT_EQ(row.size(), 3u);
    Wait(2);
    const int coinsBefore = MyProfile().m_Coin;
    Server().AddFault({.path = "deco/harvest",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    Drag(BalloonOf(row.front()), BalloonOf(row.back()), 12);
    WaitUntil("the harvest", [this] { return CallCount("deco/harvest") == 1; });
    Wait(1);
    EXPECT_EQ(CallCount("deco/harvest"), 1) << "a harvest that the server has credited is not sent again";
    EXPECT_NE(ReadyDialog(), MenuDialogId::Decide) << "a credited harvest is no error";
    for (const Cell cell : row) {
        const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
        EXPECT_EQ(MyItems().GetDecopartsData(uniqueId)->NowResource(), 0) << "a harvested balloon came back";
    }
    EXPECT_EQ(MyProfile().m_Coin, coinsBefore + 3 * TulipCoins);
    ExpectHoldingsAsOnServer();
}

/// Whether the balloon of a decoration is drawn and takes touches, on its own or in the balloons' batch.
bool IsBalloonShown(int uniqueId) {
    for (const Ref<DecoInfo>& balloon : FindComponents<DecoInfo>(Search::IncludeInactive)) {
        if (balloon->UniqueId() != uniqueId) continue;
        const auto& batched = FindComponents<DecoBatchRender>(Search::IncludeInactive).front()->RequestList();
        const bool isBatched = std::ranges::any_of(batched, [&](const DecoBatchRender::ControlParameter& entry) {
            return entry.IsEqualInfo(balloon.Get()) && !entry.IsState(DecoBatchRender::State::SUB);
        });
        const Object& object = balloon->GetObject();
        const bool isDrawn = object.Get<SpriteRenderer>()->IsActiveAndEnabled() &&
                             balloon->IconSprite()->IsActiveAndEnabled() &&
                             object.Get<BoxCollider2D>()->IsActiveAndEnabled();
        return isBatched || isDrawn;
    }
    return false;
}

// A balloon that is not shown leaves the drawing and the touches, and comes back as its decoration ripens.
TEST_F(FieldJourney, ABalloonShowsWhenItsDecorationRipensAndHidesOnceHarvested) {
    Cell cell;
    int tulips = 0;
    StartTurns([&](server::Player& player) {
        cell = LandInARow(player, 1).front();
        tulips = Plant(player, Tulips, cell, player.game.now);
    });
    BringIntoView(cell);
    Wait(2);
    EXPECT_FALSE(IsBalloonShown(tulips));

    SkipTime(TimeSpan::FromSeconds(TulipSeconds));
    WaitUntil("the ripe balloon", [tulips] { return IsBalloonShown(tulips); });
    Wait(1);
    TapAt(BalloonOf(cell));
    WaitUntil("the harvest", [this] { return CallCount("deco/harvest") == 1; });
    Wait(1);
    EXPECT_FALSE(IsBalloonShown(tulips));
}

/// The largest side of a ripe balloon's icon as a share of its balloon's width, the larger of the two ways in which it
/// is drawn: on its own while it grows, and in the balloons' batch once grown.
float IconShareOf(int uniqueId) {
    for (const Ref<DecoInfo>& balloon : FindComponents<DecoInfo>(Search::IncludeInactive)) {
        if (balloon->UniqueId() != uniqueId) continue;
        const Vec2 icon = balloon->IconSprite()->sprite->WorldSize();
        const float iconSide = std::max(icon.x, icon.y);
        const float balloonWidth = balloon->GetObject().Get<SpriteRenderer>()->sprite->WorldSize().x;
        float share = iconSide * balloon->IconSprite()->GetObject().LocalScale().x / balloonWidth;
        for (const auto& entry : FindComponents<DecoBatchRender>(Search::IncludeInactive).front()->RequestList()) {
            if (!entry.IsEqualInfo(balloon.Get()) || !entry.IconObject || !entry.BalloonObject) continue;
            share =
                std::max(share, iconSide * entry.IconObject->Scale.x / (balloonWidth * entry.BalloonObject->Scale.x));
        }
        return share;
    }
    return 0;
}

// Whatever a decoration yields, coins, a crystal or a running festival's petals, its icon stays inside its balloon, as
// the coin does: a petal drawn from its emoji at full size stood out of the balloon on every side.
TEST_F(FieldJourney, ABalloonsIconStaysInsideItsBalloon) {
    constexpr int Fir = 55000001;          // yields a crystal
    constexpr int BlossomBento = 70000002; // yields petals while the blossom festival runs
    std::vector<Cell> row;
    std::vector<int> decorations;
    StartTurns([&](server::Player& player) {
        row = LandInARow(player, 3);
        for (size_t at = 0; at < row.size(); ++at) {
            const int masterId = std::array{Tulips, Fir, BlossomBento}.at(at);
            decorations.push_back(Plant(player, masterId, row[at], player.game.now - server::Day));
        }
    });
    ASSERT_EQ(decorations.size(), 3u);
    BringIntoView(row[1]);
    Wait(2);
    Look("RipeBalloonsOfThreeYields");
    const float coinShare = IconShareOf(decorations[0]);
    ASSERT_GT(coinShare, 0);
    for (const int uniqueId : decorations) {
        EXPECT_LE(IconShareOf(uniqueId), coinShare * 1.01f) << "the icon of decoration " << uniqueId;
    }
}

// A decoration harvested just under the top bar: its gain rises and fades beneath the counters, not over them.
TEST_F(FieldJourney, AGainHarvestedUnderTheTopBarLeavesItsCountersInSight) {
    std::vector<Cell> row;
    StartTurns([&row](server::Player& player) {
        row = LandInARow(player, 1);
        for (const Cell cell : row) {
            Plant(player, Tulips, cell, player.game.now - TulipSeconds);
        }
    });
    ASSERT_EQ(row.size(), 1u);
    const Rect happy = ScreenRect(*FindAll("happy").at(0));
    const Vec2 balloonAboveCell = BalloonOf(row[0]) - ScreenOf(row[0]);
    DragCellTo(row[0], Vec2(happy.Center().x, happy.Min().y - 45) - balloonAboveCell, 10);
    Wait(2);
    TapAt(BalloonOf(row[0]));
    WaitForDialog(MenuDialogId::ItemGet);
    bool isLookedAt = false;
    while (ReadyDialog() == MenuDialogId::ItemGet) {
        const Rect gain = ScreenRect(*FindAll("MenuDialogItemGet/popUp/Balloon").at(0));
        for (const Rect& part : GameMenuController::Instance()->HeaderTopRow()) {
            ASSERT_FALSE(gain.Overlaps(part))
                << fmt::format("the gain from y {} to {} lies over a part of the top bar "
                               "from x {} to {}, y {} to {}",
                               gain.Min().y, gain.Max().y, part.Min().x, part.Max().x, part.Min().y, part.Max().y);
        }
        if (!std::exchange(isLookedAt, true)) Look("GainUnderTheTopBar");
        Step();
    }
}

// A decoration harvested beside a part of the HUD: its gain rises from it beside that part, never over it, whether
// the part stands above it, to its left or to its right.
TEST_F(FieldJourney, AGainHarvestedBesideTheHudLeavesItInSight) {
    Cell cell;
    StartTurns([&cell](server::Player& player) {
        cell = LandInARow(player, 1).front();
        Plant(player, Tulips, cell, player.game.now - TulipSeconds);
    });
    WaitUntil("the side buttons", [] { return !FindAll("gachaLink").empty(); });
    Wait(1);
    struct Place {
        const char* part;
        std::function<Vec2(const Rect&)> beside;
    };
    const std::vector<Place> places{
        {"happy", [](const Rect& part) { return Vec2(part.Center().x, part.Min().y - 45); }},
        {"gachaLink", [](const Rect& part) { return Vec2(part.Max().x + 60, part.Center().y - 40); }},
        {"roll", [](const Rect& part) { return Vec2(part.Min().x - 60, part.Center().y + 50); }},
    };
    const Vec2 balloonAboveCell = BalloonOf(cell) - ScreenOf(cell);
    for (const Place& place : places) {
        SCOPED_TRACE(place.part);
        const Rect part = ScreenRect(*FindAll(place.part).at(0));
        DragCellTo(cell, place.beside(part) - balloonAboveCell, 10);
        SkipTime(TimeSpan::FromSeconds(TulipSeconds));
        Wait(2);
        const Vec2 source = BalloonOf(cell);
        TapAt(source);
        WaitForDialog(MenuDialogId::ItemGet);
        WatchTheGains([source] { return std::vector{source}; }, std::string("GainBeside_") + place.part);
    }
}

// A drag over ripe balloons: each gain rises from the decoration that the finger crossed.
TEST_F(FieldJourney, TheGainsOfADragRiseFromTheirDecorations) {
    const std::vector<Cell> row = StartWithRipeTulips();
    ASSERT_EQ(row.size(), 3u);
    BringIntoView(row[1]);
    Wait(2);
    std::vector<Vec2> sources;
    for (const Cell cell : row) {
        sources.push_back(BalloonOf(cell));
    }
    Drag(sources.front(), sources.back(), 12);
    WaitForDialog(MenuDialogId::ItemGet);
    WatchTheGains([&sources] { return sources; }, "GainsOfADrag");
}

// A press on a ripe balloon harvests it, and the finger that slides on from there scrolls the field: the gain goes
// along with its decoration, rather than staying where the balloon was.
TEST_F(FieldJourney, TheGainOfAHarvestThatScrollsOnFollowsItsDecoration) {
    Cell cell;
    StartTurns([&cell](server::Player& player) {
        cell = LandInARow(player, 1).front();
        Plant(player, Tulips, cell, player.game.now - TulipSeconds);
    });
    BringIntoView(cell);
    Wait(2);
    const Vec2 balloon = BalloonOf(cell);
    Drag(balloon, balloon + Vec2(240, -60), 3);
    ASSERT_GT(glm::distance(BalloonOf(cell), balloon), 100) << "the field did not scroll on";
    WatchTheGains([cell] { return std::vector{BalloonOf(cell)}; }, "GainOfAHarvestThatScrolls");
}

TEST_F(FieldJourney, AnAppleHarvestBeyondTheCapIsRefusedWithANotice) {
    Cell cell;
    StartTurns([&cell](server::Player& player) {
        cell = LandInARow(player, 1).front();
        Plant(player, AppleTree, cell, player.game.now - 3600);
        player.State<server::Wallet>().apples = server::AppleCap(player) - 1;
    });
    Wait(2);
    const int apples = MyProfile().m_Apple;
    ASSERT_EQ(apples, MyProfile().m_MaxApple - 1);
    TapAt(BalloonOf(cell));
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("りんごがいっぱいで収穫できません。"));
    Look("HarvestCapNotice");
    Tap("ok");
    WaitForNoDialog();
    Wait(1);
    EXPECT_EQ(CallCount("deco/harvest"), 0);
    EXPECT_EQ(MyProfile().m_Apple, apples);
    const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
    EXPECT_GT(MyItems().GetDecopartsData(uniqueId)->NowResource(), 1) << "nothing was taken";
}

TEST_F(FieldJourney, AVisitorHarvestsATenthOfFiveCoinOrAppleDecorations) {
    constexpr int Fir = 55000001; // yields a crystal, which a visitor may not take
    std::string friendName;
    int coinsBefore = 0;
    std::set<int> planted;
    StartTurns([&](server::Player& player) {
        server::Player& host = *player.game.FindPlayer(server::SimulatedPlayers(player.game).front());
        player.State<server::Friendships>() = {.neighbourDay = server::GameDay(player.game.now)};
        host.State<server::Friendships>() = {};
        server::BefriendBoth(player, host);
        friendName = host.State<server::Profile>().name;
        host.State<server::Board>().position = server::MapId(107, 128);
        // Only what is planted here stands on the host's map.
        host.State<server::Decorations>() = {};
        host.State<server::Board>().ownedCells.clear();
        const std::vector<Cell> land = LandNearStart(host, 7);
        for (size_t index = 0; index + 1 < land.size(); ++index) {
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
        return board && !board->IsNowMyMap() && FieldMapController::Instance() && Map().IsInitialized();
    });
    WaitForNoDialog();
    Wait(2);

    // Of those planted, only the coin decorations carry balloons here.
    std::vector<Ref<DecoInfo>> balloons = FindComponents<DecoInfo>(Search::IncludeInactive);
    std::erase_if(balloons,
                  [&planted](const Ref<DecoInfo>& balloon) { return !planted.contains(balloon->UniqueId()); });
    ASSERT_EQ(balloons.size(), 6u);
    Look("VisitedBalloons");
    std::vector<Vec2> points;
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
    EXPECT_EQ(visited->HarvestedDecoID().size(), 5u);
    EXPECT_EQ(visited->LastHarvestCount(), 0);
    int sent = 0;
    for (const auto& request : Server().Requests("friend/harvest")) {
        sent += static_cast<int>(server::Json::parse(request.body)["id_list"].size());
    }
    EXPECT_EQ(sent, 5);
    // A tenth of 100 coins, from each of five, which the visitor's header shows back home.
    EXPECT_EQ(ServerCoins(), coinsBefore + 5 * 10);
    WaitForNoDialog();
    Tap("goHome");
    WaitUntil("the way home", [] {
        const auto& board = GameSceneController::Instance();
        return board && board->IsNowMyMap() && !FindAll("counters/coins").empty();
    });
    WaitForTurn();
    EXPECT_EQ(MyProfile().m_Coin, coinsBefore + 5 * 10);
    EXPECT_EQ(FindAll("counters/coins/value").front()->Get<Text>()->GetText(), std::to_string(coinsBefore + 5 * 10));
}

TEST_F(FieldJourney, ARipenItemFillsTheBalloonsAndTheReapAllItemTakesThem) {
    constexpr int RipenAll = 100053;
    constexpr int ReapAll = 100052;
    std::vector<Cell> row;
    StartTurns([&row](server::Player& player) {
        row = LandInARow(player, 3);
        for (const Cell cell : row) {
            Plant(player, Tulips, cell, player.game.now);
        }
        server::Grant(player, server::Reward::OfItem(RipenAll, 1));
        server::Grant(player, server::Reward::OfItem(ReapAll, 1));
    });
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
    EXPECT_EQ(server::Json::parse(requests.front().body)["is_auto"], 1);
    EXPECT_GT(MyProfile().m_Coin, coinsBefore);
    ExpectHoldingsAsOnServer();
    for (const Cell cell : row) {
        const int uniqueId = Map().GetDecoMapping(cell.x, cell.y)->state;
        EXPECT_EQ(MyItems().GetDecopartsData(uniqueId)->NowResource(), 0);
    }
    EXPECT_EQ(MyItems().GetBoardItemNum(ReapAll), 0);
    Wait(1);
    EXPECT_EQ(batched(), 0u) << "the balloons have gone";
}

} // namespace
