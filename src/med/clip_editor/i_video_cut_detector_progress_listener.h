// med/clip_editor/i_video_cut_detector_progress_listener.h: what a scene-cut search shows while it runs.
#pragma once

#include <wx/image.h>

namespace med {

class CVideoCutDetector;

/// Told of every fifth decoded frame of a search, on the search thread. The image belongs to
/// the caller: a listener that keeps it takes a deep copy (`wxImage::Copy`), since the
/// toolkit's reference counts are not shared between threads.
class IVideoCutDetectorProgressListener {
public:
    virtual ~IVideoCutDetectorProgressListener() = default;
    /// `time` is in source seconds.
    virtual void onCutSearchProgress(CVideoCutDetector& detector, double time,
                                     const wxImage& image) = 0;
};

}  // namespace med
