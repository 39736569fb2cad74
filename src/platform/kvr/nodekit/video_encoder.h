// kvr/nodekit/video_encoder.h: an FFmpeg video encoder set up from a stream's content
// description (bit rates, GOP, B-frames, quantisers, two-pass stats file), fed with picture
// tables without copying them.
#pragma once

#include <deque>
#include <fstream>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/kvr/nodekit/encoder_input_copy.h"
#include "tlm_kvr.h"

namespace kvr::nodekit {

/// Owned by one node; confined to the graph's thread. Throws NodeError.
class VideoEncoder {
public:
    VideoEncoder() = default;
    VideoEncoder(const VideoEncoder &) = delete;
    VideoEncoder &operator=(const VideoEncoder &) = delete;
    ~VideoEncoder();

    /// Opens the encoder for description (entries of the video encoder table);
    /// width/height/frameRate fill what the description lacks. With
    /// deferSecondPass a second pass reads its stats and opens the codec at
    /// the first picture: its first pass may be a graph built beside this one
    /// that has not run yet. The codec's parameters are final only then.
    void open(kvr_table description, int width, int height, AVRational frameRate,
              bool deferSecondPass = false);
    bool isOpen() const { return m_codec != nullptr; }
    int width() const { return m_codec->width; }
    int height() const { return m_codec->height; }
    AVRational frameRate() const { return m_codec->framerate; }
    /// Encodes one yuv420p picture table of the encoder's size.
    void send(kvr_table picture);
    /// Starts draining at the end of the stream.
    void flush();
    /// Next packet; false when none is ready (or all are out after flush).
    /// Next encoded packet; false when none is waiting.
    bool receive(AVPacket &packet);
    bool hasPending() const { return !m_pending.empty(); }
    const AVCodecContext &codec() const { return *m_codec; }

private:
    void drain();
    void writeStats();
    /// Reads the first pass's stats and opens the codec.
    void openSecondPass();

    AVCodecContext *m_codec = nullptr;
    std::deque<AVPacket *> m_pending;  // encoded, not yet taken
    AVFrame *m_frame = nullptr;
    int64_t m_next = 0;
    int m_pass = 0;
    std::string m_statsPath;
    std::ofstream m_statsOut;
    /// Second pass: set up, not opened before the first picture.
    bool m_openPending = false;
    const AVCodec *m_encoder = nullptr;
    EncoderInputCopy m_inputCopy;  // for measuring the encoder alone
};

}  // namespace kvr::nodekit
