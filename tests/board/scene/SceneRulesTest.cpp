/*
 * Tests three rules of the board scene without a board: the stack that runs tasks one at a time,
 * the border between days, and the throw of the dice. The task tests write a letter for each thing
 * a task does and a space after each frame, so the whole order can be compared as one string.
 */
#include "board/scene/DayBorder.h"
#include "board/scene/DiceValues.h"
#include "board/scene/TaskStack.h"
#include "foundation/Engine.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using GameDefs::DiceType;

// Writes the name once a frame for `count` frames. The last letter has no wait after it, so the
// task ends within that frame.
Routine Steps(std::string* trace, char name, int count) {
    for (int step = 1; step < count; ++step) {
        *trace += name;
        co_await NextFrame();
    }
    *trace += name;
}

Routine Caller(TaskStack* stack, std::string* trace) {
    *trace += '(';
    stack->Push(Steps(trace, 'b', 2));
    co_await NextFrame();
    *trace += ')';
}

Routine DropItself(TaskStack* stack, std::string* trace) {
    // The Caller made here only supplies its Kind and is never pushed, so it writes no bracket.
    stack->PopThrough(Caller(stack, trace).Kind());
    stack->Push(Steps(trace, 'c', 1));
    // The task has left the stack by now, so nothing resumes it and the '!' is never written.
    co_await NextFrame();
    *trace += '!';
}

void Step(TaskStack& stack, std::string& trace, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        stack.Step();
        trace += ' ';
    }
}

TEST(TaskStackTest, APushedTaskRunsAloneFromTheNextFrame) {
    World world;
    TaskStack stack;
    std::string trace;
    stack.Push(Caller(&stack, &trace));
    Step(stack, trace, 5);
    // The caller pushes in frame 1, the pushed task has frames 2 and 3 to itself, and the caller
    // goes on in frame 4. Frame 5 finds nothing to run.
    EXPECT_EQ(trace, "( b b )  ");
}

TEST(TaskStackTest, ATaskCanDropItselfAndAllDownToAKind) {
    World world;
    TaskStack stack;
    std::string trace;
    stack.Push(Steps(&trace, 'z', 1));
    stack.Push(Caller(&stack, &trace));
    stack.Push(Steps(&trace, 'y', 1));
    stack.Push(DropItself(&stack, &trace));
    Step(stack, trace, 3);
    // Frame 1 drops three tasks and pushes 'c', which runs in frame 2. Then 'z', below the dropped
    // ones, gets frame 3.
    EXPECT_EQ(trace, " c z ");
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(DayBorderTest, TheDayChangesAtFourHoweverLongTheGap) {
    const auto at = [](int day, int hour, int minute = 0) { return DateTime(2030, 5, day, hour, minute); };
    // In the last case the later time is 3:00, before the border hour, yet 4:00 on day 2 lies in
    // between.
    const std::tuple<DateTime, DateTime, bool> cases[] = {
        {at(1, 3, 59), at(1, 4), true}, {at(1, 4), at(1, 23), false}, {at(1, 23), at(2, 3), false},
        {at(1, 23), at(2, 5), true},    {at(1, 23), at(3, 3), true},
    };
    for (const auto& [earlier, later, isCrossed] : cases) {
        SCOPED_TRACE(earlier.ToString() + " to " + later.ToString());
        DayBorder border;
        border.NoteTouch(earlier);
        EXPECT_FALSE(border.IsCrossedByTouch());
        border.NoteTouch(later);
        EXPECT_EQ(border.IsCrossedByTouch(), isCrossed);
        border.NotePause(earlier);
        EXPECT_EQ(border.NoteResume(later), isCrossed);
        // A pause is answered once, so a second resume without a new pause reports no crossing.
        EXPECT_FALSE(border.NoteResume(later));
    }
}

TEST(DiceValuesTest, ThrowsSpanTheirRangeAndRepeatOnlyACachedThrowThatFits) {
    World world;
    struct Case {
        DiceType type;
        int count;
        std::vector<int> cached;
        int least;
        int most;
    };
    // A cached throw is repeated only if its count and range both fit: {2, 3} is too long for one
    // die, and 5 suits Fixed4_6 but not Fixed1_3.
    const Case cases[] = {
        {DiceType::Default, 1, {}, 1, 6},   {DiceType::Default, 2, {}, 5, 12},    {DiceType::Default, 3, {}, 7, 18},
        {DiceType::Default, 1, {2}, 2, 2},  {DiceType::Default, 1, {2, 3}, 1, 6}, {DiceType::Default, 1, {9}, 1, 6},
        {DiceType::Fixed1_3, 1, {5}, 1, 3}, {DiceType::Fixed4_6, 1, {5}, 5, 5},   {DiceType::Fixed4_6, 1, {3}, 4, 6},
        {DiceType::Fixed3, 1, {5}, 3, 3},
    };
    for (const Case& dice : cases) {
        std::set<int> sums;
        for (int attempt = 0; attempt < 5000; ++attempt) {
            const std::vector<int> values = DecideDiceValues(dice.type, dice.count, 3, dice.cached);
            ASSERT_LE(std::ranges::max(values), 6);
            sums.insert(std::reduce(values.begin(), values.end()));
        }
        // The set is sorted, so its ends are the least and greatest sums. With three fair dice an
        // 18 comes once in 216 throws, about 23 times in 5000.
        EXPECT_EQ(std::pair(*sums.begin(), *sums.rbegin()), std::pair(dice.least, dice.most));
    }
}

} // namespace
