#include "deco/DecoPartsUtility.h"
#include "data/master/records/MasterDecopartsData.h"

#include <gmock/gmock.h>

namespace {

MasterData::MasterDecopartsData Decoration(int happyPoints, int rarity, int harvestMax, int seconds) {
    MasterData::MasterDecopartsData data;
    data.HappyPoint = happyPoints;
    data.Rarity = rarity;
    data.NormalHarvestMaxValue = harvestMax;
    data.NormalHarvestAddingSpeed_s = seconds;
    return data;
}

TEST(DecoPartsUtilityTest, LevelsRaiseHappyPointsAndTheStockAndShortenTheInterval) {
    const auto data = Decoration(10, 3, 100, 7200);
    EXPECT_EQ(DecoPartsUtility::GetHappyPointValue(&data, 1), 10);
    EXPECT_EQ(DecoPartsUtility::GetHappyPointValue(&data, 2), 16);
    EXPECT_EQ(DecoPartsUtility::GetHarvetMaxValue(&data, 3), 180);
    EXPECT_EQ(DecoPartsUtility::GetHervetSpeedText(&data, 3), "1時間53分");
    const auto hourly = Decoration(0, 1, 0, 3600);
    EXPECT_EQ(DecoPartsUtility::GetHervetSpeedText(&hourly, 11), "44分24秒");
}

TEST(DecoPartsUtilityTest, AMissingRecordIsWorthNothing) {
    EXPECT_EQ(DecoPartsUtility::GetHappyPointValue(nullptr, 3), 0);
    EXPECT_EQ(DecoPartsUtility::GetHarvetMaxValue(nullptr, 3), 0);
    EXPECT_EQ(DecoPartsUtility::GetHervetSpeedText(nullptr, 3), "--");
}

TEST(DecoPartsUtilityTest, TheTimeShowsItsHighestUnitAndTheNext) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {90'061, "1日1時間"}, {86'460, "1日"}, {3'660, "1時間1分"}, {45, "45秒"}, {0, ""}, {-5, ""},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DecoPartsUtility::GetHervetSpeedText(seconds), text) << seconds;
    }
}

TEST(DecoPartsUtilityTest, StrengtheningCostsRoundHalvesToEven) {
    // 3 x 3 x 1 x 7 / 2 = 31.5, and 5 x 5 x 1 x 7 / 2 = 87.5.
    EXPECT_EQ(DecoPartsUtility::GetNeedAppleNumForStrengthen(3, 1, 2), 32);
    EXPECT_EQ(DecoPartsUtility::GetNeedAppleNumForStrengthen(5, 1, 2), 88);
    EXPECT_EQ(DecoPartsUtility::GetNeedAppleNumForStrengthen(1, 1, 2), 4) << "3.5";
    EXPECT_EQ(DecoPartsUtility::GetNeedAppleNumForStrengthen(3, 1, 1), 63);
}

TEST(DecoPartsUtilityTest, AHarvestTimeReadsInItsUnit) {
    using Type = DecoPartsUtility::HarvestTime::TimeType;
    EXPECT_EQ((DecoPartsUtility::HarvestTime{Type::Hour, 3}.GetTimeText()), "3時間");
    EXPECT_EQ((DecoPartsUtility::HarvestTime{Type::Sec, 40}.GetTimeText()), "40秒");
}

} // namespace
