/*
 * Turns a bare id into what the windows show for it: a kind, an owned amount, a name and a sprite
 * name. The kind is found first, by exact currency ids and then by ranges, and a switch on it
 * picks the master table, the user's data or the sprite pattern. Names and pictures of both views
 * run through the reward type, into which AsReward translates an item type. Event points have no
 * reward type, so they are branched off before that switch. Nothing is kept between calls, but
 * looking up a name needs the master data to exist.
 */
#include "ui/screens/MenuUtility.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"

using GameDefs::RewardItemType;
using MenuDefs::ItemType;

namespace {

// Where the kinds of id end.
constexpr int BoardItemsEnd = 200'000;
// The ends are exclusive: 399,999 still counts as a character or building, 400,000 is the first
// crystal.
constexpr int CharactersEnd = 400'000;
constexpr int CrystalsEnd = 500'000;
constexpr int EventPointsEnd = 900'000;
// Building ids lie on both sides of the outfits: below CharactersEnd and again from this value
// upward.
constexpr int OutfitsEnd = 7'000'000;

// The other currencies' names are the Global texts of their own ids.
constexpr int MovesText = 100011;
constexpr int GachaTicketText = 100051;

/// A character's name is the text of its id plus this.
constexpr int CharacterNameOffset = 1'000'000;

/// The Home texts that name the categories of decorations.
constexpr std::pair<DecopartsDefs::Category, int> CategoryTexts[] = {
    {DecopartsDefs::Category::All, 901010},      {DecopartsDefs::Category::House, 901011},
    {DecopartsDefs::Category::Shop, 901012},     {DecopartsDefs::Category::Living, 901013},
    {DecopartsDefs::Category::Ride, 901014},     {DecopartsDefs::Category::Art, 901015},
    {DecopartsDefs::Category::Landmark, 901016}, {DecopartsDefs::Category::Leisure, 901017},
};

std::string GlobalText(int id) {
    return Master().GetText(TextCategory::Global, id);
}

// Only a missing row brings out the id, so an unknown 450001 is shown as "450001". A row whose
// text is lacking gives whatever GetText returns for it.
template <class Row>
std::string NameOrId(const Row* row, TextCategory category, int id) {
    return row ? Master().GetText(category, row->NameId) : std::to_string(id);
}

// Both bounds belong to the range, unlike the exclusive ends above.
bool IsEventPoint(int id) {
    return id >= GameDefs::GlobalMasterIdRange::EventPointMin && id <= GameDefs::GlobalMasterIdRange::EventPointMax;
}

/// The reward that is named and pictured like an item of that kind. Event points are no reward.
RewardItemType AsReward(ItemType type) {
    // An event point would end in the default and be named and pictured by its bare number, which
    // is why GetItemName and GetItemImageName sort it out before they call this.
    switch (type) {
    case ItemType::Coin: return RewardItemType::Coin;
    case ItemType::Apple: return RewardItemType::Apple;
    case ItemType::Gem: return RewardItemType::Diamond;
    // Here stamina is named by MovesText, while GetRewardItemType takes the same id for a recovery
    // ticket. So GetItemName and GetRewardItemName give IdStamina different texts.
    case ItemType::Stamina: return RewardItemType::Dice;
    case ItemType::BoardItem: return RewardItemType::Board;
    case ItemType::Crystal: return RewardItemType::Crystal;
    case ItemType::Corde: return RewardItemType::CharaCorde;
    case ItemType::Building: return RewardItemType::DecoParts;
    case ItemType::FriendPoint: return RewardItemType::FriendPoint;
    default: return RewardItemType::None;
    }
}

} // namespace

