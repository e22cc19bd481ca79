/*
 * Checks who the player meets during a turn, using positions on a single row. The order is the
 * same throughout: begin the turn, report the routes and positions, investigate, then ask for the
 * meetings.
 */
#include "board/turn/MeetingRecords.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Cells along one row.
MeetingRecords::Route Along(std::initializer_list<int> columns) {
    MeetingRecords::Route route;
    for (const int column : columns) {
        route.push_back({column, 0});
    }
    return route;
}

MeetingRecords WithPlayerWalkingToFour() {
    MeetingRecords records;
    records.BeginTurn();
    // The player starts on 0 and enters one cell a step, so step index 0 is cell 1 and index 3 is
    // cell 4.
    records.ReportPlayerRoute(Along({1, 2, 3, 4}), {0, 0});
    return records;
}

TEST(MeetingRecordsTest, FriendsAreMetOnTheSameCellOrWhenSwappingCells) {
    struct Case {
        const char* name;
        int start;
        MeetingRecords::Route route;
        size_t meetings;
    };
    // Head on, both stand on 2 after two steps. When swapping, the player goes from 1 to 2 while
    // the friend goes from 2 to 1, so they never share a cell.
    const Case cases[] = {
        {"head on", 4, Along({3, 2, 1}), 1}, {"swapping", 3, Along({2, 1, 0}), 1},
        {"standing in the way", 3, {}, 1},   {"walking ahead", 2, Along({3, 4, 5, 6}), 0},
        {"elsewhere", 20, Along({21}), 0},
    };
    for (const Case& given : cases) {
        MeetingRecords records = WithPlayerWalkingToFour();
        records.ReportFriendRoute(1, "friend", given.route, {given.start, 0});
        records.InvestigateCrossPositions();
        EXPECT_EQ(records.GetCrossHistory().size(), given.meetings) << given.name;
    }
}

TEST(MeetingRecordsTest, AMissionCharacterIsMetOnlyWhereTheWalkEnds) {
    MeetingRecords records = WithPlayerWalkingToFour();
    records.ReportMapCharacterState(7, {2, 0});
    records.ReportMapCharacterState(8, {4, 0});
    records.InvestigateTouchMapCharacterPositions();

    // Character 7 stands on cell 2, which the player only passes at index 1.
    EXPECT_THAT(records.MapCharactersTouchedAt(1), IsEmpty());
    EXPECT_THAT(records.MapCharactersTouchedAt(3), ElementsAre(8));
}

TEST(MeetingRecordsTest, TheRivalIsMetInPassingAndForgottenByTheNextTurn) {
    MeetingRecords records = WithPlayerWalkingToFour();
    records.ReportRosamelState({2, 0});
    records.InvestigateTouchRosamelPosition();
    EXPECT_TRUE(records.IsForceStopAllCharacterMovingAtStepRosamel(1));

    // The position is not reported again, so a meeting kept from the old turn would show up here.
    records.EndTurn();
    records.BeginTurn();
    EXPECT_FALSE(records.IsForceStopAllCharacterMovingAtStepRosamel(1));
}

} // namespace
