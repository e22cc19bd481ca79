#include "tools/soak/PursuitPreparations.h"

#include "server/Feature.h"
#include "server/player/Decorations.h"
#include "server/player/PresentBox.h"
#include "server/player/Spending.h"
#include "tools/crawl/prepare/BoardPreparations.h"
#include "tools/crawl/prepare/Land.h"

#include <set>

namespace {

constexpr int GachaGems = 20000;
constexpr int GachaTickets = 100;
constexpr int FriendPoints = 100000;
constexpr int Apples = 400;
/// A strengthening costs apples too, more with each level.
constexpr int ApplesToStrengthen = 5000;
constexpr int EachCrystal = 200;
constexpr int RichCoins = 2000000;
constexpr int RichGems = 20000;
/// Sold or spent one a turn: more stored copies of each kind held than a run has turns to spend them.
constexpr int StoredCopiesOfEachKind = 40;
/// The decorations that the strengthening raises, each nine times up to its tenth level.
constexpr int DecorationsToStrengthen = 4;
constexpr int PresentsOfEachKind = 15;
constexpr int AdultAge = 30;
/// The rival comes to players of this level and above, and the road block is among its tricks from the next.
constexpr int RivalsLevel = 5;
constexpr int RoadBlockLevel = 8;
/// The badge that drives the rival off, a few meetings' worth of them: once they are spent, the rival plays its tricks
/// again, the road block among them.
constexpr int Badge = 100023;
constexpr int Badges = 6;
/// Traded or spent one a turn, a few of each kind for every turn of a run.
constexpr std::array ExchangeTickets{100201, 100202, 100203};
constexpr int EachTicket = 30;
constexpr int RipeningItem = 100053;
constexpr int RipeningItems = 60;
constexpr int RecoveryTickets = 200;
/// Decorations planted for the player to move, turn round and store, one a turn, beside what he placed himself.
constexpr int DecorationsToArrange = 6;
/// The item that stores the decorations of a region, of which the pursuit spends one a turn.
constexpr int RegionClearer = 100204;
constexpr int RegionClearers = 40;
/// Enough for every block of the first two regions.
constexpr int CoinsToDevelop = 20000;
/// A few parts of the conductor's series beside the first outfit, to change between.
constexpr std::array ConductorParts{6000101, 6000102, 6000103, 6000104, 6000105};

void FillTheWallet(server::Player& player, int coins, int gems) {
    server::Wallet& wallet = player.State<server::Wallet>();
    wallet.coins = std::max(wallet.coins, coins);
    wallet.gems = std::max(wallet.gems, gems);
}

void FillTheGachaPurses(server::Player& player) {
    FillTheWallet(player, 0, GachaGems);
    server::Wallet& wallet = player.State<server::Wallet>();
    wallet.gachaTickets = std::max(wallet.gachaTickets, GachaTickets);
    wallet.friendPoints = std::max(wallet.friendPoints, FriendPoints);
}

void HoldEveryCrystal(server::Player& player) {
    server::Inventory& inventory = player.State<server::Inventory>();
    for (const server::Json& row : player.game.tables.Rows("master_crystal")) {
        int& held = inventory.crystals[row.value("Id", 0)];
        held = std::max(held, EachCrystal);
    }
}

/// An adult's birth month, which the diamonds' packs ask for before they are listed.
void KnowTheBirthMonth(server::Player& player) {
    server::Spending& spending = player.State<server::Spending>();
    spending.birthYear = std::stoi(server::FormatTime(player.game.now, "%Y")) - AdultAge;
    spending.birthMonth = 1;
}

/// A player who has yet to give his birth month, which the diamonds of the currency shop ask for.
void ForgetTheBirthMonth(server::Player& player) {
    server::Spending& spending = player.State<server::Spending>();
    spending.birthYear = 0;
    spending.birthMonth = 0;
}

/// Coins, diamonds, apples, dice and crystals: the rows that each kind of present answers with.
void FillThePresentBox(server::Player& player) {
    const server::Reward kinds[] = {{server::RewardType::Coin, 0, 100},
                                    {server::RewardType::Diamond, 0, 5},
                                    {server::RewardType::Apple, 0, 5},
                                    server::Reward::OfItem(100011, 1),
                                    server::Reward::OfItem(400001, 1)};
    for (int round = 0; round < PresentsOfEachKind; ++round) {
        for (const server::Reward& kind : kinds) {
            server::SendPresent(player, kind, "");
        }
    }
}

void HoldApples(server::Player& player, int count) {
    int& apples = player.State<server::Wallet>().apples;
    apples = std::max(apples, count);
}

/// Enough coins and diamonds for any purchase, and an adult's birth month, without which no diamonds are listed.
void BeRich(server::Player& player) {
    FillTheWallet(player, RichCoins, RichGems);
    KnowTheBirthMonth(player);
}

/// Every region open, as after long play, for the shop's city, with crystals of each colour and coins to trade.
void OpenTheRecyclingShop(server::Server& server, const std::string& uiid) {
    EveryRegionOpen().apply(server, uiid);
    server.EditAccount(uiid, [](server::Player& player) {
        HoldEveryCrystal(player);
        FillTheWallet(player, RichCoins, 0);
    });
}

void GiveConductorParts(server::Player& player) {
    for (const int part : ConductorParts) {
        player.State<server::Inventory>().outfitParts[part] = 1;
    }
}

/// Copies in store of each kind of decoration that stands on the land: a stored copy strengthens a placed one of its
/// kind.
void StoreCopiesOfThePlacedKinds(server::Player& player) {
    auto& decorations = player.State<server::Decorations>();
    std::set<int> kinds;
    for (const server::Decoration& held : decorations.owned) {
        if (held.IsPlaced()) kinds.insert(held.masterId);
    }
    for (const int kind : kinds) {
        for (int copy = 0; copy < StoredCopiesOfEachKind; ++copy) {
            decorations.Add(kind, player.game.now);
        }
    }
}

/// A few slow growers on the land beside what the player placed, as bases with many levels to go.
void PlantBasesToStrengthen(server::Player& player) {
    for (int base = 0; base < DecorationsToStrengthen; ++base) {
        PlantASlowGrower(player);
    }
    StoreCopiesOfThePlacedKinds(player);
    HoldApples(player, ApplesToStrengthen);
}

/// The rival due at the end of the next turn, to a player of that level at least.
void BringTheRivalSoon(server::Player& player, int level) {
    server::Profile& profile = player.State<server::Profile>();
    profile.level = std::max(profile.level, level);
    server::Rival& rival = player.State<server::Rival>();
    if (!rival.isOnBoard) rival.turnsUntilAppearance = 0;
}

void HoldBadges(server::Player& player) {
    BringTheRivalSoon(player, RivalsLevel);
    server::Grant(player, server::Reward::OfItem(Badge, Badges));
}

void HoldExchangeTickets(server::Player& player) {
    for (const int ticket : ExchangeTickets) {
        server::Grant(player, server::Reward::OfItem(ticket, EachTicket));
    }
}

/// A slow grower beside what the player placed, so that a ripening always has something to fill.
void HoldRipeningItems(server::Player& player) {
    PlantASlowGrower(player);
    server::Grant(player, server::Reward::OfItem(RipeningItem, RipeningItems));
}

/// Tickets for the refills; the moves that they refill the pursuit spends itself.
void HoldRecoveryTickets(server::Player& player) {
    server::Wallet& wallet = player.State<server::Wallet>();
    wallet.recoveryTickets = std::max(wallet.recoveryTickets, RecoveryTickets);
}

/// Decorations on the land to arrange, and apples for the land that they are moved onto.
void PlantDecorationsToArrange(server::Player& player) {
    for (int planted = 0; planted < DecorationsToArrange; ++planted) {
        PlantASlowGrower(player);
    }
    HoldApples(player, Apples);
}

void HoldRegionClearers(server::Player& player) {
    PlantDecorationsToArrange(player);
    int& held = player.State<server::Inventory>().boardItems[RegionClearer];
    held = std::max(held, RegionClearers);
}

} // namespace

