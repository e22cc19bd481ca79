/*
 * Sets the player's holdings in the client's memory against those in the server's state and puts
 * each mismatch into words. DifferencesFromServer builds one Comparison, runs its steps in turn
 * and moves the finished list out at the end. Each step reads the client's side through the game's
 * own accessors or a helper, reads the server's side from the player, and appends to the one
 * shared list. The order of the steps therefore sets the order of the lines, and an empty list
 * means that no step found a difference.
 */
#include "tools/rig/HoldingsCheck.h"

#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"
#include "missions/MissionRules.h"
#include "server/core/BoardMap.h"
#include "server/player/Board.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "server/player/Missions.h"
#include "server/player/Moves.h"
#include "tools/rig/EffectsCheck.h"
#include "tools/rig/WalletCounters.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// Keeps the player by reference, so the player must outlive it. Nothing clears the list between
// steps: a step run twice would report its differences twice.
class Comparison {
public:
    explicit Comparison(server::Player& player) : m_Player(player) {}

    // Flags pass through here as well as counts and are printed as 0 or 1: a part owned here whose
    // count is 0 on the server reads "outfit part 7 1 here, 0 on the server".
    void Compare(std::string_view what, long long mine, long long theirs) {
        if (mine != theirs) m_Differences.push_back(fmt::format("{} {} here, {} on the server", what, mine, theirs));
    }

    void CompareWallet() {
        for (const auto& [name, shown, held] : WalletCounters(m_Player)) {
            Compare(name, shown, held);
        }
        for (const auto& [name, shown, held] : FestivalPoints(m_Player)) {
            Compare(name, shown, held);
        }
    }

    // The client refills a move a second after the server does, so they may differ by one in that second.
    void CompareMoves() {
        const UserProfileData& client = MyProfile();
        const server::Moves& moves = server::MovesOf(m_Player);
        // The allowance goes one way, to a server that is ahead by exactly one with at most a
        // second left here: 3 here and 4 there passes at 1 s, but is reported at 2 s, as is 4 here
        // and 3 there.
        const bool isRefilling = client.NumMoveRecoveryRemainSeconds() <= 1 && moves.count == client.NumMove() + 1;
        if (isRefilling || client.NumMove() == moves.count) return;
        m_Differences.push_back(fmt::format("moves {} of {} here, the next in {} s; {} of {} on the server",
                                            client.NumMove(), client.m_MaxMove, client.NumMoveRecoveryRemainSeconds(),
                                            moves.count, moves.maximum));
    }

    void CompareItems() {
        const auto& inventory = m_Player.State<server::Inventory>();
        for (const auto& [id, count] : inventory.boardItems) {
            Compare(fmt::format("item {}", id), MyItems().GetBoardItemNum(id), count);
        }
        for (const auto& [id, count] : inventory.crystals) {
            Compare(fmt::format("crystal {}", id), MyItems().GetCrystalNum(id), count);
        }
        // The client is asked whether it has the part, not how many, so the server's count is
        // reduced to a yes or no: a count of 3 and a part found here compare as 1 and 1.
        for (const auto& [id, count] : inventory.outfitParts) {
            Compare(fmt::format("outfit part {}", id), MyItems().GetAvatarPartsData(id) != nullptr, count > 0);
        }
    }

    void CompareDecorations() {
        const auto& owned = m_Player.State<server::Decorations>().owned;
        // The loop below walks the server's decorations, so an extra one held only here can show
        // up only through this total.
        Compare("decorations", MyItems().GetDecopartsTotalNum(), std::ssize(owned));
        for (const server::Decoration& decoration : owned) {
            const auto mine = MyItems().GetDecopartsData(decoration.id);
            // The null test must come first, since the later terms read through the pointer. The
            // cell counts only for a placed decoration; two that are both put away match whatever
            // coordinates they still carry.
            const bool isSame = mine && mine->MasterId == decoration.masterId &&
                                mine->IsPlaced() == decoration.IsPlaced() &&
                                (!mine->IsPlaced() || server::MapId(mine->Position.x, mine->Position.y) ==
                                                          server::MapId(decoration.x, decoration.y));
            if (!isSame) m_Differences.push_back(fmt::format("decoration {} differs", decoration.id));
            // After a mismatch the client's decoration may be null, so its level and yield must
            // not be read.
            if (!isSame) continue;
            Compare(fmt::format("decoration {} level", decoration.id), mine->Level, decoration.level);
            if (mine->IsPlaced()) CompareRipeness(decoration, *mine);
        }
    }

