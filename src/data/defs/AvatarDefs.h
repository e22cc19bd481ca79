#pragma once

/// The slots and body elements of the avatar, and the bonuses that outfits give.
namespace AvatarDefs {

/// The outfit slots. The reserves carry the back and neck parts; in the wardrobe, Num is the tab that shows all.
enum class Parts { Hair, Head, Face, Eyeware, Tops, Bottom, Hand, Accessary, Reserve1, Reserve2, Num };

/// The pictures that a body is put together from.
enum class PartsElement {
    HairF,
    HairB,
    HairPT,
    HairTTL,
    HairTTR,
    HairAcce,
    HeadB,
    Face,
    FaceAcce,
    Eyeware,
    Tops,
    ArmL,
    ArmR,
    ArmAcceL,
    ArmAcceR,
    HandL,
    HandR,
    Bottoms,
    Skirt,
    LegL,
    LegR,
    ShoesL,
    ShoesR,
    Back,
    NeckAcce,
    BodyAcce,
    Sholder,
    Num
};

/// The index of every outfit bonus array.
enum class TargetParameter {
    BlueCoinAdd,
    RedCoinAdd,
    RedCoinSub,
    LuckeyCoinAdd,
    LuckeyAppleAdd,
    RosamelCoinSub,
    RosamelAppleSub,
    DecoHarvest,
    MultiGoalCoin,
    MultiGoalCrystal,
    Num
};

/// The bonuses of a dress-point rank.
enum class NormalBonusParameter {
    BlueRedAdd,
    LuckeyAdd,
    RosamelSub,
    DecoHarvest,
    MultiGoalCoin,
    MultiGoalCrystal,
    Num
};

enum class EventBonusType { CrystalGet, EventPointGet, Num };

inline constexpr int PartsNum = static_cast<int>(Parts::Num);
inline constexpr int PartsElementNum = static_cast<int>(PartsElement::Num);
inline constexpr int TargetParameterNum = static_cast<int>(TargetParameter::Num);
inline constexpr int NormalBonusParameterNum = static_cast<int>(NormalBonusParameter::Num);

} // namespace AvatarDefs
