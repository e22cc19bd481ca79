#pragma once

#include "server/core/Database.h"
#include "server/core/Route.h"

#include <mutex>

namespace server {

/// Answers the calls: checks the envelope, and runs the path's handler as one transaction.
class Api {
public:
    struct Settings {
        std::function<Time()> clock = WallClockNow;
        int dataVersion = 0;
        bool isDevelopment = false;
        bool isUnderMaintenance = false;
    };

    Api(const std::filesystem::path& databaseFile, std::filesystem::path tableFolder);

    /// Nothing for a path that has no route.
    std::optional<std::string> Answer(const std::string& path, const std::string& body);
    /// The answer that carries only a result code.
    std::string Refused(int status);

    void Edit(const std::function<void(Game&)>& work);
    void Configure(const std::function<void(Settings&)>& change);
    std::vector<std::string> Errors();

private:
    std::string Run(const Route& route, const std::string& body);
    std::string Wrap(Json answer, int status) const;
    void Report(const std::string& path, const std::string& error);

    std::mutex m_Mutex;
    Settings m_Settings;
    Database m_Database;
    Tables m_Tables;
    Random m_Random;
    std::vector<std::string> m_Errors;
};

} // namespace server
