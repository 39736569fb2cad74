// quorvane/media_input.cpp: FFmpeg demuxer and decoder set-up.
#include "platform/moviedisc/core/media_input.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/moviedisc/core/engine_error.h"

namespace quorvane {

// Opens the container, picks its best stream of the wanted type, then sets up that stream's
// decoder. A failure at any step goes through one lambda that frees everything and throws; on
// success the caller owns format and codec.
void openMediaInput(const std::string& path, AVMediaType type, const char* what,
                    AVFormatContext*& format, AVCodecContext*& codec, int& stream,
                    int frameThreads) {
    // Works at every stage, because both FFmpeg calls accept a null context and set the pointer
    // back to null.
    auto fail = [&](const char* why) {
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        throw EngineError(std::string("cannot read ") + what + " \"" + path + "\": " + why);
    };
    // Must come first: avformat_open_input would take a non-null pointer as a context the caller
    // had allocated.
    format = nullptr;
    codec = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        fail("unknown or unreadable format");
    if (avformat_find_stream_info(format, nullptr) < 0 ||
        (stream = av_find_best_stream(format, type, -1, -1, nullptr, 0)) < 0)
        fail(type == AVMEDIA_TYPE_AUDIO ? "no sound stream" : "no video stream");
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    // Threading has to be set before avcodec_open2, which starts the threads.
    if (codec && frameThreads > 1 && (decoder->capabilities & AV_CODEC_CAP_FRAME_THREADS)) {
        codec->thread_count = frameThreads;
        codec->thread_type = FF_THREAD_FRAME;
    }
    if (!codec || avcodec_parameters_to_context(codec, parameters) < 0 ||
        avcodec_open2(codec, decoder, nullptr) < 0)
        fail("no decoder");
}

}  // namespace quorvane
