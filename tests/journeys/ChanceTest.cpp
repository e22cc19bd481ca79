#include "board/chance/slot/RouletteReelScroll.h"
#include "board/chance/slot/SlotWindow.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/rival/RosamelPiece.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/ids/MasterLuckeyeventDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Effects.h"
#include "server/player/Turns.h"
#include "tests/support/FieldJourney.h"
#include "tools/rig/HoldingsCheck.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"

#include <fmt/format.h>

namespace {

using server::CellType;
using server::RewardType;
namespace Card = MasterLuckeyeventDefine;

constexpr int StartCoins = 1000;

class ChanceJourney : public FieldJourney {
protected:
    /// Starts beside an open panel of that kind, perhaps with an item in force, and steps onto it.
    void LandOn(CellType type, int effect = 0, const std::function<void(server::Player&)>& setUp = {}) {
        StartTurns([&](server::Player& player) {
            const auto& cells = server::RouteCells(player.game);
            const auto found = std::ranges::find_if(cells, [&](const auto& cell) {
                return cell.second.type == type &&
                       server::RouteCellAt(player.game, cell.second.neighbours[0]).region == 1 &&
                       cell.second.region == 1;
            });
            m_Cell = found->second;
            player.State<server::Board>().position = m_Cell.neighbours[0];
            player.State<server::Board>().spentCells.clear();
            player.State<server::Wallet>().coins = StartCoins;
            if (effect != 0) server::StartEffect(player, server::EffectUser::System, effect);
            if (setUp) setUp(player);
        });
        Roll(1);
        WalkTo(*PanelAt(App::FromMapId(m_Cell.mapId)));
    }

    /// Makes the server's draw on the panel turn out so, without booking it.
    void FixOutcome(server::Json outcome) {
        EditAccount([&](server::Player& player) {
            player.State<server::TurnNotes>().playedCell = m_Cell.mapId;
            player.State<server::TurnNotes>().outcome = outcome;
        });
    }

    int OnServer(RewardType type, int id = 0) {
        int held = 0;
        EditAccount([&](server::Player& player) { held = server::Held(player, type, id); });
        return held;
    }

    bool IsSpent() const { return MyBoard().IsEventEndRouteData(m_Cell.mapId); }

    /// Whether each decoration is as ripe here as on the server, neither more nor less, and all else agrees.
    void ExpectWhatTheServerHolds(int event = 0) {
        EditAccount([event](server::Player& player) {
            for (const server::Decoration& decoration : player.State<server::Decorations>().owned) {
                const auto mine = MyItems().GetDecopartsData(decoration.id);
                ASSERT_TRUE(mine) << event;
                const server::Yield ripe = server::RipeYield(player.game, decoration);
                EXPECT_EQ(mine->NowResource(),
                          MyProfile().AvatarWearBonus_DecoHarvestCorrectValue(ripe.amount, ripe.item))
                    << event;
            }
            EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()) << event;
        });
    }
    void TapMiddle() { TapAt(Service<Screen>().Size() * 0.5f); }

    static Ref<RouletteReelScroll> Reel() {
        return MenuDialogManager::Instance()->GetForegroundDialog()->GetObject().GetInChildren<RouletteReelScroll>();
    }

    /// Gives the amount on which the reel has come to rest, once the window has paid and gone.
    int WatchReel(const std::string& shot) {
        WaitUntil("the reel at rest", [] { return Reel()->ResultValue() != 0; });
        const int shown = Reel()->ResultValue();
        Wait(0.6f);
        Look(shot);
        WaitForNoDialog();
        return shown;
    }

    static Vec2 RollPoint() { return ScreenRect(*FindAll("roll").front()).Center(); }

    /// What the cells that cross the middle of the drum show.
    static std::string FaceInTheMiddle() {
        const Vec2 middle = ScreenRect(*FindAll("drum").front()).Center();
        std::string faces;
        for (const auto& cell : FindAll("SlotReelCell")) {
            if (ScreenRect(*cell).Contains(middle)) faces += cell->GetInChildren<Text>()->GetText();
        }
        return faces;
    }

    server::RouteCell m_Cell;
};

TEST_F(ChanceJourney, TheBlueSlotPaysDoubleUnderItsCharmAsTheServerDoes) {
    LandOn(CellType::Blue, MasterBoarditemsDefine::BOARDITEM_EFFECT_BLUE);
    WaitForDialog(MenuDialogId::BlueSlot);
    TapMiddle();
    WaitUntil("full speed, as the early tap did nothing", [] { return Reel()->CanPushStopButton(); });
    TapMiddle();
    EXPECT_FALSE(Reel()->CanPushStopButton());

    const int shown = WatchReel("BlueSlotWin");
    EXPECT_EQ(MyProfile().m_Coin, StartCoins + 2 * shown);
    EXPECT_EQ(OnServer(RewardType::Coin), StartCoins + 2 * shown);
    WaitForTurn();
    EXPECT_TRUE(IsSpent());
}

