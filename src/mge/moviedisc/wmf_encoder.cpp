// mge/moviedisc/wmf_encoder.cpp: running the one graph.
#include "mge/moviedisc/wmf_encoder.h"

#include "mge/error_codes.h"
#include "mge/i_graph_work_listener.h"
#include "mge/moviedisc/error.h"

namespace mge::moviedisc {

// Calls the graph's work step again and again until the graph reports that it has finished, and
// turns a failed step into a CError.
CWmfEncoder::CWmfEncoder(kvr_graph graph) : m_graph(kvrhandle::CKvrRef<kvr_graph>::adopt(graph)) {}

CWmfEncoder::~CWmfEncoder() = default;

bool CWmfEncoder::run(mge::IGraphWorkListener* listener) {
    kvr_graph graph = m_graph.get();
    // Checked before the first step, so a finished graph returns with neither a listener call nor
    // another step.
    if (kvr_graphGetFinishedForNow(graph))
        return true;
    for (;;) {
        if (listener)
            listener->onGraphWork(this);
        if (!kvr_graphWork(graph))
            throw CError(ERROR_KVR_GRAPH, withFailureCause("Error during wmv-encode", graph),
                         graph);
        if (kvr_graphGetFinishedForNow(graph))
            return true;
    }
}

}  // namespace mge::moviedisc
