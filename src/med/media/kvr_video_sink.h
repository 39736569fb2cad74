// med/media/kvr_video_sink.h: the own sink node "dump" of the video grabber's decode graph and
// the checked copy of the pictures that reach it. The grabber itself is `CKVRVideo`.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>

#include "tlm_kvr.h"
#include "med_export.h"

namespace med {

/// A picture as the sink copies it: rows of blue, green, red and an ignored byte.
struct SKVRVideoPixels {
    int width = 0;
    int height = 0;
    /// Width divided by height of one pixel.
    double pixelAspectRatio = 1.0;
    /// width * 4 bytes per row, rows top to bottom.
    std::vector<uint8_t> rows;
};

/// What the sink hands on, entry by entry, on the thread that runs the graph step.
class IKVRVideoSinkListener {
public:
    virtual void onSinkEndOfStream() = 0;
    /// An entry with a data block; `entry` is borrowed for the call.
    virtual void onSinkPicture(kvr_table entry) = 0;

protected:
    ~IKVRVideoSinkListener() = default;
};

/// The largest picture side the sink accepts.
constexpr int kMaxSinkPictureSide = 16384;

/// Adds the node "dump" with its input port "dump.videoin", which asks for 32-bit
/// pictures (red at bit 16, green at 8, blue at 0) of `size` at 25 per second and keeps
/// one entry in its queue. `listener` must outlive the graph. False when the framework
/// refuses a step.
MED_EXPORT bool addKVRVideoSink(kvr_graph graph, wxSize size, IKVRVideoSinkListener* listener);

/// Copies the picture of a sink entry ("width", "height", "linedelta", "firstlineoffset",
/// "pixelaspectratio", "data"). False, with `pixels` untouched, when the sizes are not
/// positive, exceed `kMaxSinkPictureSide`, or the rows do not lie inside the data block.
MED_EXPORT bool copyKVRVideoPixels(kvr_table entry, SKVRVideoPixels& pixels);

}  // namespace med
