#include "data/user/UserItemData.h"
#include "deco/DecoHarvestCastManager.h"
#include "foundation/InGameDateTime.h"
#include "server/Feature.h"
#include "tests/support/FieldJourney.h"

namespace {

constexpr int Fir = 55000001; // a crystal every 21600 s, at most 2
constexpr int FirSeconds = 21600;
constexpr int FirCrystal = 410001;
constexpr int HarvestLost = 100111;
constexpr int HarvestLostCard = 13;
const App::Vector2i RivalCell{107, 129};

/// The rival's snack empties the harvests on the server when it is drawn, but on the client only once its roulette
/// has been shown, a few seconds later. Both must count the next lots from the same second.
class HarvestClockJourney : public FieldJourney {
protected:
    void MeetTheRivalWithARipeFir() {
        StartTurns([this](server::Player& player) {
            player.State<server::Profile>().level = 15;
            player.State<server::Rival>() = {.isOnBoard = true, .position = App::ToMapId(RivalCell)};
            server::Json onlyTheSnack = server::Json::array();
            for (int card = 0; card < 8; ++card) {
                onlyTheSnack.push_back({{"Id", HarvestLostCard},
                                        {"BoardItemId", HarvestLost},
                                        {"ActiveRankMin", 1},
                                        {"ActiveRankMax", 99}});
            }
            player.game.tables.Replace("master_roulette_rosamel", onlyTheSnack);
            m_Cell = LandNearStart(player, 1).front();
            m_Fir = Plant(player, Fir, m_Cell, player.game.now - 2 * FirSeconds);
        });
        Roll(1);
        WalkTo(RivalCell);
        WaitForDialog(MenuDialogId::Decide);
        Tap("OK");
        WaitForDialog(MenuDialogId::RosamelEvent);
        WaitForTurn();
        ASSERT_EQ(CallCount("board/rosamelevent/play"), 1);
    }

    /// Moves both clocks on to one second after the server's second lot since the snack, which fills the fir.
    void SkipToJustAfterTheServersSecondLot() {
        const server::Decoration fir = ServerDecoration(m_Fir);
        const server::Time now = FromServer<server::Time>([](server::Player& player) { return player.game.now; });
        SkipTime(TimeSpan::FromSeconds(static_cast<double>(fir.harvestedAt + 2 * FirSeconds + 1 - now)));
        Wait(1);
    }

    void PlantARipeFir() {
        StartTurns([this](server::Player& player) {
            m_Cell = LandNearStart(player, 1).front();
            m_Fir = Plant(player, Fir, m_Cell, player.game.now - FirSeconds);
        });
        BringIntoView(m_Cell);
        Wait(1);
    }

    /// Taps the fir's balloon and waits for the answer to its batch.
    void HarvestTheFir() {
        const int calls = CallCount("deco/harvest");
        TapAt(BalloonOf(m_Cell));
        WaitUntil("the harvest", [this, calls] { return CallCount("deco/harvest") == calls + 1; });
        WaitUntil("the harvest's answer", [] { return !DecoHarvestCastManager::Instance()->IsSending(); });
        Wait(0.5f);
    }

    /// Moves both clocks on until the game clock shows SECOND, counted as the decorations count it.
    void SkipToSecond(std::int64_t second) {
        const double now = InGameDateTime::Instance()->nowSec();
        SkipTime(TimeSpan::FromSeconds(static_cast<double>(second) - std::floor(now)));
    }

    int ClientRipe() { return MyItems().GetDecopartsData(m_Fir)->NowResource(); }

    int ServerRipe() {
        return FromServer<int>([this](server::Player& player) {
            return server::RipeYield(player.game, player.State<server::Decorations>().Get(m_Fir)).amount;
        });
    }

    int ServerCrystals() {
        return FromServer<int>(
            [](server::Player& player) { return server::Held(player, server::RewardType::Crystal, FirCrystal); });
    }

    Cell m_Cell;
    int m_Fir = 0;
};

TEST_F(HarvestClockJourney, TheRivalsSnackRestartsBothClocksAtTheSameSecond) {
    MeetTheRivalWithARipeFir();
    EXPECT_EQ(MyItems().GetDecopartsData(m_Fir)->NowResource(), 0);
    EXPECT_EQ(ServerRipe(), 0);

    SkipToJustAfterTheServersSecondLot();
    ASSERT_EQ(ServerRipe(), 2);
    EXPECT_EQ(MyItems().GetDecopartsData(m_Fir)->NowResource(), 2) << "the client shows what the server pays";

    const int crystals = MyItems().GetCrystalNum(FirCrystal);
    ASSERT_EQ(crystals, ServerCrystals());
    BringIntoView(m_Cell);
    TapAt(BalloonOf(m_Cell));
    WaitUntil("the harvest", [this] { return CallCount("deco/harvest") == 1; });
    Wait(1);
    EXPECT_EQ(MyItems().GetCrystalNum(FirCrystal), crystals + 2);
    EXPECT_EQ(ServerCrystals(), crystals + 2) << "crystals are counted on each side, and only a new login mends them";
}

/// A harvest restarts the clock here at the tap, and on the server when its batch arrives, which may be seconds later
/// when calls wait. Here the fir must not ripen before the server's, or its crystal is counted here and not there.
TEST_F(HarvestClockJourney, AHarvestThatArrivesLateRestartsTheClockAtTheServersSecond) {
    constexpr int SecondsLate = 4;
    PlantARipeFir();
    const int crystals = MyItems().GetCrystalNum(FirCrystal);
    ASSERT_EQ(crystals, ServerCrystals());

    Server().AddFault({.path = "deco/harvest", .kind = server::Fault::Kind::Stall, .times = 1});
    TapAt(BalloonOf(m_Cell));
    WaitUntil("the harvest to reach the server", [this] { return Server().StalledCount() == 1; });
    const std::int64_t tapped = MyItems().GetDecopartsData(m_Fir)->BeforeHarvest;
    Wait(SecondsLate);
    Server().ReleaseStalled();
    WaitUntil("the harvest's answer", [] { return !DecoHarvestCastManager::Instance()->IsSending(); });
    ASSERT_EQ(MyItems().GetCrystalNum(FirCrystal), crystals + 1);
    ASSERT_EQ(ServerCrystals(), crystals + 1);

    // A lot after the tap, but not yet one after the server's harvest.
    SkipToSecond(tapped + FirSeconds + 1);
    Wait(1);
    ASSERT_EQ(ServerRipe(), 0);
    EXPECT_EQ(ClientRipe(), 0) << "the fir ripens here when it ripens on the server";
    if (ClientRipe() > 0) HarvestTheFir();
    EXPECT_EQ(MyItems().GetCrystalNum(FirCrystal), ServerCrystals());

    SkipTime(TimeSpan::FromSeconds(SecondsLate + 1));
    Wait(1);
    ASSERT_EQ(ServerRipe(), 1);
    EXPECT_EQ(ClientRipe(), 1);
    Look("FirRipeOnBothSides");
    HarvestTheFir();
    EXPECT_EQ(ServerCrystals(), crystals + 2);
    EXPECT_EQ(MyItems().GetCrystalNum(FirCrystal), crystals + 2);
}

} // namespace
