// kvr/core/error.cpp: texts of the framework's own result codes and of errno values.
#include "platform/kvr/core/error.h"

#include <cstring>

#include "tlm_kvr.h"

namespace kvr {

// Maps a result code to a static string that the caller must not free, trying the framework's own
// codes first and then reading a small negative value as a negated errno.
const char *errorText(int code) {
    switch (code) {
    case KVR_OK: return "success";
    case KVR_E_INVALID_ARG: return "invalid argument";
    case KVR_E_UNKNOWN_TYPE: return "unknown node type";
    case KVR_E_UNKNOWN_PORT: return "unknown node or port";
    case KVR_E_CONNECTION: return "connection refused";
    case KVR_E_NODE_FAILED: return "node failed";
    case KVR_E_STALLED: return "graph stalled";
    case KVR_E_FORMAT: return "unknown or unsupported format";
    case KVR_E_MODULE: return "plug-in module could not be loaded";
    case KVR_E_FULL: return "list is full";
    case KVR_E_NOT_FOUND: return "no such entry";
    case KVR_E_MEDIA: return "media library error";
    case KVR_E_INTERNAL: return "internal error";
    default: break;
    }
    // Covers -4095 to -1: -2 gives the text of errno 2, "No such file or directory". A number that
    // errno does not define yields null and falls back to "unknown error".
    if (code < 0 && code > -4096)
        return strerrordesc_np(-code) ? strerrordesc_np(-code) : "unknown error";
    return "unknown error";
}

}  // namespace kvr

extern "C" const char *kvr_strerror(int code) { return kvr::errorText(code); }
