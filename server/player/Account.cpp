/*
 * Creates accounts, ties them to devices and finds them by display id. RegisterDevice returns the
 * account a device already has, or lets CreateAccount stock a new one, binds it and only then runs
 * the OnRegistered hooks. The display id is computed from the account's number alone, so a search
 * recomputes it rather than reading the profile.
 */
#include "server/player/Account.h"

#include "server/core/Credentials.h"
#include "server/player/Board.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "server/player/Profile.h"

namespace server {
namespace {

constexpr Wallet StartingWallet = {.coins = 3000, .apples = 20, .gems = 50, .gachaTickets = 1, .recoveryTickets = 3};
constexpr int BasicClothes[] = {6000001, 6000002, 6000003, 6000004};

/// Nine digits. The factor shares no divisor with the range, so no two accounts get the same ones.
std::string DisplayIdOf(int account) {
    constexpr std::int64_t Lowest = 100'000'000;
    constexpr std::int64_t Range = 900'000'000;
    constexpr std::int64_t Factor = 387'420'491;
    // The product is taken in 64 bits before the remainder. Account 3 gives 1,162,261,473, which
    // leaves 262,261,473 and so the id 362261473.
    return std::to_string(Lowest + account * Factor % Range);
}

void StockWardrobe(Player& player, const Outfit& outfit) {
    auto& owned = player.State<Inventory>().outfitParts;
    for (const int part : BasicClothes) {
        // Set to 1 rather than added to, as the same part may also come from the table or the
        // outfit below.
        owned[part] = 1;
    }
    for (const Json& part : player.game.tables.Rows("master_corde")) {
        if (part.value("UseInitReg", 0) == 1) owned[part.value("Id", 0)] = 1;
    }
    for (const int part : outfit) {
        if (part != 0) owned[part] = 1;
    }
    player.State<Outfits>().sets.fill(outfit);
}

void FillMoves(Player& player) {
    Moves& moves = MovesOf(player);
    const Json& levels = player.game.tables.Rows("master_player_level");
    // Without level rows, or without Stamina in the first, the default maximum stays.
    if (!levels.empty()) moves.maximum = levels.front().value("Stamina", moves.maximum);
    moves.count = moves.maximum;
}

} // namespace

Player& CreateAccount(Game& game, const std::string& name, const Outfit& outfit) {
    Player& player = game.AddPlayer();
    player.State<Profile>() = {.displayId = DisplayIdOf(player.id),
                               .name = name,
                               .message = "よろしくお願いします",
                               .registeredAt = game.now,
                               .lastLoginAt = game.now};
    player.State<Wallet>() = StartingWallet;
    // The first shuffle is free at once.
    player.State<Board>().shuffledAt = game.now - Day;
    StockWardrobe(player, outfit);
    FillMoves(player);
    return player;
}

Player& RegisterDevice(Game& game, const std::string& uiid, const std::string& name, const Outfit& outfit) {
    // A repeated registration changes nothing: the name and outfit passed in are dropped and the
    // hooks do not run.
    if (Player* const known = game.FindPlayerOfDevice(uiid)) return *known;
    Player& player = CreateAccount(game, name, outfit);
    game.BindDevice(player, uiid);
    OnRegistered::RunAll(player);
    return player;
}

void HandOver(Player& player, const std::string& uiid) {
    player.game.BindDevice(player, uiid);
    player.State<Credentials>() = {};
}

// Goes through the accounts one by one, and gives null when no id matches.
Player* FindPlayerByDisplayId(Game& game, const std::string& displayId) {
    for (const int id : game.PlayerIds()) {
        if (DisplayIdOf(id) == displayId) return game.FindPlayer(id);
    }
    return nullptr;
}

} // namespace server
