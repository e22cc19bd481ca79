// The pursuits of the board's rarer calls: meeting the rival, the exchange tickets, the ripening and the refill of the
// moves.
#include "board/pieces/rival/RosamelController.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "server/player/Board.h"
#include "server/player/Moves.h"
#include "tools/soak/Soak.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using namespace MasterBoarditemsDefine;

/// How long the player stays away before he comes back to the rival or to his spent moves.
constexpr double MinutesAway = 10;
/// The turns that a tried pursuit of the rival plays at most before it meets him.
constexpr int MostTurnsTowardsTheRival = 12;

constexpr int ExchangeTickets[] = {BOARDITEM_EXCHANGE_DICE, BOARDITEM_EXCHANGE_WARP, BOARDITEM_EXCHANGE_WARP_RANDOM};

/// The items that ripen the land: the one that ripens all of it first, then those that ripen one kind.
std::vector<int> RipeningItems() {
    std::vector<int> items;
    for (int item = BOARDITEM_RESOURCE_FULLRIPEN; item <= BOARDITEM_RESOURCE_FULLRIPEN_FLOWER; ++item) {
        items.push_back(item);
    }
    return items;
}

bool IsTheRivalAway(server::Player& player) {
    const server::Rival& rival = player.State<server::Rival>();
    return !rival.isOnBoard && rival.turnsUntilAppearance > 0;
}

/// As after the turns that the rival stays away: it comes at the end of the next one.
void MakeTheRivalDue(server::Player& player) {
    player.State<server::Rival>().turnsUntilAppearance = 0;
}

/// As after a sitting's throws, each of which spent a move.
void SpendTheMoves(server::Player& player) {
    server::Moves& moves = server::MovesOf(player);
    moves.count = 0;
    moves.countedFrom = player.game.now;
}

} // namespace

bool Soak::IsHeadingForTheRival() {
    constexpr Pursuit TowardsTheRival[] = {Pursuit::Rival, Pursuit::Badge, Pursuit::RoadBlock};
    return std::ranges::any_of(TowardsTheRival, [this](Pursuit pursuit) { return IsPursuing(pursuit); });
}

// The rival meets him on his walk, which heads for it. While it stays away for its turns, he comes back as after
// them: those turns are not what the damaged call is about.
void Soak::ComeBackForTheRival() {
    bool isAway = false;
    Server().EditAccount(m_Uiid, [&isAway](server::Player& player) { isAway = IsTheRivalAway(player); });
    if (!isAway) return;
    ComeBackAfter(TimeSpan::FromMinutes(MinutesAway), [this] { Server().EditAccount(m_Uiid, MakeTheRivalDue); });
}

// Tried after the turns, the pursuit plays on towards the rival until its calls have come.
void Soak::PlayTowardsTheRival(Pursuit pursuit) {
    m_Trying = pursuit;
    const Guard done = Finally([this] { m_Trying = Pursuit::None; });
    for (int turn = 0; turn < MostTurnsTowardsTheRival && !HasMadeTheCallsOf(pursuit); ++turn) {
        PlayTurn();
        Pursue(pursuit);
    }
}

// The ticket's choices are rows of the window that it opens; the one tapped is confirmed, and its receipt closed.
void Soak::TradeATicket() {
    if (!TapAnItem("どうぐ", ExchangeTickets) || !ListenUntil(MenuDialogId::SelectExchangeItem)) return;
    const auto choice = AnyInReach("SelectItemRow");
    if (!choice) return;
    TapAt(*choice);
    AnswerBackTo(MenuDialogId::ItemUse, {"yes", "ok"});
}

// What is ripe is harvested first, so that the ripening has something to fill.
void Soak::RipenTheLand() {
    m_Decorator.HarvestEveryTown();
    WaitForTurn();
    if (!TapAnItem("しゅうかく", RipeningItems()) || !ListenUntil(MenuDialogId::Minoru)) return;
    TapIfInReach("yes", 1);
}

// The button asks while the moves are below their maximum.
void Soak::RefillTheMoves() {
    if (MyProfile().NumMoveIsOverMax()) {
        ComeBackAfter(TimeSpan::FromMinutes(MinutesAway), [this] { Server().EditAccount(m_Uiid, SpendTheMoves); });
    }
    if (MyProfile().m_RecoveryTicket < 1 || !BoardPlay::IsWaitingForRoll() || !TapWhenInReach("refill")) return;
    AnswerBackTo(MenuDialogId::None, {"yes", "ok"});
}

// The item window opens on its first tab; a held item among those asked for is tapped on the tab named.
bool Soak::TapAnItem(std::string_view tab, std::span<const int> items) {
    std::vector<std::string> held;
    for (const int item : items) {
        if (MyItems().GetBoardItemNum(item) > 0) held.push_back(fmt::format("item{}", item));
    }
    if (held.empty() || !OpenFromTheBoard("items", MenuDialogId::ItemUse)) return false;
    if (!tab.empty() && !TapIfInReach(tab, 1)) return false;
    Wait(TouchGuardSeconds);
    const auto cell = ReachOf(held[m_Random() % held.size()]).point;
    if (!cell) return false;
    TapAt(*cell);
    Wait(TouchGuardSeconds);
    return true;
}
