// kvr/core/format_codecs.cpp: the const table of container formats.
#include "platform/kvr/core/format_codecs.h"

#include <cstring>

#include "tlm_kvr.h"

namespace kvr {

namespace {
const FormatCodecs kFormats[] = {
    {"mux.avi", "mpeg4.video", "mp3.audio", "avi"},
    {"mux.mpeg1", "mpeg1.video", "mp2.audio", "mpeg"},
    // MPEG-2 files are made for DVD authoring programs: the DVD program stream, whose
    // navigation packs those programs fill in.
    {"mux.mpeg2", "mpeg2.video", "mp2.audio", "dvd"},
    {"mux.mpeg2.ac3", "mpeg2.video", "ac3.audio", "dvd"},
    {"mux.m2ts.mpeg2.lpcm", "mpeg2.video", "lpcm.audio", "m2tsmux"},
    {"mux.m2ts.h264.lpcm", "h264.video", "lpcm.audio", "m2tsmux"},
    {"mux.wmv", "wmv2.video", "wmav2.audio", "asf"},
};
}  // namespace

const FormatCodecs *findFormat(const char *format) {
    if (!format)
        return nullptr;
    for (const FormatCodecs &f : kFormats)
        if (std::strcmp(f.format, format) == 0)
            return &f;
    return nullptr;
}

}  // namespace kvr

extern "C" int kvr_formatGetCodecs(const char *format, const char **videoCodec, const char **audioCodec) {
    const kvr::FormatCodecs *f = kvr::findFormat(format);
    if (videoCodec)
        *videoCodec = f ? f->videoCodec : nullptr;
    if (audioCodec)
        *audioCodec = f ? f->audioCodec : nullptr;
    return f ? 1 : 0;
}

extern "C" const char *kvr_formatGetContainer(const char *format) {
    const kvr::FormatCodecs *f = kvr::findFormat(format);
    return f ? f->container : nullptr;
}
