#pragma once

#include "data/defs/AreaDefs.h"
#include "engine/core/Record.h"
#include "foundation/Vector2i.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MasterData {
struct MasterDecopartsData;
}

/// One owned decoration. Every interval it grows one lot of its harvest item, up to a maximum. Instants are whole
/// seconds of the game clock.
class UserDecopartsData {
public:
    UserDecopartsData() = default;
    UserDecopartsData(int masterId, int uniqueId);

    /// Null when the tables have no such decoration; it then grows nothing.
    const ::MasterData::MasterDecopartsData* MasterData() const;
    int Rarity() const;
    int CharacterId() const;

    bool IsPlaced() const { return World != 0; }
    void Build(int world, AreaDefs::Region region, bool invert, App::Vector2i position);
    /// Puts it back into storage.
    void Scrap();

    std::int64_t HarvestMax() const;
    std::int64_t HarvestLot() const;
    /// Seconds for one lot.
    std::int64_t HarvestSpeed() const;
    /// What a harvest would yield now, with the player's outfit bonus.
    int NowResource() const;
    /// Collects that amount.
    int HarvestResource();
    /// Restarts the growth at now + offset.
    void ResetResource(std::int64_t offset = 0);
    /// The offset from now to a moment of the server's clock, so that a change the server made then is made here at
    /// the same second; 0 for an empty or unreadable text, or one far from now.
    static std::int64_t OffsetTo(const std::string& serverTime);
    /// When the next lot ripens; now when it is full.
    std::int64_t NextHarvest() const;
    std::int64_t NextHarvestRemain() const;

    int MasterId = 0;
    int UniqueId = 0;
    int World = 0; ///< 0 in storage.
    AreaDefs::Region Region = AreaDefs::Region::Non;
    bool Invert = false;
    App::Vector2i Position;
    int Level = 1;
    int BuildCount = 0;
    std::int64_t BeforeHarvest = 0; ///< The instant from which growth is counted.
    FIELDS(MasterId, UniqueId, World, Region, Invert, Position, Level, BuildCount, BeforeHarvest)
};

using DecopartsList = std::vector<std::shared_ptr<UserDecopartsData>>;
