/*
 * Moves the growth of placed decorations forward and gathers what is ripe. Growing picks the
 * decorations that can grow, and the reset and adjust methods shift their clocks in lots, one lot
 * being HarvestAmount per HarvestAddingSpeed_s seconds. Automatic harvesting covers the world
 * being played and takes a decoration only if the player's stock has room for everything ripe on
 * it, counting harvests still queued.
 */
#include "data/user/UserItemData.h"

#include "data/master/records/MasterDecopartsData.h"
#include "data/user/Counts.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoHarvestCastManager.h"

using MasterData::MasterDecopartsData;
namespace Ids = GameDefs::GlobalMasterIdRange;

namespace {

/// The placed decorations that grow something and whose master record passes the test.
template <class Test>
DecopartsList Growing(const UserItemData& items, Test passes) {
    return items.DecopartsDictionary.Where([&](const UserDecopartsData& copy) {
        // An unplaced copy gets a null master here, so the test below drops it along with copies
        // that have no record.
        const MasterDecopartsData* master = copy.IsPlaced() ? copy.MasterData() : nullptr;
        if (!master || master->HarvestItemId() == 0) return false;
        // Both values serve as divisors later, so zero must be stopped here.
        return master->HarvestAmount() > 0 && master->HarvestAddingSpeed_s() > 0 && passes(*master);
    });
}

bool TakesEffects(const MasterDecopartsData& master) {
    return !master.NoEffect;
}

/// Ripening goes by the master's values, whatever the level of the copy.
std::int64_t LotsToFill(const MasterDecopartsData& master) {
    // A maximum of 100 at 30 a lot gives 100 / 30 + 1 = 4 lots, or 120, which reaches the maximum.
    // An exact 90 / 30 also gives 4, with one lot to spare.
    return master.HarvestMaxValue() / master.HarvestAmount() + 1;
}

std::vector<int> Ripen(const DecopartsList& decorations, int freq, bool test) {
    std::vector<int> ripened;
    for (const auto& copy : decorations) {
        const MasterDecopartsData& master = *copy->MasterData();
        const std::int64_t lots = freq == UserItemData::RipenFully ? LotsToFill(master) : freq;
        const int ripe = copy->NowResource();
        // Decorations that are full or already hold the requested lots are skipped and not
        // reported: with freq 2, 30 a lot and a maximum of 100, 60 ripe is passed over and 59 is
        // not.
        if (ripe >= master.HarvestMaxValue() || ripe >= lots * master.HarvestAmount()) continue;
        if (!test) copy->ResetResource(-lots * master.HarvestAddingSpeed_s());
        ripened.push_back(copy->UniqueId);
    }
    return ripened;
}

bool IsCrystal(int itemId) {
    return itemId >= Ids::CrystalMin && itemId <= Ids::CrystalMax;
}

bool IsEventPoint(int itemId) {
    return itemId >= Ids::EventPointMin && itemId <= Ids::EventPointMax;
}

/// How much more of a harvest item the player's stock takes.
std::int64_t RoomInStock(UserItemData& items, int itemId) {
    constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();
    if (itemId == Ids::Apple) return std::int64_t{MyProfile().m_MaxApple} - MyProfile().m_Apple;
    if (itemId == Ids::Coin) return std::int64_t{GameDefs::MaxValue::Coin} - MyProfile().m_Coin;
    if (IsCrystal(itemId)) {
        const UserCrystalData* crystal = items.GetCrystalData(itemId);
        return crystal ? UserItemData::NumMaxCrystal - crystal->Num() : Unlimited;
    }
    if (IsEventPoint(itemId)) {
        const UserEventPointData* points = items.GetEventPointData(itemId);
        return points ? std::int64_t{UserItemData::NumMaxEventPoint} - points->Num : Unlimited;
    }
    // An item of another kind has no room, so automatic harvesting leaves it on the decoration.
    return 0;
}

/// The amount that has been harvested, but not sent yet.
int Queued(int itemId) {
    const auto queue = DecoHarvestCastManager::Instance();
    return queue ? queue->GetQueueingItemCount(itemId) : 0;
}

void AddToStock(UserItemData& items, int itemId, int amount) {
    if (itemId == Ids::Apple) MyProfile().AddApple(amount);
    if (itemId == Ids::Coin) MyProfile().AddCoin(amount);
    if (IsCrystal(itemId)) items.AddCrystalData(itemId, amount);
    if (IsEventPoint(itemId)) items.AddEventPointData(itemId, amount);
}

} // namespace

std::vector<int> UserItemData::ResetHarvestTimeDecopartsData(int freq, bool test) {
    return Ripen(Growing(*this, TakesEffects), freq, test);
}

std::vector<int> UserItemData::ResetTargetHarvestTimeDecopartsData(int targetID, int freq, bool test) {
    const auto isTarget = [&](const MasterDecopartsData& master) { return master.RipenID == targetID; };
    return Ripen(Growing(*this, isTarget), freq, test);
}

void UserItemData::AdjustHarvestTimeDecopartsData(int freq, std::int64_t offset) {
    for (const auto& copy : Growing(*this, TakesEffects)) {
        const MasterDecopartsData& master = *copy->MasterData();
        const std::int64_t interval = master.HarvestAddingSpeed_s();
        // Rounds up, so a lot still growing counts whole: 601 seconds left at an interval of 600
        // gives 1200 / 600 = 2, and 0 left gives 0.
        const std::int64_t lotsUnderWay = (copy->NextHarvestRemain() + interval - 1) / interval;
        const std::int64_t lots = freq == RipenFully ? LotsToFill(master) : lotsUnderWay + freq;

        const std::int64_t oldClock = copy->BeforeHarvest;
        copy->ResetResource(offset - lots * interval);
        // Whatever the offset, the clock may move back but not forward past its old value.
        copy->BeforeHarvest = std::min(copy->BeforeHarvest, oldClock);
    }
}

std::vector<int> UserItemData::AutoHarvestDecopartsData(bool executeHarvest) {
    std::vector<int> harvestable;
    std::map<int, std::int64_t> roomByItem;
    for (const auto& copy : GetDecopartsDataListWorldID(MyProfile().m_PlayWorld)) {
        const int ripe = copy->NowResource();
        if (ripe <= 0) continue;

        const int itemId = copy->MasterData()->HarvestItemId();
        // Room is worked out once for each item and then counted down here, so a run without
        // executeHarvest, which adds nothing to the stock, still uses up room as it goes.
        if (!roomByItem.contains(itemId)) roomByItem[itemId] = RoomInStock(*this, itemId) - Queued(itemId);
        // A decoration is taken whole or not at all, and the loop goes on: room 50 against 30, 30
        // and 20 ripe takes the first, skips the second and takes the third.
        if (roomByItem[itemId] < ripe) continue;

        roomByItem[itemId] -= ripe;
        if (executeHarvest) AddToStock(*this, itemId, copy->HarvestResource());
        harvestable.push_back(copy->UniqueId);
    }
    return harvestable;
}

int UserItemData::CalcAllHarvestResource(int resourceId) const {
    // Summed in 64 bits because the int amounts together may exceed int before ClampCount.
    std::int64_t sum = 0;
    for (const auto& copy : GetDecopartsDataListWorldID(MyProfile().m_PlayWorld)) {
        const MasterDecopartsData* master = copy->MasterData();
        if (master && master->HarvestItemId() == resourceId) sum += copy->NowResource();
    }
    return ClampCount(sum);
}
