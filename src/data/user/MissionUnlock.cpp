/*
 * Decides whether a mission may open and whether it is running, from its master row and the
 * player's profile, missions and items. MeetsUnlockEntries demands that every entry pass
 * MeetsEntry, which settles some types itself and takes a figure from Quantity for the rest.
 * IsRunning looks only at the time window and the limited-event entries.
 */
#include "data/user/MissionUnlock.h"

#include "data/master/records/MasterMissionData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/core/Log.h"
#include "foundation/InGameDateTime.h"

using MissionDefs::UnlockType;

namespace {

/// The player's figure that an entry of that type tests.
std::optional<int> Quantity(UnlockType type, int tableId) {
    const UserProfileData& profile = MyProfile();
    if (type >= UnlockType::HappyPoint && type <= UnlockType::HappyPointKyusyu) {
        // The distance from HappyPoint is the index, so HappyPoint itself reads element 0; the
        // enum's order must match the array's.
        return profile.m_HappyPoint[static_cast<int>(type) - static_cast<int>(UnlockType::HappyPoint)];
    }
    switch (type) {
    case UnlockType::Level: return profile.m_UserLevel;
    case UnlockType::Coin: return profile.m_Coin;
    case UnlockType::Apple: return profile.m_Apple;
    case UnlockType::Diamond:
    case UnlockType::Money: return profile.m_Gem;
    case UnlockType::CharacterMission: return MyMissions().CharacterMissionCountGet(tableId);
    // No figure for this type; MeetsEntry then logs a warning and counts the entry as unmet.
    default: return std::nullopt;
    }
}

bool IsTheRunningEvent(int eventId) {
    return eventId == MyProfile().GetNowLimitedEventId();
}

/// A negative value turns the entry round: "at most" in place of "at least", "has not" in place of "has".
bool MeetsEntry(int missionId, UnlockType type, int tableId, int value) {
    // 0 counts as positive, so an entry with value 0 means "has".
    const bool isPositive = value >= 0;
    if (type == UnlockType::None) return true;
    if (type == UnlockType::Mission) return MyMissions().IsMissionRewardReceived(tableId) == isPositive;
    if (type == UnlockType::DecoParts) return (MyItems().GetDecoPartsNum(tableId) > 0) == isPositive;
    // The sign of the value has no effect here.
    if (type == UnlockType::LimitedEvent) return IsTheRunningEvent(tableId);
    // A value of 10 needs a figure of 10 or more, and -10 one of 10 or less.
    if (const auto quantity = Quantity(type, tableId)) return isPositive ? *quantity >= value : *quantity <= -value;

    engine::Log(engine::LogLevel::Warning, fmt::format("Unknown Mission Unlock Type! ID:{}", missionId));
    return false;
}

} // namespace

bool MeetsUnlockEntries(const MasterData::MasterMissionData& mission) {
    return std::ranges::all_of(mission.UnlockDataList, [&](const auto& entry) {
        return MeetsEntry(mission.Id, entry.Type, entry.TableId, entry.Value);
    });
}

bool BelongsToRunningEvent(const MasterData::MasterMissionData& mission) {
    return std::ranges::all_of(mission.UnlockDataList, [](const auto& entry) {
        // Entries of other types pass, so a mission without a limited-event entry always belongs.
        return entry.Type != UnlockType::LimitedEvent || IsTheRunningEvent(entry.TableId);
    });
}

bool IsInTimeWindow(const MasterData::MasterMissionData& mission) {
    // Both ends are included; a mission that does not use unlock times is never in its window, and
    // so never running.
    return mission.UnlockTimeUsed && mission.UnlockStartTime() <= GameNow() && GameNow() <= mission.UnlockEndTime();
}

bool IsRunning(const MasterData::MasterMissionData& mission) {
    return IsInTimeWindow(mission) && BelongsToRunningEvent(mission);
}