    // The game clock may trail the server's, so a lot may ripen here a moment later, never sooner: what is taken
    // here before the server counts it would be paid here and not there.
    void CompareRipeness(const server::Decoration& decoration, const UserDecopartsData& mine) {
        const server::Yield ripe = server::RipeYield(m_Player.game, decoration);
        // The server's ripe amount goes through the profile's correction first, because that
        // corrected figure is what NowResource is held against. With 6 there, 5 or 6 here passes
        // and 7 is reported.
        const int theirs = MyProfile().AvatarWearBonus_DecoHarvestCorrectValue(ripe.amount, ripe.item);
        if (mine.NowResource() <= theirs) return;
        // BeforeHarvest is in seconds while DateTime is built from ticks, hence the factor. The
        // message then subtracts in Unix seconds: 1000 on the server and 990 here reads as 10 s
        // sooner, and a negative number means that the clock started later here.
        const engine::DateTime restartedHere(mine.BeforeHarvest * engine::TimeSpan::TicksPerSecond);
        m_Differences.push_back(fmt::format("decoration {} of {} has {} ripe here, {} on the server; its clock started "
                                            "{} s sooner here",
                                            decoration.id, decoration.masterId, mine.NowResource(), theirs,
                                            decoration.harvestedAt - restartedHere.ToUnixSeconds()));
    }

    void CompareDestinations() {
        // Both lists are copied so that sorting leaves the stored ones alone. The order of the
        // destinations then does not matter, but a repeated one still does.
        std::vector<int> mine = MyBoard().GetDistinations();
        std::vector<int> theirs = m_Player.State<server::Board>().destinations;
        std::ranges::sort(mine);
        std::ranges::sort(theirs);
        if (mine != theirs) {
            m_Differences.push_back(
                fmt::format("destinations {} here, {} on the server", fmt::join(mine, " "), fmt::join(theirs, " ")));
        }
    }

    void ComparePosition() {
        const App::Vector2i cell = Turn().PlayerPosition();
        Compare("position", server::MapId(cell.x, cell.y), m_Player.State<server::Board>().position);
    }

    // Every mission that either side holds, by its id, its progress and whether its reward was received. A mission
    // that the server has not registered yet, or whose progress is still to be sent, is on its way, not lost.
    void CompareMissions() {
        const auto& manager = MissionManager::Instance();
        // One update or registration under way puts off the whole comparison, not just the mission
        // concerned. Without a manager the comparison goes ahead.
        if (manager && (manager->IsMissionUpdating() || manager->IsMissionRegisting())) return;
        const auto& theirs = m_Player.State<server::Missions>().held;
        for (const auto& [id, mission] : theirs) {
            const auto mine = MyMissions().MissionGet(id);
            if (!mine) {
                m_Differences.push_back(fmt::format("mission {} is not held here, and held on the server", id));
                continue;
            }
            CompareMissionProgress(*mine, mission);
            Compare(fmt::format("mission {} received", id), mine->IsRewardReceived, mission.rewarded != 0);
        }
        for (const auto& mine : MyMissions().GetAllList()) {
            // A mission that the client has not marked as registered is expected to be absent from
            // the server, so it is passed over.
            if (mine->IsRegisted && !theirs.contains(mine->Id)) {
                m_Differences.push_back(fmt::format("mission {} is held here, and not on the server", mine->Id));
            }
        }
    }

    // A mission that measures a state, such as the coins held, shows what it measures now and tells the server only
    // of a rise: the server keeps the last value that it heard, as the device notes it.
    void CompareMissionProgress(const UserMissionData::UserMissionInfo& mine, const server::Mission& theirs) {
        const auto* master = mine.MasterData();
        // If 500 coins were sent and 300 are held now, OldValue is still 500 and agrees with the
        // server, where CurrentValue would not. A mission without master data is compared as an
        // ordinary one below.
        if (master && MissionRules::IsMeasured(*master)) {
            Compare(fmt::format("mission {} progress last sent", mine.Id), mine.OldValue, theirs.current_value);
            return;
        }
        // Unsent progress excuses a client that is level or ahead, never one that is behind: a
        // dirty mission at 5 against 3 passes, while one at 2 against 3 is reported.
        if (mine.IsDirty && mine.CurrentValue >= theirs.current_value) return;
        Compare(fmt::format("mission {} progress", mine.Id), mine.CurrentValue, theirs.current_value);
    }

    void CompareEffects() {
        for (std::string& difference : EffectDifferences(m_Player)) {
            m_Differences.push_back(std::move(difference));
        }
    }

    // Callable only on an expiring object, because it empties the list; that is why the caller
    // wraps the comparison in std::move.
    std::vector<std::string> Differences() && { return std::move(m_Differences); }

private:
    server::Player& m_Player;
    std::vector<std::string> m_Differences;
};

} // namespace

std::vector<std::string> DifferencesFromServer(server::Player& player) {
    Comparison comparison(player);
    comparison.CompareWallet();
    comparison.CompareMoves();
    comparison.CompareItems();
    comparison.CompareDecorations();
    comparison.CompareMissions();
    comparison.CompareDestinations();
    comparison.ComparePosition();
    comparison.CompareEffects();
    return std::move(comparison).Differences();
}
