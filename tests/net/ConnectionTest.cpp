/*
 * Drives calls through the NetworkManager against the test server and checks what is sent, what an
 * answer changes, and how failures are retried, shown or logged. A test sets its faults on the
 * server before it dispatches a call, then lets time run and reads the outcome from the request,
 * the server's count of calls, the dialog and the scene.
 */
#include "board/turn/calls/DestinationCalls.h"
#include "board/turn/dice/DiceCalls.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/core/Log.h"
#include "foundation/DebugCommon.h"
#include "net/NetworkManager.h"
#include "server/Feature.h"
#include "social/ProfileCalls.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/MenuSysManager.h"

namespace {

using server::Fault;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr auto CallPath = "dice/use";

class ConnectionTest : public BoardJourney {
protected:
    ConnectionTest() { StartTurns(); }

    // Returns without waiting, so the caller must let time run before it reads the answer.
    std::shared_ptr<NetworkRequestDiceUse> Send() {
        const auto request = std::make_shared<NetworkRequestDiceUse>();
        Dispatch(request);
        return request;
    }

    static bool IsIndicatorShown() {
        return MenuSysManager::Instance()->GetIndicator()->IsShow(MenuIndicator::Types::Connect);
    }
};

TEST_F(ConnectionTest, ARequestIsTheEnvelopeInItsOrderAndThenItsOwnFields) {
    // The argument true pays with a ticket, which the body carries as is_diamond 0.
    CallAndForget<NetworkRequestDiceRecovery>(true);
    WaitUntil("the call", [this] { return CallCount("dice/recovery") == 1; });
    // MatchesRegex must match the whole body, so a field that is added, lost or moved fails the
    // test.
    EXPECT_THAT(Server().Requests("dice/recovery").front().body,
                MatchesRegex(R"(\{"uiid":"[-0-9]{36}","app_version":"[^"]+","password":"[^"]+","device_os":"Android",)"
                             R"("device_os_detail":"[^"]*","device_model":"[^"]*",)"
                             R"("action_key":"[-0-9a-f]{36}","is_diamond":0\})"));
}

// Every call is written in one place, which leaves behind the phrase marks of a packed text that the player chose.
TEST_F(ConnectionTest, ACallCarriesTheWordsOfAPackedTextWithoutItsPhraseMarks) {
    CallAndForget<NetworkRequestMutterChange>("よろしく\u200bおねがいします");
    WaitUntil("the call", [this] { return CallCount("user/mutter/change") == 1; });
    const std::string body = Server().Requests("user/mutter/change").front().body;
    EXPECT_THAT(body, HasSubstr(R"("mutter":"よろしくおねがいします")"));
    EXPECT_THAT(body, Not(HasSubstr("\u200b")));
}

// An answer that leaves out one of the player's values does not make it 0: the value stays as it was. (A refill paid
// with a ticket leaves the diamonds alone; one paid with them would take its price.)
TEST_F(ConnectionTest, AValueThatAnAnswerLacksIsLeftAsItWas) {
    // The version comes from the latest login's answer, so the made-up answer agrees with the data
    // that the client already has.
    const server::Json earlier = server::Json::parse(Server().Requests("user/login").back().answer);
    const server::Json answer = {{"Status", 0},
                                 {"DataVersion", earlier["DataVersion"]},
                                 {"User_info", {{"movable_count_remain", 20}, {"dice_ticket_num", 4}}}};
    Server().AddFault({.path = "dice/recovery", .kind = Fault::Kind::Answer, .text = answer.dump()});
    MyProfile().m_Gem = 37;
    const auto request = std::make_shared<NetworkRequestDiceRecovery>(true);
    Dispatch(request);
    WaitUntil("the answer", [&request] { return request->IsDone(); });
    ASSERT_TRUE(request->response());
    // The ticket count shows that the answer was applied; without it, unchanged diamonds would
    // prove nothing.
    EXPECT_EQ(MyProfile().m_RecoveryTicket, 4);
    EXPECT_EQ(MyProfile().m_Gem, 37);
}

struct Reaction {
    const char* name;
    Fault fault;
    // Counts the first send too: 3 is one send and two retries.
    int sends;
    bool leadsToTitle;
    const char* shown = "";
};

// PrintToStringParamName builds the test's name from this text, so the names must be unique and
// hold just letters, digits or underscores.
void PrintTo(const Reaction& reaction, std::ostream* out) {
    *out << reaction.name;
}

class ResultCodeTest : public ConnectionTest, public testing::WithParamInterface<Reaction> {};

TEST_P(ResultCodeTest, ShowsOneDialog) {
    // Copied because the parameter is const and its rows leave the path out. A fault without a
    // times limit meets every send, which the rows with 3 sends need.
    Fault fault = GetParam().fault;
    fault.path = CallPath;
    Server().AddFault(fault);
    const auto request = Send();
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown(GetParam().shown));
    Tap("OK");
    // Waits past the retry interval, so a retry or a second dialog that came after OK would be
    // caught by the checks below.
    Wait(NetworkManager::NETWORKMANAGER_RETRY_INTERVAL + 1);

    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->response());
    EXPECT_EQ(CallCount(CallPath), GetParam().sends);
    EXPECT_EQ(World::Current().SceneName(), GetParam().leadsToTitle ? "TitleScene" : "GameScene");
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
}

