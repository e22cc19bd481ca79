#include "social/presents/PresentItemData.h"
#include "data/defs/MenuDefs.h"
#include "social/presents/PresentBoxAllReceiveWindow.h"

#include <gtest/gtest.h>

namespace {

using MenuDefs::PresentStatus;

// What a receipt adds: all of it, or what fits under the cap, and never less than nothing.
TEST(PresentItemData, GrantsWhatFitsAndNeverTakesAway) {
    const struct {
        PresentStatus status;
        int count;
        int have;
        int cap;
        int granted;
    } cases[] = {
        {PresentStatus::CanReceive, 5, 2, 10, 5},
        {PresentStatus::CanReceiveOverDelete, 5, 8, 10, 2},
        {PresentStatus::CanReceiveOverDelete, 5, 12, 10, 0},
        {PresentStatus::CanReceive, -3, 2, 10, 0},
        {PresentStatus::CanReceiveOverDelete, -3, 2, 10, 0},
        {PresentStatus::CanReceiveOverDelete, -3, 12, 10, 0},
    };
    for (const auto& each : cases) {
        PresentItemData present(100011, each.count, "");
        present.Status = static_cast<int>(each.status);
        present.HaveNum = each.have;
        present.LimitNum = each.cap;
        EXPECT_EQ(present.GrantedNum(), each.granted) << each.count << " with " << each.have << " of " << each.cap;
    }
}

// The receipt of all sums the presents of one item; a damaged one below zero counts as nothing, not against the rest.
TEST(PresentItemData, TheReceiptOfAllFloorsEachPresentBeforeTheSum) {
    const struct {
        std::vector<int> counts;
        int granted;
    } cases[] = {
        {{-3, 5}, 5},
        {{5, -3}, 5},
        {{-3, -2}, 0},
        {{2, 3}, 5},
    };
    for (const auto& each : cases) {
        std::vector<PresentItemData> received;
        for (const int count : each.counts) {
            received.emplace_back(100011, count, "");
        }
        const auto merged = PresentBoxAllReceiveWindow::Merge(received);
        ASSERT_EQ(merged.size(), 1u);
        EXPECT_EQ(merged.front().ItemNum, each.granted) << testing::PrintToString(each.counts);
        EXPECT_EQ(merged.front().GrantedNum(), each.granted) << testing::PrintToString(each.counts);
    }
}

} // namespace
