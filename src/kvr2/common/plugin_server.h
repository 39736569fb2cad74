// kvr2/common/plugin_server.h: `CPluginServer`, the serving side of a plug-in
// host process: the plug-in's procedures and those of the one source or
// format it made.
#pragma once

#include <functional>

#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2_export.h"
#include "peru/i_memory_manager.h"
#include "peru/object.h"
#include "peru/remote_stream_client.h"

namespace kvr2::common {

/// Registers the plug-in's procedures on `remote`; a created source or format
/// registers its own procedures on the same connection, replacing those of
/// an earlier one (the host serves one at a time). A source without a video
/// or audio part serves that part's procedures with neutral answers. "getLog"
/// answers `log()`. The remote and the plug-in must outlive the server;
/// confined to the serving thread.
class KVR2_EXPORT CPluginServer : public peru::CObject {
public:
    CPluginServer(peru::CRemoteStreamClient& remote, const peru::P<IKVRPlugin>& plugin,
                  const peru::P<peru::IMemoryManager>& memoryManager,
                  std::function<peru::String()> log);
    ~CPluginServer() override;

private:
    void registerPluginProcedures();
    /// The procedures a source and a format share (open, close, URI, ...).
    template <class T>
    void serveCommon(T* object);
    void serveSource(const peru::P<ISource>& source);
    void serveFormat(const peru::P<IFormat>& format);
    void addVoid(const char* name, std::function<void()> body,
                 std::initializer_list<peru::P<peru::CRemoteVar>> arguments = {});
    void addFunction(const char* name, const peru::P<peru::CRemoteVar>& result,
                     std::function<void()> body,
                     std::initializer_list<peru::P<peru::CRemoteVar>> arguments = {});

    peru::CRemoteStreamClient& m_remote;
    peru::P<IKVRPlugin> m_plugin;
    peru::P<peru::IMemoryManager> m_memoryManager;
    std::function<peru::String()> m_log;
    peru::P<ISource> m_source;
    peru::P<IFormat> m_format;
};

}  // namespace kvr2::common
