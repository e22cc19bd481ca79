/*
 * Works out a decoration's harvest from the clock instead of counting it up. Only BeforeHarvest is
 * stored; the amount ripe and the next instant are derived from it on each call, with the maximum,
 * lot and interval taken from the master's row and the level. Harvesting just moves BeforeHarvest
 * to the present. Without a master's row these figures are 0, and CanGrow stops the calculations
 * before they divide by them.
 */
#include "data/user/UserDecopartsData.h"

#include "data/master/records/MasterDecopartsData.h"
#include "data/user/Counts.h"
#include "data/user/FindMaster.h"
#include "data/user/UserProfileData.h"
#include "foundation/InGameDateTime.h"

namespace {

/// The maximum grows by this share of the master's, times the square of the levels gained.
constexpr float MaxGainPerLevel = 0.2f;
/// The interval shrinks by this share of the master's for each level gained.
constexpr float SpeedGainPerLevel = 0.026f;
/// Far above any real level; it keeps a wild one from overflowing the formulas.
constexpr int LevelLimit = 1000;

std::int64_t NowSeconds() {
    return GameNow().Ticks() / engine::TimeSpan::TicksPerSecond;
}

// Level 1 gives 0, which leaves the master's own figures unchanged; level 5000 counts as 1000 and
// gives 999.
std::int64_t LevelsGained(const UserDecopartsData& decoration) {
    return std::clamp(decoration.Level, 0, LevelLimit) - 1;
}

// Lot and interval are divisors later on, so callers must ask this first. From level 40 the
// interval is 0 or less, as 39 * 0.026 exceeds 1, and nothing grows.
bool CanGrow(const UserDecopartsData& decoration) {
    return decoration.HarvestMax() > 0 && decoration.HarvestLot() > 0 && decoration.HarvestSpeed() > 0;
}

// 7 by 3 gives 3, 6 by 3 gives 2. Expects a dividend of at least 0 and a positive divisor.
std::int64_t DivideRoundingUp(std::int64_t dividend, std::int64_t divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

UserDecopartsData::UserDecopartsData(int masterId, int uniqueId)
    : MasterId(masterId), UniqueId(uniqueId), BeforeHarvest(NowSeconds()) {}

const MasterData::MasterDecopartsData* UserDecopartsData::MasterData() const {
    return FindMaster(&MasterDataManager::GetMasterDecopartsData, MasterId);
}

int UserDecopartsData::Rarity() const {
    const auto* master = MasterData();
    return master ? master->Rarity : 1;
}

int UserDecopartsData::CharacterId() const {
    const auto* master = MasterData();
    return master ? master->CharacterID : 0;
}

void UserDecopartsData::Build(int world, AreaDefs::Region region, bool invert, App::Vector2i position) {
    // Tested before World changes, so only a move out of storage counts, not a shift of a placed
    // decoration.
    if (world != 0 && !IsPlaced()) ++BuildCount;
    World = world;
    Region = region;
    Invert = invert;
    Position = position;
}

void UserDecopartsData::Scrap() {
    Build(0, Region, false, {});
}

std::int64_t UserDecopartsData::HarvestMax() const {
    const auto* master = MasterData();
    if (!master) return 0;
    const int base = master->HarvestMaxValue();
    const auto levels = static_cast<float>(LevelsGained(*this));
    // A base of 100 at level 3 gives 100 + 100 * 4 * 0.2 = 180.
    return base + static_cast<std::int64_t>(static_cast<float>(base) * (levels * levels) * MaxGainPerLevel);
}

std::int64_t UserDecopartsData::HarvestLot() const {
    const auto* master = MasterData();
    return master ? master->HarvestAmount() : 0;
}

std::int64_t UserDecopartsData::HarvestSpeed() const {
    const auto* master = MasterData();
    if (!master) return 0;
    const int base = master->HarvestAddingSpeed_s();
    // A base of 1000 seconds at level 11 gives 1000 - 260 = 740.
    return base - static_cast<std::int64_t>(static_cast<float>(base * LevelsGained(*this)) * SpeedGainPerLevel);
}

int UserDecopartsData::NowResource() const {
    if (!CanGrow(*this) || BeforeHarvest >= NowSeconds()) return 0;
    // Only whole lots count: with an interval of 600, a lot of 5 and a maximum of 20, 1500 seconds
    // give 2 lots, so 10.
    const std::int64_t lots = std::min((NowSeconds() - BeforeHarvest) / HarvestSpeed(), HarvestMax() / HarvestLot());
    const int ripe = ClampCount(lots * HarvestLot());
    // The master's row exists here, or CanGrow would have been false.
    return MyProfile().AvatarWearBonus_DecoHarvestCorrectValue(ripe, MasterData()->HarvestItemId());
}

// The amount must be read before the reset. Time spent on an unfinished lot is lost, and crediting
// the player is left to the caller.
int UserDecopartsData::HarvestResource() {
    const int amount = NowResource();
    ResetResource();
    return amount;
}

// A negative offset starts the growth in the past: -1200 at an interval of 600 makes two lots ripe
// at once.
void UserDecopartsData::ResetResource(std::int64_t offset) {
    BeforeHarvest = NowSeconds() + offset;
}

std::int64_t UserDecopartsData::OffsetTo(const std::string& serverTime) {
    // A card is shown for a while before it takes effect here, but not for hours; the server's clock runs a little
    // ahead of the game clock.
    constexpr std::int64_t LongestWait = 3600;
    constexpr std::int64_t LongestLead = 60;
    const auto moment = engine::DateTime::Parse(serverTime);
    if (!moment) return 0;
    const std::int64_t offset = moment->Ticks() / engine::TimeSpan::TicksPerSecond - NowSeconds();
    return offset >= -LongestWait && offset <= LongestLead ? offset : 0;
}

std::int64_t UserDecopartsData::NextHarvest() const {
    const std::int64_t now = NowSeconds();
    if (!CanGrow(*this)) return now;
    if (BeforeHarvest >= now) return BeforeHarvest;

    // 1500 seconds at an interval of 600 are 3 lots begun, so the next ripens 1800 seconds after
    // the start. Once full, the capped instant lies in the past and the maximum below returns now.
    const std::int64_t lotsBegun = DivideRoundingUp(now - BeforeHarvest, HarvestSpeed());
    const std::int64_t lotsToFill = DivideRoundingUp(HarvestMax(), HarvestLot());
    return std::max(now, BeforeHarvest + std::min(lotsBegun, lotsToFill) * HarvestSpeed());
}

std::int64_t UserDecopartsData::NextHarvestRemain() const {
    return NextHarvest() - NowSeconds();
}
