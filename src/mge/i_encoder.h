// mge/i_encoder.h: the object that runs the production graphs of one build.
#pragma once

#include "mge_export.h"
#include "peru/i_base.h"

namespace mge {

class IGraphWorkListener;

/// Made by a graph builder and held in `peru::P<IEncoder>`; used by one
/// thread. `run` raises `mge::moviedisc::CError` (caught as `mge::IError`)
/// when a graph fails.
class MGE_EXPORT IEncoder : public virtual peru::IBase {
public:
    /// Runs the graphs to their end on the calling thread: true when they
    /// finished, false when the listener (may be null) stopped the run.
    virtual bool run(IGraphWorkListener* listener) = 0;
};

}  // namespace mge
