// kvr2/common/kvr_plugin_client.h: `CKVRPluginClient`, the editor's proxy of
// a plug-in running in a plug-in host process.
#pragma once

#include "kvr2/common/i_kvr_plugin_remote.h"
#include "kvr2_export.h"
#include "peru/i_memory_manager.h"
#include "peru/remote_stream_client.h"

namespace kvr2::common {

/// Every plug-in operation is one remote call over the host's pipe. A
/// created source or format is a `CSourceClient` or `CFormatClient` on the
/// same pipe, receiving pictures and chunks into `memoryManager`. Parameter
/// records travel as full records: a caller's format record is copied for
/// at most its own size, clamped to 0..120 bytes. Errors of the remote layer
/// pass through. Made by the slave handler; one thread at a time together
/// with the clients it made (they share the pipe, not the locks).
class KVR2_EXPORT CKVRPluginClient : public peru::CRemoteStreamClient,
                                     public virtual IKVRPluginRemote {
public:
    CKVRPluginClient(const peru::P<peru::IInStream>& in, const peru::P<peru::IOutStream>& out,
                     const peru::P<peru::IMemoryManager>& memoryManager);
    ~CKVRPluginClient() override;

    peru::String getPluginName() override;
    int32_t getValidTypes() override;
    /// A list read by value; null when the host sent none.
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override;
    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     bool bDontCloseAfterTesting,
                                     const SSourceParams* pParams) override;
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     bool bDontCloseAfterTesting,
                                     const SFormatParams* pParams) override;
    /// Null, without a call.
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                              const SImageParams* params) override;
    peru::String getLog() override;

private:
    peru::P<peru::IInStream> m_in;
    peru::P<peru::IOutStream> m_out;
    peru::P<peru::IMemoryManager> m_memoryManager;
};

}  // namespace kvr2::common