// The slot's stop button looks ready while its yellow plate beats in the slot's window, opened in front: from the
// first such frame on, the first tap stops the reel.
TEST_F(ChanceJourney, TheFirstTapOnAStopButtonThatLooksReadyStopsTheReel) {
    LandOn(CellType::Blue);
    WaitUntil("the stop button ready in front",
              [this] { return ReadyDialog() == MenuDialogId::BlueSlot && !FindAll("machine/stop").empty(); });
    Look("SlotStopLooksReady");
    TapAt(ScreenRect(*FindAll("machine/stop").front()).Center());
    EXPECT_FALSE(FindAll("machine/stopped").empty()) << "The stop button still looks ready after the tap.";
    constexpr float LongerThanTheSpinUp = 0.6f;
    Wait(LongerThanTheSpinUp);
    EXPECT_FALSE(Reel()->CanPushStopButton()) << "The tap was lost: the reel still waits for a stop.";
    WatchReel("SlotStoppedAtOnce");
}

// The board's dim goes with the slot's window: nothing is left dimmed once the window is gone.
TEST_F(ChanceJourney, TheBoardIsBrightAgainAsSoonAsTheSlotIsGone) {
    LandOn(CellType::Blue);
    WaitForDialog(MenuDialogId::BlueSlot);
    WaitUntil("the stop button ready", [] { return Reel()->CanPushStopButton(); });
    TapMiddle();
    WaitUntil("the window gone", [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::BlueSlot); });
    Step(2);
    Look("SlotGone");
    const Vec2 board = Service<Screen>().Size() * Vec2(0.75f, 0.5f);
    const float justAfter = BrightnessAround(board);
    WaitForTurn();
    EXPECT_GT(justAfter, BrightnessAround(board) * 0.9f) << "A dim is left over the board with nothing on it.";
}

TEST_F(ChanceJourney, AnUntouchedRedSlotStopsByItself) {
    LandOn(CellType::Red);
    WaitForDialog(MenuDialogId::RedSlot);
    WaitUntil("the reel at rest", [] { return Reel()->ResultValue() != 0; });
    EXPECT_EQ(FaceInTheMiddle(), fmt::format("{:+}", Reel()->ResultValue()));
    const int shown = WatchReel("RedSlotResult");
    EXPECT_EQ(OnServer(RewardType::Coin), StartCoins + shown);
}

// The player holds the roll while the slot is still going away, and lets go once the board is back.
TEST_F(ChanceJourney, ARollHeldFromBeforeTheBoardIsReadyThrowsOnceItIs) {
    LandOn(CellType::Red);
    WaitForDialog(MenuDialogId::RedSlot);
    WatchReel("RedSlotResult");
    WaitUntil("the dimmer gone", [] {
        const Ref<Object> hit = HitTest(RollPoint());
        return hit && hit->IsUnder(*FindAll("roll").front());
    });
    ASSERT_FALSE(ReachOf("roll").point);
    const int throws = CallCount("dice/use");
    TapAt(RollPoint(), 1.0f);
    WaitUntil("the throw", [&] { return CallCount("dice/use") == throws + 1; }, 5);
}

// The server has booked an outcome that its answer cannot name: the player is told so, no reel or card gives what the
// server did not, and the turn goes on.
TEST_F(ChanceJourney, ADrawThatTheAnswerCannotNameIsToldAndTheTurnGoesOn) {
    for (const CellType type : {CellType::Blue, CellType::Lucky}) {
        LandOn(type);
        FixOutcome({{"Hit_key", 7}, {"Reel_list", server::Json::array()}, {"Card_list", server::Json::array()}});
        WaitForDialog(MenuDialogId::Decide);
        if (type == CellType::Blue) Look("SlotResultUnread");
        Tap("ok");
        WaitForTurn();
        EXPECT_TRUE(IsSpent()) << static_cast<int>(type);
        EXPECT_EQ(MyProfile().m_Coin, StartCoins) << static_cast<int>(type);
    }
    EXPECT_EQ(CallCount("board/turnend"), 2);
}

