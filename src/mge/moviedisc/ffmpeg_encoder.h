// mge/moviedisc/ffmpeg_encoder.h: the encoder of the FFmpeg and Blu-ray
// builds: runs its graphs one after the other.
#pragma once

#include <vector>

#include "kvrhandle/kvr_ref.h"
#include "mge/i_encoder.h"
#include "mge_moviedisc_export.h"
#include "peru/object.h"

namespace mge::moviedisc {

/// Holds the graphs of one build (loudness analysis, first pass, main graph)
/// in the order in which they run. Made with `peru::newObject` by the build;
/// used by one thread. A run uses it up: each graph is released once it
/// finished or the run stopped, so a second `run` returns true at once.
/// `run` raises `CError` code 5 "Error during ffmpeg-encode: " and the first
/// cause when a work step fails; what the listener throws passes through, and the graphs not yet
/// run then stay until the encoder is destroyed.
class MGE_MOVIEDISC_EXPORT CFfmpegEncoder : public peru::CObject, public mge::IEncoder {
public:
    CFfmpegEncoder();
    ~CFfmpegEncoder() override;

    /// Takes a reference on the graph and appends it.
    void addGraph(kvr_graph graph);
    /// The graphs not yet run.
    size_t getGraphCount() const { return m_graphs.size(); }
    /// A graph not yet run, in running order (borrowed).
    kvr_graph getGraph(size_t index) const { return m_graphs.at(index).get(); }

    bool run(mge::IGraphWorkListener* listener) override;

private:
    std::vector<kvrhandle::CKvrRef<kvr_graph>> m_graphs;
};

}  // namespace mge::moviedisc
