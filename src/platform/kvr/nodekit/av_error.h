// kvr/nodekit/av_error.h: FFmpeg result codes to NodeError with FFmpeg's text.
#pragma once

#include <string>

namespace kvr::nodekit {

std::string avErrorText(int code);
/// Throws NodeError("what: FFmpeg text") when code < 0; returns code otherwise.
int checkAv(int code, const std::string &what);

}  // namespace kvr::nodekit
