#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class TexturePicture;

/// Worker threads that decode textures' pictures ahead of their first upload, so that a window whose pictures are
/// all new has them decoded side by side while the main thread gets on with its frame.
class DecodingPool {
public:
    explicit DecodingPool(int workers);
    DecodingPool(const DecodingPool&) = delete;
    /// Drops what has not begun, and waits for what has.
    ~DecodingPool();

    /// The pool of the process. Its workers start on the first call.
    static DecodingPool& Shared();

    /// A picture whose upload has begun by the time a worker comes to it is skipped.
    void Queue(std::shared_ptr<TexturePicture> picture);
    /// Waits until every picture queued so far is decoded.
    void Finish();
    /// Whether every picture queued so far is decoded, as Finish would find it, without waiting.
    bool IsIdle();
    /// Lets go of the pictures that have waited longer than `age` for their upload.
    void ForgetWaitingLongerThan(std::chrono::steady_clock::duration age);

private:
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Queued;
    std::condition_variable m_Decoded;
    std::deque<std::shared_ptr<TexturePicture>> m_Waiting;
    /// Decoded, and perhaps still waiting for their upload.
    std::vector<std::weak_ptr<TexturePicture>> m_Ready;
    int m_Busy = 0;
    bool m_IsStopping = false;
    std::vector<std::thread> m_Workers;
};

} // namespace engine
