/*
 * Looks up rows, texts and labels in the built master tables, which SetUp loads before each test,
 * and pins down what a failed lookup gives back.
 */
#include "data/master/MasterDataManager.h"

#include "engine/text/TextSource.h"
#include "tests/support/MasterData.h"

#include <gtest/gtest.h>

namespace {

class MasterDataManagerTest : public testing::Test {
protected:
    void SetUp() override { LoadBuiltMasterData(); }

    World world;
};

TEST_F(MasterDataManagerTest, FindsRowsAndTheirTexts) {
    const auto* city = Master().GetMasterCityData(1100001);
    ASSERT_TRUE(city);
    EXPECT_EQ(Master().GetText(TextCategory::CityName, city->NameId), "札幌");
    // An unknown id gives a null row, but its text is an empty string.
    EXPECT_FALSE(Master().GetMasterCityData(1));
    EXPECT_EQ(Master().GetText(TextCategory::CityName, 1), "");
    EXPECT_EQ(Master().GetMasterCityDataListFromRegion(AreaDefs::Region::Hokkaido).size(), 8u);
    EXPECT_EQ(Master().GetMasterBoarditemIdList().size(), 68u);
}

TEST_F(MasterDataManagerTest, RowsWithoutAnIdAreKeyedByTheirNumber) {
    // The numbers run from 1 to 99, so both neighbours of that range must find nothing.
    EXPECT_FALSE(Master().GetMasterPlayerLevelData(0));
    ASSERT_TRUE(Master().GetMasterPlayerLevelData(1));
    EXPECT_EQ(Master().GetMasterPlayerLevelData(1)->Exp, 0);
    EXPECT_TRUE(Master().GetMasterPlayerLevelData(99));
    EXPECT_FALSE(Master().GetMasterPlayerLevelData(100));
}

TEST_F(MasterDataManagerTest, GivesLabelsTheirWords) {
    const TextSource& texts = Service<TextSource>();
    EXPECT_EQ(texts.FindText("CityName/1100021"), "東京");
    // A missing id, an unknown category, a word in place of an id, and a label with no slash.
    for (const char* unknown : {"CityName/1", "Nothing/102", "Global/x", "Global"})
        EXPECT_FALSE(texts.FindText(unknown)) << unknown;
}

} // namespace
