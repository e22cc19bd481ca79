/*
 * Compares the client's own data with the server's state of the same player and collects a line
 * for each figure that the client puts too high. ShownAboveServer runs the four comparisons one
 * after another; each appends to the same list, which is moved out at the end. Only an excess
 * counts: a client that shows too little gives no line.
 */
#include "tools/rig/ShownAboveServer.h"

#include "data/user/MyData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "server/player/Missions.h"
#include "tools/rig/WalletCounters.h"

#include <fmt/format.h>
#include <set>

namespace {

// Keeps a reference to the player, who must outlive the comparison.
class AboveServer {
public:
    explicit AboveServer(server::Player& player) : m_Player(player) {}

    void Compare(std::string_view what, long long shown, long long held) {
        // 120 shown against 100 held gives a line; 100 against 120, or equal figures, give none.
        if (shown > held) m_Lines.push_back(fmt::format("{} {} shown, {} on the server", what, shown, held));
    }

    void CompareWallet() {
        for (const auto& [name, shown, held] : WalletCounters(m_Player)) {
            Compare(name, shown, held);
        }
        // The list is empty while no festival runs or the client does not know of it yet, and then
        // nothing is compared.
        for (const auto& [name, shown, held] : FestivalPoints(m_Player)) {
            Compare(name, shown, held);
        }
        const WalletCounter presents = PresentsWaiting(m_Player);
        Compare(presents.name, presents.shown, presents.held);
    }

    // What the server does not list it holds none of.
    void CompareItems() {
        const auto& inventory = m_Player.State<server::Inventory>();
        for (const UserBoardItemData& item : MyItems().BoardItemList()) {
            Compare(fmt::format("item {}", item.MasterId), item.Num, CountIn(inventory.boardItems, item.MasterId));
        }
        for (const UserCrystalData& crystal : MyItems().CrystalList()) {
            Compare(fmt::format("crystal {}", crystal.MasterId), crystal.Num(),
                    CountIn(inventory.crystals, crystal.MasterId));
        }
    }

    // The copies in all, of each decoration that the server holds, and the level of each copy.
    void CompareDecorations() {
        const server::Decorations& decorations = m_Player.State<server::Decorations>();
        // A decoration of which the server holds no copy can show up only in this total, since the
        // loops below go through what the server owns.
        Compare("decorations", MyItems().GetDecopartsTotalNum(), std::ssize(decorations.owned));
        // A set, so that several copies of one decoration are counted and reported once.
        std::set<int> masterIds;
        for (const server::Decoration& decoration : decorations.owned) {
            masterIds.insert(decoration.masterId);
            // A copy that the client does not know is passed over, as it shows nothing too high.
            if (const auto mine = MyItems().GetDecopartsData(decoration.id)) {
                Compare(fmt::format("decoration {} level", decoration.id), mine->Level, decoration.level);
            }
        }
        for (const int masterId : masterIds) {
            Compare(fmt::format("copies of decoration {}", masterId),
                    MyItems().NumDataDecopartsEqualsMasterID(masterId), decorations.CountOf(masterId));
        }
    }

    void CompareMissions() {
        const auto& theirs = m_Player.State<server::Missions>().held;
        for (const auto& mine : MyMissions().GetAllList()) {
            // The client offers a reward for a mission that is visible, cleared and not yet marked
            // as received. It is a mismatch only if the server has an entry for that mission with
            // a reward given; a mission without an entry gives no line.
            const bool isOffered = mine->IsVisible && mine->IsClear && !mine->IsRewardReceived;
            const auto found = theirs.find(mine->Id);
            if (isOffered && found != theirs.end() && found->second.rewarded != 0) {
                m_Lines.push_back(fmt::format("mission {} offers the reward that the server has given", mine->Id));
            }
        }
    }

    // Callable only on an object that is given up, because it empties the list; hence the
    // std::move in ShownAboveServer.
    std::vector<std::string> Lines() && { return std::move(m_Lines); }

private:
    static int CountIn(const std::map<int, int>& counts, int id) {
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    }

    server::Player& m_Player;
    std::vector<std::string> m_Lines;
};

} // namespace

std::vector<std::string> ShownAboveServer(server::Player& player) {
    AboveServer comparison(player);
    comparison.CompareWallet();
    comparison.CompareItems();
    comparison.CompareDecorations();
    comparison.CompareMissions();
    return std::move(comparison).Lines();
}
