/*
 * Checks that what is stored comes back whole: settings in a JSON file with a copy beside it, file
 * jobs that run in the background, and file names that must stay within a folder. Several settings
 * tests keep a store in an inner block, because its end writes what is still unsaved and waits for
 * it; a store opened afterwards on the same path then shows what reached the disk. The copy ends
 * in ".copy", and a file that could not be read is set aside under ".damaged".
 */
#include "engine/io/FileJobs.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(StoredSettings, LastFromRunToRunInAFileOnlyTheOwnerReads) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet, so the store has to make it.
    const fs::path file = folder.Path() / "new/settings.json";
    {
        SettingsStore settings(file);
        settings.SetString("name", "\"猫\"\n");
        settings.SetInt("count", -3);
        settings.SetInt("gone", 1);
        settings.DeleteKey("gone");
    }
    const SettingsStore settings(file);
    EXPECT_EQ(settings.GetString("name"), "\"猫\"\n");
    EXPECT_EQ(settings.GetInt("count"), -3);
    // The name is no number, so the fallback is returned instead of a wrong count.
    EXPECT_EQ(settings.GetInt("name", 7), 7);
    EXPECT_FALSE(settings.HasKey("gone"));
    // Compares all the permission bits, so any right for the group or for others fails the test.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StoredSettings, ADamagedFileIsSetAsideAndTheCopyOfTheLastSaveStandsIn) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    // An empty file, text cut short, JSON that is no object, and an object whose value is a number
    // instead of a string all count as damage.
    for (const char* const damage : {"", R"({"a": "cut)", "[]", R"({"a": 1})"}) {
        {
            SettingsStore settings(file);
            settings.SetString("a", "saved");
        }
        // Only the file itself is overwritten, so its copy still holds the saved value.
        ASSERT_TRUE(Files::WriteAtomically(file, damage));
        EXPECT_EQ(SettingsStore(file).GetString("a"), "saved");
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), damage);
        EXPECT_EQ(SettingsStore(file).GetString("a"), "saved") << "the copy is written back";
    }
}

TEST(StoredSettings, ADamagedFileWithoutAGoodCopyStartsEmpty) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    ASSERT_TRUE(Files::WriteAtomically(file, R"({"a": "cut)"));
    ASSERT_TRUE(Files::WriteAtomically(file.string() + ".copy", "[]"));
    EXPECT_FALSE(SettingsStore(file).HasKey("a"));
}

// The file is written on another thread: a write that fails is told at the next save, which writes the values again.
TEST(StoredSettings, AWriteThatFailedIsToldAndDoneAgain) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    // A folder in the file's place makes the write fail whatever rights the user has.
    fs::create_directory(file);
    {
        SettingsStore settings(file);
        settings.SetInt("a", 1);
        // The write has not been waited for, so its failure is not known yet; FinishWriting waits
        // and tells of it.
        EXPECT_TRUE(settings.Save());
        EXPECT_FALSE(settings.FinishWriting());
        fs::remove(file);
        // No value has changed since the failed write, so the failure alone must make this save
        // write again.
        settings.Save();
    }
    EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
}

// Stored files rely on this text: one key a line, in the keys' order, the values as JSON strings.
TEST(StoredSettings, WriteTheFileAndItsCopyInTheStoredShape) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    {
        SettingsStore settings(file);
        settings.SetString("profileData", R"({"name":"ミケ","coin":120,"items":[1,2]})");
        settings.SetInt("registed", 1);
        settings.SetString("line", "a\tb\n\"c\"");
    }
    // The keys were set in another order than they are written. Quotes, tabs and line ends are
    // escaped, other characters such as ミケ stay as they are, and no line end follows the last
    // brace.
    const std::string expected =
        "{\n"
        " \"line\": \"a\\tb\\n\\\"c\\\"\",\n"
        " \"profileData\": \"{\\\"name\\\":\\\"ミケ\\\",\\\"coin\\\":120,\\\"items\\\":[1,2]}\",\n"
        " \"registed\": \"1\"\n"
        "}";
    EXPECT_EQ(Files::Read(file), expected);
    EXPECT_EQ(Files::Read(file.string() + ".copy"), expected);
}

