// mge/slv/boxed_encoder.h: the editor's stand-in for an encoder in a render
// worker; its run serves the worker's call-backs.
#pragma once

#include <cstdint>
#include <vector>

#include "mge/i_encoder.h"
#include "mge/slv/encoder_info_writer.h"
#include "mge/slv/process_manager.h"
#include "mge_slv_export.h"
#include "peru/object.h"

namespace mge::slv {

class CFunctionCallPacket;

/// Made by `CBoxedGraphBuilder::buildEncoder`; keeps the manager and the
/// progress listeners alive. `run` holds the manager's lock throughout and
/// hands the worker's graph-work, abort, time-stamp and picture calls to
/// the listeners on the calling thread. Errors of the manager, the packets
/// and the pictures pass unchanged.
class MGE_SLV_EXPORT CBoxedEncoder : public peru::CObject, public virtual IEncoder {
public:
    CBoxedEncoder(int32_t builderHandle, int32_t encoderHandle, TListenerMap listeners,
                  peru::P<CProcessManager> manager);
    ~CBoxedEncoder() override;

    /// True when the worker reports success; false when it reports failure
    /// or a progress listener answered that the user aborted.
    bool run(IGraphWorkListener* listener) override;
    /// Keeps a reference to `listener` (may be null) as long as the encoder.
    void addListener(moviedisc::kvrstatus::IProcessListener* listener);
    void sendAck();

private:
    /// Serves one call of the worker; false when the run ends with it.
    bool serveCall(const CFunctionCallPacket& call, IGraphWorkListener* listener, bool& outcome);
    void sendResult(bool value);
    moviedisc::kvrstatus::IProcessListener* findListener(const CFunctionCallPacket& call) const;

    int32_t m_builderHandle;
    int32_t m_encoderHandle;
    TListenerMap m_listeners;
    std::vector<peru::P<moviedisc::kvrstatus::IProcessListener>> m_ownedListeners;
    peru::P<CProcessManager> m_manager;
};

}  // namespace mge::slv