// The slot's cell too: one that the first answer cannot name is asked for again, as the same request, so that a
// server that keeps its answers by action key gives the same cell again rather than a second draw; the reel spins to
// it.
TEST_F(ChanceJourney, ASlotCellThatTheFirstAnswerCannotNameIsAskedForAgainAndSpun) {
    LandOn(CellType::Blue);
    Server().AddFault({.path = "boardroulette/play",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::NullValue,
                       .field = "Hit_key",
                       .times = 1});
    WaitForDialog(MenuDialogId::BlueSlot);
    const std::vector<std::string> keys = ActionKeysSent("boardroulette/play");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1], keys[0]) << "the second ask is a new action";
    WaitForTurn();
    EXPECT_TRUE(IsSpent());
    EXPECT_EQ(MyProfile().m_Coin, OnServer(RewardType::Coin));
}

TEST_F(ChanceJourney, TheBackKeyAloneStopsASlotAndGivesTheDiceBack) {
    for (const CellType type : {CellType::Red, CellType::Blue}) {
        LandOn(type);
        WaitForTurnByBackKey();
        EXPECT_TRUE(IsSpent()) << static_cast<int>(type);
    }
    EXPECT_EQ(CallCount("board/turnend"), 2);
}

TEST_F(ChanceJourney, APresentIsGivenOnceAndKept) {
    LandOn(CellType::Present);
    const auto present = server::Reward::OfItem(m_Cell.parameter, m_Cell.amount);
    const int before = OnServer(present.type, present.id);
    WaitForTurn();
    EXPECT_EQ(OnServer(present.type, present.id), before + present.count);
    EXPECT_TRUE(IsSpent());
    StartTurns();
    EXPECT_TRUE(IsSpent());
}

// What the panel or the card gives stays in sight, with its picture and its count, long enough to be read.
TEST_F(ChanceJourney, WhatIsGivenIsShownLongEnoughToRead) {
    constexpr int Crystal = 400003;
    static constexpr double ReadingSeconds = 2;
    const auto expectShown = [this](const std::string& count, const std::string& shot) {
        WaitUntil("the balloon", [this] {
            if (ReadyDialog() == MenuDialogId::LuckeyEvent && Time::FrameCount() % 20 == 0) TapMiddle();
            return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet);
        });
        const double shownAt = Time::Now();
        Wait(0.5f);
        Look(shot);
        EXPECT_TRUE(IsTextShown(count)) << shot;
        WaitUntil("the balloon to go",
                  [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet); });
        EXPECT_GE(Time::Now() - shownAt, ReadingSeconds) << shot;
    };

    LandOn(CellType::Present);
    expectShown("+" + std::to_string(m_Cell.amount), "PresentBalloon");
    WaitForTurn();

    LandOn(CellType::Lucky);
    const std::vector<server::Json> cards(5,
                                          {{"effect_type", int(Card::Crystal)}, {"item_id", Crystal}, {"item_num", 2}});
    FixOutcome({{"Hit_key", 1}, {"Card_list", cards}});
    WaitUntil("the deal", [] { return !FindAll("card1").empty(); });
    Wait(3.2f);
    Tap("card1");
    expectShown("+2", "LuckyCrystalBalloon");
    WaitForTurn();
}

// What a panel or a card gives rises above the player's figure, which stays in sight while the balloon is shown.
TEST_F(ChanceJourney, WhatIsGivenLeavesThePlayersFigureInSight) {
    LandOn(CellType::Present);
    WaitUntil("the balloon", [] { return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet); });
    EXPECT_TRUE(WatchTheBalloonsLeaveTheFigureInSight("PresentAboveTheFigure"));
}

// The rival's red panels are the present panels in disguise: the slot played on one uses up the present, as the
// server books it, and the panel stays white when the rival's spell ends with that very turn.
TEST_F(ChanceJourney, ARedSlotOnARivalsRedPanelUsesUpThePresentUnderIt) {
    LandOn(CellType::Present, 0, [](server::Player& player) {
        server::StartEffect(player, server::EffectUser::Rival, MasterBoarditemsDefine::BOARDITEM_ROSAMEL_ADD_RED);
        player.State<server::Effects>().inForce.back().remained_turn = 1;
    });
    WaitForDialog(MenuDialogId::RedSlot);
    WatchReel("RedSlotOnAPresentPanel");
    WaitForTurn();
    EXPECT_FALSE(BoardItemManager::Instance()->IsNowEffectItem(MasterBoarditemsDefine::BOARDITEM_ROSAMEL_ADD_RED));
    EXPECT_TRUE(IsSpent());
    EXPECT_EQ(PanelAt(App::FromMapId(m_Cell.mapId))->childButton->gridType(), MasterData::GridType::Magenta);
    Look("PresentPanelUsedUpAfterTheSpell");
}

