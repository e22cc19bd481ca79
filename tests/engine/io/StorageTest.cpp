#include "engine/io/FileJobs.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(StoredSettings, LastFromRunToRunInAFileOnlyTheOwnerReads) {
    const TemporaryFolder folder;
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
    EXPECT_EQ(settings.GetInt("name", 7), 7);
    EXPECT_FALSE(settings.HasKey("gone"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StoredSettings, ADamagedFileIsSetAsideAndTheCopyOfTheLastSaveStandsIn) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    for (const char* const damage : {"", R"({"a": "cut)", "[]", R"({"a": 1})"}) {
        {
            SettingsStore settings(file);
            settings.SetString("a", "saved");
        }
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
    fs::create_directory(file);
    {
        SettingsStore settings(file);
        settings.SetInt("a", 1);
        EXPECT_TRUE(settings.Save());
        EXPECT_FALSE(settings.Save());
        fs::remove(file);
        settings.Save();
    }
    EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
}

TEST(BackgroundFiles, RunInOrderAndReportFailureBetweenFrames) {
    const TemporaryFolder folder;
    FileJobs jobs;
    const auto write = jobs.Write(folder.Path() / "save", "bytes");
    const auto read = jobs.Read(folder.Path() / "save");
    const auto belowAFile = jobs.Write(folder.Path() / "save/inner", "bytes");
    EXPECT_FALSE(write->isDone);

    jobs.Finish();
    EXPECT_EQ(read->bytes, "bytes");
    EXPECT_TRUE(belowAFile->isDone && !belowAFile->succeeded);
}

TEST(FileNames, FromOutsideCannotLeaveTheFolder) {
    EXPECT_EQ(Files::Inside("/data", "packs/a..b"), fs::path("/data/packs/a..b"));
    for (const char* const name : {"", "/etc/passwd", "..", "packs/../../x"}) {
        EXPECT_FALSE(Files::Inside("/data", name)) << name;
    }
}

} // namespace
} // namespace engine
