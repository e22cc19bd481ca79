/*
 * Decodes the video of an MP4 file through FFmpeg, one frame at a time, into RGBA bitmaps. Open
 * loads the libraries, opens the container and the codec, and decodes the first frame. NextFrame
 * then asks the codec for a frame and lets FeedCodec pass packets in until there is one, and
 * Picture converts whichever frame is held at that moment. One packet and one frame are reused for
 * the whole movie, so a picture must be taken before the next frame is read.
 */
#include "engine/movie/MovieDecoder.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// The codec libraries bring some seventy others with them, which hold 13 MB of the process's memory, and only the
// opening movie needs them. So they are loaded when the first movie is opened, and kept from then on.
#define MOVIE_FUNCTIONS(X)                                                                                             \
    X(av_frame_alloc)                                                                                                  \
    X(av_frame_free)                                                                                                   \
    X(av_packet_alloc)                                                                                                 \
    X(av_packet_free)                                                                                                  \
    X(av_packet_unref)                                                                                                 \
    X(av_find_input_format)                                                                                            \
    X(avformat_open_input)                                                                                             \
    X(avformat_close_input)                                                                                            \
    X(av_find_best_stream)                                                                                             \
    X(av_read_frame)                                                                                                   \
    X(avcodec_alloc_context3)                                                                                          \
    X(avcodec_free_context)                                                                                            \
    X(avcodec_parameters_to_context)                                                                                   \
    X(avcodec_open2)                                                                                                   \
    X(avcodec_send_packet)                                                                                             \
    X(avcodec_receive_frame)                                                                                           \
    X(sws_getCachedContext)                                                                                            \
    X(sws_scale)                                                                                                       \
    X(sws_freeContext)

/// The functions of the codec libraries that the decoder calls.
struct MovieLibraries {
// Each pointer takes the name and exact type of a library function. The decltype only reads the
// declaration, so naming a function here does not link the program to its library.
#define DECLARE_FUNCTION(name) decltype(&::name) name = nullptr;
    MOVIE_FUNCTIONS(DECLARE_FUNCTION)
#undef DECLARE_FUNCTION
};

