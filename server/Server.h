#pragma once

#include "server/Fault.h"
#include "server/core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace server {

class Game;
class Player;

struct Options {
    /// The folder that purrel-pack wrote.
    std::filesystem::path content;
    /// Where the certificate and the database are kept. Only Listen needs it when the database is in memory.
    std::filesystem::path dataFolder;
    bool isDatabaseInMemory = false;
    /// Opens the debug menu's calls.
    bool isDevelopment = false;
    /// Keeps every request for Server::Requests.
    bool recordsRequests = false;
    /// Writes each request's path and HTTP status to the standard error stream.
    bool logsRequests = false;
};

struct RecordedRequest {
    std::string path;
    std::string body;
    int httpStatus = 0;
    std::string answer;
};

/// The local stand-in for the game server and the web site. Any thread may use it; calls run one at a time.
class Server {
public:
    explicit Server(Options options);
    ~Server();

    /// Starts to serve HTTPS on the loopback address. Port 0 takes any free one. Throws when it cannot.
    void Listen(int port = 0);
    /// Such as "https://127.0.0.1:8443".
    std::string Address() const;
    /// The certificate that a client must trust.
    std::filesystem::path CertificateFile() const;

    /// Answers one call without the network. Empty for an unknown path.
    std::string Post(const std::string& path, const std::string& body);

    /// Runs WORK as one transaction, to prepare state or to look at it.
    void Edit(const std::function<void(Game&)>& work);
    /// The same for the account of the device UIID, which is registered first when there is none.
    void EditAccount(const std::string& uiid, const std::function<void(Player&)>& work);

    /// NOW is called on the server's threads.
    void SetClock(std::function<Time()> now);
    /// Stops the clock at NOW.
    void SetTime(Time now);
    void SetSeed(std::uint64_t seed);
    /// While it is on, every call is answered with 9900. Turning it off also ends a maintenance set to end later.
    void SetMaintenance(bool isOn);
    /// Every call is answered with 9900 until the clock reaches END, as in a maintenance announced to end then.
    void SetMaintenanceUntil(Time end);
    /// Replaces the content version that the answers carry.
    void SetDataVersion(int version);

    void AddFault(Fault fault);
    /// Also releases what is stalled.
    void ClearFaults();
    /// Those held after a damaged answer included.
    int StalledCount() const;
    /// The calls that wait for a damage that holds them (Fault::holdsNextCall); ReleaseStalled lets them go.
    HeldCalls Held() const;
    /// Holds the next call as if it came after a damaged answer, as when the damaged answer's own could not be looked
    /// at.
    void HoldNextCall();
    /// How many answers so far a mangling fault gave a value that a client cannot tell from a real one: one of the
    /// same type, and for a whole number a whole one, such as a count replaced by 0; or damaged in a row of a list,
    /// which a client leaves out without knowing what it held.
    int MangledAsRealCount() const;
    void ReleaseStalled();
    /// Which of the field paths of the answers of the call PATH its damage has reached since the faults were last
    /// cleared.
    DamageCoverage DamageCoverageOf(const std::string& path) const;
    /// Where the damage struck since this was last asked, one line an answer, such as
    /// "mission/list MissionList[3].current_value".
    std::vector<std::string> TakeDamagedPlaces();

    /// The finished requests of one path, or of all, oldest first.
    std::vector<RecordedRequest> Requests(const std::string& path = {}) const;
    /// Drops the finished requests kept so far, so that a long run does not keep them all.
    void ForgetRequests();
    /// The server's own mistakes so far: handlers that threw, and paths that have none.
    std::vector<std::string> Errors() const;
    /// How many calls that changed what the server stores were carried out without an action key, or again for a key
    /// that had been carried out before. A client that keys each action keeps it at 0, whatever fails on the way.
    int AppliedTwice() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace server
