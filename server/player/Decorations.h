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

/// The decorations that a player has harvested on other players' maps this game day, by host.
struct VisitHarvests {
    static constexpr auto Key = "visitHarvests";
    static constexpr int MaxPerHost = 5;

    int day = 0;
    std::map<int, std::vector<int>> byHost;

    /// Forgets the harvests of earlier days.
    std::vector<int>& On(int host, Time now);

    STORED(VisitHarvests, day, byHost)
};

/// The cells that a decoration covers when anchored at X, Y: rows of rising y, each from the anchor toward smaller x.
/// A mirrored one is turned by a quarter.
std::vector<int> Footprint(Game& game, int masterId, int x, int y, bool isMirrored);

/// What a decoration has ripened by now, without any bonus: whole lots, up to its level's maximum.
struct Yield {
    int item = 0;
    int amount = 0;
};
Yield RipeYield(Game& game, const Decoration& decoration);

/// Sets its clock back so that LOTS lots are ripe, unless more are already.
void Ripen(Game& game, Decoration& decoration, int lots);
/// Ripens it as far as its master's maximum goes, and one lot more.
void RipenFully(Game& game, Decoration& decoration);

/// What the placed decorations add up to.
int HappyPoints(Player& player);
int AppleCap(Player& player);

} // namespace server
