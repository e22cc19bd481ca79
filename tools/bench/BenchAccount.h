#pragma once

namespace server {
class Player;
}

/// The board that the benchmark measures, set up in the stand-in server's own state: every region open, twenty
/// friends on the board, a thousand decorations placed on free land, the rival on its way, and the items and moves
/// for twenty turns with three dice.
struct BenchAccount {
    static constexpr int Friends = 20;
    static constexpr int PlacedDecorations = 1000;
    static constexpr int Turns = 20;

    static void Furnish(server::Player& player);
};
