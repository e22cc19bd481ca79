#pragma once

#include <array>

/// The enumerations of missions. The numbers are those of the tables and the server.
namespace MissionDefs {

inline constexpr int UnlockListNum = 3;
inline constexpr int RewardOpenListNum = 2;
inline constexpr int RewardHideListNum = 2;

enum class Category { Main, Daily, Character, Event, Campaign };

/// A mission of its own, or one drawn from a shared pool.
enum class SubCategory { Unique, Common };

enum class Importance { Normal, High };

/// What a mission counts.
enum class TargetKind {
    None,
    Get,
    Used,
    Have,
    Give,
    Buy,
    Arrive,
    ArriveMulti,
    Build,
    Cloth,
    Harvest,
    Level,
    ScreenShot,
    Gacha,
    Stop,
    BuildRare1,
    BuildRare2,
    BuildRare3,
    BuildRare4,
    BuildRare5,
    Custom,
    BuyRare1,
    BuyRare2,
    BuyRare3,
    BuyRare4,
    BuyRare5
};

/// The kind of thing that is counted.
enum class ItemType {
    None,
    Coin,
    Apple,
    DiamondFree,
    DiamondPay,
    DiamondBoth,
    Dice,
    Crystal,
    City,
    Board,
    DecoParts,
    CharaCord,
    CharaLike,
    OpenAreaLv,
    HappyPoint,
    HappyPointHokkaido,
    HappyPointTohoku,
    HappyPointKanto,
    HappyPointChubu,
    HappyPointKinki,
    HappyPointChugoku,
    HappyPointShikoku,
    HappyPointKyusyu,
    DecoPartsOnHokkaido,
    DecoPartsOnTohoku,
    DecoPartsOnKanto,
    DecoPartsOnChubu,
    DecoPartsOnKinki,
    DecoPartsOnChugoku,
    DecoPartsOnShikoku,
    DecoPartsOnKyusyu,
    FriendPoint,
    EventPoint
};

enum class UnlockType {
    None,
    Mission,
    DecoParts,
    Level,
    Coin,
    Apple,
    Diamond,
    Money,
    HappyPoint,
    HappyPointHokkaido,
    HappyPointTohoku,
    HappyPointKanto,
    HappyPointChubu,
    HappyPointKinki,
    HappyPointChugoku,
    HappyPointShikoku,
    HappyPointKyusyu,
    CharacterMission,
    /// The mission belongs to the limited event `TableId`: it opens, and shows, only while the server names that event
    /// as the one that runs. The entry's value is not read.
    LimitedEvent
};

enum class MissionCharacterID {
    Rosamel = 300001,
    Purrel = 300002,
    Velmont = 300003,
    Tunelle = 300011,
    Grumbo = 300012,
    Wobbin = 300013,
    ZephieLumio = 300014,
    Noxie = 300015,
    Ribbix = 300016,
    Brinno = 300017,
    Nimbi = 300018,
    Zephie = 300019,
    Lumio = 300020
};

/// Every character, in the order of every per-character array.
inline constexpr std::array MissionCharacters = {
    MissionCharacterID::Rosamel,     MissionCharacterID::Purrel, MissionCharacterID::Velmont,
    MissionCharacterID::Tunelle,     MissionCharacterID::Grumbo, MissionCharacterID::Wobbin,
    MissionCharacterID::ZephieLumio, MissionCharacterID::Noxie,  MissionCharacterID::Ribbix,
    MissionCharacterID::Brinno,      MissionCharacterID::Nimbi,  MissionCharacterID::Zephie,
    MissionCharacterID::Lumio};

/// How the next mission of an event pool is chosen.
enum class SpanMethodDefine { None, Random, Loop };

enum class ItemDisplayType { Move, Build, HappyPoint, Collect, DecoCollect, Other };

} // namespace MissionDefs
