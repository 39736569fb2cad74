// kvr/core/format_codecs.h: container format names and the codec names they carry.
#pragma once

namespace kvr {

struct FormatCodecs {
    const char *format;
    const char *videoCodec;
    const char *audioCodec;
    const char *container;  // libavformat name, or "m2tsmux" for the own muxer
};

/// Null when the format name is unknown.
const FormatCodecs *findFormat(const char *format);

}  // namespace kvr
