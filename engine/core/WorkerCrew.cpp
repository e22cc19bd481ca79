/*
 * Shares one run's indices between the caller and sleeping helper threads. Run publishes the job
 * under m_Mutex, everyone draws indices from m_Next, and the last member to finish wakes the
 * caller.
 */
#include "engine/core/WorkerCrew.h"

namespace engine {

WorkerCrew::WorkerCrew(int helpers) {
    for (int member = 1; member <= helpers; ++member)
        m_Helpers.emplace_back([this, member] { Help(member); });
}

WorkerCrew::~WorkerCrew() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Started.notify_all();
    for (std::thread& helper : m_Helpers)
        helper.join();
}

void WorkerCrew::Run(int count, const std::function<void(int index, int member)>& job) {
    const std::lock_guard running(m_Running);
    {
        const std::lock_guard lock(m_Mutex);
        m_Job = &job;
        m_Count = count;
        m_Next = 0;
        ++m_Run;
    }
    m_Started.notify_all();
    TakeJobs(0);
    std::unique_lock lock(m_Mutex);
    // The caller found no index left, so zero busy members means every job has ended and the
    // caller's function is no longer used.
    m_Ended.wait(lock, [this] { return m_Busy == 0; });
    m_Job = nullptr;
}

void WorkerCrew::Help(int member) {
    unsigned seenRun = 0;
    while (true) {
        {
            std::unique_lock lock(m_Mutex);
            m_Started.wait(lock, [&] { return m_IsStopping || (m_Run != seenRun && m_Job && m_Next < m_Count); });
            if (m_IsStopping) return;
            seenRun = m_Run;
        }
        TakeJobs(member);
    }
}

void WorkerCrew::TakeJobs(int member) {
    std::unique_lock lock(m_Mutex);
    // Counted under the same lock that hands out indices. A helper arriving late finds none left
    // and never follows the cleared m_Job.
    ++m_Busy;
    while (m_Next < m_Count) {
        const int index = m_Next++;
        const auto* job = m_Job;
        lock.unlock();
        (*job)(index, member);
        lock.lock();
    }
    if (--m_Busy == 0) m_Ended.notify_all();
}

} // namespace engine
