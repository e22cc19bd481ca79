#pragma once

#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Clock.h"

#include <gtest/gtest.h>

using Ids = std::vector<int>;

/// A first run of the data hub, with a clock that the test moves and master tables that hold only the test's rows.
class UserDataTest : public testing::Test {
protected:
    UserDataTest();

    /// Fills the table of the pack "master_" + name.
    template <class Row>
    void SetTable(const std::string& name, const std::vector<Row>& rows) {
        SetRows(name, ToValue(rows));
    }

    void Pass(int seconds);
    /// A new hub, which knows only what was stored.
    void Restart();
    DateTime Now() const { return m_Clock->Now(); }

    World m_World;
    std::shared_ptr<ManualClock> m_Clock = std::make_shared<ManualClock>();

private:
    void SetRows(const std::string& name, Value rows);

    std::map<std::string, Value> m_Rows;
};
