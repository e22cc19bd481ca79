// The server and the engine's HTTP client, over a real connection.
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "server/Server.h"
#include "server/core/Json.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <thread>

namespace server {
namespace {

using engine::HttpError;

// The folder is declared first and so destroyed last, after the client and then the server that
// works in it. Server and client sit in optionals so that a test can rebuild or drop either one
// while the folder's data stays.
class ServerOverHttps : public testing::Test {
protected:
    ServerOverHttps() { Restart(); }

    void Restart() {
        // emplace destroys the old server before it builds the new one, so two servers never share
        // the data folder.
        m_Server.emplace(
            Options{.content = m_Folder.Path(), .dataFolder = m_Folder.Path() / "data", .recordsRequests = true});
        m_Server->Listen();
        m_Client.emplace(m_Server->CertificateFile());
        // The count is looked up through the fixture at each call, so it comes from whichever
        // server m_Server holds at that moment.
        m_Client->SetStalledCount([this] { return m_Server->StalledCount(); });
    }

    // Returns without waiting for the answer. The body names the account "device", the one that
    // the tests edit.
    auto Send(const std::string& path) {
        return m_Client->Send({.url = m_Server->Address() + "/api/" + path, .body = R"({"uiid": "device"})"});
    }

    // Finish also comes back while a call is stalled, so the copy may have isDone false; the tests
    // rely on that.
    engine::HttpExchange Finished(std::shared_ptr<engine::HttpExchange> exchange) {
        m_Client->Finish();
        return *exchange;
    }

