#include "app/platform/Analytics.h"

#include "foundation/Engine.h"

void Analytics::CustomEvent(std::string_view name, const UsageEvents::Parameters& parameters) {
    if (auto* service = FindService<AnalyticsService>()) service->Send(name, parameters);
}

void Analytics::CustomEvent(std::string_view name, Vec3 position) {
    CustomEvent(name, {{"x", position.x}, {"y", position.y}, {"z", position.z}});
}

void Analytics::SetUserID(std::string_view id) {
    if (auto* service = FindService<AnalyticsService>()) service->SetUserId(id);
}
