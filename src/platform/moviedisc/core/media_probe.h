// quorvane/media_probe.h: what the engine tells about a media file (durations, sizes,
// decoders, a thumbnail) as the "media-info" XML, probed with FFmpeg.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

/// A BGRX picture, top line first, rows of 4 * width bytes.
struct Thumbnail {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

struct MediaProbeRequest {
    std::string path;
    int mediaKind = 1;  // 1 video, 2 audio
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;
    double thumbnailTime = 0;
    /// Told of each decoder tried (decoder, port); false stops the probe.
    std::function<bool(const std::string&, const std::string&)> tryingDecoder;
};

struct MediaProbeResult {
    std::string xml;
    Thumbnail thumbnail;  // empty when none was asked or no picture decoded
};

/// Probes request.path; throws EngineError when it cannot be read, holds no stream of the
/// kind asked, or the listener stopped it.
MediaProbeResult probeMedia(const MediaProbeRequest& request);

}  // namespace quorvane
