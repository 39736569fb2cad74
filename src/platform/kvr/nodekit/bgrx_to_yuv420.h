// kvr/nodekit/bgrx_to_yuv420.h: the same-size conversion of the engine's B,G,R,X pictures
// to yuv420p without swscale: BT.601 limited range, as swscale converts them by default,
// chroma the mean of each 2x2 block. Scaling and every other pair stay with swscale.
#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "platform/kvr/nodekit/media_tables.h"

namespace kvr::nodekit {

/// True when convertBgrxToYuv420 converts from into to: B,G,R,X or B,G,R,A (alpha
/// ignored, as swscale does) into yuv420p.
bool bgrxToYuv420Fits(AVPixelFormat from, AVPixelFormat to);

/// Converts the lines [first, end) of src into dst, a yuv420p picture of the same size;
/// first is even, end even or the height. Disjoint line ranges may run on different
/// threads at once. Line deltas may be negative.
void convertBgrxToYuv420(const VideoPlanes &src, const VideoPlanes &dst, int first, int end);

/// As convertBgrxToYuv420 for B,G,R,X lines of a frame of dst's width that lie apart from
/// it: line first at lines, each next one linesize bytes further.
void convertBgrxLinesToYuv420(const uint8_t *lines, int linesize, const VideoPlanes &dst, int first,
                              int end);

/// The instruction sets the conversion can use; convertBgrxToYuv420 takes the widest the
/// processor has. Every road gives the same bytes.
enum class Yuv420Road { kSse2, kAvx2 };
bool yuv420RoadAvailable(Yuv420Road road);
/// convertBgrxToYuv420 on the given road (SSE2 when the processor lacks it).
void convertBgrxToYuv420On(Yuv420Road road, const VideoPlanes &src, const VideoPlanes &dst,
                           int first, int end);

}  // namespace kvr::nodekit
