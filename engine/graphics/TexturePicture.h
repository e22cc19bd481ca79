#pragma once

#include "engine/graphics/Bitmap.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// The stored picture of a texture: the way to decode it again whenever its pixels are wanted, and what a worker has
/// decoded of it ahead of its first upload. The texture and the workers share it, so that either may let go first.
class TexturePicture {
public:
    /// `decode` may be called on several threads at once.
    using Decode = std::function<std::optional<Bitmap>()>;
    /// The picture and then each half of the one before, as the graphics device keeps a mipmapped texture.
    using Levels = std::vector<Bitmap>;

    TexturePicture(int width, int height, Decode decode);
    TexturePicture(const TexturePicture&) = delete;
    ~TexturePicture();

    /// The levels that the graphics device keeps of a picture of this size: the picture, its half and its quarter when
    /// it is mipmapped, as smaller levels would mix the neighbours in an atlas.
    static int LevelCountFor(int width, int height, bool isMipmapped);
    /// The bytes of the pictures that the workers have decoded and that wait for their upload now.
    static std::int64_t WaitingBytes();
    /// How many levels the upload will want, so that the worker makes the smaller ones beside the decoding. Any thread.
    void SetLevelCount(int count);
    /// Answers true only the first time, and again after the decoding ahead has been forgotten: whether to queue it.
    bool StartsQueueing();
    /// Any thread: decodes the picture for its first upload, unless that upload has begun. The main thread's upload
    /// waits while this runs.
    void DecodeAhead();
    /// The picture for an upload and `count` levels of it in all, with their colours multiplied by alpha: the ones
    /// made ahead, or else ones made now. Ends the decoding ahead.
    Levels TakeForUpload(int count = 1);
    /// The graphics device has let its copy go: the picture may be decoded ahead again for its next upload.
    void ForgetUpload();
    /// Lets go of the picture decoded ahead if it has waited for its upload since before `time`, as its texture may
    /// never be drawn. Answers whether it still waits. Any thread.
    bool ForgetIfWaitingSince(std::chrono::steady_clock::time_point time);
    /// The picture as it is stored, decoded now. A damaged picture is logged, and comes out transparent.
    Bitmap DecodeNow() const;

private:
    bool Fits(const Bitmap& decoded) const;
    Levels TakeDecodedAhead();

    const int m_Width;
    const int m_Height;
    const Decode m_Decode;

    /// Held while a worker decodes, so that the upload waits for the picture rather than decoding it a second time.
    std::mutex m_Mutex;
    /// Empty until a worker has decoded the picture.
    Levels m_DecodedAhead;
    std::chrono::steady_clock::time_point m_DecodedAt;
    bool m_IsTaken = false;
    std::atomic<bool> m_IsQueued = false;
    std::atomic<int> m_LevelCount = 1;
};

} // namespace engine
