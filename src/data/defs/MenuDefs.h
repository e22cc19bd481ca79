/*
 * Gathers the constants and enumerations that windows use to name items, pictures, animator states
 * and kinds of things. The enumerators are numbered from zero in the order written, so inserting
 * one shifts those after it, and a closing Num equals the count of those before it. Similar
 * enumerations do not share their numbering, so a value must not be cast from one to another.
 */
#pragma once

/// The ids, picture names and enumerations that the windows share.
namespace MenuDefs {

// The first four ids equal Coin, Apple, Gem and RecoveryTicket in GameDefs::GlobalMasterIdRange,
// so both places must change together.
inline constexpr int IdCoin = 100001;
inline constexpr int IdApple = 100002;
inline constexpr int IdGem = 100003;
inline constexpr int IdStamina = 100004;
// Lies between BoardItemMin (100011) and BoardItemMax (199999), so a test by range alone would
// take it for a board item.
inline constexpr int IdFriendPoint = 100061;

inline constexpr const char* NameCoin = "Icon_gold";
inline constexpr const char* NameApple = "Icon_apple";
// The gem's picture is the one called Icon_coin; the coin's is Icon_gold.
inline constexpr const char* NameGem = "Icon_coin";
inline constexpr const char* NameStamina = "Icon_stamina";
inline constexpr const char* NameTicket = "Icon_ticket";
inline constexpr const char* NameFriendPoint = "Icon_friendP";
inline constexpr const char* NameHappyPoint = "Icon_happy";
inline constexpr const char* NameRecoveryTicket = "Item_100004";
inline constexpr const char* NoneDataText = "-";

inline constexpr float CityTapWaitTime = 0.3f; ///< Seconds.
inline constexpr int EarlyArrivalTurnMax = 6;

// The first talk line of each first-time explanation.
inline constexpr int IdFirstInfoCorde = 600001;
inline constexpr int IdFirstInfoShuffle = 600101;
inline constexpr int IdFirstInfoLeveling = 600201;
inline constexpr int IdFirstInfoCordeShop = 600301;
inline constexpr int IdFirstInfoFriendTap = 600401;
inline constexpr int IdFirstInfoFriendMap = 600501;
inline constexpr int IdFirstInfoBluePanel = 600601;
inline constexpr int IdFirstInfoRedPanel = 600701;
inline constexpr int IdFirstInfoLuckyPanel = 600801;
inline constexpr int IdFirstInfoBoardShop = 600901;
inline constexpr int IdFirstInfoMultiDest = 601001;
inline constexpr int IdFirstInfoGlobalShop = 601101;
// Does not continue the step of 100 that the ids above keep, so it cannot be worked out from the
// position in FirstInfoType.
inline constexpr int IdFirstinfoRecycleShop = 611201;

// Animator states, which are addressed by name.
inline constexpr const char* HashOpen = "Open";
inline constexpr const char* HashClose = "Close";
inline constexpr const char* HashIdle = "Idle";
inline constexpr const char* HashLoop = "Loop";
inline constexpr const char* HashSlotWin = "EF_slot_win";
inline constexpr const char* HashSlotDarkIn = "redslot_lose";
inline constexpr const char* HashSlotLose = "EF_slot_lose";

enum class GlobalMenuType { Mission, Corde, Gacha, Shop, Friend, MailBox, News, Other, ScreenShot, Num };

enum class ItemType { None, Coin, Apple, Gem, Stamina, BoardItem, Crystal, Corde, Building, FriendPoint, EventPoint };

enum class ShopType { Recommend, Benriitem, Kisekae, Gem, Coin, Stamina };

enum class MoneyType { Gem, Coin, Apple, HappyPoint };

// Zero is Gold here but Gem in MoneyType.
enum class PaymentType { Gold, Diamond, Apple };

enum class PresentStatus { Full, CanReceive, CanReceiveOverDelete, CanReceiveOverGet, FullDecoParts };

enum class FriendWishStatus { None, Enable, Send, Dice, Request };

enum class ItemTabType { Dice, BoardItem, Crystal, Harvest };

// Listed in the order of the IdFirstInfo constants; Num is 13.
enum class FirstInfoType {
    Corde,
    Shuffle,
    Leveling,
    CordeShop,
    FriendTap,
    FriendMap,
    BluePanel,
    RedPanel,
    LuckyPanel,
    BoardShop,
    MultiDest,
    GlobalShop,
    RecycleShop,
    Num
};

enum class HonorCategory { City, Map, Collector, Mission, Contact, Other, Num };

enum class LimitedEventRewardCategory { Point, Ranking };

enum class LimitedEventRankingTabType { TopPage, MyPage };

enum class HonorStatus { None, Reward, Have };

} // namespace MenuDefs
