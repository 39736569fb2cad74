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

/// Asks the bridge (loaded on the first call, by absolute path from the folder of
/// libquorvane.so, never from the search path) to draw a request. Without the module the
/// answer is QUORVANE_GRAPHICS_UNAVAILABLE with the reason in the result's error. Any
/// thread; the bridge itself moves the drawing to the main thread.
void rasteriseGraphics(const quorvane_graphics_request& request, GraphicsResult& result);

}  // namespace quorvane
