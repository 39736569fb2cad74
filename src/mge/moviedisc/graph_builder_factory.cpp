// mge/moviedisc/graph_builder_factory.cpp: the in-process builders, or the
// worker requests of mge/slv.
#include "mge/moviedisc/graph_builder_factory.h"

#include "mge/moviedisc/bluray_graph_builders.h"
#include "mge/moviedisc/ffmpeg_graph_builder.h"
#include "mge/moviedisc/wmf_graph_builder.h"
#include "mge/slv/worker_graph_builders.h"
#include "moviedisc/handler/movie_disc_handler.h"

namespace mge::moviedisc {

// Both values are only stored here and handed to each builder made in this process. Making the
// factory neither starts a worker nor touches the context.
CGraphBuilderFactory::CGraphBuilderFactory(kvr_context context, void* focusWindow)
    : m_context(context), m_focusWindow(focusWindow) {}

CGraphBuilderFactory::~CGraphBuilderFactory() = default;

peru::P<IGraphBuilder> CGraphBuilderFactory::createWmfGraphBuilder(bool outOfProcess,
                                                                   const peru::IURI* outputUri,
                                                                   bool twoPass) {
    // The worker builder gets the program's URI and the build's own arguments, but neither the
    // context nor the focus window, which are used only on the in-process path below. The other
    // create methods branch the same way.
    if (outOfProcess)
        return slv::createWorkerWmfGraphBuilder(slv::getWorkerProgramUri().get(), outputUri,
                                                twoPass);
    return peru::newObject<CWmfGraphBuilder>(m_context, m_focusWindow, outputUri, twoPass);
}

peru::P<IGraphBuilder> CGraphBuilderFactory::createFfmpegGraphBuilder(
    bool outOfProcess, const peru::IURI* outputUri, const char* formatName,
    const peru::IURI* tempFolderUri, bool twoPass) {
    if (outOfProcess)
        return slv::createWorkerFfmpegGraphBuilder(slv::getWorkerProgramUri().get(), outputUri,
                                                   formatName, tempFolderUri, twoPass);
    // `formatName` is needed only during this call, because the builder copies it.
    return peru::newObject<CFfmpegGraphBuilder>(m_context, m_focusWindow, outputUri, formatName,
                                                tempFolderUri, twoPass);
}

peru::P<IGraphBuilder> CGraphBuilderFactory::createBlurayM2TSGraphBuilder(
    bool outOfProcess, const peru::IURI* outputUri, const peru::IURI* tempFolderUri,
    bool twoPass) {
    if (outOfProcess)
        return slv::createWorkerBlurayM2TSGraphBuilder(slv::getWorkerProgramUri().get(),
                                                       outputUri, tempFolderUri, twoPass);
    return peru::newObject<CBlurayM2TSGraphBuilder>(m_context, m_focusWindow, outputUri,
                                                    tempFolderUri, twoPass);
}

peru::P<IGraphBuilder> CGraphBuilderFactory::createBlurayM2TSH264GraphBuilder(
    bool outOfProcess, const peru::IURI* outputUri, const peru::IURI* tempFolderUri,
    bool twoPass) {
    // H.264 has its own worker function, just as it has its own builder class below, so a change
    // to the arguments has to be made on both paths.
    if (outOfProcess)
        return slv::createWorkerBlurayM2TSH264GraphBuilder(slv::getWorkerProgramUri().get(),
                                                           outputUri, tempFolderUri, twoPass);
    return peru::newObject<CBlurayM2TSH264GraphBuilder>(m_context, m_focusWindow, outputUri,
                                                        tempFolderUri, twoPass);
}

// m_focusWindow is not changed, so builders made after this call still receive the window given to
// the constructor and pass that one along when they create engine nodes.
void CGraphBuilderFactory::setFocusWindow(void* window) {
    ::moviedisc::handler::CMovieDiscHandler::getInstance()->setFocusWindow(window);
}

// Each call makes a separate factory; factories made over the same context share it.
peru::P<IGraphBuilderFactory> createGraphBuilderFactory(kvr_context context, void* focusWindow) {
    return peru::newObject<CGraphBuilderFactory>(context, focusWindow);
}

}  // namespace mge::moviedisc
