#pragma once

#include "engine/graphics/Bitmap.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

namespace engine {

/// The stored picture of a texture: the way to decode it again whenever its pixels are wanted, and what a worker has
/// decoded of it ahead of its first upload. The texture and the workers share it, so that either may let go first.
class TexturePicture {
public:
    /// `decode` may be called on several threads at once.
    using Decode = std::function<std::optional<Bitmap>()>;

    TexturePicture(int width, int height, Decode decode);
    TexturePicture(const TexturePicture&) = delete;
    ~TexturePicture();

    /// Answers true only the first time, and again after the decoding ahead has been forgotten: whether to queue it.
    bool StartsQueueing();
    /// Any thread: decodes the picture for its first upload, unless that upload has begun. The main thread's upload
    /// waits while this runs.
    void DecodeAhead();
    /// The picture for an upload, with its colours multiplied by alpha: the one decoded ahead, or else one decoded
    /// now. Ends the decoding ahead.
    Bitmap TakeForUpload();
    /// Lets go of the picture decoded ahead if it has waited for its upload since before `time`, as its texture may
    /// never be drawn. Answers whether it still waits. Any thread.
    bool ForgetIfWaitingSince(std::chrono::steady_clock::time_point time);
    /// The picture as it is stored, decoded now. A damaged picture is logged, and comes out transparent.
    Bitmap DecodeNow() const;

private:
    bool Fits(const Bitmap& decoded) const;

    const int m_Width;
    const int m_Height;
    const Decode m_Decode;

    /// Held while a worker decodes, so that the upload waits for the picture rather than decoding it a second time.
    std::mutex m_Mutex;
    std::optional<Bitmap> m_DecodedAhead;
    std::chrono::steady_clock::time_point m_DecodedAt;
    bool m_IsTaken = false;
    std::atomic<bool> m_IsQueued = false;
};

} // namespace engine
