// kvr2/common/slave_handler.h: `CSlaveHandler`, one plug-in host process
// (the program kvr2_slave beside ours) connected over a named pipe.
#pragma once

#include "kvr2/common/i_kvr_context.h"
#include "kvr2/common/i_kvr_plugin_remote.h"
#include "kvr2_export.h"
#include "peru/i_pipe_client.h"
#include "peru/i_pipe_server.h"
#include "peru/i_process.h"
#include "peru/object.h"

namespace kvr2::common {

class CKVRPluginClient;

/// Starts the host for one plug-in on the first `getPluginClient`, admits
/// only that process on the pipe and waits for it at most `kConnectLimitMs`
/// while it lives. The host leaves its error reports in a file of its own
/// ("kvr2_slave_XXXXXXXX_log" in the context's first base folder);
/// `checkForSlaveError` turns a report into a `CKVRError` and deletes it.
/// Destruction says "Quit", waits `kQuitLimitMs` for the host, then ends it;
/// the host is always reaped. Without a context: the temp folder, a new
/// memory manager, no log, mask and switches 0. Used by one owner at a time.
class KVR2_EXPORT CSlaveHandler : public peru::CObject,
                                  public virtual peru::IPipeServer::IPipeCreatedListener {
public:
    static constexpr int64_t kConnectLimitMs = 20000;
    static constexpr int64_t kQuitLimitMs = 2000;
    /// The longest report read; a longer one is cut and marked.
    static constexpr int64_t kMaxReportBytes = 1024 * 1024;

    CSlaveHandler(const peru::P<IKVRContext>& context, const peru::String& pluginName,
                  int32_t priority);
    ~CSlaveHandler() override;

    /// Starts and connects the host when there is none yet.
    peru::P<IKVRPluginRemote> getPluginClient();
    void createSlave();
    bool onPipeCreated() override;
    bool isConnected();
    void checkForSlaveError();
    /// Ends the host at once (a hung plug-in): pending calls then fail.
    void terminateHost();

    /// The host's process id; 0 before it was started.
    int32_t getHostProcessIdForTesting();
    /// Starts `program` (null: the real host beside ours) instead of the host.
    static void setHostProgramForTesting(const peru::IURI* program);

private:
    peru::String buildArguments();
    void endHost();

    int32_t m_priority;
    peru::P<peru::IProcess> m_process;
    peru::P<peru::IPipeServer> m_pipeServer;
    peru::P<peru::IPipeClient> m_connection;
    peru::P<CKVRPluginClient> m_client;
    peru::P<IKVRContext> m_context;
    peru::String m_pluginName;
    peru::String m_pipeName;
    peru::P<peru::IURI> m_errorFile;
};

}  // namespace kvr2::common
