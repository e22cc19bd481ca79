#include "engine/movie/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

MovieDecoder::MovieDecoder() : m_Packet(av_packet_alloc()), m_Frame(av_frame_alloc()) {}

MovieDecoder::~MovieDecoder() {
    av_frame_free(&m_Frame);
    av_packet_free(&m_Packet);
    sws_freeContext(m_Converter);
    avcodec_free_context(&m_Codec);
    avformat_close_input(&m_File);
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& file) {
    std::unique_ptr<MovieDecoder> decoder(new MovieDecoder());
    return decoder->OpenStream(file) && decoder->NextFrame() ? std::move(decoder) : nullptr;
}

bool MovieDecoder::OpenStream(const std::filesystem::path& file) {
    // The file is a download, so it must not pass for a format that names other files.
    const std::string address = "file:" + file.string();
    if (avformat_open_input(&m_File, address.c_str(), av_find_input_format("mp4"), nullptr) < 0) return false;
    const AVCodec* codec = nullptr;
    m_Stream = av_find_best_stream(m_File, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_Stream < 0) return false;
    const AVStream& stream = *m_File->streams[m_Stream];
    if (stream.avg_frame_rate.num <= 0 || stream.avg_frame_rate.den <= 0) return false;
    m_FrameSeconds = av_q2d(av_inv_q(stream.avg_frame_rate));
    m_Codec = avcodec_alloc_context3(codec);
    return avcodec_parameters_to_context(m_Codec, stream.codecpar) >= 0 && avcodec_open2(m_Codec, codec, nullptr) >= 0;
}

bool MovieDecoder::NextFrame() {
    int result = 0;
    while ((result = avcodec_receive_frame(m_Codec, m_Frame)) == AVERROR(EAGAIN)) {
        if (!FeedCodec()) return false;
    }
    if (result < 0) return false;
    ++m_FramesRead;
    return true;
}

bool MovieDecoder::FeedCodec() {
    av_packet_unref(m_Packet);
    if (av_read_frame(m_File, m_Packet) < 0) return avcodec_send_packet(m_Codec, nullptr) >= 0;
    return m_Packet->stream_index != m_Stream || avcodec_send_packet(m_Codec, m_Packet) >= 0;
}

Bitmap MovieDecoder::Picture() {
    // The converter writes whole blocks, and may run past the last row's end.
    constexpr int SparePixels = 64;
    const int width = m_Frame->width;
    const int height = m_Frame->height;
    Bitmap picture(width, height);
    m_Converter = sws_getCachedContext(m_Converter, width, height, static_cast<AVPixelFormat>(m_Frame->format), width,
                                       height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_Converter) return picture;
    picture.pixels.reserve(picture.pixels.size() + SparePixels);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(picture.pixels.data())};
    const int strides[4] = {width * static_cast<int>(sizeof(Pixel))};
    sws_scale(m_Converter, m_Frame->data, m_Frame->linesize, 0, height, planes, strides);
    return picture;
}

} // namespace engine
