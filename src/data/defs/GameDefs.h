#pragma once

/// The constants and enumerations of the board game. The numbers are part of the server's and the tables' formats.
namespace GameDefs {

inline constexpr int InflationPriceRate = 2; ///< The price factor while the rival inflates prices.
inline constexpr float SellPriceRate = 0.5f;
inline constexpr int RewardUpRate = 2;
inline constexpr int BoardItemSystemRange = 100100; ///< Board items above this id belong to the game, not the player.
inline constexpr int DiceCount = 6;
inline constexpr int ListDiceWidth = 80; ///< The spacing of the dice in the footer's list.

enum class Direction { North, East, South, West };

enum class BoardItemCategory { Dice, Panel, Coin, Apple };

enum class BoardItemType { Dice, Panel, PurrelPins, Warp, AutoHarvest, FullRipen, Rosamel, Lucky };

enum class DiceType { Default, Fixed1_3, Fixed4_6, Fixed1, Fixed2, Fixed3, Fixed4, Fixed5, Fixed6 };

enum class RewardItemType {
    None,
    Coin,
    Apple,
    Diamond,
    Dice,
    Crystal,
    Board,
    DecoParts,
    CharaCorde,
    CharaLike,
    OpenAreaLv,
    HappyPoint,
    GachaTicket,
    RecoveryTicket,
    FriendPoint
};

enum class LimitedEventCategory { None, Normal, Ranking };

enum class LimitedEventStatus { None, Open, Close_Reward, Close_Aggregate, Close };

/// An id tells its kind by the range that it lies in; both ends belong to the range.
namespace GlobalMasterIdRange {
inline constexpr int Coin = 100001;
inline constexpr int Apple = 100002;
inline constexpr int Gem = 100003;
inline constexpr int RecoveryTicket = 100004;
inline constexpr int BoardItemMin = 100011;
inline constexpr int BoardItemMax = 199999;
inline constexpr int CharacterMin = 300001;
inline constexpr int CharacterMax = 399999;
inline constexpr int CrystalMin = 400001;
inline constexpr int CrystalMax = 499999;
inline constexpr int RosamelReturnMin = 410101;
inline constexpr int RosamelReturnMax = 411001;
inline constexpr int RosamelBadgeMin = 420101;
inline constexpr int RosamelBadgeMax = 421001;
inline constexpr int CordeSerieseMin = 700001;
inline constexpr int CordeSerieseMax = 799999;
inline constexpr int EventPointMin = 800001;
inline constexpr int EventPointMax = 899999;
inline constexpr int CityMin = 1100001;
inline constexpr int CityMax = 1199999;
inline constexpr int CordeMin = 6000001;
inline constexpr int CordeMax = 6999999;
inline constexpr int DecoPartsMin = 50000001;
inline constexpr int DecoPartsMax = 79999999;
} // namespace GlobalMasterIdRange

/// The caps of the player's holdings.
namespace MaxValue {
inline constexpr int Coin = 9999999;
inline constexpr int Gem = 9999999;
inline constexpr int HappyPoint = 99999999;
inline constexpr int GachaPoint = 999999;
inline constexpr int GachaTicket = 999;
inline constexpr int EventGachaTicket = 999;
inline constexpr int GoodPoint = 999999;
inline constexpr int FriendPoint = 999999;
inline constexpr int Dice = 999;
inline constexpr int Crystal = 999;
inline constexpr int Deco = 999;
inline constexpr int DecoAll = 9999;
inline constexpr int Corde = 999;
} // namespace MaxValue

} // namespace GameDefs
