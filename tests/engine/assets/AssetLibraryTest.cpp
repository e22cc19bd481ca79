#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/DataAsset.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/output/ZipWriter.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A built-in pack with three small documents and one as large as a piece of music.
class AssetLibraryTest : public testing::Test, protected TemporaryFolder {
protected:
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

} // namespace
