#pragma once

#include "server/Feature.h"
#include "server/Server.h"

#include <gtest/gtest.h>

namespace server {

/// A server without a network, its clock stopped and its luck fixed, and one device that is registered and logged in.
/// It reads the built master tables.
class ServerTest : public testing::Test {
protected:
    static constexpr auto Device = "test-device";
    /// 2025-04-15 12:00.
    static constexpr Time Start = 1'744'718'400;

    explicit ServerTest(Options options = {});
    ~ServerTest() override;

    /// Sends FIELDS in the device's envelope, whose keys they may replace.
    Json Post(const std::string& path, Json fields = Json::object());
    int StatusOf(const std::string& path, Json fields = Json::object());
    /// Logs in and keeps the password for the calls that follow.
    Json LogIn();
    void Edit(const std::function<void(Player&)>& work) { m_Server.EditAccount(Device, work); }
    void ReplaceTable(const std::string& table, const char* rowsAsJson);
    void Wait(Time seconds);

    Server m_Server;

private:
    Time m_Now = Start;
    std::string m_Password;
};

} // namespace server
