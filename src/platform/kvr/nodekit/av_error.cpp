// kvr/nodekit/av_error.cpp: FFmpeg error texts.
#include "platform/kvr/nodekit/av_error.h"

extern "C" {
#include <libavutil/error.h>
}

#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

// Turns negative FFmpeg result codes into NodeError exceptions that join the caller's context with
// FFmpeg's own text, and hands non-negative results back unchanged.
std::string avErrorText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

int checkAv(int code, const std::string &what) {
    if (code < 0)
        throw NodeError(what + ": " + avErrorText(code));
    return code;
}

}  // namespace kvr::nodekit
