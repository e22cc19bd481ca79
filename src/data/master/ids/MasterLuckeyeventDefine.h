#pragma once

/// The kinds of lucky card, which are also the row numbers of their table.
namespace MasterLuckeyeventDefine {

enum ID : int {
    BoardItem = 1,
    Coin,
    Apple,
    Crystal,
    Stamina,
    MoveToCity,
    MoveToItemShop,
    Rosamel,
    Bargain,
    Harvest,
    RewardUp,
    JustStop,
    PetitReset,
    FastMove
};

} // namespace MasterLuckeyeventDefine
