// moviedisc/handler/i_buffered_extractor_listener.h: what a render-ahead picture extractor
// tells about its buffer.
#pragma once

#include "moviedisc_handler_export.h"

#include "peru/i_base.h"

namespace moviedisc {

/// Hears a buffered picture extractor's state. Called from the engine's own threads, so an
/// implementation stores plain values and never blocks. Operations in the engine's slot
/// order; the first argument of each is not used.
class MOVIEDISC_HANDLER_EXPORT IBufferedExtractorListener : public virtual peru::IBase {
public:
    /// The engine's worker is about to wait.
    virtual void clearActive(int unused) = 0;
    /// filled of capacity pictures are rendered ahead.
    virtual void reportBufferState(int unused, int filled, int capacity) = 0;
    /// The engine's worker works again.
    virtual void setActive(int unused) = 0;
};

}  // namespace moviedisc
