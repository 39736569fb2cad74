// mge/moviedisc/graph_builder_factory.h: the factory of graph builders, in
// this process or each in a new render worker.
#pragma once

#include "mge/i_graph_builder_factory.h"
#include "mge_moviedisc_export.h"
#include "peru/object.h"
#include "tlm_kvr.h"

namespace mge::moviedisc {

/// Holds the caller's framework context (with the plug-in modules loaded),
/// which must outlive the factory and every builder it makes, and the focus
/// window handed to every builder. Out of process, the worker's start and
/// protocol errors pass to the caller (`mge::slv::CSlvError`,
/// `peru::CCastError`). One thread at a time.
class MGE_MOVIEDISC_EXPORT CGraphBuilderFactory : public peru::CObject,
                                                  public virtual mge::IGraphBuilderFactory {
public:
    CGraphBuilderFactory(kvr_context context, void* focusWindow);
    ~CGraphBuilderFactory() override;

    peru::P<IGraphBuilder> createWmfGraphBuilder(bool outOfProcess, const peru::IURI* outputUri,
                                                 bool twoPass) override;
    peru::P<IGraphBuilder> createFfmpegGraphBuilder(bool outOfProcess, const peru::IURI* outputUri,
                                                    const char* formatName,
                                                    const peru::IURI* tempFolderUri,
                                                    bool twoPass) override;
    peru::P<IGraphBuilder> createBlurayM2TSGraphBuilder(bool outOfProcess,
                                                        const peru::IURI* outputUri,
                                                        const peru::IURI* tempFolderUri,
                                                        bool twoPass) override;
    /// Out of process the worker's M2TS builder is asked for H.264 video.
    peru::P<IGraphBuilder> createBlurayM2TSH264GraphBuilder(bool outOfProcess,
                                                            const peru::IURI* outputUri,
                                                            const peru::IURI* tempFolderUri,
                                                            bool twoPass) override;
    /// Goes to the process-wide movie engine binding; the factory keeps the
    /// window it was made with.
    void setFocusWindow(void* window) override;

private:
    kvr_context m_context;  // not owned
    void* m_focusWindow;
};

/// A new factory over `context` (may be used from now on by the factory's
/// builders only on one thread at a time).
MGE_MOVIEDISC_EXPORT peru::P<IGraphBuilderFactory> createGraphBuilderFactory(kvr_context context,
                                                                             void* focusWindow);

}  // namespace mge::moviedisc
