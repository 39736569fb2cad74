// kvr/nodekit/codec_names.cpp: const table of codec names.
#include "platform/kvr/nodekit/codec_names.h"

#include <cstring>

namespace kvr::nodekit {

namespace {
// Maps codec names to FFmpeg encoder names by a linear, case-sensitive search of a constant table,
// so "h264.video" yields "libx264". A null or unlisted name yields null, which the caller has to
// check. The returned pointers are string literals and stay valid for the whole run.
struct CodecName {
    const char *name;
    const char *encoder;
};
const CodecName kCodecs[] = {
    {"mpeg1.video", "mpeg1video"}, {"mpeg2.video", "mpeg2video"}, {"mpeg4.video", "mpeg4"},
    {"h264.video", "libx264"},     {"wmv2.video", "wmv2"},         {"mp2.audio", "mp2"},
    {"mp3.audio", "libmp3lame"},   {"ac3.audio", "ac3"},           {"lpcm.audio", "pcm_bluray"},
    {"wmav2.audio", "wmav2"},      {"pcm.audio", "pcm_s16le"},
};
}  // namespace

const char *encoderNameFor(const char *codecName) {
    if (!codecName)
        return nullptr;
    for (const CodecName &c : kCodecs)
        if (std::strcmp(c.name, codecName) == 0)
            return c.encoder;
    return nullptr;
}

}  // namespace kvr::nodekit
