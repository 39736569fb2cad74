// quorvane/graphics_bridge.h: the graphic-document bridge libquorvane_graphics.so, loaded
// from the engine's own folder on first use. The engine keeps no link to the toolkit:
// every graphic document is drawn by the bridge (include/quorvane_graphics.h).
#pragma once

#include <string>

#include "quorvane_graphics.h"

namespace quorvane {

/// A bridge result that frees its pictures when it goes.
class GraphicsResult {
public:
    GraphicsResult() = default;
    ~GraphicsResult();
    GraphicsResult(const GraphicsResult&) = delete;
    GraphicsResult& operator=(const GraphicsResult&) = delete;

    quorvane_graphics_result raw{};
    int code = QUORVANE_GRAPHICS_UNAVAILABLE;
};

/// Takes the bridge requests of a thread that draws on behalf of another one, which
/// answers them in its own place (see setGraphicsRelay).
class GraphicsRelay {
public:
    virtual ~GraphicsRelay() = default;
    /// Answers the request, as rasteriseGraphics does; returns when `result` is filled in.
    virtual void relay(const quorvane_graphics_request& request, GraphicsResult& result) = 0;
};

/// Sends the calling thread's requests to `relay` from now on (null: to the bridge
/// itself); gives the relay set before. The relay must outlive its use on the thread.
GraphicsRelay* setGraphicsRelay(GraphicsRelay* relay);

/// Asks the bridge (loaded on the first call, by absolute path from the folder of
/// libquorvane.so, never from the search path) to draw a request, or the calling thread's
/// relay when it has one. Without the module the answer is QUORVANE_GRAPHICS_UNAVAILABLE
/// with the reason in the result's error. Any thread; the bridge itself moves the drawing
/// to the main thread.
void rasteriseGraphics(const quorvane_graphics_request& request, GraphicsResult& result);

/// Fills `result` in as a failure giving `why`.
void failGraphics(GraphicsResult& result, const char* why);

}  // namespace quorvane