TEST_F(ChanceJourney, AnyCardTurnsUpTheServersWinner) {
    LandOn(CellType::Lucky);
    WaitUntil("the deal", [] { return !FindAll("card1").empty(); });
    Wait(1);
    Look("LuckyDeal");
    Wait(2.2f);
    Look("LuckyChoice");
    Tap("card1");
    Wait(2);
    Look("LuckyWinner");
    server::Json outcome;
    EditAccount([&](server::Player& player) { outcome = player.State<server::TurnNotes>().outcome; });
    const int winner = outcome.at("Card_list").at(outcome.at("Hit_key").get<int>()).at("effect_type");
    const int description = Master().GetMasterLuckeyEventData(winner)->BoardItemNo;
    EXPECT_TRUE(IsTextShown(Master().GetText(TextCategory::BoarditemDescription, description)));
    WaitForTurn();
    EXPECT_EQ(CallCount("board/turnend"), 1);
}

// A winning card of an event that the device does not know keeps the face that it was dealt: the words of that face
// would tell of an event that the card does not bring, so nothing is told of it.
TEST_F(ChanceJourney, AWinnerOfAnUnknownEventTellsOfNoOtherEvent) {
    constexpr int UnknownEvent = 99;
    LandOn(CellType::Lucky);
    std::vector<server::Json> cards(5, {{"effect_type", int(Card::Coin)}, {"item_id", 0}, {"item_num", 10}});
    cards[2] = {{"effect_type", UnknownEvent}, {"item_id", 0}, {"item_num", 0}};
    FixOutcome({{"Hit_key", 2}, {"Card_list", cards}});
    const int coinWords = Master().GetMasterLuckeyEventData(Card::Coin)->BoardItemNo;
    const std::string otherEventsWords = Master().GetText(TextCategory::BoarditemDescription, coinWords);
    const int turnEnds = CallCount("board/turnend");
    bool isAnotherEventTold = false;
    WaitUntil("the card's outcome", [&] {
        isAnotherEventTold = isAnotherEventTold || IsTextShown(otherEventsWords);
        if (ReadyDialog() == MenuDialogId::LuckeyEvent && Time::FrameCount() % 20 == 0) TapMiddle();
        if (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet)) return true;
        return CallCount("board/turnend") > turnEnds;
    });
    EXPECT_FALSE(isAnotherEventTold) << "the coin card's words for a card that brings no coins";
}

// The server books its card when it deals the cards. Where its answer cannot say which card that was (no key among
// the rows sent), no card is turned up: any that the device chose could give what the server did not. The player is
// told, and what the player holds is the server's. Where the answer names a card but sends fewer rows than the window
// has cards, the named card is the one that turns up.
TEST_F(ChanceJourney, OnlyACardThatTheAnswerNamesIsTurnedUp) {
    constexpr int Crystal = 400005;
    const struct {
        int hitKey;
        size_t rows;
        bool isNamed;
    } cases[] = {{-1, 5, false}, {5, 5, false}, {1, 3, true}};
    for (const auto& each : cases) {
        LandOn(CellType::Lucky);
        std::vector<server::Json> cards(each.rows,
                                        {{"effect_type", int(Card::Crystal)}, {"item_id", Crystal}, {"item_num", 5}});
        cards[1]["item_num"] = 2;
        FixOutcome({{"Hit_key", each.hitKey}, {"Card_list", cards}});
        EditAccount([](server::Player& player) { server::Grant(player, server::Reward::OfItem(Crystal, 2)); });
        const int turnEnds = CallCount("board/turnend");
        const int before = MyItems().GetCrystalNum(Crystal);
        WaitUntil("the cards' outcome", [&] {
            if (ReadyDialog() == MenuDialogId::LuckeyEvent && Time::FrameCount() % 20 == 0) TapMiddle();
            if (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet)) return true;
            return ReadyDialog() == MenuDialogId::Decide || CallCount("board/turnend") > turnEnds;
        });
        EXPECT_LE(MyItems().GetCrystalNum(Crystal), OnServer(RewardType::Crystal, Crystal)) << each.hitKey;
        if (each.isNamed) {
            ASSERT_TRUE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet)) << each.hitKey;
            Wait(0.5f);
            Look("LuckyCardNamedAmongFewRows");
            EXPECT_TRUE(IsTextShown("+2")) << each.hitKey;
        } else {
            ASSERT_EQ(ReadyDialog(), MenuDialogId::Decide) << each.hitKey << ": the player is told";
            Look("LuckyCardsUnread");
            Tap("ok");
        }
        WaitForTurn();
        EXPECT_EQ(MyItems().GetCrystalNum(Crystal), before + 2) << each.hitKey;
        EXPECT_TRUE(IsSpent()) << each.hitKey;
        EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
    }
}

