// brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h: the progress item of
// one stream (video or audio) of one movie, which the movie's graph reports to.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>

#include "mge/i_graph_work_listener.h"
#include "moviedisc/kvrstatus/i_process_listener.h"
#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::filesystem::bluray {

class CVideoEncoderConcurrentGraphListener;

/// The graph's work listener (video item) and a stream's process listener. Made with
/// `peru::newObject` by the encoder for each stream and registered with the concurrent
/// listener, which holds it and must outlive its calls (the item keeps a plain pointer, so
/// that the two do not hold each other). Any thread; its lock guards the last time stamp. The
/// values that the framework's calls carry have no number here, so 0 is passed on for them.
class BRM_FILESYSTEM_BLURAY_EXPORT CVideoEncoderConcurrentGraphListenerItem
    : public peru::CObject,
      public mge::IGraphWorkListener,
      public virtual moviedisc::kvrstatus::IProcessListener {
public:
    /// `name` is the infile id, `duration` the movie's length in seconds; `share` is the
    /// part of the movie's progress that its audio covers (0.1 with audio normalisation).
    CVideoEncoderConcurrentGraphListenerItem(const peru::String& name, int32_t position,
                                             double duration,
                                             CVideoEncoderConcurrentGraphListener* owner,
                                             bool audio, double share);
    ~CVideoEncoderConcurrentGraphListenerItem() override;

    void onGraphWork(mge::IEncoder* encoder) override;
    bool onGraphShouldAbortProcessing() override;

    /// A video time stamp is always taken; an audio one only when it grows.
    void onProgressTimestamp(kvr_node_s* node, double time) override;
    void onProgressPicture(moviedisc::kvrstatus::IImage* image) override;
    bool isAborted() override;

    /// The stream's part done: last time stamp over duration (0 without a duration).
    double getProgress();

    const peru::String& getName() const { return m_name; }
    int32_t getPosition() const { return m_position; }
    bool isAudio() const { return m_audio; }
    double getShare() const { return m_share; }

private:
    peru::P<peru::IMutex> m_lock;  // guards m_lastTime; taken after the listener's lock
    const double m_duration;
    double m_lastTime = 0;
    const bool m_audio;
    const double m_share;
    const peru::String m_name;
    const int32_t m_position;
    CVideoEncoderConcurrentGraphListener* const m_owner;
};

}  // namespace brm::filesystem::bluray
