/*
 * Takes a host through its life from outside: pause and quit, the choice of picture pages for a
 * screen size, and the return of freed heap memory when it steps; one test without a host reads a
 * settings file. Two tests replace the running host by host.emplace, which destroys the old one
 * before it builds the next from its options. What a component noted at its host's end is
 * therefore read back from the settings store.
 */
#include "tests/support/HostTest.h"

#include "tests/support/BuiltContent.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentLayout.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

/// Stores what happens to it in the settings.
struct Diarist : Component {
    // Appends to the stored text instead of replacing it, so the diary shows both the order and
    // the number of the calls.
    static void Note(const std::string& word) {
        auto& settings = Service<SettingsStore>();
        settings.SetString("diary", settings.GetString("diary") + word);
    }

    void OnPaused() override { Note("paused "); }
    void OnResumed() override { Note("resumed "); }
    void OnQuitting() override { Note("quit"); }
};

/// The memory that the process holds now, in kilobytes, as the system counts it.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Of a line such as "VmRSS:  5120 kB" the text from the first digit on is taken, and stol
        // stops at the space.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

} // namespace

TEST_F(HostTest, TellsTheGameOfPauseAndQuitOnceAndRestartsOnTheSameFolders) {
    Object::Create("Diarist")->Add<Diarist>();
    host->Step();
    EXPECT_EQ(Gpu::Current(), nullptr);
    // Nothing is paused yet, so this must leave no word in the diary, nor may the second Pause
    // below.
    host->Resume();
    host->Pause();
    host->Pause();
    host->Resume();
    host->StartGraphics();

    // The old host quits here, which adds the last word, and the new one finds the diary in the
    // same folder.
    host.emplace(Options());
    EXPECT_EQ(Service<SettingsStore>().GetString("diary"), "paused resumed quit");
    host->Resize(64, 48);
    ASSERT_TRUE(host->SaveScreenshot(folder.Path() / "shot.png"));
    EXPECT_EQ(Bitmap::Decode(Files::Read(folder.Path() / "shot.png").value()).value().height, 48);
}

// A window's button, with the border that slices it.
TEST_F(HostTest, ChoosesTheHalfPagesOfWindowsWhereTheScreenShowsNoMoreOfThem) {
    const auto buttonOn = [&](int width, int height) {
        HostOptions options = Options();
        options.content = BuiltContentFolder();
        options.screen = {width, height};
        // The sprite outlasts its host through the pointer returned: large is still compared after
        // two more hosts have come.
        host.emplace(options);
        return Service<AssetLibrary>().Find<Sprite>("Button_coral");
    };
    const std::string halfPage = std::string("kit") + ContentLayout::HalfPageSuffix;
    const auto large = buttonOn(2160, 1080);
    EXPECT_EQ(large->GetTexture()->Name(), "kit");
    for (const auto& [width, height] : {std::pair(1334, 750), std::pair(1024, 768)}) {
        SCOPED_TRACE(width);
        const auto small = buttonOn(width, height);
        EXPECT_EQ(small->GetTexture()->Name(), halfPage);
        EXPECT_EQ(small->GetTexture()->Size() * 2.0f, large->GetTexture()->Size());
        EXPECT_EQ(small->CanvasSize(), large->CanvasSize());
        EXPECT_EQ(small->CanvasBorder(), large->CanvasBorder());
        EXPECT_EQ(small->WorldSize(), large->WorldSize());
        EXPECT_EQ(small->Uv({0.5f, 0.5f}), large->Uv({0.5f, 0.5f}));
    }
    // The board's camera zooms in close, so the map keeps its full pages on every screen.
    EXPECT_FALSE(Service<AssetLibrary>().Find<Texture>(std::string("board/map") + ContentLayout::HalfPageSuffix));
}

TEST(Config, ReadsSettingsAndNamesTheLineThatIsWrong) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "purrel.conf";
    // The wrong line is the fifth, as the comment and the empty line count too. The store's value
    // holds another = and a #, so only the first = splits a line, and a # inside a value is kept.
    ASSERT_TRUE(Files::WriteAtomically(file, "# A comment\n\n store = https://host/?a=b#c \r\nbase=one\nnonsense\n"));

    Config config;
    // What was read before the throw stays in config, as the store's value below shows.
    EXPECT_THAT([&] { config.Load(file); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("conf:5")));
    EXPECT_THROW(config.Load(folder.Path() / "missing"), std::runtime_error);
    EXPECT_TRUE(config.Assign("base=two"));
    EXPECT_FALSE(config.Assign("=two"));
    EXPECT_EQ(config.Get("store"), "https://host/?a=b#c");
    EXPECT_EQ(config.Get("base"), "two");
    EXPECT_EQ(config.Get("other", "fallback"), "fallback");
}

// As a closed window's objects leave them: most blocks of a stretch of the heap freed, and some kept between them.
TEST_F(HostTest, GivesThePagesOfSmallBlocksFreedAmidTheHeapBackToTheSystem) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator holds freed blocks back on purpose.";
#endif
#endif
    constexpr std::size_t BlockBytes = 16 << 10;
    constexpr int Blocks = 4096;
    constexpr int KeptEvery = 16;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < Blocks; ++block) {
        blocks.push_back(std::make_unique<char[]>(BlockBytes));
        std::memset(blocks.back().get(), 1, BlockBytes);
    }
    for (int block = 0; block < Blocks; ++block) {
        // Frees 15 blocks, or 240 kilobytes, after each one kept, so the heap cannot simply shrink
        // from its end.
        if (block % KeptEvery != 0) blocks[block].reset();
    }
    const long withFreedBlocks = ResidentKilobytes();

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    host->Step();
    // 4096 / 16 * 15 = 3840 freed blocks of 16 kilobytes make 61440, and more than 46080 of them
    // must go back.
    const long freedKilobytes = Blocks / KeptEvery * (KeptEvery - 1) * (BlockBytes >> 10);
    EXPECT_GT(withFreedBlocks - ResidentKilobytes(), freedKilobytes * 3 / 4);
}
