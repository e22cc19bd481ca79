/*
 * Turns a decoration held on the device into the row form of the server's lists, or gives nothing
 * when there is no user data or no such id.
 */
#include "data/wire/DecoRow.h"

#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "engine/util/DateTime.h"

std::optional<DecoRow> DecoRow::Held(int id) {
    if (!UserDataManager::isExist()) return std::nullopt;
    const auto held = MyItems().GetDecopartsData(id);
    if (!held) return std::nullopt;
    // BeforeHarvest counts seconds and DateTime takes ticks, hence the factor.
    // harvest_count_offset keeps its 0, so the clock is not put back.
    const engine::DateTime harvested(held->BeforeHarvest * engine::TimeSpan::TicksPerSecond);
    return DecoRow{.id = id,
                   .decoparts_id = held->MasterId,
                   .world_id = held->World,
                   .region = static_cast<int>(held->Region),
                   .reversal = held->Invert ? 1 : 0,
                   .position_x = held->Position.x,
                   .position_y = held->Position.y,
                   .level = held->Level,
                   .last_harvest_date = harvested.ToString("yyyy-MM-dd HH:mm:ss")};
}
