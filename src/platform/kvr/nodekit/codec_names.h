// kvr/nodekit/codec_names.h: the framework's codec names ("mpeg2.video") and the FFmpeg
// encoders behind them.
#pragma once

namespace kvr::nodekit {

/// FFmpeg encoder name, or null when the codec name is unknown.
const char *encoderNameFor(const char *codecName);

}  // namespace kvr::nodekit
