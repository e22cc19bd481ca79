/*
 * Checks the rules of the gacha that need no scene: how a drawn number picks a look from a weight
 * table, how a rate is written, and how prizes are sorted into columns of two. Only the prize test
 * needs the fixture, because it fills the master tables from which the prizes' rarity is read.
 */
#include "shops/gacha/detail/GachaDetailScroll.h"
#include "shops/gacha/detail/GachaDetailWindow.h"
#include "shops/gacha/scene/GachaPartsDefs.h"

#include "tests/data/user/UserDataTest.h"

namespace {

using namespace GachaPartsDefs;
using GachaRulesTest = UserDataTest;

TEST(GachaLooks, ADrawnNumberPicksTheFirstLookWhoseRunningTotalReachesIt) {
    // The cases sit on the edges of the running totals. For the flowers of rarity 5 these are 5
    // and 65: 0 to 5 give look 1, 6 to 65 give look 2, and 66 gives look 3. A total that equals
    // the number already counts as reaching it. Rarities 0 and 6 give look 0.
    const struct {
        int rarity;
        int drawn;
        int flower;
        int effect;
    } cases[] = {
        {1, 99, 1, 1}, {3, 0, 1, 1},  {3, 70, 1, 1}, {3, 71, 2, 2}, {3, 99, 2, 2}, {5, 0, 1, 1},
        {5, 1, 1, 1},  {5, 2, 1, 2},  {5, 4, 1, 2},  {5, 5, 1, 3},  {5, 6, 2, 3},  {5, 15, 2, 3},
        {5, 16, 2, 4}, {5, 65, 2, 4}, {5, 66, 3, 4}, {0, 10, 0, 0}, {6, 10, 0, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(LookOf(FlowerTable, test.rarity, test.drawn), test.flower) << test.rarity << " " << test.drawn;
        EXPECT_EQ(LookOf(EffectTable, test.rarity, test.drawn), test.effect) << test.rarity << " " << test.drawn;
    }
    EXPECT_EQ(WeightSum(BoxTable, 4), 100);
    // A rarity without weights sums to 0 instead of failing.
    EXPECT_EQ(WeightSum(BoxTable, 6), 0);
}

TEST(GachaRates, ARateShowsToTheThousandthOfAPercent) {
    // The text is rounded, not cut off: 2.9996 becomes 3.000.
    const std::pair<float, const char*> cases[] = {{0.5f, "0.500 %"}, {3, "3.000 %"},       {12.345f, "12.345 %"},
                                                   {0, "0.000 %"},    {2.9996f, "3.000 %"}, {12.5f, "12.500 %"}};
    for (const auto& [rate, text] : cases) {
        EXPECT_EQ(GachaDetailWindow::RateText(rate), text) << rate;
    }
}

TEST_F(GachaRulesTest, PrizesAreListedRarestFirstTwoToAColumn) {
    using MasterData::MasterCrystalData;
    using MasterData::MasterDecopartsData;
    const auto decoration = [](int id, int rarity) {
        MasterDecopartsData row;
        row.Id = id;
        row.Rarity = static_cast<decltype(row.Rarity)>(rarity);
        return row;
    };
    SetTable<MasterDecopartsData>("decoparts",
                                  {decoration(51000003, 3), decoration(51000005, 5), decoration(51000002, 3)});
    SetTable<MasterCrystalData>("crystal", {{.Id = 400001}});

    std::vector<GachaDetailItemData> prizes;
    // The order given is neither by rarity nor by id, so the expected order can only come from
    // sorting.
    for (const int id : {400001, 51000003, 51000005, 51000002}) {
        prizes.emplace_back(id, GachaDetailItemData::Action{});
    }
    const auto four = GachaDetailScroll::Columns(prizes);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0].ItemDataList[0]->Id, 51000005);
    // Among equal rarities the lower id comes first, although 51000003 was given before it.
    EXPECT_EQ(four[0].ItemDataList[1]->Id, 51000002);
    EXPECT_EQ(four[1].ItemDataList[0]->Id, 51000003);
    // The crystal has the lowest id of all and still comes last: rarity counts before id.
    EXPECT_EQ(four[1].ItemDataList[1]->Id, 400001);

    prizes.emplace_back(400001, GachaDetailItemData::Action{});
    const auto five = GachaDetailScroll::Columns(prizes);
    // Five prizes need a third column, whose second place stays empty.
    ASSERT_EQ(five.size(), 3u);
    EXPECT_TRUE(five[2].ItemDataList[0]);
    EXPECT_FALSE(five[2].ItemDataList[1]);
}

} // namespace