// A card that the first answer cannot name (its key comes as null) is asked for once more, as the same request, whose
// kept answer names the same card; it is then done on the device as the server booked it: the decorations that it
// ripened are ripe here too, and a card that leads the piece on does so.
TEST_F(ChanceJourney, ACardThatTheFirstAnswerCannotNameIsAskedForAgainAndDone) {
    constexpr int Fountain = 57000004; // a crystal every 14400 s, at most 4
    size_t draws = 0;
    for (const int event : {Card::Harvest, Card::MoveToCity, Card::MoveToItemShop, Card::FastMove}) {
        LandOn(CellType::Lucky, 0, [&](server::Player& player) {
            if (event == Card::Harvest) Plant(player, Fountain, LandNearStart(player, 1).front(), player.game.now);
        });
        std::vector<server::Json> cards(5, {{"effect_type", int(Card::Coin)}, {"item_id", 0}, {"item_num", 1}});
        cards[2] = {{"effect_type", event}, {"item_id", 0}, {"item_num", 0}};
        std::string drawnAt;
        EditAccount([&](server::Player& player) {
            drawnAt = server::FormatTime(player.game.now);
            if (event != Card::Harvest) return;
            for (server::Decoration& decoration : player.State<server::Decorations>().owned) {
                server::Ripen(player.game, decoration, 2);
            }
        });
        FixOutcome({{"Hit_key", 2}, {"Card_list", cards}, {"play_date", drawnAt}});
        Server().AddFault({.path = "board/luckeyevent/play",
                           .kind = server::Fault::Kind::DamagedAnswer,
                           .value = server::Fault::NullValue,
                           .field = "Hit_key",
                           .times = 1});
        WaitForTurn();
        draws += 2;
        const std::vector<std::string> keys = ActionKeysSent("board/luckeyevent/play");
        ASSERT_EQ(keys.size(), draws) << event;
        EXPECT_EQ(keys[draws - 1], keys[draws - 2]) << "the second ask is a new action, card " << event;
        const bool moves = event != Card::Harvest;
        EXPECT_EQ(App::ToMapId(MyBoard().Position) != m_Cell.mapId, moves) << event;
        EXPECT_TRUE(IsSpent()) << event;
        ExpectWhatTheServerHolds(event);
    }
}

// Where no answer can name the card, nothing of it is done on the device, and what the server did is read again: the
// decorations that its harvest card ripened are ripe here too, and its bargain is in force.
TEST_F(ChanceJourney, ACardThatNoAnswerCanNameIsReadBackFromTheServer) {
    constexpr int Fountain = 57000004;
    LandOn(CellType::Lucky, 0,
           [&](server::Player& player) { Plant(player, Fountain, LandNearStart(player, 1).front(), player.game.now); });
    const std::vector<server::Json> cards(5, {{"effect_type", int(Card::Harvest)}, {"item_id", 0}, {"item_num", 0}});
    FixOutcome({{"Hit_key", 7}, {"Card_list", cards}});
    EditAccount([](server::Player& player) {
        server::Ripen(player.game, player.State<server::Decorations>().owned.front(), 2);
        server::StartEffect(player, server::EffectUser::System, MasterBoarditemsDefine::BOARDITEM_LUCKY_BARGAIN);
    });
    WaitForDialog(MenuDialogId::Decide);
    Look("LuckyCardsReadBack");
    EXPECT_TRUE(IsTextShown(HomeText(MasterTextHomeDefine::LUCKY_CARD_UNREAD)));
    EXPECT_TRUE(BoardItemManager::Instance()->IsBargainItem());
    Tap("ok");
    WaitForTurn();
    const std::vector<std::string> keys = ActionKeysSent("board/luckeyevent/play");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1], keys[0]) << "the second ask is a new action";
    ExpectWhatTheServerHolds();
}

// The cards on the screen, left to right.
std::vector<Rect> CardRects() {
    constexpr int Cards = 5;
    std::vector<Rect> cards;
    for (int n = 1; n <= Cards; ++n) {
        cards.push_back(ScreenRect(*FindAll(fmt::format("card{}", n)).front()));
    }
    return cards;
}

