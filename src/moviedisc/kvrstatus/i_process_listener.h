// moviedisc/kvrstatus/i_process_listener.h: what a status node reports about
// its stream: time stamps, preview pictures, and the user's abort.
#pragma once

#include "moviedisc_kvrstatus_export.h"
#include "peru/i_base.h"

struct kvr_node_s;

namespace moviedisc::kvrstatus {

class IImage;

/// Implemented by the production dialogs and the worker's forwarding
/// listener; set on a status node and called on the thread that drives its
/// graph. A listener that touches windows hands the data to the GUI thread.
/// What it throws makes the node's work step fail.
class MOVIEDISC_KVRSTATUS_EXPORT IProcessListener : public virtual peru::IBase {
public:
    /// `node` is the framework node that reports, null when the report came
    /// through the worker pipe; `time` the frame's presentation time in
    /// seconds.
    virtual void onProgressTimestamp(kvr_node_s* node, double time) = 0;
    /// The current picture; a status node's picture refers to the frame's
    /// memory and is released right after the call (copy what you keep).
    virtual void onProgressPicture(IImage* image) = 0;
    /// True stops the graph.
    virtual bool isAborted() = 0;
};

}  // namespace moviedisc::kvrstatus
