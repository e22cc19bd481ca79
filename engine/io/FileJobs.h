#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The state of one background read or write. It changes only between frames, so the game polls it without a lock.
struct FileJob {
    bool isDone = false;
    bool succeeded = false;
    /// What a read has read.
    std::string bytes;
};

/// The service that reads and writes whole files on another thread, in the order asked. It finishes its work before
/// it ends.
class FileJobs {
public:
    FileJobs();
    ~FileJobs();

    std::shared_ptr<const FileJob> Read(std::filesystem::path path);
    /// The write is atomic.
    std::shared_ptr<const FileJob> Write(std::filesystem::path path, std::string bytes);
    /// Makes the bytes on the worker, so that the caller's thread only hands over what they are made from, then
    /// writes them to each path in turn, each atomically. It succeeds when every write does.
    std::shared_ptr<const FileJob> Write(std::vector<std::filesystem::path> paths,
                                         std::function<std::string()> makeBytes);

    /// Shows the game the jobs that have ended. The host calls this or Finish before each frame.
    void Poll();
    /// Waits for every job to end, then polls.
    void Finish();

private:
    struct Task {
        std::function<FileJob()> work;
        std::shared_ptr<FileJob> job;
        FileJob result;
    };

    std::shared_ptr<const FileJob> Queue(std::function<FileJob()> work);
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Task> m_Waiting;
    std::vector<Task> m_Ended;
    bool m_IsStopping = false;
    std::thread m_Worker;
};

} // namespace engine
