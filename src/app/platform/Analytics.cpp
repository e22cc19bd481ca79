/*
 * Forwards usage events and the user's id to the analytics service, and drops them silently when
 * there is none.
 */
#include "app/platform/Analytics.h"

#include "data/user/UserProfileData.h"
#include "foundation/Engine.h"

void Analytics::CustomEvent(std::string_view name, const UsageEvents::Parameters& parameters) {
    if (auto* service = FindService<AnalyticsService>()) service->Send(name, parameters);
}

void Analytics::CustomEvent(std::string_view name, Vec3 position) {
    // Sent as three separate parameters, named x, y and z.
    CustomEvent(name, {{"x", position.x}, {"y", position.y}, {"z", position.z}});
}

void Analytics::SetUserID(std::string_view id) {
    if (auto* service = FindService<AnalyticsService>()) service->SetUserId(id);
}

// The regions are numbered with Chugoku before Shikoku; the events name them the other way round.
UsageEvents::Parameters Analytics::WithHappyPoints(UsageEvents::Parameters parameters) {
    const auto& points = MyProfile().m_HappyPoint;
    // Each name carries its own index, so the order of sending is free: HappyPoint_Shikoku comes
    // seventh but reads points[7]. The profile's points must therefore reach index 8.
    const std::pair<const char*, int> names[] = {
        {"HappyPoint_All", 0},     {"HappyPoint_Hokkaido", 1}, {"HappyPoint_Tohoku", 2},
        {"HappyPoint_Kanto", 3},   {"HappyPoint_Chubu", 4},    {"HappyPoint_Kinki", 5},
        {"HappyPoint_Shikoku", 7}, {"HappyPoint_Chugoku", 6},  {"HappyPoint_Kyusyu", 8},
    };
    for (const auto& [name, index] : names) {
        parameters.emplace_back(name, points[index]);
    }
    return parameters;
}