namespace MenuUtility {

ItemType GetItemType(int id) {
    // The order of the tests matters. The single ids are compared before the ranges, because the
    // board item range would take in those that lie below its end. Each range test relies on the
    // ones before it for its lower bound.
    if (id < MenuDefs::IdCoin) return ItemType::None;
    if (id == MenuDefs::IdCoin) return ItemType::Coin;
    if (id == MenuDefs::IdApple) return ItemType::Apple;
    if (id == MenuDefs::IdGem) return ItemType::Gem;
    if (id == MenuDefs::IdStamina) return ItemType::Stamina;
    if (id == MenuDefs::IdFriendPoint) return ItemType::FriendPoint;
    if (id < BoardItemsEnd) return ItemType::BoardItem;
    if (id < CharactersEnd) return ItemType::Building;
    if (id < CrystalsEnd) return ItemType::Crystal;
    if (id < EventPointsEnd) return ItemType::EventPoint;
    return id < OutfitsEnd ? ItemType::Corde : ItemType::Building;
}

RewardItemType GetRewardItemType(int id) {
    // Has to come before the range test: AsReward would make this id Dice, for which GetItemAmount
    // has no case, and the amount would read 0.
    if (id == MenuDefs::IdStamina) return RewardItemType::RecoveryTicket;
    if (id < BoardItemsEnd) return AsReward(GetItemType(id));
    // Covers everything from 200,000 up to 499,999, so 250,000 is a crystal here although
    // GetItemType calls it a building.
    if (id < CrystalsEnd) return RewardItemType::Crystal;
    return id < OutfitsEnd ? RewardItemType::CharaCorde : RewardItemType::DecoParts;
}

int GetItemAmount(int id) {
    // Before the user or master data exist the answer is 0, so a window can ask early.
    if (!UserDataManager::isExist() || !MasterDataManager::isExist()) return 0;
    switch (GetRewardItemType(id)) {
    case RewardItemType::Coin: return MyProfile().m_Coin;
    case RewardItemType::Apple: return MyProfile().m_Apple;
    case RewardItemType::Diamond: return MyProfile().m_Gem;
    case RewardItemType::RecoveryTicket: return MyProfile().m_RecoveryTicket;
    case RewardItemType::FriendPoint: return MyProfile().m_FriendPoint;
    case RewardItemType::Board: return MyItems().GetBoardItemNum(id);
    case RewardItemType::Crystal: return MyItems().GetCrystalNum(id);
    // An outfit is owned or not, so the amount is 1 or 0.
    case RewardItemType::CharaCorde: return MyItems().GetAvatarPartsData(id) ? 1 : 0;
    case RewardItemType::DecoParts: return MyItems().GetDecoPartsNum(id);
    default: return 0;
    }
}

std::string GetItemName(int id) {
    const ItemType type = GetItemType(id);
    return type == ItemType::EventPoint ? GetEventPointName(id) : GetRewardItemName(AsReward(type), id);
}

std::string GetBoardItemName(int id) {
    // A board item's own row wins. Only an id without one is tried as a Global text, and the bare
    // number is the last resort.
    if (const auto* item = Master().GetMasterBoarditemData(id)) {
        return Master().GetText(TextCategory::BoarditemName, item->NameId);
    }
    // The gacha ticket shares the board items' range, and is named like the currencies.
    const std::string currency = GlobalText(id);
    return currency.empty() ? std::to_string(id) : currency;
}

// The server pays event points as crystals, and tells them apart by their id.
std::string GetCrystalName(int id) {
    // Must precede the table lookup, since an event point reaches this function under the crystal
    // type.
    if (IsEventPoint(id)) return GetEventPointName(id);
    return NameOrId(Master().GetMasterCrystalData(id), TextCategory::CrystalName, id);
}

std::string GetBuildingName(int id) {
    // Characters have no row to look up here: the text id is computed, so 300,001 reads text
    // 1,300,001 if it is not below CharacterMin. There is no fall back to the number, as there is
    // for decorations.
    if (id >= GameDefs::GlobalMasterIdRange::CharacterMin && id < CharactersEnd) {
        return Master().GetText(TextCategory::CharacterName, id + CharacterNameOffset);
    }
    return NameOrId(Master().GetMasterDecopartsData(id), TextCategory::DecoName, id);
}

std::string GetCordeName(int id) {
    return NameOrId(Master().GetMasterCordeData(id), TextCategory::CordeName, id);
}

std::string GetEventPointName(int id) {
    // The id itself is the text's key, in the same category as the crystal names, so no row's
    // NameId is involved.
    const std::string name = Master().GetText(TextCategory::CrystalName, id);
    return name.empty() ? std::to_string(id) : name;
}

std::string GetRewardItemName(int id) {
    // GetRewardItemType has no event points and would call 600,000 an outfit, so they are taken
    // out first.
    if (IsEventPoint(id)) return GetEventPointName(id);
    return GetRewardItemName(GetRewardItemType(id), id);
}

std::string GetRewardItemName(RewardItemType type, int id) {
    // Currencies have fixed texts and ignore the id; for the other kinds it selects the record.
    // GetRewardItemType does not yield GachaTicket, so that case serves callers who bring their
    // own type.
    switch (type) {
    case RewardItemType::Coin: return GlobalText(MenuDefs::IdCoin);
    case RewardItemType::Apple: return GlobalText(MenuDefs::IdApple);
    case RewardItemType::Diamond: return GlobalText(MenuDefs::IdGem);
    case RewardItemType::Dice: return GlobalText(MovesText);
    case RewardItemType::GachaTicket: return GlobalText(GachaTicketText);
    case RewardItemType::RecoveryTicket: return GlobalText(MenuDefs::IdStamina);
    case RewardItemType::FriendPoint: return GlobalText(MenuDefs::IdFriendPoint);
    case RewardItemType::Crystal: return GetCrystalName(id);
    case RewardItemType::Board: return GetBoardItemName(id);
    case RewardItemType::DecoParts: return GetBuildingName(id);
    case RewardItemType::CharaCorde: return GetCordeName(id);
    default: return std::to_string(id);
    }
}

std::string GetDecoPartsCategoryName(DecopartsDefs::Category category) {
    // A category that is not in the table gives an empty name.
    for (const auto& [named, textId] : CategoryTexts) {
        if (named == category) return Master().GetText(TextCategory::Home, textId);
    }
    return "";
}

std::string GetItemImageName(int id) {
    const ItemType type = GetItemType(id);
    // These two kinds get no picture here. Without this line None would yield its number as a
    // sprite name, and friend points would yield NameFriendPoint, as they do when asked for by
    // reward type.
    if (type == ItemType::None || type == ItemType::FriendPoint) return "";
    return type == ItemType::EventPoint ? GetEventPointImageName(id) : GetRewardItemImageName(AsReward(type), id);
}

std::string GetBoardItemImageName(int id) {
    return fmt::format("Item_{}", id);
}

std::string GetItemIconImageName(int id) {
    return fmt::format("Icon_possess_{}", id);
}

std::string GetCrystalImageName(int id) {
    // Keeps event points that are paid as crystals on their own sprites, matching GetCrystalName.
    if (IsEventPoint(id)) return GetEventPointImageName(id);
    return fmt::format("Crystal_{}", id);
}

std::string GetCordeImageName(int id) {
    return fmt::format("AVT{}", id);
}

std::string GetEventPointImageName(int id) {
    return fmt::format("Event_{}", id);
}

std::string GetBuildingImageName(int id) {
    // The number is padded with zeros to seven digits: 300001 becomes "DCP0300001", while 7000001
    // fills the width already.
    return fmt::format("DCP{:07}", id);
}

std::string GetRewardItemImageName(RewardItemType type, int id) {
    switch (type) {
    case RewardItemType::Coin: return MenuDefs::NameCoin;
    case RewardItemType::Apple: return MenuDefs::NameApple;
    case RewardItemType::Diamond: return MenuDefs::NameGem;
    case RewardItemType::Dice: return MenuDefs::NameStamina;
    case RewardItemType::GachaTicket: return MenuDefs::NameTicket;
    case RewardItemType::RecoveryTicket: return MenuDefs::NameRecoveryTicket;
    case RewardItemType::FriendPoint: return MenuDefs::NameFriendPoint;
    case RewardItemType::Crystal: return GetCrystalImageName(id);
    case RewardItemType::Board: return GetBoardItemImageName(id);
    case RewardItemType::DecoParts: return GetBuildingImageName(id);
    case RewardItemType::CharaCorde: return GetCordeImageName(id);
    // A type without a case gives the bare number, not an empty name, so a caller can't test for
    // emptiness to detect it.
    default: return std::to_string(id);
    }
}

std::string GetGachaCurrencyIconName(GachaDefs::CurrencyType currency) {
    switch (currency) {
    case GachaDefs::CurrencyType::Gem: return MenuDefs::NameGem;
    case GachaDefs::CurrencyType::Ticket: return MenuDefs::NameTicket;
    case GachaDefs::CurrencyType::FriendPoint: return MenuDefs::NameFriendPoint;
    default: return "";
    }
}

std::string GetPaymentTypeIconName(MenuDefs::PaymentType payment) {
    switch (payment) {
    case MenuDefs::PaymentType::Gold: return MenuDefs::NameCoin;
    case MenuDefs::PaymentType::Apple: return MenuDefs::NameApple;
    default: return MenuDefs::NameGem;
    }
}

} // namespace MenuUtility
