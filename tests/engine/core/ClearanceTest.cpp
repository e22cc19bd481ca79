/*
 * Checks the search for the smallest move that takes a box off its obstacles while keeping it on
 * the screen. One function minimises the distance moved, the other the distance that remains to a
 * given point. Rectangles are given as x, y, width and height with y growing upward, so a negative
 * y moves the box down.
 */
#include "engine/core/Clearance.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Rect Screen{0, 0, 1000, 600};

struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> obstacles;
    // Empty when no place on the screen is clear, which differs from a zero move for a box that is
    // clear already.
    std::optional<Vec2> move;
    float gap = 0;
};

TEST(Clearance, MovesTheBoxTheShortestWayOffWhatItCovers) {
    // In the second case the box starts at x 100 and the part ends at 120, hence 20 to the right.
    // Between the two bands only y 100 to 120 is free, too little for a height of 50, so the box
    // drops until its top is at 60: from 150, that is -90. With the gap, the right edge goes from
    // 300 to 295 - 10 = 285.
    const std::vector<Case> cases{
        {"clear already", {100, 100, 200, 50}, {{400, 100, 50, 50}}, Vec2(0)},
        {"a part at its left end: aside to the right", {100, 100, 200, 50}, {{60, 90, 60, 80}}, Vec2(20, 0)},
        {"a part over its upper edge: down below it", {100, 100, 200, 50}, {{150, 140, 40, 100}}, Vec2(0, -10)},
        {"a part at the screen's left edge: the box may not leave the screen that way",
         {10, 100, 200, 50},
         {{0, 20, 100, 270}},
         Vec2(90, 0)},
        {"a band across the screen, and below it another: past the second",
         {100, 100, 50, 50},
         {{0, 120, 1000, 480}, {0, 60, 1000, 40}},
         Vec2(0, -90)},
        {"the gap kept from the part", {100, 100, 200, 50}, {{295, 0, 100, 600}}, Vec2(-15, 0), 10},
        {"no room anywhere", {100, 100, 200, 50}, {{0, 0, 1000, 600}}, std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<Vec2> move = NearestClearMove(each.box, each.obstacles, Screen, each.gap);
        ASSERT_EQ(move.has_value(), each.move.has_value()) << each.what;
        // Both are empty at this point, as the assertion above has shown, so there is no move to
        // compare.
        if (!move) continue;
        EXPECT_NEAR(move->x, each.move->x, 0.001f) << each.what;
        EXPECT_NEAR(move->y, each.move->y, 0.001f) << each.what;
    }
}

// A row of buttons below a point, with a piece standing on the point and a figure in the row's way below it: the row
// goes aside, beside the piece, rather than down past the figure, the shorter move that leaves it far from the point.
TEST(Clearance, MovesTheBoxAsNearToThePointAsItCan) {
    const Vec2 cursor(500, 400);
    const Rect row{300, 250, 400, 100};
    const std::vector<Rect> pieceAndFigure{{460, 390, 80, 120}, {460, 200, 80, 160}};
    // The figure reaches down to 200 and the row's top is at 350, so the shortest way out is 150
    // down.
    EXPECT_EQ(NearestClearMove(row, pieceAndFigure, Screen), Vec2(0, -150));
    const std::optional<Vec2> aside = ClearMoveNearestTo(cursor, row, pieceAndFigure, Screen);
    ASSERT_TRUE(aside);
    // The obstacles span x 460 to 540 and the row 300 to 700. Going right takes 540 - 300 and
    // going left 700 - 460, both 240, so either side is accepted.
    EXPECT_EQ(std::abs(aside->x), 240) << "the row stands beside the figure and the piece";
    EXPECT_GE(aside->y, 0) << "the row stands no lower than it hung";
    EXPECT_EQ(ClearMoveNearestTo(cursor, row, {}, Screen), Vec2(0)) << "a clear row is not drawn up to the point";
    const std::vector<Rect> feet{{460, 390, 80, 120}, {460, 340, 80, 20}};
    // The lower obstacle starts at 340 and the row's top is at 350, so ten down clears it.
    EXPECT_EQ(ClearMoveNearestTo(cursor, row, feet, Screen), Vec2(0, -10))
        << "a row that covers a little goes down a little, not far aside";
}

} // namespace
