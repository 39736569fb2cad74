// mge/slv/boxed_graph_builder.h: the editor's stand-in for a graph builder
// that lives in a render worker.
#pragma once

#include <cstdint>

#include "mge/i_graph_builder.h"
#include "mge/slv/process_manager.h"
#include "mge_slv_export.h"
#include "peru/object.h"

namespace mge::slv {

/// Turns each builder operation into requests over its worker's manager.
/// Made by the out-of-process graph builder creation with the handle the
/// worker gave; keeps the manager (and so the worker) alive, as do its
/// encoders. One thread at a time; each exchange holds the manager's lock.
/// Errors of the manager and the packets pass unchanged.
class MGE_SLV_EXPORT CBoxedGraphBuilder : public peru::CObject, public virtual IGraphBuilder {
public:
    CBoxedGraphBuilder(int32_t handle, peru::P<CProcessManager> manager);
    ~CBoxedGraphBuilder() override;

    void setMetadataFile(const peru::IURI* uri) override;
    /// Kept and sent by `buildEncoder`.
    void setLogFile(const peru::IURI* uri) override;
    peru::P<IEncoder> buildEncoder(std::vector<SVideoEncoderInfo> video,
                                   std::vector<SAudioEncoderInfo> audio,
                                   IMovieEngineContext* context) override;
    /// Does nothing: the worker deletes them after each run.
    void deleteFirstPassFiles() override {}
    /// Nothing once the worker has ended.
    void deleteOutputFiles() override;
    void setEncoderType(int32_t type) override;

private:
    peru::P<class CFunctionCallPacket> makeCall(int32_t id) const;

    int32_t m_handle;
    peru::P<peru::IURI> m_logFileUri;
    peru::P<CProcessManager> m_manager;
};

}  // namespace mge::slv
