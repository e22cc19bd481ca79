/*
 * Runs file work on one worker thread and hands the results back to the thread that calls Poll.
 * Queue puts a task in m_Waiting, the worker runs the front one and moves it to m_Ended, and Poll
 * copies its result into the FileJob that the caller holds. The mutex guards both queues and the
 * stop flag, but not the FileJob, which only Poll changes.
 */
#include "engine/io/FileJobs.h"

#include "engine/io/Files.h"

namespace engine {

FileJobs::FileJobs() : m_Worker(&FileJobs::Work, this) {}

// The worker looks at m_IsStopping only to wake up and returns once m_Waiting is empty, so queued
// writes still reach the disk.
FileJobs::~FileJobs() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_all();
    m_Worker.join();
}

std::shared_ptr<const FileJob> FileJobs::Read(std::filesystem::path path) {
    return Queue([path = std::move(path)] {
        auto bytes = Files::Read(path);
        return FileJob{.isDone = true, .succeeded = bytes.has_value(), .bytes = std::move(bytes).value_or("")};
    });
}

std::shared_ptr<const FileJob> FileJobs::Write(std::filesystem::path path, std::string bytes) {
    return Queue([path = std::move(path), bytes = std::move(bytes)] {
        return FileJob{.isDone = true, .succeeded = Files::WriteAtomically(path, bytes)};
    });
}

std::shared_ptr<const FileJob> FileJobs::Write(std::vector<std::filesystem::path> paths,
                                               std::function<std::string()> makeBytes) {
    return Queue([paths = std::move(paths), makeBytes = std::move(makeBytes)] {
        const std::string bytes = makeBytes();
        bool succeeded = true;
        for (const std::filesystem::path& path : paths) {
            // `&=` does not short-circuit: when the first of two paths fails, the second is still
            // written and the result is false.
            succeeded &= Files::WriteAtomically(path, bytes);
        }
        return FileJob{.isDone = true, .succeeded = succeeded};
    });
}

void FileJobs::Poll() {
    const std::scoped_lock lock(m_Mutex);
    for (Task& task : m_Ended) {
        *task.job = std::move(task.result);
    }
    m_Ended.clear();
}

void FileJobs::Finish() {
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Waiting.empty(); });
    }
    Poll();
}

std::shared_ptr<const FileJob> FileJobs::Queue(std::function<FileJob()> work) {
    auto job = std::make_shared<FileJob>();
    const std::scoped_lock lock(m_Mutex);
    m_Waiting.push_back({std::move(work), job});
    m_Changed.notify_all();
    return job;
}

void FileJobs::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_IsStopping || !m_Waiting.empty(); });
        if (m_Waiting.empty()) return;

        // The task stays in the queue while it runs, so that Finish waits for it.
        Task& task = m_Waiting.front();
        // Queue may add tasks meanwhile. A deque's push_back leaves references to its elements
        // valid, so `task` still holds.
        lock.unlock();
        task.result = task.work();
        lock.lock();
        // Both moves happen under one lock, so once Finish sees m_Waiting empty, its Poll finds
        // every result.
        m_Ended.push_back(std::move(task));
        m_Waiting.pop_front();
        m_Changed.notify_all();
    }
}

} // namespace engine
