#pragma once

namespace MasterData {

/// The open sides of a cell, one bit for each.
enum class CrossType {
    Up = 1,
    Right = 2,
    Down = 4,
    Left = 8,
    UpObliqueRight = 16,
    DownObliqueRight = 32,
    DownObliqueLeft = 64,
    UpObliqueLeft = 128,

    UpRight = Up | Right,
    UpDown = Up | Down,
    DownRight = Down | Right,
    UpDownRight = Up | Down | Right,
    UpLeft = Up | Left,
    LeftRight = Left | Right,
    UpRightLeft = Up | Right | Left,
    DownLeft = Down | Left,
    UpDownLeft = Up | Down | Left,
    DownRightLeft = Down | Right | Left,
    All = Up | Right | Down | Left
};

} // namespace MasterData