// Upright at their full height, side by side, none over another.
bool LieInARow(const std::vector<Rect>& cards) {
    constexpr float Upright = 0.95f * 280 / 200;
    for (size_t n = 0; n < cards.size(); ++n) {
        if (cards[n].height < cards[n].width * Upright) return false;
        if (n > 0 && cards[n].Overlaps(cards[n - 1])) return false;
    }
    return true;
}

bool StandStill(const std::vector<Rect>& now, const std::vector<Rect>& before) {
    constexpr float Stillness = 1; // pixels that a card may move between two frames and still look at rest
    if (now.size() != before.size()) return false;
    for (size_t n = 0; n < now.size(); ++n) {
        const bool hasMoved = glm::distance(now[n].Min(), before[n].Min()) >= Stillness ||
                              glm::distance(now[n].Max(), before[n].Max()) >= Stillness;
        if (hasMoved) return false;
    }
    return true;
}

// Cards that lie face down in a row and stand still look ready to be chosen: from the deal's first such frame on, the
// first tap on one chooses it.
TEST_F(ChanceJourney, TheFirstTapOnACardThatLooksReadyChoosesIt) {
    LandOn(CellType::Lucky);
    WaitUntil("the deal", [] { return !FindAll("card1").empty(); });
    std::vector<Rect> before;
    WaitUntil("the cards face down and at rest in their row", [&before] {
        const std::vector<Rect> now = CardRects();
        const bool looksReady = LieInARow(now) && StandStill(now, before) && FindAll("body/face").empty();
        before = now;
        return looksReady;
    });
    Look("LuckyCardsLookReady");
    TapAt(ScreenRect(*FindAll("card2").front()).Center());
    WaitUntil("the other cards to close", [] { return FindAll("card1/body").empty(); }, 3);
}

// The cards are dealt over the dim of the board, which lies over the rival's piece as over the rest of the board.
TEST_F(ChanceJourney, TheRivalDimsWithTheBoardBehindTheCards) {
    constexpr int RivalLevel = 5;
    constexpr float MiddleOfTheBody = 0.95f;
    LandOn(CellType::Lucky, 0, [this](server::Player& player) {
        const auto& start = server::RouteCellAt(player.game, m_Cell.neighbours[0]);
        const auto behind = std::ranges::find_if(start.neighbours, [this](int cell) { return cell != m_Cell.mapId; });
        player.State<server::Profile>().level = RivalLevel;
        player.State<server::Rival>() = {.isOnBoard = true, .position = *behind};
    });
    WaitForDialog(MenuDialogId::LuckeyEvent);
    Wait(1);
    Look("LuckyDealWithTheRival");
    const Vec3 feet = FindComponent<RosamelPiece>()->GetObject().WorldPosition();
    const Vec2 body = GameCameraController::Instance()->GetWorld2Screen(feet.x, feet.y + MiddleOfTheBody);
    const float dimmed = BrightnessAround(body, 8);
    const Ref<Object> dim = FindAll("dimmer").at(0);
    dim->SetActive(false);
    Step(1);
    EXPECT_LT(dimmed, BrightnessAround(body, 8) * 0.7f);
    dim->SetActive(true);
}

class LuckyCardJourney : public ChanceJourney, public testing::WithParamInterface<int> {};

