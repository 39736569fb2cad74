// mge/slv/boxed_graph_builder.h: the editor's stand-in for a graph builder
// that lives in a render worker.
#pragma once

#include <cstdint>
#include <vector>

#include "mge/i_graph_builder.h"
#include "mge/slv/process_manager.h"
#include "mge_slv_export.h"
#include "peru/object.h"

namespace mge::slv {

/// The files a worker's production writes, as the editor names them: its
/// output and the files of a first pass.
struct SWorkerFiles {
    peru::P<peru::IURI> output;
    std::vector<peru::P<peru::IURI>> firstPass;
};

/// Turns each builder operation into requests over its worker's manager.
/// Made by the out-of-process graph builder creation with the handle the
/// worker gave; keeps the manager (and so the worker) alive, as do its
/// encoders. Once it has asked for an encoder it deletes the files the
/// worker was to write itself when the worker is gone. One thread at a time;
/// each exchange holds the manager's lock. Errors of the manager and the
/// packets pass unchanged, file errors of the deletions too.
class MGE_SLV_EXPORT CBoxedGraphBuilder : public peru::CObject, public virtual IGraphBuilder {
public:
    CBoxedGraphBuilder(int32_t handle, peru::P<CProcessManager> manager, SWorkerFiles files = {});
    ~CBoxedGraphBuilder() override;

    void setMetadataFile(const peru::IURI* uri) override;
    /// Kept and sent by `buildEncoder`.
    void setLogFile(const peru::IURI* uri) override;
    peru::P<IEncoder> buildEncoder(std::vector<SVideoEncoderInfo> video,
                                   std::vector<SAudioEncoderInfo> audio,
                                   IMovieEngineContext* context) override;
    /// The worker deletes them after each run; once it is gone, this does.
    void deleteFirstPassFiles() override;
    /// Asks the worker; once it is gone, deletes them here.
    void deleteOutputFiles() override;
    void setEncoderType(int32_t type) override;

    /// The process id of the worker the builder lives in.
    pid_t getWorkerProcessIdForTesting() const { return m_manager->getWorkerProcessIdForTesting(); }

private:
    peru::P<class CFunctionCallPacket> makeCall(int32_t id) const;

    int32_t m_handle;
    peru::P<peru::IURI> m_logFileUri;
    peru::P<CProcessManager> m_manager;
    SWorkerFiles m_files;
    // The files an encoder request put in the worker's lists, as the worker
    // lists them in its builder; emptied by the deletions.
    std::vector<peru::P<peru::IURI>> m_outputFiles;
    std::vector<peru::P<peru::IURI>> m_firstPassFiles;
};

}  // namespace mge::slv
