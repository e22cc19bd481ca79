#pragma once

#include "server/core/Game.h"

namespace server {

/// One decoration that a player owns.
struct Decoration {
    int id = 0;
    int masterId = 0;
    int level = 1;
    /// 0 while it is in storage.
    int world = 0;
    int region = 0;
    int x = 0;
    int y = 0;
    bool isMirrored = false;
    Time harvestedAt = 0;

    bool IsPlaced() const { return world != 0; }

    STORED(Decoration, id, masterId, level, world, region, x, y, isMirrored, harvestedAt)
};

/// A player's decorations, by rising id.
struct Decorations {
    static constexpr auto Key = "decorations";
    static constexpr int MaxOfOneKind = 999;
    static constexpr int MaxInAll = 9999;

    std::vector<Decoration> owned;

    /// The new one is numbered highest + 1, because the client numbers its own copy so without being told.
    Decoration& Add(int masterId, Time now);
    /// Refuses the call when the player has no such decoration.
    Decoration& Get(int id);
    void Remove(int id);
    int CountOf(int masterId) const;

    STORED(Decorations, owned)
};

/// Sets its clock back so that LOTS lots are ripe, unless more are already.
void Ripen(Game& game, Decoration& decoration, int lots);

/// What the placed decorations add up to.
int HappyPoints(Player& player);
int AppleCap(Player& player);

} // namespace server
