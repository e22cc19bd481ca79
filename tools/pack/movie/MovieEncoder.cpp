/*
 * Encodes painted pictures as MPEG-4 video with FFmpeg and returns the MP4 file as a string,
 * without touching the disk. EncodeMovie lets its caller paint each frame and hands it to an
 * Encoder. That class needs Begin once, then Add for each frame in order, then End once. On the
 * way a picture is converted from RGB to the codec's YUV frame, compressed into packets and
 * written by the muxer into a growing buffer.
 */
#include "tools/pack/movie/MovieEncoder.h"

#include "engine/core/Guard.h"

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace pack {
namespace {

/// From 2, the finest, to 31.
constexpr int Quantiser = 4;

// FFmpeg reports errors as negative numbers; zero and above are success.
void Check(int result) {
    if (result < 0) throw std::runtime_error("the movie cannot be encoded: error " + std::to_string(result));
}

/// Writes MPEG-4 video into an MP4 file in memory.
class Encoder {
public:
    Encoder() = default;
    // A copy would free the same FFmpeg objects a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Each of these calls accepts null, which m_Converter and m_File still are if Begin throws
    // early.
    ~Encoder() {
        sws_freeContext(m_Converter);
        av_packet_free(&m_Packet);
        av_frame_free(&m_Frame);
        avcodec_free_context(&m_Codec);
        avformat_free_context(m_File);
    }

    // The codec comes first, because the stream copies its parameters and the frame its pixel
    // format and quality.
    void Begin(const MovieFormat& format) {
        OpenCodec(format);
        OpenFile();
        m_Frame->format = m_Codec->pix_fmt;
        m_Frame->width = format.width;
        m_Frame->height = format.height;
        m_Frame->quality = m_Codec->global_quality;
        // Allocates by the format and size set above, so it cannot move up.
        Check(av_frame_get_buffer(m_Frame, 0));
        m_Converter = sws_getContext(format.width, format.height, AV_PIX_FMT_RGB32, format.width, format.height,
                                     m_Codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    }

    void Add(const Picture& picture, int index) {
        // Makes cairo finish pending drawing before its pixels are read directly.
        cairo_surface_flush(picture.Surface());
        const uint8_t* const planes[4] = {cairo_image_surface_get_data(picture.Surface())};
        const int strides[4] = {cairo_image_surface_get_stride(picture.Surface())};
        // The codec may still hold the buffer of the frame before; in that case this gives the
        // frame a new one.
        Check(av_frame_make_writable(m_Frame));
        sws_scale(m_Converter, planes, strides, 0, picture.Height(), m_Frame->data, m_Frame->linesize);
        // Counted in units of the codec's time base: at 25 frames per second, index 50 is shown at
        // 2 seconds.
        m_Frame->pts = index;
        Encode(m_Frame);
    }

    // The order matters: the codec gives up its last packets, the trailer completes the file, and
    // only then is the buffer closed.
    std::string End() {
        Encode(nullptr);
        Check(av_write_trailer(m_File));
        uint8_t* bytes = nullptr;
        const int size = avio_close_dyn_buf(m_File->pb, &bytes);
        // The buffer now belongs to this method. The guard frees it after the returned string has
        // copied the bytes.
        const engine::Guard release = engine::Finally([bytes] { av_free(bytes); });
        return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)};
    }

private:
    void OpenCodec(const MovieFormat& format) {
        m_Codec->width = format.width;
        m_Codec->height = format.height;
        m_Codec->time_base = {1, format.framesPerSecond};
        m_Codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // Puts a key frame at least once a second, which keeps seeking quick.
        m_Codec->gop_size = format.framesPerSecond;
        // MP4 wants the codec's header in the file header rather than in the packets. QSCALE holds
        // the quantiser constant, and BITEXACT keeps details of the library's build out of the
        // output.
        m_Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
        m_Codec->global_quality = Quantiser * FF_QP2LAMBDA;
        Check(avcodec_open2(m_Codec, nullptr, nullptr));
    }

    void OpenFile() {
        Check(avformat_alloc_output_context2(&m_File, nullptr, "mp4", nullptr));
        m_File->flags |= AVFMT_FLAG_BITEXACT;
        m_Stream = avformat_new_stream(m_File, nullptr);
        // This is a wish: writing the header may change the stream's time base, which is why
        // Encode rescales each packet.
        m_Stream->time_base = m_Codec->time_base;
        Check(avcodec_parameters_from_context(m_Stream->codecpar, m_Codec));
        Check(avio_open_dyn_buf(&m_File->pb));
        Check(avformat_write_header(m_File, nullptr));
    }

    /// Null drains the codec.
    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(m_Codec, frame));
        // Ends when the codec wants another frame or, after draining, has no more packets. One
        // frame may yield none or several.
        while (avcodec_receive_packet(m_Codec, m_Packet) == 0) {
            // One frame long, in the codec's time base, so it must be set before rescaling. From
            // 1/25 to 1/12800 it becomes 512.
            m_Packet->duration = 1;
            av_packet_rescale_ts(m_Packet, m_Codec->time_base, m_Stream->time_base);
            Check(av_interleaved_write_frame(m_File, m_Packet));
        }
    }

    AVCodecContext* m_Codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* m_Frame = av_frame_alloc();
    AVPacket* m_Packet = av_packet_alloc();
    AVFormatContext* m_File = nullptr;
    AVStream* m_Stream = nullptr;
    SwsContext* m_Converter = nullptr;
};

} // namespace

std::string EncodeMovie(const MovieFormat& format, const std::function<void(const Picture&, int frame)>& draw) {
    Encoder encoder;
    encoder.Begin(format);
    // One picture serves all frames and is not cleared in between, so `draw` finds the last
    // frame's pixels still there.
    const Picture picture(format.width, format.height);
    for (int frame = 0; frame < format.frameCount; ++frame) {
        draw(picture, frame);
        encoder.Add(picture, frame);
    }
    return encoder.End();
}

} // namespace pack