// A save does not wait for the one before, so the writes of quick saves queue up, and the last one must end last.
TEST(StoredSettings, QuickSavesEndWithTheNewestValues) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    {
        SettingsStore settings(file);
        for (int turn = 1; turn <= 20; ++turn) {
            settings.SetInt("turn", turn);
            // The length changes with each turn, from 10001 to 10020, so the saves differ in size
            // as well as in value.
            settings.SetString("board", std::string(10'000 + turn, 'x'));
            EXPECT_TRUE(settings.Save());
        }
        // The first store is still open when others read its files below, so all its queued writes
        // must have ended here.
        EXPECT_TRUE(settings.FinishWriting());
        EXPECT_EQ(SettingsStore(file).GetInt("turn"), 20);
        EXPECT_EQ(SettingsStore(file.string() + ".copy").GetInt("turn"), 20);
    }
}

// A value made later is made once, on whichever thread needs it first, and otherwise behaves as any other.
TEST(StoredSettings, AValueMadeLaterIsMadeOnceWhenFirstNeededAndIsWrittenLikeTheRest) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    // Atomic, as the value may be made on the thread that writes the file.
    std::atomic<int> made = 0;
    const auto board = [&made] {
        ++made;
        return std::string("{\"cells\":3}");
    };
    {
        SettingsStore settings(file);
        settings.SetStringMadeLater("board", board);
        // Of the three values made later, this one is replaced and the next deleted before
        // anything needs them, so the count ends at 1 and not at 3.
        settings.SetStringMadeLater("replaced", board);
        settings.SetString("replaced", "plain");
        settings.SetStringMadeLater("gone", board);
        settings.DeleteKey("gone");
        EXPECT_TRUE(settings.HasKey("board"));
        EXPECT_FALSE(settings.HasKey("gone"));
        EXPECT_EQ(made, 0) << "nothing is made until it is needed";
        EXPECT_TRUE(settings.Save());
        EXPECT_TRUE(settings.FinishWriting());
        EXPECT_EQ(made, 1);
        EXPECT_EQ(settings.GetString("board"), "{\"cells\":3}");
        EXPECT_EQ(settings.GetString("replaced"), "plain");
        EXPECT_EQ(made, 1);
    }
    const SettingsStore settings(file);
    EXPECT_EQ(settings.GetString("board"), "{\"cells\":3}");
    EXPECT_EQ(settings.GetString("replaced"), "plain");
    EXPECT_FALSE(settings.HasKey("gone"));
}

// A process may be stopped at any moment of a save: what it leaves is always a whole file of one of the saves.
TEST(StoredSettings, AStopInTheMiddleOfSavingLeavesAWholeFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    // Large enough that writing takes a while, which gives the stops a chance to fall within a
    // write.
    constexpr std::size_t BoardSize = 200'000;
    for (const int stopAfterMicroseconds : {300, 1'000, 3'000, 7'000, 15'000}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Made after the fork, since a child process keeps only the thread that called fork
            // and the store writes on another.
            SettingsStore settings(file);
            // Goes on from the turn that the last round left. The loop has no end, so the child
            // never returns into the test runner and stops only when it is killed.
            for (int turn = settings.GetInt("turn");; ++turn) {
                settings.SetInt("turn", turn);
                // Ties the letter to the turn, as turn 27 gives "b", so a file mixed from two
                // saves would show below.
                settings.SetString("board", std::string(BoardSize, static_cast<char>('a' + turn % 26)));
                settings.Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(stopAfterMicroseconds));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing writes to the file while it is checked.
        waitpid(child, nullptr, 0);

        // An early stop may come before the first file is in place, which leaves nothing to check.
        if (!Files::Exists(file)) continue;
        const SettingsStore settings(file);
        EXPECT_FALSE(Files::Exists(file.string() + ".damaged"));
        const std::string board = settings.GetString("board");
        ASSERT_EQ(board.size(), BoardSize);
        EXPECT_EQ(board, std::string(BoardSize, static_cast<char>('a' + settings.GetInt("turn") % 26)));
    }
}

TEST(BackgroundFiles, RunInOrderAndReportFailureBetweenFrames) {
    const TemporaryFolder folder;
    FileJobs jobs;
    const auto write = jobs.Write(folder.Path() / "save", "bytes");
    const auto read = jobs.Read(folder.Path() / "save");
    // The first job makes "save" a file, so nothing can be written below it and this job must
    // fail.
    const auto belowAFile = jobs.Write(folder.Path() / "save/inner", "bytes");
    EXPECT_FALSE(write->isDone);

    jobs.Finish();
    EXPECT_EQ(read->bytes, "bytes");
    // Both are checked, as a job that has not run would not have succeeded either.
    EXPECT_TRUE(belowAFile->isDone && !belowAFile->succeeded);
}

TEST(FileNames, FromOutsideCannotLeaveTheFolder) {
    // Two dots within a name are harmless; only a part that is ".." as a whole leads upwards.
    EXPECT_EQ(Files::Inside("/data", "packs/a..b"), fs::path("/data/packs/a..b"));
    // An absolute name would replace the folder when the paths are joined, and in the last one the
    // first ".." only undoes "packs" while the second leaves the folder.
    for (const char* const name : {"", "/etc/passwd", "..", "packs/../../x"}) {
        EXPECT_FALSE(Files::Inside("/data", name)) << name;
    }
}

} // namespace
} // namespace engine
