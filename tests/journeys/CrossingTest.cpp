#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/text/LineBreaking.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

/// As many others as come to the first region, so that the server adds nobody.
constexpr size_t CompanySize = 3;
/// The walk waits at a traveller only for the short pop-up of the points, not for the long hold of what a panel or a
/// card gives.
constexpr double MostSecondsAtATraveller = 1.5;

/// One other player stands on the cell after the player's, so a throw of 1 passes them.
class CrossingJourney : public BoardJourney {
protected:
    void Meet(bool isFriend) {
        StartTurns([&](server::Player& player) {
            const int other = server::SimulatedPlayers(player.game).front();
            const int start = player.State<server::Board>().position;
            m_Cell = App::FromMapId(server::RouteCellAt(player.game, start).neighbours.front());
            player.State<server::Friendships>() = {};
            if (isFriend) server::BefriendBoth(player, *player.game.FindPlayer(other));
            auto& travellers = player.State<server::Travellers>() = {server::GameDay(player.game.now)};
            travellers.byId[other] = {.cell = server::MapId(m_Cell.x, m_Cell.y), .isOnTheWay = false};
            // The rest of the company stands far off, on the last cell of the routes.
            const int farOff = server::RouteCells(player.game).rbegin()->first;
            for (const int id : server::SimulatedPlayers(player.game)) {
                if (id != other && travellers.byId.size() < CompanySize)
                    travellers.byId[id] = {.cell = farOff, .isOnTheWay = false};
            }
        });
        m_Points = MyProfile().m_FriendPoint;
        Roll(1);
        WalkTo(m_Cell);
        WaitUntil("the balloon", [] { return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::FriendCross); });
    }

    /// The words of the balloon, one line each.
    static std::string BalloonWords() {
        const auto balloon = MenuDialogManager::Instance()->GetOpenDialog(MenuDialogId::FriendCross);
        std::string words;
        for (const Ref<Text>& text : balloon->GetObject().GetAllInChildren<Text>()) {
            words += WithoutPhraseMarks(text->GetText()) + "\n";
        }
        return words;
    }

    App::Vector2i m_Cell;
    int m_Points = 0;
};

TEST_F(CrossingJourney, PassingAFriendBringsTwentyPoints) {
    Meet(true);
    const double shownAt = Time::Now();
    Step(10);
    Look("FriendCrossFriend");
    EXPECT_EQ(BalloonWords(), "フレンドポイント\n+20\n");
    EXPECT_EQ(MyProfile().m_FriendPoint, m_Points + 20);
    WaitUntil("the balloon to close",
              [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::FriendCross); });
    EXPECT_LE(Time::Now() - shownAt, MostSecondsAtATraveller);
}

TEST_F(CrossingJourney, PassingAStrangerBringsFive) {
    Meet(false);
    Step(10);
    Look("FriendCrossStranger");
    EXPECT_EQ(BalloonWords(), "フレンドポイント\n+5\n");
    EXPECT_EQ(MyProfile().m_FriendPoint, m_Points + 5);
}

/// Watches the effects of the pieces of the company, which stand on the board's own root.
class CompanyJourney : public BoardJourney {
protected:
    void OnStepped() override {
        const auto& map = FieldMapController::Instance();
        if (!map) return;
        for (const auto& shown : FindComponents<ParticleSystem>()) {
            const Object& effect = shown->GetObject();
            if (effect.Parent() != map->FieldRoot()) continue;
            if (effect.Name() == "EF_PieceAppear") m_AppearSpeed = shown->speed;
            if (effect.Name() == "EF_PieceSmoke") m_LeaveSpeed = shown->speed;
        }
    }

    float m_AppearSpeed = 0;
    float m_LeaveSpeed = 0;
};

// The company comes onto the board in a quick burst, and one who goes leaves in a quick puff.
TEST_F(CompanyJourney, TravellersComeAndGoInQuickEffects) {
    std::vector<int> company;
    int start = 0;
    StartTurns([&](server::Player& player) {
        start = player.State<server::Board>().position;
        auto& travellers = player.State<server::Travellers>() = {server::GameDay(player.game.now)};
        for (const int id : server::SimulatedPlayers(player.game)) {
            if (travellers.byId.size() == CompanySize) break;
            travellers.byId[id] = {.cell = start, .isOnTheWay = false};
            company.push_back(id);
        }
    });
    EXPECT_FLOAT_EQ(m_AppearSpeed, 2);

    // By the next turn's list, one of them has gone on, and another has come.
    Wait(1);
    EditAccount([&](server::Player& player) {
        auto& travellers = player.State<server::Travellers>().byId;
        const auto& everyone = server::SimulatedPlayers(player.game);
        const auto newcomer = std::ranges::find_if(everyone, [&](int id) { return !travellers.contains(id); });
        ASSERT_NE(newcomer, everyone.end());
        travellers.erase(company.front());
        travellers[*newcomer] = {.cell = start, .isOnTheWay = false};
    });
    m_AppearSpeed = 0;
    for (int turn = 0; turn < 2; ++turn) {
        Roll();
        WalkTo(*LitPanels().front());
        WaitForTurn();
    }
    EXPECT_FLOAT_EQ(m_AppearSpeed, 2);
    EXPECT_FLOAT_EQ(m_LeaveSpeed, 2);
}

} // namespace
