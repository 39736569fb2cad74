// mge/i_graph_builder_factory.h: the maker of graph builders, one kind per
// output format.
#pragma once

#include "mge/i_graph_builder.h"
#include "mge_export.h"
#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace mge {

/// Creates graph builders in this process, or with `outOfProcess` in a new
/// render worker each (the builder then speaks to it over a pipe). Held in
/// `peru::P<>`; used by one thread at a time. Out of process, the worker's
/// start and protocol errors pass to the caller.
class MGE_EXPORT IGraphBuilderFactory : public virtual peru::IBase {
public:
    /// Windows Media output.
    virtual peru::P<IGraphBuilder>
    createWmfGraphBuilder(bool outOfProcess, const peru::IURI* outputUri, bool twoPass) = 0;
    /// An FFmpeg container named by the framework's format name
    /// ("mux.mpeg2"); `tempFolderUri` ends with "/".
    virtual peru::P<IGraphBuilder>
    createFfmpegGraphBuilder(bool outOfProcess, const peru::IURI* outputUri, const char* formatName,
                             const peru::IURI* tempFolderUri, bool twoPass) = 0;
    /// A Blu-ray M2TS stream with MPEG-2 video and LPCM audio.
    virtual peru::P<IGraphBuilder> createBlurayM2TSGraphBuilder(bool outOfProcess,
                                                                const peru::IURI* outputUri,
                                                                const peru::IURI* tempFolderUri,
                                                                bool twoPass) = 0;
    /// The same with H.264 video; in process only.
    virtual peru::P<IGraphBuilder> createBlurayM2TSH264GraphBuilder(bool outOfProcess,
                                                                    const peru::IURI* outputUri,
                                                                    const peru::IURI* tempFolderUri,
                                                                    bool twoPass) = 0;
    /// Hands the window to the process-wide movie engine binding.
    virtual void setFocusWindow(void* window) = 0;
};

}  // namespace mge
