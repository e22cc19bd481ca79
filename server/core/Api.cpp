/*
 * Takes a call from its path and body to the text of its answer, under one mutex that makes calls,
 * edits and changes of settings wait for each other. Answer finds the route and turns exceptions
 * into result codes, Run checks the call and looks for an answer kept earlier, and CarryOut runs
 * the handler and commits. The private methods expect the mutex to be held already. It is not
 * recursive, so a handler or an edit must not call back into the Api.
 */
#include "server/core/Api.h"

#include "server/core/Credentials.h"
#include "server/core/Secrets.h"

#include <fmt/format.h>

namespace server {
namespace {

// The order matters: a route open to anyone returns before Caller, which would refuse a device
// that has no account yet.
void CheckEnvelope(const Call& call, Access access) {
    Require(!call.Text("uiid").empty(), Status::DeviceMissing);
    if (access == Access::Anyone) return;
    const std::string& expected = call.Caller().State<Credentials>().passwordHash;
    Require(HashSecret(call.Text("password")) == expected, Status::NotLoggedIn);
}

/// Empty when the envelope has none.
std::string ActionKeyOf(const Json& request) {
    const auto key = request.find("action_key");
    return key != request.end() && key->is_string() ? key->get<std::string>() : "";
}

} // namespace

Api::Api(const std::filesystem::path& databaseFile, std::filesystem::path tableFolder)
    : m_Database(databaseFile), m_Tables(std::move(tableFolder)), m_Random(std::random_device()()) {}

std::optional<std::string> Api::Answer(const std::string& path, const std::string& body) {
    const std::scoped_lock lock(m_Mutex);
    const Route* const route = Route::Find(path);
    if (!route) {
        Report(path, "there is no such call");
        return std::nullopt;
    }
    try {
        return Run(*route, body);
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer and is not reported. Like any exception, it leaves
        // CarryOut before its Commit.
        return Wrap({}, refusal.status);
    } catch (const std::exception& error) {
        Report(path, error.what());
        return Wrap({}, Status::UnknownError);
    }
}

std::string Api::Refused(int status) {
    const std::scoped_lock lock(m_Mutex);
    return Wrap({}, status);
}

void Api::Edit(const std::function<void(Game&)>& work) {
    const std::scoped_lock lock(m_Mutex);
    Game game(m_Database, m_Tables, m_Random, m_Settings.clock());
    work(game);
    game.Commit();
}

void Api::Configure(const std::function<void(Settings&)>& change) {
    const std::scoped_lock lock(m_Mutex);
    change(m_Settings);
}

std::vector<std::string> Api::Errors() {
    const std::scoped_lock lock(m_Mutex);
    return m_Errors;
}

int Api::AppliedTwice() {
    const std::scoped_lock lock(m_Mutex);
    return m_AppliedTwice;
}

std::string Api::Run(const Route& route, const std::string& body) {
    // Read once, so the maintenance check and the game agree on the time.
    const Time now = m_Settings.clock();
    Require(!m_Settings.isUnderMaintenance && now >= m_Settings.maintenanceEnds, Status::UnderMaintenance);
    Require(route.access != Access::Development || m_Settings.isDevelopment);

    // A body that is not JSON does not throw here. It has no fields, so the first one asked for
    // refuses the call as invalid.
    const Json request = Json::parse(body, nullptr, false);
    Game game(m_Database, m_Tables, m_Random, now);
    Call call(game, request);
    CheckEnvelope(call, route.access);
    const std::string key = ActionKeyOf(request);
    const Player* const caller = game.FindPlayerOfDevice(call.Text("uiid"));
    if (caller && !key.empty() && route.keeping == Keeping::Kept) {
        // Looked up only after the envelope has passed. The text is returned as it was kept, with
        // the DataVersion of that time.
        if (std::optional<std::string> given = m_Database.ReadAnswer(caller->id, key)) return std::move(*given);
    }
    return CarryOut(route, call, key);
}

std::string Api::CarryOut(const Route& route, Call& call, const std::string& key) {
    std::string answer = Wrap(route.handler(call), Status::Success);
    // SaveChanges stands first so that it runs for every route; after the other test, it would be
    // skipped where answers are not kept.
    const bool changesState = call.game.SaveChanges() && route.keeping == Keeping::Kept;
    // Read again, for a registration or a hand-over gives the device its account only now.
    const Player* const account = call.game.FindPlayerOfDevice(call.Text("uiid"));
    // Written before the Commit, so the changes and the answer that vouches for them are stored
    // together or not at all.
    if (changesState && account && !key.empty()) m_Database.KeepAnswer(account->id, key, answer);
    call.game.Commit();
    if (changesState) CountCarriedOut(account ? account->id : 0, key);
    return answer;
}

void Api::CountCarriedOut(int account, const std::string& key) {
    // A call without a key never enters the set and counts each time. For account 7, key "a" twice
    // and then no key gives 0, 1 and 2.
    const bool isFirstTime = !key.empty() && m_CarriedOut.emplace(account, key).second;
    if (!isFirstTime) ++m_AppliedTwice;
}

std::string Api::Wrap(Json answer, int status) const {
    // Set after the handler's fields, so these two win over fields of the same name. An empty
    // answer becomes an object here.
    answer["Status"] = status;
    answer["DataVersion"] = m_Settings.dataVersion;
    return answer.dump();
}

void Api::Report(const std::string& path, const std::string& error) {
    m_Errors.push_back(path + ": " + error);
    fmt::print(stderr, "purrel-server: {}\n", m_Errors.back());
}

} // namespace server
