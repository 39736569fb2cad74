// mge/i_graph_work_listener.h: what a running encoder tells its caller
// between two work steps.
#pragma once

#include "mge_export.h"

namespace mge {

class IEncoder;

/// Implemented by the production's caller (the encode status dialog, the
/// worker's application object); lent to `IEncoder::run`, which calls it on
/// its own thread. Its operations must return quickly. What it throws passes
/// through `run`.
class MGE_EXPORT IGraphWorkListener {
public:
    /// Once per work step of a running graph.
    virtual void onGraphWork(IEncoder* encoder) = 0;
    /// Asked before each work step of the FFmpeg-family encoders; true stops
    /// the run.
    virtual bool onGraphShouldAbortProcessing() = 0;

protected:
    ~IGraphWorkListener() = default;
};

}  // namespace mge
