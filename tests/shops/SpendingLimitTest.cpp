/*
 * Checks the limits on buying with money and the line that shows a payment. The monthly limit
 * depends on age and runs as a parameterized suite, one test for each case; the holding cap and
 * the payment line have plain tests.
 */
#include "shops/money/SpendingLimit.h"

#include <gtest/gtest.h>

namespace {

struct MonthlyCase {
    int age;
    int monthTotal;
    int price;
    bool isRefused;
};

class MonthlyLimit : public testing::TestWithParam<MonthlyCase> {};

TEST_P(MonthlyLimit, HoldsByAge) {
    const MonthlyCase& given = GetParam();
    EXPECT_EQ(SpendingLimit::IsOverMonthlyLimit(given.age, given.monthTotal, given.price), given.isRefused);
}

// A total that meets the limit passes: 4000 + 1000 is allowed at 15, 4000 + 1200 is not. From 16
// to 19 the same holds at 20000, and at 20 even 999999 + 9800 passes.
INSTANTIATE_TEST_SUITE_P(SpendingLimit, MonthlyLimit,
                         testing::Values(MonthlyCase{15, 4000, 1000, false}, MonthlyCase{15, 4000, 1200, true},
                                         MonthlyCase{0, 4900, 120, true}, MonthlyCase{-1, 0, 4800, false},
                                         MonthlyCase{16, 19000, 1000, false}, MonthlyCase{16, 19001, 1000, true},
                                         MonthlyCase{19, 20000, 120, true}, MonthlyCase{20, 999999, 9800, false}));

TEST(SpendingLimit, TheHoldingCapCountsTheWholePack) {
    // Unlike the monthly limit, this cap refuses the sum that meets it: 10000000 is over, 9999999
    // is not.
    EXPECT_TRUE(SpendingLimit::IsOverHoldingCap(9'999'000, 1000));
    EXPECT_FALSE(SpendingLimit::IsOverHoldingCap(9'998'999, 1000));
    // The sum of 4000000000 does not fit a 32-bit int; wrapped to a negative number, it would pass
    // as under the cap.
    EXPECT_TRUE(SpendingLimit::IsOverHoldingCap(2'000'000'000, 2'000'000'000));
}

TEST(SpendingLimit, APaymentThatFallsShortIsRed) {
    EXPECT_EQ(SpendingLimit::PaymentLine(250, 300), "250 → <color=red>-50</color>");
    EXPECT_EQ(SpendingLimit::PaymentLine(100, 20), "100 → 80");
    // Paying with exactly what is held leaves 0, which is not red.
    EXPECT_EQ(SpendingLimit::PaymentLine(300, 300), "300 → 0");
}

} // namespace
