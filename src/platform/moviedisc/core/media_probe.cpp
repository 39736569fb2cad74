// quorvane/media_probe.cpp: FFmpeg probing into the "media-info" XML, and the thumbnail
// decoded at the asked time and scaled with libswscale.
#include "platform/moviedisc/core/media_probe.h"

#include <cmath>
#include <memory>

#include <tinyxml.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/paths.h"

namespace quorvane {

namespace {

// The graph framework's FFmpeg module decodes what this engine names: its decoder node
// type, which the editor's frame grabber creates by this name.
constexpr const char* kDecoderModule = "tlm_ffmpeg05.dll";
constexpr const char* kDecoderNodeType = "ffmpeg05.decoder";

// avformat_close_input wants the address of the pointer; it nulls only this local copy. The
// deleters below work the same way.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;

// Seconds, from the stream's own duration if known, else from the container's, which counts in
// AV_TIME_BASE units. A stream duration of 900000 at a time base of 1/90000 gives 10. When neither
// is known the result is 0.
double streamDuration(const AVFormatContext* format, const AVStream* stream) {
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return double(format->duration) / AV_TIME_BASE;
    return 0;
}

std::string decoderName(const AVCodecParameters* parameters) {
    return std::string("ffmpeg.") + avcodec_get_name(parameters->codec_id);
}

/// "w:h" of the display picture: the stored size with the sample aspect applied.
std::string aspectText(const AVCodecParameters* parameters, AVRational sar) {
    // An unknown sample aspect, such as 0:1, counts as square pixels.
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{1, 1};
    int num = 0, den = 0;
    // 720x576 with samples of 16:15 gives 11520:8640, reduced to "4:3". The products are 64-bit so
    // that large sizes do not overflow.
    av_reduce(&num, &den, int64_t(parameters->width) * sar.num,
              int64_t(parameters->height) * sar.den, 1024 * 1024);
    return std::to_string(num) + ":" + std::to_string(den);
}

std::string formatDouble(double value) {
    char text[64];
    snprintf(text, sizeof text, "%.6f", value);  // the engine runs in the C locale
    return text;
}

// Returns null instead of throwing, so a file whose codec has no decoder still gets its XML and
// merely lacks a thumbnail.
CodecPtr openDecoder(const AVStream* stream) {
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecPtr codec(decoder ? avcodec_alloc_context3(decoder) : nullptr);
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return nullptr;
    return codec;
}

/// The first picture at or after seconds (or the last one before the end).
std::unique_ptr<AVFrame, FrameFreer> decodePictureAt(AVFormatContext* format, int index,
                                                     AVCodecContext* codec, double seconds) {
    AVStream* stream = format->streams[index];
    // Converts seconds to the stream's time base: 2 seconds at 1/90000 become 180000. The stream's
    // start time is added because picture timestamps count from there, not from 0.
    int64_t target = int64_t(std::llround(seconds / av_q2d(stream->time_base)));
    if (stream->start_time != AV_NOPTS_VALUE)
        target += stream->start_time;
    // Lands on a key frame at or before the target, from which the loop decodes forward. The
    // result is ignored: if seeking fails, reading goes on from the present position. The codec
    // was opened just before and holds no old pictures, so it needs no flush.
    if (seconds > 0)
        av_seek_frame(format, index, target, AVSEEK_FLAG_BACKWARD);
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc()), kept;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    bool draining = false;
    while (true) {
        if (!draining) {
            int read = av_read_frame(format, packet.get());
            // The end of the file and a read error are treated alike. The null packet makes the
            // decoder hand over the pictures it still holds back.
            if (read < 0) {
                draining = true;
                avcodec_send_packet(codec, nullptr);
            } else {
                // Packets of other streams are skipped, but every packet read is unreferenced
                // before the next read.
                if (packet->stream_index == index)
                    avcodec_send_packet(codec, packet.get());
                av_packet_unref(packet.get());
            }
        }
        // One packet may yield no picture or several, so the decoder is emptied before more is
        // read.
        while (avcodec_receive_frame(codec, frame.get()) == 0) {
            // The clone is a new reference to the same picture data, which leaves frame free for
            // the next picture. Keeping the latest one provides the fallback when the target lies
            // past the end.
            kept.reset(av_frame_clone(frame.get()));
            av_frame_unref(frame.get());
            // A picture without a timestamp cannot be compared with the target and is taken as it
            // is.
            if (kept->best_effort_timestamp == AV_NOPTS_VALUE || seconds <= 0 ||
                kept->best_effort_timestamp >= target)
                return kept;
        }
        // Still null here if nothing could be decoded; probeMedia checks for that.
        if (draining)
            return kept;
    }
}

// Stretches the picture to exactly the size asked, without keeping its aspect. If libswscale
// offers no conversion, the thumbnail comes back empty.
Thumbnail scaleThumbnail(const AVFrame& frame, int width, int height) {
    Thumbnail thumbnail;
    SwsContext* scaler =
        sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), width, height,
                       AV_PIX_FMT_BGR0, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler)
        return thumbnail;
    thumbnail.width = width;
    thumbnail.height = height;
    thumbnail.pixels.resize(size_t(width) * height * 4);
    uint8_t* planes[4] = {thumbnail.pixels.data(), nullptr, nullptr, nullptr};
    int strides[4] = {width * 4, 0, 0, 0};
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    sws_freeContext(scaler);
    return thumbnail;
}

