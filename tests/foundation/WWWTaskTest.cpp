/*
 * Runs web tasks against the test server through the task controller, and checks query building by
 * itself. A task is handed to the controller, and the test waits until it reports either an end or
 * an error, so failures are results to look at rather than exceptions.
 */
#include "engine/host/Config.h"
#include "foundation/qmlib/www/WWWAssetBundleTask.h"
#include "foundation/qmlib/www/WWWHelper.h"
#include "foundation/qmlib/www/WWWTaskRunners.h"
#include "tests/support/Journey.h"

namespace {

using namespace QMLib;

class WWWTaskTest : public Journey {
protected:
    // The host must run before the controller's object is made, and Ran needs the controller to be
    // there.
    WWWTaskTest() {
        StartHost();
        Object::Create("Tasks")->Add<WWWTaskController>();
    }

    // Takes the task by value, so one prepared task can be run several times, each run on a fresh
    // copy. The short timeout keeps a stalled request from holding up the test.
    template <class Task>
    std::shared_ptr<Task> Ran(Task made) {
        const auto task = std::make_shared<Task>(std::move(made));
        task->timeoutSeconds = 2;
        WWWTaskController::Instance()->Add(task);
        WaitUntil("the task's end", [&task] { return task->isDone() || task->isError(); });
        return task;
    }

    std::string Address(const std::string& path) { return Server().Address() + path; }
};

TEST_F(WWWTaskTest, APostIsAnsweredAndAStalledOneTimesOut) {
    const WWWPostTask post(Address("/api/location"), *Value::Parse("{}"));
    const auto answered = Ran(post);
    EXPECT_TRUE(answered->isValidResponse());
    EXPECT_THAT(answered->GetResponseHeader("content-type").value_or(""), testing::HasSubstr("json"));

    Server().AddFault({.kind = server::Fault::Kind::Stall, .times = 1});
    const auto stalled = Ran(post);
    EXPECT_TRUE(stalled->isError());
    // A timeout counts as an error and not as an end, which is why Ran waits for either.
    EXPECT_FALSE(stalled->isDone());
}

TEST_F(WWWTaskTest, ACheckedDownloadIsCachedByItsVersion) {
    const std::string list = Address("/Assets/Android/Assets/AssetBundle/ablist.json");
    // The last argument is the expected checksum. A wrong one fails the download, and zero skips
    // the check.
    EXPECT_TRUE(Ran(WWWAssetBundleTask(list, 1, 12345))->isError());
    EXPECT_TRUE(Ran(WWWAssetBundleTask(list, 1, 0))->isValidResponse());

    Service<HttpClient>().SetOffline(true);
    // With the network off, version 1 can come only from the cache; version 2 was not stored and
    // fails.
    EXPECT_TRUE(Ran(WWWAssetBundleTask(list, 1, 0))->isValidResponse());
    EXPECT_TRUE(Ran(WWWAssetBundleTask(list, 2, 0))->isError());
}

TEST(WWWHelperTest, AQueryIsEscapedAsAWhole) {
    EXPECT_EQ(WWWHelper::MakeQuery({{"a", "1"}, {"b", "2"}}, false), "a=1&b=2");
    // The separators are escaped along with the names and values, so the result can stand as one
    // value inside another query.
    EXPECT_EQ(WWWHelper::MakeQuery({{"a", "1"}, {"b", "2"}}, true), "a%3d1%26b%3d2");
}

} // namespace
