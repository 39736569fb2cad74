// Builds production graphs the way the system's graph builders do: generated sources,
// converters, frame-rate converter, encoders and a muxer fed by static command nodes.
#pragma once

#include <map>
#include <string>

#include "tlm_kvr.h"

namespace kvrtest {

struct ProductionSettings {
    std::string format = "mux.mpeg2";
    std::string output;  // path
    int width = 176;
    int height = 144;
    int fpsNum = 25;
    int fpsDen = 1;
    int bitrate = 1500000;
    int maxBitrate = 0;
    int minBitrate = 0;
    int vbvBufferSize = 1835008;  // bits
    int bFrames = 0;
    int gopSize = 12;
    int qMin = 0;  // "quantizer.min" when set
    int qMax = 0;  // "quantizer.max" when set
    int audioBitrate = 192000;
    int sampleRate = 48000;
    int channels = 2;
    bool audio = true;
    int pass = 0;              // 0, 1 (first pass into a file writer) or 2
    std::string statsUri;      // "twopass.loguri"
    std::string firstPassUri;  // the file writer's uri in pass 1
    std::string metadataUri;   // "muxer.metadatauri"
    int threads = 0;
    bool expectFailure = false;  // a refused step is expected: no test failure
};

/// A new graph in context holding the production; null with a test failure
/// when a step fails. The sources "testvideo"/"testaudio" must be registered.
kvr_graph buildProduction(kvr_context context, const ProductionSettings &settings);

/// ffprobe's flat output for a file ("streams.stream.0.codec_name" -> "mpeg2video").
std::map<std::string, std::string> probe(const std::string &path, const std::string &extra = "");

/// Errors of a full decode by ffmpeg (empty when clean).
std::string decodeErrors(const std::string &path);

/// ffmpeg's average PSNR in dB of the file's pictures against raw yuv420p ones of
/// width x height, picture by picture; 0 when ffmpeg gives none.
double psnrAgainstRaw(const std::string& path, const std::string& raw, int width, int height);

}  // namespace kvrtest