void PrepareFor(Pursuit pursuit, server::Server& server, const std::string& uiid) {
    const auto edit = [&server, &uiid](const std::function<void(server::Player&)>& work) {
        server.EditAccount(uiid, work);
    };
    switch (pursuit) {
    case Pursuit::Gacha: return edit(FillTheGachaPurses);
    case Pursuit::SellApples: return edit([](server::Player& player) { HoldApples(player, Apples); });
    case Pursuit::SellCrystal: return edit(HoldEveryCrystal);
    case Pursuit::SellDecoration: return edit(StoreCopiesOfThePlacedKinds);
    case Pursuit::Strengthen: return edit(PlantBasesToStrengthen);
    case Pursuit::OpenPresent: return edit(FillThePresentBox);
    case Pursuit::BuyOutfit:
    case Pursuit::BuyCurrency: return edit(BeRich);
    case Pursuit::Wear: return edit(GiveConductorParts);
    case Pursuit::Recycle: return OpenTheRecyclingShop(server, uiid);
    case Pursuit::Badge: return edit(HoldBadges);
    case Pursuit::RoadBlock: return edit([](server::Player& player) { BringTheRivalSoon(player, RoadBlockLevel); });
    case Pursuit::Exchange: return edit(HoldExchangeTickets);
    case Pursuit::Ripen: return edit(HoldRipeningItems);
    case Pursuit::Refill: return edit(HoldRecoveryTickets);
    case Pursuit::BirthMonth: return edit(ForgetTheBirthMonth);
    case Pursuit::MoveDecoration:
    case Pursuit::TurnDecoration:
    case Pursuit::StoreDecoration: return edit(PlantDecorationsToArrange);
    case Pursuit::StoreRegion: return edit(HoldRegionClearers);
    case Pursuit::DevelopLand: return edit([](server::Player& player) { FillTheWallet(player, CoinsToDevelop, 0); });
    default: return;
    }
}
