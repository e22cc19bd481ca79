#pragma once

#include "engine/core/Math.h"
#include "engine/device/UsageEvents.h"

/// Usage events for the analytics service.
namespace Analytics {

void CustomEvent(std::string_view name, const engine::UsageEvents::Parameters& parameters = {});
void CustomEvent(std::string_view name, engine::Vec3 position);
void SetUserID(std::string_view id);
/// `parameters` followed by the player's happy points, in the whole land and in each region.
engine::UsageEvents::Parameters WithHappyPoints(engine::UsageEvents::Parameters parameters);

} // namespace Analytics
