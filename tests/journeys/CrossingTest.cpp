#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

/// One other player stands on the cell after the player's, so a throw of 1 passes them.
class CrossingJourney : public BoardJourney {
protected:
    /// As many as come to the first region, so that the server adds nobody.
    static constexpr size_t CompanySize = 3;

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

    App::Vector2i m_Cell;
    int m_Points = 0;
};

TEST_F(CrossingJourney, PassingAFriendBringsTwentyPoints) {
    Meet(true);
    Step(10);
    Look("FriendCrossFriend");
    EXPECT_TRUE(IsTextShown("+20"));
    EXPECT_EQ(MyProfile().m_FriendPoint, m_Points + 20);
    WaitUntil("the balloon to close",
              [] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::FriendCross); });
}

TEST_F(CrossingJourney, PassingAStrangerBringsFive) {
    Meet(false);
    Step(10);
    EXPECT_TRUE(IsTextShown("+5"));
    EXPECT_EQ(MyProfile().m_FriendPoint, m_Points + 5);
}

} // namespace
