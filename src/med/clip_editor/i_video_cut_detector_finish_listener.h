// med/clip_editor/i_video_cut_detector_finish_listener.h: who hears where a scene-cut search ended.
#pragma once

namespace med {

/// Told on the GUI thread of the timeline time a scene-cut search reports.
class IVideoCutDetectorFinishListener {
public:
    virtual ~IVideoCutDetectorFinishListener() = default;
    virtual void onCutFound(double time) = 0;
};

}  // namespace med
