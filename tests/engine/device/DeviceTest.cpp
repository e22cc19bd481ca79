/*
 * Exercises the services through which the game reaches the device: links, achievements, sharing,
 * the clipboard, the log and saved files. Most cases write into a temporary folder and read the
 * files back, so they check what really arrives. The last case sends one marked text through every
 * way in its table and applies the same two checks to each.
 */
#include "engine/core/Log.h"
#include "engine/device/Achievements.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Links.h"
#include "engine/device/Sharing.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/util/Clock.h"
#include "engine/util/Strings.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <thread>

namespace engine {
namespace {

TEST(DeviceServices, OnlyWebAndMailLinksOpen) {
    Links links("");
    // Refused are a local file, what a program would read as an option, a script, an address
    // broken by a newline and an empty text.
    for (const char* const url : {"file:///etc/passwd", "--help", "javascript:x", "https://a\nb", ""}) {
        EXPECT_FALSE(links.Open(url)) << url;
    }
    // The scheme is compared without regard to case.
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
        // The opener runs as a program of its own and its end is noticed in Poll, so the loop
        // waits for it, but for no more than about 500 × 10 ms = 5 seconds.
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
    // Reported before the sign-in, so it is dropped and must not appear in the progress below.
    achievements.Report("missed", 100);
    achievements.SignIn();
    achievements.Report("level 5", 100);
    // Progress doesn't go back: the 100 reported before stays.
    achievements.Report("level 5", 50);
    // A second Achievements on the same journal stands for the next run of the game, so what it
    // knows can come from the journal alone.
    EXPECT_THAT(Achievements(journal).Progress(), testing::ElementsAre(testing::Pair("level 5", 100)));
}

TEST(DeviceServices, EachSharedPostKeepsItsOwnPicture) {
    const TemporaryFolder folder;
    const Sharing sharing(folder.Path() / "outbox");
    const Sharing::Post post = {.text = "見て", .picture = folder.Path() / "image.png"};
    // The picture doesn't exist yet, so sharing fails. The failed post takes up no number: the
    // first one that succeeds is still 0001.
    EXPECT_FALSE(sharing.Share(post));
    for (const char* const picture : {"first", "second"}) {
        // Both posts name the same file, which is overwritten in between. 0001 can hold "first" at
        // the end only if Share copied the picture at once.
        ASSERT_TRUE(Files::WriteAtomically(post.picture, picture));
        EXPECT_TRUE(sharing.Share(post));
    }
    EXPECT_EQ(Files::Read(sharing.Outbox() / "0001/image.png"), "first");
    EXPECT_THAT(Files::Read(sharing.Outbox() / "0002/post.txt").value(), testing::HasSubstr("見て"));
}

// A phrase mark is for the line breaker alone. Each way by which a text leaves the game is given a packed text with
// its marks, one inside the hashtag too, and what arrives outside holds the words and none of the marks.
TEST(DeviceServices, NoTextLeavesWithItsPhraseMarks) {
    constexpr auto Marked = "にっぽん\u200bすごろく旅を\u200bあそんだよ #にっぽん\u200bすごろく旅";
    constexpr auto Plain = "にっぽんすごろく旅をあそんだよ #にっぽんすごろく旅";
    const TemporaryFolder folder;
    const ManualClock clock;
    const std::pair<const char*, std::function<std::string()>> ways[] = {
        {"the outbox",
         [&] {
             const Sharing sharing(folder.Path() / "outbox");
             const auto post = sharing.Share({.text = Marked, .link = Marked});
             // A failed share gives an empty text, which then fails the check for the expected
             // words.
             return post ? Files::Read(*post / "post.txt").value_or("") : "";
         }},
        {"a journal",
         [&] {
             Journal(folder.Path() / "journal.txt", clock).Write(Marked);
             return Files::Read(folder.Path() / "journal.txt").value_or("");
         }},
        {"the clipboard",
         [] {
             Clipboard clipboard(false);
             clipboard.SetText(Marked);
             return clipboard.GetText();
         }},
        {"the log",
         [] {
             std::string logged;
             // The sink writes into a local string, so the former sink must be back in place
             // before this function returns; a later log line would otherwise write into a string
             // that is gone.
             const LogSink former = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
             Log(LogLevel::Info, Marked);
             SetLogSink(former);
             return logged;
         }},
        {"a settings file",
         [&] {
             SettingsStore store(folder.Path() / "settings.json");
             store.SetString("caption", Marked);
             store.Save();
             // The file is read straight after this, so the writing has to be complete first.
             store.FinishWriting();
             return Files::Read(folder.Path() / "settings.json").value_or("");
         }},
        {"a link", [] { return EscapeUrl(Marked); }},
    };
    for (const auto& [way, send] : ways) {
        const std::string arrived = send();
        EXPECT_THAT(arrived, testing::Not(testing::HasSubstr("\u200b"))) << way;
        // A link arrives escaped, so it is compared with the escaped plain text. This also catches
        // a mark that was escaped along with the rest: the raw mark searched for above would not
        // be found, but the escaped one would break up the expected run of characters.
        const std::string expected = std::string_view(way) == "a link" ? EscapeUrl(Plain) : Plain;
        EXPECT_THAT(arrived, testing::HasSubstr(expected)) << way;
    }
}

} // namespace
} // namespace engine
