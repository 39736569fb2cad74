// moviedisc/kvrstatus/yuv420_to_bgrx.h: the RGB form of a yuv420p frame for a progress
// picture: BT.601 limited range, as FFmpeg turns such frames back by default, each chroma
// sample for its 2x2 block.
#pragma once

#include <cstdint>

namespace moviedisc::kvrstatus {

/// The Y, U and V planes of a frame: first lines and line deltas (may be negative).
struct SYuv420Planes {
    const uint8_t* data[3] = {};
    int32_t lineDelta[3] = {};
};

/// Writes width x height B,G,R,X pixels, lines width * 4 apart, from the planes.
void yuv420ToBgrx(const SYuv420Planes& planes, int32_t width, int32_t height, uint8_t* bgrx);

}  // namespace moviedisc::kvrstatus
