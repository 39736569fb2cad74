// kvr/core/context.h: a framework context: node-type registry, log, last error, loaded
// plug-in modules and the id counter shared by its graphs.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "platform/kvr/core/log.h"
#include "platform/kvr/core/plugin.h"

namespace kvr {

/// Made by kvr_create; kvr_destroy unregisters its plug-ins and drops the
/// creator's reference. Objects made in the context keep it alive.
class Context : public Object {
public:
    Context();
    ~Context() override;

    Log &log() { return *m_log; }
    Ref<Log> logRef() { return m_log; }
    /// Records a failure: last error and one log line.
    void fail(int code, const std::string &message);
    void setLastError(int code) { m_lastError = code; }
    int lastError() const { return m_lastError.load(); }
    uint64_t newId() { return ++m_lastId; }

    /// Registers a plug-in; Error when the name is in use.
    Ref<Plugin> addPlugin(const std::string &name);
    Plugin *findPlugin(const std::string &name) const;
    bool removePlugin(Plugin *plugin);
    /// Unregisters every plug-in (kvr_destroy); modules stay loaded until the last
    /// object of the context is gone.
    void shutdown();
    void keepModule(void *handle) { m_modules.push_back(handle); }
    bool isShutDown() const { return m_shutDown; }

private:
    Ref<Log> m_log;
    std::atomic<int> m_lastError{0};
    uint64_t m_lastId = 0;
    std::map<std::string, Ref<Plugin>> m_plugins;
    std::vector<void *> m_modules;
    bool m_shutDown = false;
};

}  // namespace kvr