/// The versions that the decoder was built against, each depending on the ones before it.
constexpr const char* LibraryFiles[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

// Empty when a single library or function is missing, so a table that exists has no null pointers.
// The libraries stay open, because the pointers lead into them.
std::optional<MovieLibraries> LoadLibraries() {
    std::vector<void*> opened;
    for (const char* file : LibraryFiles) {
        // RTLD_NOW resolves every function a library needs here, so an unfit one fails at loading
        // and not in the middle of a movie.
        void* const library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            Log(LogLevel::Error, std::string("movies cannot play: ") + dlerror());
            return std::nullopt;
        }
        opened.push_back(library);
    }
    // The list of functions does not say which library holds which, so each library is asked in
    // turn.
    const auto find = [&opened](const char* name) -> void* {
        for (void* library : opened) {
            if (void* const function = dlsym(library, name)) return function;
        }
        Log(LogLevel::Error, std::string("movies cannot play: the codec libraries lack ") + name);
        return nullptr;
    };
    MovieLibraries libraries;
    bool isComplete = true;
// A missing function does not end the search, so the log names all that are missing and not just
// the first.
#define FIND_FUNCTION(name)                                                                                            \
    libraries.name = reinterpret_cast<decltype(libraries.name)>(find(#name));                                          \
    isComplete = isComplete && libraries.name;
    MOVIE_FUNCTIONS(FIND_FUNCTION)
#undef FIND_FUNCTION
    return isComplete ? std::optional(libraries) : std::nullopt;
}

/// Null when the libraries cannot be loaded.
const MovieLibraries* Loaded() {
    // Runs once, on the first call. A failure is kept as well, so later movies fail at once
    // without another attempt or log line.
    static const std::optional<MovieLibraries> libraries = LoadLibraries();
    return libraries ? &*libraries : nullptr;
}

/// Only a decoder that has been opened calls it, so the libraries are there.
const MovieLibraries& Libraries() {
    return *Loaded();
}

} // namespace

MovieDecoder::MovieDecoder() : m_Packet(Libraries().av_packet_alloc()), m_Frame(Libraries().av_frame_alloc()) {}

// Also runs for a decoder whose OpenStream gave up halfway. The members it did not reach are still
// null, which these functions accept.
MovieDecoder::~MovieDecoder() {
    Libraries().av_frame_free(&m_Frame);
    Libraries().av_packet_free(&m_Packet);
    Libraries().sws_freeContext(m_Converter);
    Libraries().avcodec_free_context(&m_Codec);
    Libraries().avformat_close_input(&m_File);
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& file) {
    // Has to come before the decoder is made, since the constructor already calls into the
    // libraries.
    if (!Loaded()) return nullptr;
    std::unique_ptr<MovieDecoder> decoder(new MovieDecoder());
    // A file whose first frame cannot be decoded counts as no movie. On success one frame has been
    // read, so at 25 frames a second FrameEnd starts at 0.04.
    return decoder->OpenStream(file) && decoder->NextFrame() ? std::move(decoder) : nullptr;
}

bool MovieDecoder::OpenStream(const std::filesystem::path& file) {
    // The file is a download, so it must not pass for a format that names other files.
    const std::string address = "file:" + file.string();
    // Naming the format replaces the library's own guess from the content, and the "file:" prefix
    // keeps a colon in the path from being read as the end of a protocol's name.
    if (Libraries().avformat_open_input(&m_File, address.c_str(), Libraries().av_find_input_format("mp4"), nullptr) < 0)
        return false;
    const AVCodec* codec = nullptr;
    // Negative when there is no video stream, and also when there is no decoder for it.
    m_Stream = Libraries().av_find_best_stream(m_File, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_Stream < 0) return false;
    const AVStream& stream = *m_File->streams[m_Stream];
    // The rate is inverted below, so a zero numerator would end up as the divisor.
    if (stream.avg_frame_rate.num <= 0 || stream.avg_frame_rate.den <= 0) return false;
    // Every frame is given the same length, from the average rate: 30000/1001 frames a second
    // become 1001/30000, about 0.0334 seconds.
    m_FrameSeconds = av_q2d(av_inv_q(stream.avg_frame_rate));
    m_Codec = Libraries().avcodec_alloc_context3(codec);
    return Libraries().avcodec_parameters_to_context(m_Codec, stream.codecpar) >= 0 &&
           Libraries().avcodec_open2(m_Codec, codec, nullptr) >= 0;
}

// A packet may yield no frame yet, or several, so the codec is asked first and fed only when it
// answers EAGAIN.
bool MovieDecoder::NextFrame() {
    int result = 0;
    while ((result = Libraries().avcodec_receive_frame(m_Codec, m_Frame)) == AVERROR(EAGAIN)) {
        if (!FeedCodec()) return false;
    }
    // What is left here is an error or AVERROR_EOF, which comes once the codec has given out its
    // last frame.
    if (result < 0) return false;
    ++m_FramesRead;
    return true;
}

// True means that asking the codec again is worthwhile. A packet of another stream, such as sound,
// is dropped and counts as success, so that the loop in NextFrame comes back for the next one.
bool MovieDecoder::FeedCodec() {
    Libraries().av_packet_unref(m_Packet);
    // When no more can be read, a null packet tells the codec to drain, and the frames it still
    // holds come out. From then on it answers with frames or AVERROR_EOF and no longer with
    // EAGAIN.
    if (Libraries().av_read_frame(m_File, m_Packet) < 0) return Libraries().avcodec_send_packet(m_Codec, nullptr) >= 0;
    return m_Packet->stream_index != m_Stream || Libraries().avcodec_send_packet(m_Codec, m_Packet) >= 0;
}

// Does not move on, so it can be called again for the same frame.
Bitmap MovieDecoder::Picture() {
    // The converter writes whole blocks, and may run past the last row's end.
    constexpr int SparePixels = 64;
    const int width = m_Frame->width;
    const int height = m_Frame->height;
    Bitmap picture(width, height);
    // The converter is kept while size and format stay the same, and is otherwise freed and
    // replaced, so the result must be stored back.
    m_Converter =
        Libraries().sws_getCachedContext(m_Converter, width, height, static_cast<AVPixelFormat>(m_Frame->format), width,
                                         height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_Converter) return picture;
    // Adds room behind the pixels without changing their number. It must come before data() is
    // taken, because it may move them.
    picture.pixels.reserve(picture.pixels.size() + SparePixels);
    // RGBA keeps its channels together in one plane, so the other three pointers stay null.
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(picture.pixels.data())};
    const int strides[4] = {width * static_cast<int>(sizeof(Pixel))};
    Libraries().sws_scale(m_Converter, m_Frame->data, m_Frame->linesize, 0, height, planes, strides);
    return picture;
}

} // namespace engine
