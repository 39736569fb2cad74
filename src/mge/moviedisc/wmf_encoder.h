// mge/moviedisc/wmf_encoder.h: the encoder of the Windows Media build: one
// graph, run to its end.
#pragma once

#include "kvrhandle/kvr_ref.h"
#include "mge/i_encoder.h"
#include "mge_moviedisc_export.h"
#include "peru/object.h"

namespace mge::moviedisc {

/// Takes over the build's reference to its graph and keeps it until it is
/// destroyed, so a second `run` returns true at once. It never asks the
/// listener whether to stop: a run ends only when the graph finishes or
/// fails (`CError` code 5 "Error during wmv-encode: " and the first cause). Made with
/// `peru::newObject`; used by one thread.
class MGE_MOVIEDISC_EXPORT CWmfEncoder : public peru::CObject, public mge::IEncoder {
public:
    /// Adopts the caller's reference.
    explicit CWmfEncoder(kvr_graph graph);
    ~CWmfEncoder() override;

    bool run(mge::IGraphWorkListener* listener) override;
    /// The graph (borrowed).
    kvr_graph getGraph() const { return m_graph.get(); }

private:
    kvrhandle::CKvrRef<kvr_graph> m_graph;
};

}  // namespace mge::moviedisc
