#include "engine/device/Achievements.h"
#include "engine/device/Links.h"
#include "engine/device/Sharing.h"
#include "engine/io/Files.h"
#include "engine/util/Clock.h"
#include "tests/support/TemporaryFolder.h"

#include <thread>

namespace engine {
namespace {

TEST(DeviceServices, OnlyWebAndMailLinksOpen) {
    Links links("");
    for (const char* const url : {"file:///etc/passwd", "--help", "javascript:x", "https://a\nb", ""}) {
        EXPECT_FALSE(links.Open(url)) << url;
    }
    EXPECT_TRUE(links.Open("HTTPS://localhost/"));
    EXPECT_TRUE(links.Open("mailto:cat@localhost"));
}

// The openers are the programs that always fail and always succeed, as a desktop without a mail program does.
TEST(DeviceServices, AnOpenerThatFailsIsHeardOfBetweenFrames) {
    for (const auto& [opener, isFailure] : {std::pair{"false", true}, std::pair{"true", false}}) {
        Links links(opener);
        bool isFailed = false;
        ASSERT_TRUE(links.Open("mailto:cat@localhost", Callback<void()>::Unowned([&] { isFailed = true; })));
        EXPECT_FALSE(isFailed) << "before any poll";
        for (int poll = 0; poll < 500 && links.IsOpening(); ++poll) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            links.Poll();
        }
        EXPECT_EQ(isFailed, isFailure) << opener;
    }
}

TEST(DeviceServices, AchievementsNeedASignInAndOutliveTheRun) {
    const TemporaryFolder folder;
    const ManualClock clock;
    const Journal journal(folder.Path() / "achievements.txt", clock);
    Achievements achievements(journal);
    achievements.Report("missed", 100);
    achievements.SignIn();
    achievements.Report("level 5", 100);
    achievements.Report("level 5", 50);
    EXPECT_THAT(Achievements(journal).Progress(), testing::ElementsAre(testing::Pair("level 5", 100)));
}

TEST(DeviceServices, EachSharedPostKeepsItsOwnPicture) {
    const TemporaryFolder folder;
    const Sharing sharing(folder.Path() / "outbox");
    const Sharing::Post post = {.text = "見て", .picture = folder.Path() / "image.png"};
    EXPECT_FALSE(sharing.Share(post));
    for (const char* const picture : {"first", "second"}) {
        ASSERT_TRUE(Files::WriteAtomically(post.picture, picture));
        EXPECT_TRUE(sharing.Share(post));
    }
    EXPECT_EQ(Files::Read(sharing.Outbox() / "0001/image.png"), "first");
    EXPECT_THAT(Files::Read(sharing.Outbox() / "0002/post.txt").value(), testing::HasSubstr("見て"));
}

} // namespace
} // namespace engine