TEST_P(LuckyCardJourney, DoesWhatItSaysAndTheTurnEnds) {
    constexpr int Crystal = 400003;
    const int event = GetParam();
    LandOn(CellType::Lucky);
    std::vector<server::Json> cards(5, {{"effect_type", int(Card::Coin)}, {"item_id", 0}, {"item_num", 1}});
    cards[3] = {{"effect_type", event}, {"item_id", Crystal}, {"item_num", 2}};
    FixOutcome({{"Hit_key", 3}, {"Card_list", cards}});
    const int crystals = MyItems().GetCrystalNum(Crystal);
    WaitForDialog(MenuDialogId::LuckeyEvent);
    WaitForTurn();

    const bool moves = event == Card::MoveToCity || event == Card::MoveToItemShop || event == Card::FastMove;
    EXPECT_EQ(App::ToMapId(MyBoard().Position) != m_Cell.mapId, moves);
    EXPECT_EQ(MyItems().GetCrystalNum(Crystal) - crystals, event == Card::Crystal ? 2 : 0);
    EXPECT_TRUE(IsSpent());
    EXPECT_EQ(CallCount("board/turnend"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cards, LuckyCardJourney,
                         testing::Values(Card::Crystal, Card::MoveToCity, Card::MoveToItemShop, Card::Rosamel,
                                         Card::PetitReset, Card::FastMove));

// The card's coins or apples are in the header when the balloon over the piece has shown them, not at the turn's end.
TEST_F(ChanceJourney, ACardsCoinsAndApplesShowAsSoonAsTheyAreWon) {
    for (const auto [card, type, counter] : {std::tuple{Card::Coin, RewardType::Coin, "counters/coins"},
                                             std::tuple{Card::Apple, RewardType::Apple, "counters/apples"}}) {
        LandOn(CellType::Lucky);
        const int before = OnServer(type);
        const int turnEnds = CallCount("board/turnend");
        const std::vector<server::Json> cards(5, {{"effect_type", int(card)}, {"item_id", 0}, {"item_num", 7}});
        FixOutcome({{"Hit_key", 2}, {"Card_list", cards}});
        // The server books the card when it deals it.
        EditAccount([type](server::Player& player) { server::Grant(player, {type, 0, 7}); });
        WaitUntil("the deal", [] { return !FindAll("card1").empty(); });
        Wait(3.2f);
        Tap("card1");
        WaitUntil("the balloon", [this] {
            if (ReadyDialog() == MenuDialogId::LuckeyEvent && Time::FrameCount() % 20 == 0) TapMiddle();
            return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet);
        });
        WaitUntil("the balloon to go",
                  [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet); });
        const std::string shown = FindAll(std::string(counter) + "/value").front()->Get<Text>()->GetText();
        EXPECT_THAT(shown, testing::StartsWith(std::to_string(before + 7))) << counter;
        EXPECT_EQ(CallCount("board/turnend"), turnEnds);
        WaitForTurn();
        EXPECT_EQ(OnServer(type), before + 7);
        EXPECT_EQ(type == RewardType::Coin ? MyProfile().m_Coin : MyProfile().m_Apple, before + 7);
    }
}

// The server ripens two lots when it draws the card, the client once the card has been shown: both from the server's
// moment, or a harvest in between pays a lot more than the client counts.
TEST_F(ChanceJourney, TheHarvestCardRipensBothSidesFromTheSameSecond) {
    constexpr int Fountain = 57000004; // a crystal every 14400 s, at most 4
    constexpr int FountainSeconds = 14400;
    constexpr int FountainCrystal = 400005;
    Cell cell;
    int fountain = 0;
    LandOn(CellType::Lucky, 0, [&](server::Player& player) {
        cell = LandNearStart(player, 1).front();
        fountain = Plant(player, Fountain, cell, player.game.now);
    });
    std::vector<server::Json> cards(5, {{"effect_type", int(Card::Coin)}, {"item_id", 0}, {"item_num", 1}});
    cards[2] = {{"effect_type", int(Card::Harvest)}, {"item_id", 0}, {"item_num", 0}};
    server::Time drawnAt = 0;
    EditAccount([&](server::Player& player) {
        drawnAt = player.game.now;
        server::Ripen(player.game, player.State<server::Decorations>().Get(fountain), 2);
    });
    FixOutcome({{"Hit_key", 2}, {"Card_list", cards}, {"play_date", server::FormatTime(drawnAt)}});
    WaitForDialog(MenuDialogId::LuckeyEvent);
    WaitForTurn();

    BringIntoView(cell);
    const server::Time now = FromServer<server::Time>([](server::Player& player) { return player.game.now; });
    SkipTime(TimeSpan::FromSeconds(static_cast<double>(drawnAt + FountainSeconds + 1 - now)));
    Wait(0.5f);
    const int crystals = MyItems().GetCrystalNum(FountainCrystal);
    EXPECT_EQ(MyItems().GetDecopartsData(fountain)->NowResource(), 3);
    TapAt(BalloonOf(cell));
    WaitUntil("the harvest", [this] { return CallCount("deco/harvest") == 1; });
    Wait(1);
    EXPECT_EQ(MyItems().GetCrystalNum(FountainCrystal), crystals + 3);
    EXPECT_EQ(OnServer(RewardType::Crystal, FountainCrystal), crystals + 3);
}

