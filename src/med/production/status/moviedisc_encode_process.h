// med/production/status/moviedisc_encode_process.h: the progress listener of a file
// production: one position over one or two passes, thinned out, and preview pictures.
#pragma once

#include <cstdint>

#include "med_production_export.h"
#include "moviedisc/kvrstatus/i_process_listener.h"
#include "peru/object.h"

namespace med {

class IEncodeStatusTarget;

/// Handed to the encoder for one run (`peru::newObject`); the produce command and the
/// encoder hold it. Called on the GUI thread from inside the encoder's run; posts
/// position and picture events to the target (which may be null and must outlive
/// the run). Raises nothing of its own.
class MED_PRODUCTION_EXPORT CMoviediscEncodeProcess
    : public peru::CObject,
      public virtual moviedisc::kvrstatus::IProcessListener {
public:
    /// `duration` is the movie length in seconds.
    CMoviediscEncodeProcess(IEncodeStatusTarget* target, bool twoPasses, double duration);
    ~CMoviediscEncodeProcess() override;

    /// Every eleventh time stamp posts the position; a time stamp that goes back
    /// starts the second of two passes.
    void onProgressTimestamp(kvr_node_s* node, double time) override;
    /// Posts a copy of the picture's RGB form; pictures without one are ignored, and
    /// so (logged once) are pictures of sizes no dialog could show.
    void onProgressPicture(moviedisc::kvrstatus::IImage* image) override;
    bool isAborted() override;

    /// The position the last time stamp gave (tests).
    double getPosition() const { return m_position; }
    bool isSecondPass() const { return m_secondPass; }

private:
    IEncodeStatusTarget* m_target;
    bool m_twoPasses;
    double m_duration;
    bool m_secondPass = false;
    double m_lastTimestamp = -1.0;
    int32_t m_counter = 0;
    double m_position = 0.0;
    bool m_refusedPictureLogged = false;
};

}  // namespace med
