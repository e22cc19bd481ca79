/*
 * Puts the game's calls and the web site's files behind one pipeline: the faults are applied
 * around the work that makes the reply, and Record then notes the reply that came out. Requests
 * from the listener enter at Parts::Answer, while Post joins at AnswerCall and so passes the same
 * faults without the network. Everything lives in Parts, which the public methods forward to. The
 * Api guards its settings and game state with its own lock, and the recorded requests have a
 * separate one. Post and the edits work without Listen.
 */
#include "server/Server.h"

#include "server/core/Api.h"
#include "server/http/Faults.h"
#include "server/http/HttpsListener.h"
#include "server/http/StaticFiles.h"
#include "server/player/Account.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view ApiPrefix = "/api/";
constexpr auto SiteFolder = "site";
constexpr auto TableFolder = "tables";

// The version comes from the same file that clients download. Parsing is told not to throw, so a
// body that is not JSON becomes a discarded value, which is no object and gives version 0.
int ContentVersion(const std::filesystem::path& site) {
    const Reply list = ServeFile(site, "/Assets/Android/Assets/AssetBundle/ablist.json");
    const Json json = Json::parse(list.body, nullptr, false);
    return json.is_object() ? json.value("assetVersion", 0) : 0;
}

std::filesystem::path DatabaseFile(const Options& options) {
    // An empty path is what makes Database open in memory, and no folder is created then.
    if (options.isDatabaseInMemory) return {};
    std::filesystem::create_directories(options.dataFolder);
    return options.dataFolder / "game.sqlite";
}

} // namespace

struct Server::Parts {
    // The options must be moved in first, for both of the Api's arguments are read from them; the
    // order of the fields below ensures it. Configure runs its function before it returns.
    explicit Parts(Options chosen)
        : options(std::move(chosen)), api(DatabaseFile(options), options.content / TableFolder) {
        api.Configure([this](Api::Settings& settings) {
            settings.dataVersion = ContentVersion(options.content / SiteFolder);
            settings.isDevelopment = options.isDevelopment;
        });
    }

    // Takes the reply after the faults have had their turn, so the status and answer kept are
    // those that came out of them, not those that the handler gave.
    Reply Record(const std::string& path, const std::string& body, Reply reply) {
        if (options.logsRequests) fmt::print(stderr, "{} {}\n", path, reply.httpStatus);
        if (!options.recordsRequests) return reply;
        const std::scoped_lock lock(recordMutex);
        // Only JSON bodies are kept; for a page or an asset the answer stays empty.
        requests.push_back({path, body, reply.httpStatus, reply.contentType == Reply::JsonType ? reply.body : ""});
        return reply;
    }

    Reply AnswerCall(const std::string& path, const std::string& body) {
        // The faults decide whether the call is carried out: given a status, this wraps it as a
        // refusal and no handler runs. A path without a route becomes a 404 with an empty body.
        const auto run = [&](std::optional<int> forcedStatus) {
            const auto answer = forcedStatus ? api.Refused(*forcedStatus) : api.Answer(path, body);
            return answer ? Reply{.body = *answer} : Reply{.httpStatus = Reply::NotFound};
        };
        return Record(path, body, faults.Apply(path, run));
    }

    Reply Answer(const Request& request) {
        if (request.isPost && request.path.starts_with(ApiPrefix)) {
            // Cuts the prefix's 5 characters, so "/api/mission/list" is run and recorded as
            // "mission/list". Requests and the faults thus know calls by the short path, and files
            // by the full one.
            return AnswerCall(request.path.substr(ApiPrefix.size()), request.body);
        }
        const auto run = [&](std::optional<int>) { return ServeFile(options.content / SiteFolder, request.path); };
        return Record(request.path, {}, faults.Apply(request.path, run));
    }

    Options options;
    Api api;
    Faults faults;
    std::mutex recordMutex;
    std::vector<RecordedRequest> requests;
    // Declared last and so destroyed first, while the Api, the faults and the records that its
    // callback uses still exist.
    std::unique_ptr<HttpsListener> listener;
};

Server::Server(Options options) : m_Parts(std::make_unique<Parts>(std::move(options))) {}

