/*
 * Runs batches of jobs on a crew made of the calling thread and its helpers, and checks how the
 * jobs are shared out. RunCounted fills a Tally from inside the jobs, and the test reads it after
 * Run has returned, when no job can still be writing. A second test lets two threads use one crew
 * at once.
 */
#include "engine/core/WorkerCrew.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace engine;

namespace {

struct Tally {
    std::vector<std::atomic<int>> runs;
    std::vector<int> members;
    std::atomic<bool> isCallerMemberZero = true;
    std::atomic<bool> areMembersInRange = true;
};

void RunCounted(WorkerCrew& crew, int count, Tally& tally) {
    // Atomics can be neither copied nor moved, so the vector can't be resized; a new one with
    // every count at zero takes its place.
    tally.runs = std::vector<std::atomic<int>>(count);
    const std::thread::id caller = std::this_thread::get_id();
    crew.Run(count, [&](int index, int member) {
        ++tally.runs[index];
        // This holds in both directions: the caller must be member 0, and no helper may be.
        if ((member == 0) != (std::this_thread::get_id() == caller)) tally.isCallerMemberZero = false;
        if (member < 0 || member >= crew.Members()) tally.areMembersInRange = false;
    });
}

} // namespace

TEST(WorkerCrewTest, RunsEachJobOnceOnTheCallerOrAHelperAndReturnsWhenAllHaveEnded) {
    for (const int helpers : {0, 3}) {
        WorkerCrew crew(helpers);
        EXPECT_EQ(crew.Members(), helpers + 1);
        for (const int count : {0, 1, 7, 500}) {
            Tally tally;
            RunCounted(crew, count, tally);
            for (int index = 0; index < count; ++index)
                EXPECT_EQ(tally.runs[index], 1) << helpers << " helpers, job " << index << " of " << count;
            EXPECT_TRUE(tally.isCallerMemberZero);
            EXPECT_TRUE(tally.areMembersInRange);
        }
    }
}

TEST(WorkerCrewTest, CallsFromTwoThreadsTakeTurns) {
    WorkerCrew crew(2);
    std::atomic<int> inside = 0;
    std::atomic<bool> overlapped = false;
    const auto job = [&](int, int) {
        ++inside;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        // One run has three jobs, so more than three inside at once means that two runs
        // overlapped. The sleep keeps jobs inside long enough for that to show.
        if (inside > 3) overlapped = true;
        --inside;
    };
    std::thread other([&] {
        for (int round = 0; round < 20; ++round)
            crew.Run(3, job);
    });
    for (int round = 0; round < 20; ++round)
        crew.Run(3, job);
    other.join();
    EXPECT_FALSE(overlapped);
}
