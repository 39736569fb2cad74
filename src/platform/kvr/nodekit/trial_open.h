// kvr/nodekit/trial_open.h: opening an encoder once in a child process first, where a
// failed open would corrupt this process's heap.
#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace kvr::nodekit {

/// Opens a copy of settings with codec in a forked child. Empty when the child opened it
/// (or could not be started); else the library's error lines, or a plain reason.
std::string trialOpenError(const AVCodecContext &settings, const AVCodec *codec);

}  // namespace kvr::nodekit
