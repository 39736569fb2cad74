// mge/moviedisc/ffmpeg_encoder.cpp: running the graphs in order, asking the
// listener before every work step.
#include "mge/moviedisc/ffmpeg_encoder.h"

#include "mge/error_codes.h"
#include "mge/i_graph_work_listener.h"
#include "mge/moviedisc/error.h"

namespace mge::moviedisc {

using kvrhandle::CKvrRef;

// Shares ownership of the queued graphs and works them from the front of the list, removing each
// one as it ends. A stop by the listener or a failed work step ends both loops, drops the
// remaining graphs and leads to false or to a CError.
CFfmpegEncoder::CFfmpegEncoder() = default;

CFfmpegEncoder::~CFfmpegEncoder() = default;

void CFfmpegEncoder::addGraph(kvr_graph graph) {
    m_graphs.push_back(CKvrRef<kvr_graph>::share(graph));
}

bool CFfmpegEncoder::run(mge::IGraphWorkListener* listener) {
    enum class EStop { none, aborted, failed };
    EStop stop = EStop::none;
    CKvrRef<kvr_graph> failed;
    while (!m_graphs.empty() && stop == EStop::none) {
        kvr_graph graph = m_graphs.front().get();
        while (!kvr_graphGetFinishedForNow(graph)) {
            // Without a listener the run cannot be stopped from outside.
            if (listener) {
                listener->onGraphWork(this);
                if (listener->onGraphShouldAbortProcessing()) {
                    stop = EStop::aborted;
                    break;
                }
            }
            if (!kvr_graphWork(graph)) {
                stop = EStop::failed;
                // This extra reference keeps the failed graph alive past the erase and clear
                // below, because the error reads its XML, log and status only afterwards.
                failed = m_graphs.front();
                break;
            }
        }
        m_graphs.erase(m_graphs.begin());
    }
    // The graphs after a stop are released unrun.
    m_graphs.clear();
    if (stop == EStop::failed)
        throw CError(ERROR_KVR_GRAPH, withFailureCause("Error during ffmpeg-encode", failed.get()),
                     failed.get());
    return stop == EStop::none;
}

}  // namespace mge::moviedisc