// 9700 and HTTP 503 end the call at the first send and leave the player in the game. 9200, 9900
// and 8002 also end it there but lead to the title. The last three rows are sent three times
// before their dialog leads to the title.
INSTANTIATE_TEST_SUITE_P(
    Codes, ResultCodeTest,
    testing::Values(Reaction{"Malformed", {.value = 9700}, 1, false},
                    Reaction{"HttpError", {.kind = Fault::Kind::HttpStatus, .value = 503}, 1, false, "10002(503)"},
                    Reaction{"NewData", {.value = 9200}, 1, true}, Reaction{"Maintenance", {.value = 9900}, 1, true},
                    Reaction{"Banned", {.value = 8002}, 1, true}, Reaction{"Unknown", {.value = 9999}, 3, true},
                    Reaction{"NoJson", {.kind = Fault::Kind::Answer, .text = "<html>"}, 3, true},
                    Reaction{"BrokenLine", {.kind = Fault::Kind::LostAnswer}, 3, true}),
    testing::PrintToStringParamName());

TEST_F(ConnectionTest, AnOwnSuccessHandlerHearsTheAnswerInPlaceOfTheManager) {
    const auto request = std::make_shared<NetworkRequestDiceUse>();
    const auto heard = std::make_shared<std::optional<ErrorStatus>>();
    request->SetSuccessCallback(NetWorkBase::OnSuccess::Unowned([heard](ErrorStatus status, NetWorkBase& transport) {
        *heard = status;
        // The handler replaces the manager's own handling, so it marks the call as done itself.
        NetworkManager::Instance()->DoneSet(transport);
    }));
    Dispatch(request);
    WaitUntil("the answer", [heard] { return heard->has_value(); });
    Wait(0.1f);
    EXPECT_EQ(**heard, ErrorStatus::SUCCESS);
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->response()) << "the manager must leave the answer to the handler";
}

TEST_F(ConnectionTest, ADroppedSessionLogsInSilentlyAndRepeatsTheCall) {
    MyData().AccessPassword = "stale";
    const auto request = Send();
    Wait(NetworkManager::NETWORKMANAGER_RETRY_INTERVAL + 1);
    EXPECT_TRUE(request->response());
    // One login is the set-up's; the other is the silent one that the refused password set off.
    EXPECT_EQ(CallCount("user/login"), 2);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
}

TEST_F(ConnectionTest, ANewLoginThatIsCutOffIsSentAgainAndTheWaitingCallThenGoesOn) {
    MyData().AccessPassword = "stale";
    // Just the first new login is lost. The count of 3 below is the set-up's login, the lost one
    // and its repeat.
    Server().AddFault({.path = "user/login", .kind = Fault::Kind::LostAnswer, .times = 1});
    const auto request = Send();
    Wait(3 * NetworkManager::NETWORKMANAGER_RETRY_INTERVAL);
    EXPECT_TRUE(request->response());
    EXPECT_EQ(CallCount("user/login"), 3);
}

// Traced in seconds: hidden at 0.4, shown at 2.0, still shown at 2.2 although the call is done,
// and hidden at 2.5. The indicator comes late and outlasts the answer for a moment.
TEST_F(ConnectionTest, OnlyASlowCallShowsTheIndicator) {
    Server().AddFault({.path = CallPath, .kind = Fault::Kind::Stall});
    const auto request = Send();
    Wait(0.4f);
    EXPECT_FALSE(IsIndicatorShown());
    Wait(1.6f);
    EXPECT_TRUE(IsIndicatorShown());
    Server().ClearFaults();
    Wait(0.2f);
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(IsIndicatorShown());
    Wait(0.3f);
    EXPECT_FALSE(IsIndicatorShown());
}

TEST_F(ConnectionTest, ASilentServerIsAskedThreeTimesAndThenAgainAfterTheDialog) {
    // Three stalled sends together last more than 99 seconds without a dialog. They use the fault
    // up, so the send that OK sets off is answered.
    Server().AddFault({.path = CallPath, .kind = Fault::Kind::Stall, .times = 3});
    const auto request = Send();
    Wait(99);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    WaitForDialog(MenuDialogId::Decide);
    Look("ConnectionTimedOut");
    Tap("OK");
    WaitUntil("the answer", [&request] { return request->IsDone(); });
    EXPECT_TRUE(request->response());
}

// A quiet retry leaves the log of a development build as the only witness of a failure, so the line names the call and
// why it failed. A player's build writes none.
TEST_F(ConnectionTest, AFailedCallIsLoggedWithItsPathAndTheTransfersReason) {
    auto warnings = std::make_shared<std::vector<std::string>>();
    // SetLogSink returns the former sink only once the new one is in place, so the new one holds a
    // shared box that the assignment fills.
    const auto former = std::make_shared<engine::LogSink>();
    *former = engine::SetLogSink([warnings, former](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings->emplace_back(line);
        (*former)(level, line);
    });
    Server().AddFault({.path = CallPath, .kind = Fault::Kind::Refused, .times = 1});
    const auto request = Send();
    Wait(NetworkManager::NETWORKMANAGER_RETRY_INTERVAL + 1);
    // Put back before the checks, since the early return below would skip it.
    engine::SetLogSink(*former);

    EXPECT_TRUE(request->response());
    if (!DebugCommon::IsEnable()) {
        EXPECT_THAT(*warnings, testing::IsEmpty());
        return;
    }
    EXPECT_THAT(*warnings, Contains(MatchesRegex(R"(call dice/use failed with 10001: .* \([^)]+\))")));
    // The quoted message is a packed text: its phrase marks stay out of the log.
    EXPECT_THAT(*warnings, Each(Not(HasSubstr("\u200b"))));
}

} // namespace