    TemporaryFolder m_Folder;
    std::optional<Server> m_Server;
    std::optional<engine::HttpClient> m_Client;
};

TEST_F(ServerOverHttps, AccountsAndTheCertificateOutliveARestart) {
    m_Server->EditAccount("device", [](Player&) {});
    // The contents are kept, not the path, because a newly made certificate could lie under the
    // same name.
    const auto certificate = engine::Files::Read(m_Server->CertificateFile());
    Restart();
    EXPECT_EQ(Json::parse(Finished(Send("user/login")).body)["Status"], 0);
    EXPECT_EQ(engine::Files::Read(m_Server->CertificateFile()), certificate);
}

TEST_F(ServerOverHttps, NineteenCallsAreInFlightAtOnce) {
    constexpr int Calls = 19;
    // One stall for each call, so that none of the 19 is answered early.
    m_Server->AddFault({.kind = Fault::Kind::Stall, .times = Calls});
    std::vector<std::shared_ptr<engine::HttpExchange>> exchanges;
    for (int sent = 0; sent < Calls; ++sent) {
        exchanges.push_back(Send("location"));
    }
    m_Client->Poll();
    m_Client->Finish();
    // A client that queued some of its calls would show fewer than 19 stalled here.
    EXPECT_EQ(m_Server->StalledCount(), Calls);
    EXPECT_FALSE(exchanges.front()->isDone);

    m_Server->ReleaseStalled();
    m_Client->Finish();
    EXPECT_TRUE(std::ranges::all_of(exchanges, &engine::HttpExchange::Succeeded));
}

// The server lets a connection go after a second of idleness, and the client cannot tell such a connection from a live
// one. A client that kept them would try its next call on each in turn, and give up.
TEST_F(ServerOverHttps, ACallAfterAPauseIsNotSentOverTheConnectionsThatTheServerLetGo) {
    constexpr int Calls = 8;
    // Stalling the eight calls together keeps eight connections open at once; answered one by one,
    // they could have shared a single connection.
    m_Server->AddFault({.kind = Fault::Kind::Stall, .times = Calls});
    std::vector<std::shared_ptr<engine::HttpExchange>> exchanges;
    for (int sent = 0; sent < Calls; ++sent) {
        exchanges.push_back(Send("location"));
    }
    m_Client->Finish();
    m_Server->ReleaseStalled();
    m_Client->Finish();
    ASSERT_TRUE(std::ranges::all_of(exchanges, &engine::HttpExchange::Succeeded));

    // 1500 ms is longer than the one second of idleness after which the server closes a
    // connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const engine::HttpExchange after = Finished(Send("location"));
    EXPECT_TRUE(after.Succeeded()) << after.errorText;
}

TEST_F(ServerOverHttps, GivingUpAStalledCallDoesNotStopTheWaitForTheNext) {
    m_Server->AddFault({.kind = Fault::Kind::Stall, .times = 1});
    EXPECT_FALSE(Finished(Send("location")).isDone);
    // The first call is still stalled, as nothing released it. The wait must look for the new
    // call's answer and not end because the stalled count is already 1.
    EXPECT_TRUE(Finished(Send("location")).Succeeded());
}

// A call whose answer is to be damaged waits before it runs, and the call after it waits until it is let go, even when
// a release came before it, as before a restart; once let go it runs, and the call after it is not held.
TEST_F(ServerOverHttps, ADamagedCallAndTheCallAfterItWaitUntilTheyAreLetGo) {
    m_Server->EditAccount("device", [](Player&) {});
    m_Server->AddFault({.path = "user/login",
                        .kind = Fault::Kind::DamagedAnswer,
                        .value = Fault::NullValue,
                        .holdsNextCall = true,
                        .times = 1});
    const auto damaged = Send("user/login");
    m_Client->Finish();
    EXPECT_EQ(m_Server->Held().beforeDamage, 1);
    EXPECT_FALSE(damaged->isDone);
    m_Server->ReleaseStalled();
    m_Client->Finish();
    // The call counts as succeeded because the damage is in the answer's content, not in the
    // transfer.
    EXPECT_TRUE(damaged->Succeeded());
    // Nothing is held at this moment. This release must not be saved up for the next call, which
    // still has to wait below.
    m_Server->ReleaseStalled();

    const auto next = Send("location");
    m_Client->Finish();
    EXPECT_EQ(m_Server->Held().afterDamage, 1);
    EXPECT_FALSE(next->isDone);
    m_Server->ReleaseStalled();
    m_Client->Finish();
    EXPECT_TRUE(next->Succeeded());
    EXPECT_EQ(m_Server->Held().afterDamage, 0);
    EXPECT_TRUE(Finished(Send("location")).Succeeded());
}

TEST_F(ServerOverHttps, FailuresAreToldApart) {
    m_Server->AddFault({.kind = Fault::Kind::HttpStatus, .value = 503, .times = 1});
    EXPECT_EQ(Finished(Send("location")).status, 503);

    for (const Fault::Kind broken : {Fault::Kind::LostAnswer, Fault::Kind::Refused}) {
        m_Server->AddFault({.kind = broken, .times = 1});
        EXPECT_EQ(Finished(Send("location")).error, HttpError::Transport);
    }
    // One call met the 503, one the lost answer and one the refusal: the server records a request
    // even when the client gets no answer to it.
    EXPECT_EQ(m_Server->Requests("location").size(), 3u);

    // This client is given no certificate file. It also has no stalled-count callback, which would
    // read m_Server after the reset below.
    m_Client.emplace();
    EXPECT_EQ(Finished(Send("location")).error, HttpError::Transport) << "an unknown certificate was trusted";

    // Sent before the reset because Send asks the server for its address.
    const auto tooLate = Send("location");
    m_Server.reset();
    EXPECT_EQ(Finished(tooLate).error, HttpError::NoNetwork);
}

TEST_F(ServerOverHttps, FilesAreServedOnlyFromTheSite) {
    ASSERT_TRUE(engine::Files::WriteAtomically(m_Folder.Path() / "site/news/view.html", "news"));
    // The site folder and the data folder lie side by side, so both this link and a decoded
    // "../data/key.pem" would lead from the site to the key.
    std::filesystem::create_symlink(m_Folder.Path() / "data/key.pem", m_Folder.Path() / "site/link");
    const auto get = [this](const char* path) { return Finished(m_Client->Get(m_Server->Address() + path)); };

    EXPECT_EQ(get("/news/view?non_menu_view=1").body, "news");
    // In turn: an encoded climb out of the site, a link that leaves it, a folder, and a file that
    // does not exist.
    for (const char* const path : {"/%2e%2e%2fdata%2fkey.pem", "/link", "/news", "/missing.png"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

} // namespace
} // namespace server