Server::~Server() {
    // Runs before m_Parts is destroyed, so stalled calls are let go while what they use is still
    // there.
    ClearFaults();
}

void Server::Listen(int port) {
    const auto answer = [parts = m_Parts.get()](const Request& request) { return parts->Answer(request); };
    m_Parts->listener = std::make_unique<HttpsListener>(Certificate(m_Parts->options.dataFolder), port, answer);
}

std::string Server::Address() const {
    return m_Parts->listener ? m_Parts->listener->Address() : "";
}

std::filesystem::path Server::CertificateFile() const {
    return Certificate(m_Parts->options.dataFolder).File();
}

std::string Server::Post(const std::string& path, const std::string& body) {
    // Drops the HTTP status, which is why an unknown path shows only as an empty text.
    return m_Parts->AnswerCall(path, body).body;
}

void Server::Edit(const std::function<void(Game&)>& work) {
    m_Parts->api.Edit(work);
}

void Server::EditAccount(const std::string& uiid, const std::function<void(Player&)>& work) {
    Edit([&](Game& game) { work(RegisterDevice(game, uiid, "たびびと", PlainOutfit)); });
}

void Server::SetClock(std::function<Time()> now) {
    m_Parts->api.Configure([&](Api::Settings& settings) { settings.clock = std::move(now); });
}

void Server::SetTime(Time now) {
    // Captures the time by value, for the clock outlives this call.
    SetClock([now] { return now; });
}

void Server::SetSeed(std::uint64_t seed) {
    // The game and the faults draw from separate generators, so a repeatable run needs both
    // seeded.
    Edit([seed](Game& game) { game.random = Random(seed); });
    m_Parts->faults.SetSeed(seed);
}

void Server::SetMaintenance(bool isOn) {
    m_Parts->api.Configure([isOn](Api::Settings& settings) {
        settings.isUnderMaintenance = isOn;
        // Cleared in either case, because the Api checks both settings. With an end of 500 and the
        // clock at 400, turning only the flag off would still refuse calls; with 0, 400 is past
        // the end.
        settings.maintenanceEnds = 0;
    });
}

void Server::SetMaintenanceUntil(Time end) {
    m_Parts->api.Configure([end](Api::Settings& settings) { settings.maintenanceEnds = end; });
}

void Server::SetDataVersion(int version) {
    m_Parts->api.Configure([version](Api::Settings& settings) { settings.dataVersion = version; });
}

void Server::AddFault(Fault fault) {
    m_Parts->faults.Add(std::move(fault));
}

void Server::ClearFaults() {
    m_Parts->faults.Clear();
}

int Server::StalledCount() const {
    return m_Parts->faults.StalledCount();
}

HeldCalls Server::Held() const {
    return m_Parts->faults.Held();
}

void Server::HoldNextCall() {
    m_Parts->faults.HoldNextCall();
}

int Server::MangledAsRealCount() const {
    return m_Parts->faults.MangledAsRealCount();
}

DamageCoverage Server::DamageCoverageOf(const std::string& path) const {
    return m_Parts->faults.Coverage(path);
}

std::vector<std::string> Server::TakeDamagedPlaces() {
    return m_Parts->faults.TakeDamagedPlaces();
}

void Server::ReleaseStalled() {
    m_Parts->faults.ReleaseStalled();
}

std::vector<RecordedRequest> Server::Requests(const std::string& path) const {
    const std::scoped_lock lock(m_Parts->recordMutex);
    // Copied under the lock, so the caller's list stays as it is while further requests are
    // recorded.
    std::vector<RecordedRequest> found;
    std::ranges::copy_if(m_Parts->requests, std::back_inserter(found),
                         [&](const RecordedRequest& request) { return path.empty() || request.path == path; });
    return found;
}

void Server::ForgetRequests() {
    const std::scoped_lock lock(m_Parts->recordMutex);
    m_Parts->requests.clear();
}

std::vector<std::string> Server::Errors() const {
    return m_Parts->api.Errors();
}

int Server::AppliedTwice() const {
    return m_Parts->api.AppliedTwice();
}

} // namespace server
