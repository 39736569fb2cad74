// kvr/core/context.cpp: registry, log and module list of a context.
#include "platform/kvr/core/context.h"

#include "platform/kvr/core/error.h"
#include "platform/kvr/core/module_loader.h"

namespace kvr {

// The log has no context of its own, so that it does not keep its context alive.
Context::Context() : Object(Kind::Context, this), m_log(make<Log>(nullptr)) {}

Context::~Context() {
    shutdown();
    // Nothing made from a module's code outlives us: every object holds its context.
    for (void *module : m_modules)
        unloadModule(module);
}

void Context::fail(int code, const std::string &message) {
    m_lastError = code;
    m_log->write("error: " + message);
}

Ref<Plugin> Context::addPlugin(const std::string &name) {
    if (name.empty())
        throw Error(KVR_E_INVALID_ARG, "empty plug-in name");
    if (m_plugins.count(name))
        throw Error(KVR_E_INVALID_ARG, "node type already registered: " + name);
    auto plugin = make<Plugin>(this, name);
    m_plugins[name] = plugin;
    return plugin;
}

Plugin *Context::findPlugin(const std::string &name) const {
    auto it = m_plugins.find(name);
    return it == m_plugins.end() ? nullptr : it->second.get();
}

bool Context::removePlugin(Plugin *plugin) {
    auto it = m_plugins.find(plugin->name);
    if (it == m_plugins.end() || it->second.get() != plugin)
        return false;
    Ref<Plugin> keep = it->second;
    m_plugins.erase(it);
    keep->runDestroy();
    return true;
}

void Context::shutdown() {
    m_shutDown = true;
    while (!m_plugins.empty()) {
        Ref<Plugin> p = m_plugins.begin()->second;
        m_plugins.erase(m_plugins.begin());
        p->runDestroy();
    }
}

}  // namespace kvr
