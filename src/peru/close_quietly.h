// peru/close_quietly.h: closing a stream on the way out of a failed copy.
#pragma once

#include "peru/exception.h"
#include "peru/p.h"

namespace peru {

/// Closes `stream` (null is allowed) and swallows what closing raises: the
/// failure that led here is the one to report.
template <class TStream> void closeQuietly(const P<TStream>& stream) {
    if (!stream)
        return;
    try {
        stream->close();
    } catch (const CException&) {
    }
}

}  // namespace peru
