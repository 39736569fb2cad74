// quorvane/clip_source.h: pictures of a video clip by time, decoded with FFmpeg.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/moviedisc/core/image.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace quorvane {

struct Item;

struct ClipFrame {
    std::shared_ptr<Image> image;  // display shape (pixel aspect applied), clipped, mirrored
};

/// One open clip; decodes forward and seeks back or far ahead. Confined to one thread.
/// Throws EngineError naming the file when it cannot be opened or decoded.
class ClipSource {
public:
    explicit ClipSource(const std::string& path);
    ~ClipSource();
    ClipSource(const ClipSource&) = delete;
    ClipSource& operator=(const ClipSource&) = delete;

    /// The picture shown at time t (seconds in the file), shaped as item asks.
    ClipFrame frameAt(double t, const Item& item);

private:
    bool decodeNext();  // false at the end of the file
    void seek(double t);
    std::shared_ptr<Image> convert(const Item& item);

    std::string m_path;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;  // the current picture
    AVFrame* m_next = nullptr;
    AVPacket* m_packet = nullptr;
    int m_stream = -1;
    double m_timeBase = 0;
    double m_frameTime = -1;  // of m_frame; -1 when none
    double m_frameDuration = 0.04;
    bool m_ended = false;
    std::shared_ptr<Image> m_converted;  // m_frame as shaped last
    double m_convertedTime = -1;
    SwsContext* m_sws = nullptr;  // the last conversion's, kept while pictures keep their kind
    std::vector<uint8_t> m_whole;  // the whole picture in RGBA where a part is cut or reshaped
};

}  // namespace quorvane
