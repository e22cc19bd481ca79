#pragma once

#include "engine/graphics/Bitmap.h"

#include <filesystem>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

/// Reads the pictures of an MP4 file in order.
class MovieDecoder {
public:
    /// Null unless the file holds a movie. The decoder then stands on the first frame.
    static std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& file);
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;
    ~MovieDecoder();

    /// False at the end, or where the file is damaged.
    bool NextFrame();
    /// The seconds into the movie at which the present frame has had its time.
    double FrameEnd() const { return m_FramesRead * m_FrameSeconds; }
    Bitmap Picture();

private:
    MovieDecoder();
    bool OpenStream(const std::filesystem::path& file);
    bool FeedCodec();

    AVFormatContext* m_File = nullptr;
    AVCodecContext* m_Codec = nullptr;
    SwsContext* m_Converter = nullptr;
    AVPacket* m_Packet;
    AVFrame* m_Frame;
    int m_Stream = -1;
    int m_FramesRead = 0;
    double m_FrameSeconds = 0;
};

} // namespace engine
