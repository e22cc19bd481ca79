/*
 * Pins down the figures and texts that decorations show: harvest limits, harvest times,
 * strengthening costs and happy points. The functions compute from a master record and a level
 * without further state, so each test compares inputs with known results. A null record is a valid
 * input and gives "--" or 0.
 */
#include "deco/DecoPartsUtility.h"
#include "data/master/records/MasterDecopartsData.h"

#include <gtest/gtest.h>

namespace {

using namespace DecoPartsUtility;

// The other fields keep their defaults, so the results rest on these values and the level.
MasterData::MasterDecopartsData Decoration(int harvestMax, int harvestSeconds) {
    MasterData::MasterDecopartsData data;
    data.NormalHarvestItemId = 100001;
    data.NormalHarvestMaxValue = harvestMax;
    data.NormalHarvestAddingSpeed_s = harvestSeconds;
    data.NormalHarvestAmount = 10;
    return data;
}

TEST(DecoPartsUtilityTest, TheHarvestFiguresGrowWithTheLevel) {
    const auto hundred = Decoration(100, 7200);
    EXPECT_EQ(GetHarvetMaxValue(&hundred, 3), 180);
    // With hours shown, the text stops at minutes and drops the remaining seconds.
    EXPECT_EQ(GetHervetSpeedText(&hundred, 3), "1時間53分");
    const auto hourly = Decoration(100, 3600);
    // 44 minutes 24 seconds are 2664 seconds, 74 percent of the hour the record gives.
    EXPECT_EQ(GetHervetSpeedText(&hourly, 11), "44分24秒");
    EXPECT_EQ(GetHervetSpeedText(nullptr, 1), "--");
    EXPECT_EQ(GetHarvetMaxValue(nullptr, 1), 0);
}

TEST(DecoPartsUtilityTest, ATimeShowsItsHighestUnitAndTheNext) {
    // 90061 seconds are a day, an hour, a minute and a second, of which two units show. 86460 is a
    // day and a minute: the hours are zero, so the minute is not shown in their place.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{90061, "1日1時間"}, {86460, "1日"}, {3660, "1時間1分"}, {45, "45秒"}, {0, ""}, {-5, ""}};
    for (const auto& sample : cases)
        EXPECT_EQ(GetHervetSpeedText(sample.seconds), sample.text) << sample.seconds;
}

TEST(DecoPartsUtilityTest, StrengtheningCostsRoundHalvesToEven) {
    const struct {
        int rarity, baseLevel, materialLevel, apples;
    } cases[] = {{3, 1, 1, 63}, {2, 5, 2, 70}, {5, 3, 2, 262}, {1, 1, 3, 2}};
    for (const auto& sample : cases) {
        EXPECT_EQ(GetNeedAppleNumForStrengthen(sample.rarity, sample.baseLevel, sample.materialLevel), sample.apples)
            << sample.rarity << " " << sample.baseLevel << " " << sample.materialLevel;
    }
}

TEST(DecoPartsUtilityTest, HappyPointsGrowWithTheSquareOfTheLevelAndTheRarity) {
    MasterData::MasterDecopartsData data;
    data.HappyPoint = 10;
    data.Rarity = 3;
    // Level 1 returns the record's own value; growth starts with level 2.
    EXPECT_EQ(GetHappyPointValue(&data, 1), 10);
    EXPECT_EQ(GetHappyPointValue(&data, 2), 16);
    EXPECT_EQ(GetHappyPointValue(nullptr, 2), 0);
}

TEST(DecoPartsUtilityTest, AHarvestTimeReadsInItsUnit) {
    using Type = HarvestTime::TimeType;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((HarvestTime{Type::Hour, 3}.GetTimeText()), "3時間");
    EXPECT_EQ((HarvestTime{Type::Sec, 40}.GetTimeText()), "40秒");
}

} // namespace
