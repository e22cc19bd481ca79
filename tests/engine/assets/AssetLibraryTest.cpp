#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/DataAsset.h"
#include "engine/graphics/Texture.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/output/ZipWriter.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

const Pixel Teal{0x20, 0xb0, 0xa0, 0xff};

/// A built-in pack with three small documents and one as large as a piece of music.
class AssetLibraryTest : public testing::Test, protected TemporaryFolder {
protected:
    /// Writes a pack beside the built-in one with a picture of 3 x 2 teal pixels.
    std::filesystem::path WritePicturePack() const {
        const std::filesystem::path file = Path() / "pictures.pack";
        std::ofstream(file, std::ios::binary) << pack::WriteZip({{"texture/tile", Bitmap(3, 2, Teal).EncodePng()}});
        return file;
    }

    static const std::filesystem::path& WithPack(const std::filesystem::path& folder) {
        const std::filesystem::path builtIn = folder / ContentLayout::BuiltInFolder;
        std::filesystem::create_directories(builtIn);
        const std::string large = "\"" + std::string(300 << 10, 'a') + "\"";
        std::ofstream(builtIn / (std::string("Main") + ContentLayout::PackExtension), std::ios::binary)
            << pack::WriteZip(
                   {{"data/small", "[1]"}, {"data/second", "[2]"}, {"data/third", "[3]"}, {"data/large", large}});
        return folder;
    }

    AssetLibrary library{WithPack(Path())};
};

TEST_F(AssetLibraryTest, ASmallAssetStaysDecodedAndALargeOneOnlyWhileItIsUsed) {
    std::weak_ptr<const DataAsset> small = library.Find<DataAsset>("small");
    EXPECT_FALSE(small.expired());
    EXPECT_EQ(library.Find<DataAsset>("small"), small.lock());

    auto large = library.Find<DataAsset>("large");
    ASSERT_TRUE(large);
    EXPECT_EQ(library.Find<DataAsset>("large"), large);
    const std::weak_ptr<const DataAsset> unused = large;
    large.reset();
    EXPECT_TRUE(unused.expired());

    large = library.Find<DataAsset>("large");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->Content().AsString().size(), std::size_t{300 << 10});
}

TEST_F(AssetLibraryTest, SmallAssetsThatNothingUsesAreKeptUpToTheBudgetMostRecentFirst) {
    library.SetKeptBytes(6);
    const std::weak_ptr<const DataAsset> small = library.Find<DataAsset>("small");
    const std::weak_ptr<const DataAsset> second = library.Find<DataAsset>("second");
    library.Find<DataAsset>("small");
    const std::weak_ptr<const DataAsset> third = library.Find<DataAsset>("third");
    EXPECT_FALSE(small.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(third.expired());
    EXPECT_EQ(library.KeptBytes(), 6u);

    const auto used = library.Find<DataAsset>("small");
    library.SetKeptBytes(0);
    EXPECT_TRUE(third.expired());
    EXPECT_EQ(library.Find<DataAsset>("small"), used);
    EXPECT_EQ(library.KeptBytes(), 0u);
}

// A texture keeps no copy of its file, so its pack stays readable for it after the library has let the pack go.
TEST_F(AssetLibraryTest, ATextureDecodesFromItsPackAfterThePackIsClosed) {
    const std::filesystem::path file = WritePicturePack();
    std::shared_ptr<Pack> pictures = library.Open(file);
    const auto texture = library.Find<Texture>("tile");
    ASSERT_TRUE(texture);
    library.Close(*pictures);
    pictures.reset();
    EXPECT_FALSE(library.Find<Texture>("tile"));

    // The file may be replaced by a newer pack while the old one is held; the texture reads what it was made from.
    std::filesystem::rename(WithPack(Path() / "newer") / ContentLayout::BuiltInFolder /
                                (std::string("Main") + ContentLayout::PackExtension),
                            file);
    const Bitmap& pixels = texture->Pixels();
    ASSERT_EQ(pixels.width, 3);
    ASSERT_EQ(pixels.height, 2);
    EXPECT_EQ(pixels.At(2, 1), Teal);
}

// Pictures are decoded on several workers at once, and each reads its file from the pack.
TEST_F(AssetLibraryTest, APackReadsWholeMembersForSeveralThreadsAtOnce) {
    const std::string large = std::string(300 << 10, 'a') + "\"";
    const Pack& pack = *library.BuiltInPack("Main");
    const auto readLarge = pack.Rereader("data", "large");
    const auto readsWhole = [&] {
        try {
            return readLarge().ends_with(large);
        } catch (const PackError&) {
            return false;
        }
    };
    std::atomic<int> whole = 0;
    {
        std::vector<std::jthread> readers;
        for (int reader = 0; reader < 4; ++reader) {
            readers.emplace_back([&] {
                for (int read = 0; read < 20; ++read)
                    whole += readsWhole() ? 1 : 0;
            });
        }
    }
    EXPECT_EQ(whole, 80);
}

} // namespace
