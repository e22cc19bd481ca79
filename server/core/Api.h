#pragma once

#include "server/core/Database.h"
#include "server/core/Route.h"

#include <mutex>
#include <set>

namespace server {

/// Answers the calls: checks the envelope, and runs the path's handler as one transaction. A call that changes anything
/// that the server stores (what the player holds, a friendship, a wish, a name, a setting, a step of the tutorial, or
/// what it does to another player) is carried out once for each action key of its envelope: the answer that it gave is
/// kept with its changes, and a call that brings the key again gets that answer without being carried out again. An
/// answer lost on its way back thus costs nothing, and its action is not refused as a second one, when it is sent
/// again.
class Api {
public:
    struct Settings {
        std::function<Time()> clock = WallClockNow;
        int dataVersion = 0;
        bool isDevelopment = false;
        bool isUnderMaintenance = false;
        /// Until the clock reaches it, every call is refused as under maintenance.
        Time maintenanceEnds = 0;
    };

    Api(const std::filesystem::path& databaseFile, std::filesystem::path tableFolder);

    /// Nothing for a path that has no route.
    std::optional<std::string> Answer(const std::string& path, const std::string& body);
    /// The answer that carries only a result code.
    std::string Refused(int status);

    void Edit(const std::function<void(Game&)>& work);
    void Configure(const std::function<void(Settings&)>& change);
    std::vector<std::string> Errors();
    /// The calls that changed what the server stores without an action key, or for a key that had been carried out
    /// before.
    int AppliedTwice();

private:
    std::string Run(const Route& route, const std::string& body);
    std::string CarryOut(const Route& route, Call& call, const std::string& key);
    void CountCarriedOut(int account, const std::string& key);
    std::string Wrap(Json answer, int status) const;
    void Report(const std::string& path, const std::string& error);

    std::mutex m_Mutex;
    Settings m_Settings;
    Database m_Database;
    Tables m_Tables;
    Random m_Random;
    std::vector<std::string> m_Errors;
    /// The accounts and action keys of the calls that changed what the server stores, since the server started.
    std::set<std::pair<int, std::string>> m_CarriedOut;
    int m_AppliedTwice = 0;
};

} // namespace server
