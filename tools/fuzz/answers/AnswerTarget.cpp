// The answer of every server call, as the network manager takes it: the transport reads the body into its record and
// result code, and the request writes a successful answer into the player's data. The input's first line names the
// call by its path, and the rest is the body. Each input starts from the data of one login to the stand-in server, and
// the board then plays a frame with what the answer left, as the game would.
#include "tools/fuzz/FuzzTarget.h"
#include "tools/fuzz/PlayerSnapshot.h"
#include "tools/fuzz/answers/AllCalls.h"
#include "tools/rig/Rig.h"

#include "data/user/UserDataManager.h"
#include "engine/io/HttpClient.h"

namespace {

/// A transport that is handed the exchange instead of making it.
class HandedTransport : public NetWorkBase {
public:
    ErrorStatus Take(std::string body) {
        engine::HttpExchange exchange{.isDone = true, .status = HttpOk, .body = std::move(body)};
        return ReadOutcome(exchange);
    }

private:
    static constexpr int HttpOk = 200;
};

/// The client on the board after a login, kept for the whole run.
struct LoggedIn {
    LoggedIn() : rig(fuzz::BuiltContent(), fuzz::ScratchFolder("answers")) {
        rig.StartOnBoard();
        snapshot = PlayerSnapshot::Take();
    }

    Rig rig;
    PlayerSnapshot snapshot;
};

LoggedIn& Client() {
    static LoggedIn client;
    return client;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoggedIn& client = Client();
    const auto [path, body] = fuzz::SplitFirstLine(fuzz::TextOf(data, size));
    const auto request = MakeRequest(path);
    if (!request) return 0;

    client.snapshot.Restore();
    HandedTransport transport;
    const ErrorStatus status = transport.Take(std::string(body));
    if (status != ErrorStatus::SUCCESS || !request->TakeAnswer(transport)) {
        request->ErrorPerther(status);
        return 0;
    }
    client.rig.Step();
    return 0;
}
