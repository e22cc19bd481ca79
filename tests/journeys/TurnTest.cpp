#include "board/items/BoardItemManager.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/RollButton.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/util/DateTime.h"
#include "server/Feature.h"
#include "server/core/Time.h"
#include "server/player/Effects.h"
#include "server/player/Moves.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/Targets.h"

#include <fmt/format.h>

namespace {

using TurnJourney = BoardJourney;

/// Two stamps of a clock that name the same second, or the next: the device reads the server's time a frame late.
void ExpectTheSameInstant(const std::string& here, const std::string& there) {
    const auto ours = engine::DateTime::Parse(here);
    const auto theirs = engine::DateTime::Parse(there);
    ASSERT_TRUE(ours && theirs) << here << " / " << there;
    EXPECT_LE(std::abs((*ours - *theirs).TotalSeconds()), 1) << here << " here, " << there << " on the server";
}

/// Whether the roll button is drawn in grey, as a control that cannot be used is.
bool IsRollButtonGrey() {
    const auto button = FindAll("roll").at(0)->Get<RollButton>();
    engine::DrawList list;
    engine::PaintState state{list};
    button->ModifyPaint(state);
    return state.greyed;
}

// While the dice, the walk and the panel play, the roll button takes no press, and says so by its colour.
TEST_F(TurnJourney, TheRollButtonIsGreyUntilTheNextRollMayBeThrown) {
    StartTurns();
    EXPECT_FALSE(IsRollButtonGrey());
    Roll(2);
    EXPECT_TRUE(IsRollButtonGrey());
    WalkTo(*LitPanels().front());
    Wait(0.8f);
    EXPECT_TRUE(IsRollButtonGrey());
    WaitForTurn();
    EXPECT_FALSE(IsRollButtonGrey());
}

TEST_F(TurnJourney, ARollAndAWalkAreKeptOverARestart) {
    StartTurns();
    Look("Board");
    Roll(2);
    Look("BoardChoice");
    ASSERT_FALSE(LitPanels().empty());
    const App::Vector2i chosen = LitPanels().front()->Cell();
    WalkTo(*LitPanels().front());
    Wait(0.8f);
    Look("BoardWalk");
    WaitForTurn();

    EXPECT_EQ(MyBoard().Position, chosen);
    EXPECT_EQ(CallCount("dice/use"), 1);
    EXPECT_EQ(CallCount("board/turnend"), 1);

    StartTurns();
    EXPECT_EQ(MyBoard().Position, chosen);
}

TEST_F(TurnJourney, TurnAfterTurnNeverGetsStuck) {
    constexpr int Turns = 12;
    StartTurns([](server::Player& player) { player.State<server::Rival>().turnsUntilAppearance = 1; });
    for (int turn = 0; turn < Turns; ++turn) {
        Roll();
        WalkTo(*LitPanels().at(turn % LitPanels().size()));
        WaitForTurn();
    }
    EXPECT_EQ(CallCount("board/turnend"), Turns);
}

// An answer of the turn's end that leaves out the player's record cannot be used, so the call is sent again: the
// server knows the call and answers it again without ending the turn twice, and the device takes that answer.
TEST_F(TurnJourney, ATurnEndAnsweredWithoutThePlayersRecordIsAskedAgainAndEndsOnce) {
    StartTurns();
    int turnsBefore = 0;
    EditAccount([&](server::Player& player) { turnsBefore = player.State<server::Board>().turnsToDestination; });
    Server().AddFault({.path = "board/turnend",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info",
                       .times = 1});
    Roll();
    WalkTo(*LitPanels().front());
    WaitForTurn();
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    EXPECT_EQ(CallCount("board/turnend"), 2);
    EditAccount([&](server::Player& player) {
        EXPECT_EQ(player.State<server::Board>().turnsToDestination, turnsBefore + 1) << "the turn was counted twice";
        EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
    });
}

// The server spends the move whenever it answers a throw with success. An answer that leaves out the player's record
// says nothing against it: the throw goes on, its move is counted off, and the moves come back by the clock from then
// on, throw after throw while the damage lasts.
TEST_F(TurnJourney, AThrowAnsweredWithoutThePlayersRecordGoesOnAndCountsItsMoveOff) {
    constexpr int Throws = 2;
    StartTurns();
    const int before = MyProfile().NumMove();
    ASSERT_EQ(before, MyProfile().m_MaxMove) << "the moves' clock would run already";
    Server().AddFault({.path = "dice/use",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    for (int thrown = 1; thrown <= Throws; ++thrown) {
        Roll();
        EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
        EXPECT_EQ(CallCount("dice/use"), thrown);
        EXPECT_EQ(MyProfile().NumMove(), before - thrown);
        EditAccount([](server::Player& player) {
            const server::Moves& moves = server::MovesOf(player);
            EXPECT_EQ(moves.count, MyProfile().NumMove());
            ExpectTheSameInstant(MyProfile().m_NumMoveUpdateAt, server::FormatTime(moves.countedFrom));
        });
        WalkTo(*LitPanels().front());
        WaitForTurn();
    }
    EXPECT_EQ(CallCount("board/turnend"), Throws);
}

/// How every answer of the turn's end carries the effects in force.
class UnreadEffectsJourney : public TurnJourney, public testing::WithParamInterface<server::Fault::Damage> {};

// An end of the turn whose effects in force cannot be read says nothing of them: the rival's red panels stay red, and
// the device comes to the turns left that the server counted.
TEST_P(UnreadEffectsJourney, ATurnEndWhoseEffectsCannotBeReadEndsNone) {
    constexpr int RedPanels = MasterBoarditemsDefine::BOARDITEM_ROSAMEL_ADD_RED;
    StartTurns([](server::Player& player) {
        server::StartEffect(player, server::EffectUser::Rival, RedPanels);
        player.State<server::Effects>().inForce.back().remained_turn = 3;
    });
    ASSERT_TRUE(BoardItemManager::Instance()->IsNowEffectItem(RedPanels));
    Server().AddFault({.path = "board/turnend",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = GetParam(),
                       .field = "Effect_info"});
    Roll();
    WalkTo(*LitPanels().front());
    WaitForTurn();

    EXPECT_EQ(CallCount("board/turnend"), 1);
    EXPECT_TRUE(BoardItemManager::Instance()->IsNowEffectItem(RedPanels)) << "the rival's spell ended on the device";
    EditAccount([&](server::Player& player) {
        const std::vector<server::Effect>& inForce = player.State<server::Effects>().inForce;
        ASSERT_EQ(inForce.size(), 1u);
        EXPECT_EQ(inForce.front().remained_turn, 2);
        EXPECT_EQ(BoardItemManager::Instance()->LeftTurnItem(RedPanels), inForce.front().remained_turn);
    });
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadEffectsJourney,
                         testing::Values(server::Fault::RecordLeftOut, server::Fault::NullValue));

/// The first of PANELS that is not of TYPE, or null.
const GridPanel* FirstPanelNotOf(const std::vector<GridPanel*>& panels, MasterData::GridType type) {
    const auto found =
        std::ranges::find_if(panels, [type](const GridPanel* panel) { return panel->Data()->type != type; });
    return found == panels.end() ? nullptr : *found;
}

/// A lucky card's effect, and how the answer of the turn's end damages the turns of its row.
struct UnreadTurns {
    int item;
    server::Fault::Damage damage;
};

// A row of the turn's end whose turns cannot be read (null, or gone) says nothing of its effect: a lucky card's
// effect, with an end or without, is still in force on the device when the next call goes out, before any answer
// could bring it back; the device then comes to the turns left that the server counted.
TEST_F(TurnJourney, ALuckyCardsEffectWhoseTurnsCannotBeReadAtTheTurnsEndStaysInForce) {
    using server::Fault;
    constexpr int JustStop = MasterBoarditemsDefine::BOARDITEM_LUCKY_JUST_STOP;
    constexpr int Bargain = MasterBoarditemsDefine::BOARDITEM_LUCKY_BARGAIN;
    for (const auto [item, damage] :
         {UnreadTurns{JustStop, Fault::NullValue}, UnreadTurns{JustStop, Fault::RowWithoutKey},
          UnreadTurns{Bargain, Fault::NullValue}}) {
        StartTurns([item](server::Player& player) { server::StartEffect(player, server::EffectUser::System, item); });
        ASSERT_TRUE(BoardItemManager::Instance()->IsNowEffectItem(item)) << item;
        Server().AddFault({.path = "board/turnend",
                           .kind = Fault::Kind::DamagedAnswer,
                           .value = damage,
                           .field = "Effect_info.remained_turn",
                           .holdsNextCall = true,
                           .times = 1});
        Roll(1);
        const GridPanel* const besideTheStations = FirstPanelNotOf(LitPanels(), MasterData::GridType::Station);
        ASSERT_TRUE(besideTheStations);
        WalkTo(*besideTheStations);
        PlayUntil("the damaged turn's end", [this] { return Server().Held().beforeDamage > 0; });
        Server().ReleaseStalled();
        PlayUntil("the call after it, or the next roll",
                  [this] { return Server().Held().afterDamage > 0 || BoardPlay::IsWaitingForRoll(); });
        EXPECT_TRUE(BoardItemManager::Instance()->IsNowEffectItem(item))
            << "the effect of item " << item << " ended on the device, damage " << damage;
        Server().ClearFaults();
        WaitForTurn();
        Look(fmt::format("EffectKeptAtTheTurnsEnd{}", item));

        EditAccount([item](server::Player& player) {
            const std::vector<server::Effect>& inForce = player.State<server::Effects>().inForce;
            ASSERT_EQ(inForce.size(), 1u);
            EXPECT_EQ(BoardItemManager::Instance()->LeftTurnItem(item), inForce.front().remained_turn) << item;
            EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
        });
    }
}

// The view zooms out for the choice a moment after the panels light; the player taps one meanwhile.
TEST_F(TurnJourney, ALitPanelTappedWhileTheViewZoomsIsTaken) {
    StartTurns();
    Roll(2);
    const float before = BoardCamera().GetOrthographicSize();
    WaitUntil("the zoom", [&] { return BoardCamera().GetOrthographicSize() > before + 0.2f; });
    const GridPanel& chosen = *LitPanels().front();
    const Vec3 centre = chosen.childButton->GetObject().WorldPosition();
    TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y), 0.15f);
    Step();
    EXPECT_FALSE(BoardPlay::IsTurnIn(State::SelectGrid));
    WaitForTurn();
    EXPECT_EQ(MyBoard().Position, chosen.Cell());
}

} // namespace
