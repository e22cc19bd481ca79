#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that share out a numbered set of jobs with the thread that hands them over. Each member keeps its number, 0
/// being the calling thread, so that a job may use what that member alone owns.
class WorkerCrew {
public:
    /// With no helpers, the calling thread does every job itself.
    explicit WorkerCrew(int helpers);
    WorkerCrew(const WorkerCrew&) = delete;
    ~WorkerCrew();

    /// The helpers and the calling thread.
    int Members() const { return static_cast<int>(m_Helpers.size()) + 1; }
    /// Runs `job(index, member)` once for each index below `count`, and returns when all have ended. Calls from two
    /// threads at once take turns.
    void Run(int count, const std::function<void(int index, int member)>& job);

private:
    void Help(int member);
    /// Takes the next jobs of the current run until none is left.
    void TakeJobs(int member);

    std::mutex m_Running;
    std::mutex m_Mutex;
    std::condition_variable m_Started;
    std::condition_variable m_Ended;
    const std::function<void(int, int)>* m_Job = nullptr;
    int m_Count = 0;
    int m_Next = 0;
    int m_Busy = 0;
    unsigned m_Run = 0;
    bool m_IsStopping = false;
    std::vector<std::thread> m_Helpers;
};

} // namespace engine