void addDecodeInfo(TiXmlElement& element, bool seekable) {
    element.SetAttribute("decoder", kDecoderNodeType);
    element.SetAttribute("seek-supported", seekable ? 1 : 0);
    element.SetAttribute("dll", kDecoderModule);
    element.SetAttribute("licensefree", 1);
}

}  // namespace

MediaProbeResult probeMedia(const MediaProbeRequest& request) {
    const std::string path = resolvePath(request.path);
    AVFormatContext* opened = nullptr;
    // "file:" keeps FFmpeg from reading a path as another protocol.
    if (avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, nullptr) < 0)
        throw EngineError("cannot read media file \"" + path + "\": unknown or unreadable format");
    // From here on the smart pointer closes the file on every throw. Nothing needs closing before,
    // as a failed avformat_open_input frees its context itself.
    FormatPtr format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        throw EngineError("cannot read media file \"" + path + "\": no stream information");

    // Every kind other than 2 asks for video. With 2 the video search is skipped, so the XML then
    // describes sound only.
    const bool wantVideo = request.mediaKind != 2;
    int video = wantVideo ? av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1,
                                                nullptr, 0)
                          : -1;
    // Searched for both kinds, but its absence is an error only when sound was asked for; a silent
    // video passes.
    int audio = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video >= 0 &&
        (format->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0)
        video = -1;  // cover art of a sound file is no video
    if ((wantVideo && video < 0) || (!wantVideo && audio < 0))
        throw EngineError("cannot read media file \"" + path + "\": no " +
                          (wantVideo ? "video" : "sound") + " stream");

    // Formats that do their own input have no pb, hence the null test.
    const bool seekable = format->pb && (format->pb->seekable & AVIO_SEEKABLE_NORMAL) != 0;
    TiXmlDocument document;
    auto* root = new TiXmlElement("media-info");
    // The document takes ownership of the linked element, so the whole tree is freed even if a
    // listener's refusal throws later.
    document.LinkEndChild(root);
    MediaProbeResult result;

    if (video >= 0) {
        AVStream* stream = format->streams[video];
        const AVCodecParameters* parameters = stream->codecpar;
        // Asked before the stream is described or decoded. Without a listener the probe simply
        // goes on.
        if (request.tryingDecoder && !request.tryingDecoder(decoderName(parameters), "video"))
            throw EngineError("reading of \"" + path + "\" stopped", 5);
        auto* element = new TiXmlElement("video");
        element->SetAttribute("width", parameters->width);
        element->SetAttribute("height", parameters->height);
        element->SetAttribute("duration", formatDouble(streamDuration(format.get(), stream)).c_str());
        root->LinkEndChild(element);
        auto* decode = new TiXmlElement("decodeinfo-video");
        addDecodeInfo(*decode, seekable);
        decode->SetAttribute("width", parameters->width);
        decode->SetAttribute("height", parameters->height);
        decode->SetAttribute(
            "aspect-ratio",
            aspectText(parameters, av_guess_sample_aspect_ratio(format.get(), stream, nullptr))
                .c_str());
        root->LinkEndChild(decode);

        // Both sides must lie within 1 to 4096. Other sizes, including the default 0, skip the
        // thumbnail without an error and leave the XML as it is.
        if (request.thumbnailWidth > 0 && request.thumbnailHeight > 0 &&
            request.thumbnailWidth <= 4096 && request.thumbnailHeight <= 4096) {
            if (CodecPtr codec = openDecoder(stream)) {
                // This seeks and reads in the shared format context. The sound part below uses
                // only stream parameters, not packets, so the moved position does not matter to
                // it.
                auto frame = decodePictureAt(format.get(), video, codec.get(),
                                             request.thumbnailTime);
                if (frame && frame->width > 0 && frame->height > 0)
                    result.thumbnail =
                        scaleThumbnail(*frame, request.thumbnailWidth, request.thumbnailHeight);
            }
        }
    }
    if (audio >= 0) {
        AVStream* stream = format->streams[audio];
        // The second question comes after any thumbnail work; a refusal here discards the video
        // result too.
        if (request.tryingDecoder &&
            !request.tryingDecoder(decoderName(stream->codecpar), "audio"))
            throw EngineError("reading of \"" + path + "\" stopped", 5);
        auto* element = new TiXmlElement("audio");
        element->SetAttribute("duration", formatDouble(streamDuration(format.get(), stream)).c_str());
        root->LinkEndChild(element);
        auto* decode = new TiXmlElement("decodeinfo-audio");
        addDecodeInfo(*decode, seekable);
        root->LinkEndChild(decode);
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    // Copied into the result's own string, since the printer's buffer ends with this function.
    result.xml = printer.CStr();
    return result;
}

}  // namespace quorvane
