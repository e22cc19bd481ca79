#pragma once

#include "data/user/UserMissionData.h"
#include "engine/core/Callback.h"

/// One row of the mission list.
struct MissionScrollItemData {
    using Action = engine::Callback<void(const MissionScrollItemData&)>;

    bool IsImportant() const;

    std::shared_ptr<UserMissionData::UserMissionInfo> m_MissionInfo;
    Action m_DetailCallback;
    /// Runs when the mission has left the list.
    Action m_ReportCallback;
};
