/*
 * Builds the server that the other fixtures share and wraps its calls. The constructor fixes time
 * and seed before it touches the account and logs in, so that runs repeat. Later posts carry the
 * password from the last login.
 */
#include "tests/server/ServerTest.h"

#include "tests/support/BuiltContent.h"

#include <gmock/gmock.h>

namespace server {
namespace {

// Other options, such as isDevelopment, pass through unchanged.
Options ForTests(Options options) {
    options.content = BuiltContentFolder();
    options.isDatabaseInMemory = true;
    return options;
}

} // namespace

ServerTest::ServerTest(Options options) : m_Server(ForTests(std::move(options))) {
    m_Server.SetTime(m_Now);
    m_Server.SetSeed(1);
    Edit([](Player&) {});
    LogIn();
}

// Errors that the server recorded fail a test even if its own expectations held.
ServerTest::~ServerTest() {
    EXPECT_THAT(m_Server.Errors(), testing::IsEmpty());
}

Json ServerTest::Post(const std::string& path, Json fields) {
    // emplace leaves an existing key alone, so the caller's value wins.
    fields.emplace("uiid", Device);
    fields.emplace("password", m_Password);
    return Json::parse(m_Server.Post(path, fields.dump()));
}

int ServerTest::StatusOf(const std::string& path, Json fields) {
    return Post(path, std::move(fields)).at("Status");
}

Json ServerTest::LogIn() {
    Json answer = Post("user/login");
    m_Password = answer.at("User_info").at("password");
    return answer;
}

void ServerTest::ReplaceTable(const std::string& table, const char* rowsAsJson) {
    m_Server.Edit([&](Game& game) { game.tables.Replace(table, Json::parse(rowsAsJson)); });
}

void ServerTest::Wait(Time seconds) {
    m_Server.SetTime(m_Now += seconds);
}

} // namespace server
