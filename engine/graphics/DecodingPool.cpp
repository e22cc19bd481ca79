#include "engine/graphics/DecodingPool.h"

#include "engine/graphics/TexturePicture.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

/// The machine is shared with the main thread and the graphics driver's own threads.
constexpr unsigned LargestPool = 4;

} // namespace

DecodingPool::DecodingPool(int workers) {
    // The image library sets itself up on first use without a lock, so that is done here, before any worker runs.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (int worker = 0; worker < workers; ++worker)
        m_Workers.emplace_back(&DecodingPool::Work, this);
}

DecodingPool::~DecodingPool() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
        m_Waiting.clear();
    }
    m_Queued.notify_all();
    for (std::thread& worker : m_Workers)
        worker.join();
}

DecodingPool& DecodingPool::Shared() {
    static DecodingPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, LargestPool)));
    return pool;
}

void DecodingPool::Queue(std::shared_ptr<TexturePicture> picture) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Waiting.push_back(std::move(picture));
    }
    m_Queued.notify_one();
}

void DecodingPool::Finish() {
    std::unique_lock lock(m_Mutex);
    m_Decoded.wait(lock, [this] { return m_Waiting.empty() && m_Busy == 0; });
}

bool DecodingPool::IsIdle() {
    const std::scoped_lock lock(m_Mutex);
    return m_Waiting.empty() && m_Busy == 0;
}

void DecodingPool::ForgetWaitingLongerThan(std::chrono::steady_clock::duration age) {
    const auto before = std::chrono::steady_clock::now() - age;
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Ready, [before](const std::weak_ptr<TexturePicture>& decoded) {
        const std::shared_ptr<TexturePicture> picture = decoded.lock();
        return !picture || !picture->ForgetIfWaitingSince(before);
    });
}

void DecodingPool::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Queued.wait(lock, [this] { return m_IsStopping || !m_Waiting.empty(); });
        if (m_IsStopping) return;

        std::shared_ptr<TexturePicture> picture = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        ++m_Busy;
        lock.unlock();
        picture->DecodeAhead();
        const std::weak_ptr<TexturePicture> decoded = picture;
        // The picture may outlive its texture here; it is let go before the lock is taken again.
        picture.reset();
        lock.lock();
        m_Ready.push_back(decoded);
        --m_Busy;
        m_Decoded.notify_all();
    }
}

} // namespace engine