TEST_F(ChanceJourney, TheStationCardJumpsToAStationAndStopsThere) {
    LandOn(CellType::Lucky);
    std::vector<server::Json> cards(5, {{"effect_type", int(Card::MoveToCity)}, {"item_id", 0}, {"item_num", 0}});
    FixOutcome({{"Hit_key", 0}, {"Card_list", cards}});
    WaitUntil("the deal", [] { return !FindAll("card1").empty(); });
    Wait(3.2f);
    Tap("card1");
    WaitUntil("the jump", [this] {
        if (ReadyDialog() == MenuDialogId::LuckeyEvent && Time::FrameCount() % 20 == 0) TapMiddle();
        return App::ToMapId(MyBoard().Position) != m_Cell.mapId;
    });
    WaitForTurn();
    Look("AfterTheStationCard");

    const GridPanel* landing = PanelAt(MyBoard().Position);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->Data()->type, MasterData::GridType::Station);
    EXPECT_EQ(CallCount("board/turnend"), 1);
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::Board>().position, App::ToMapId(MyBoard().Position));
    });
}

// The first red slot's tip covers its reel. However long the player reads it, the taps that turn its lines neither
// stop the reel nor use up the time in which the player may stop it.
TEST_F(ChanceJourney, TheFirstRedSlotWaitsForItsStopWhileItsTipIsRead) {
    constexpr float LongerThanTheReelSpinsAlone = 12;
    LandOn(CellType::Red, 0, [](server::Player&) {
        MyProfile().m_FirstInfoFlag[static_cast<int>(MenuDefs::FirstInfoType::RedPanel)] = false;
    });
    const auto reel = [] {
        const auto slot = MenuDialogManager::Instance()->GetOpenDialog(MenuDialogId::RedSlot);
        return slot->GetObject().GetInChildren<RouletteReelScroll>();
    };
    for (const char* line : {"あちゃー", "運だめし"}) {
        WaitUntil(line, [line] { return IsTextShown(line); });
        Wait(LongerThanTheReelSpinsAlone / 2);
        Look("RedSlotTip");
        TapAt(ScreenRect(*FindAll("words").front()).Center());
    }
    WaitForDialog(MenuDialogId::RedSlot);
    EXPECT_TRUE(reel()->CanPushStopButton()) << "The reel was stopped while the tip covered it.";
    EXPECT_EQ(MyProfile().m_Coin, StartCoins);

    TapMiddle();
    const int shown = WatchReel("RedSlotAfterItsTip");
    EXPECT_EQ(OnServer(RewardType::Coin), StartCoins + shown);
}

// A player who hurries the tip of the first lucky panel or red slot taps quickly, and once more after the tap that
// ends it. That last tap, close behind the one that ends the tip, is the tip's too: it neither chooses a card nor
// stops the reel. A later tap plays on.
TEST_F(ChanceJourney, ATapRightAfterTheOneThatEndsATipGoesNoFurther) {
    constexpr float HurriedTaps = 0.13f;
    constexpr float AfterTheTipsHold = 0.6f;
    const auto isReelStopped = [] {
        const auto slot = MenuDialogManager::Instance()->GetOpenDialog(MenuDialogId::RedSlot);
        return !slot || !slot->GetObject().GetInChildren<RouletteReelScroll>()->CanPushStopButton();
    };
    struct Case {
        CellType panel;
        MenuDefs::FirstInfoType tip;
        std::function<bool()> isPlayedOn;
    };
    const Case cases[] = {
        {CellType::Lucky, MenuDefs::FirstInfoType::LuckyPanel, [] { return FindAll("card1/body").empty(); }},
        {CellType::Red, MenuDefs::FirstInfoType::RedPanel, isReelStopped},
    };
    for (const auto& [panel, tip, isPlayedOn] : cases) {
        LandOn(panel, 0, [tip](server::Player&) { MyProfile().m_FirstInfoFlag[static_cast<int>(tip)] = false; });
        WaitUntil("the tip", [] { return TalkCharacterManager::Instance()->IsPlaying(); });
        Wait(0.5f);
        while (TalkCharacterManager::Instance()->IsPlaying()) {
            TapMiddle();
            Wait(HurriedTaps);
        }
        TapMiddle();
        Wait(1);
        EXPECT_FALSE(isPlayedOn()) << "a tap " << HurriedTaps << " s after the one that ended the tip of panel "
                                   << static_cast<int>(panel) << " reached the window beneath";
        Wait(AfterTheTipsHold);
        TapMiddle();
        WaitUntil("the window to take the tap", isPlayedOn, 3);
        WaitForTurn();
    }
}

TEST(SlotPayout, FollowsTheItemInForce) {
    using enum SlotWindow::SlotType;
    EXPECT_EQ(SlotWindow::Payout(Blue, true, -20), -40);
    EXPECT_EQ(SlotWindow::Payout(Red, true, -20), 0);
    EXPECT_EQ(SlotWindow::Payout(Red, true, 30), 30);
    EXPECT_EQ(SlotWindow::Payout(Red, false, -20), -20);
}

} // namespace
