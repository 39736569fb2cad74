// kvr/core/plugin.h: a registered node type: its name and the functions that make nodes.
#pragma once

#include <string>

#include "tlm_kvr.h"

#include "platform/kvr/core/object.h"

namespace kvr {

/// Made by kvr_newPlugin or by a module; registered in its context until
/// removed. The destroy function runs exactly once, at removal.
class Plugin : public Object {
public:
    Plugin(Context *c, std::string name) : Object(Kind::Plugin, c), name(std::move(name)) {}
    /// Runs the destroy function the first time only.
    void runDestroy();

    const std::string name;
    void *userData = nullptr;
    kvr_direct_create_node_func createFn = nullptr;
    kvr_plugin_destroy_func destroyFn = nullptr;

private:
    bool m_destroyed = false;
};

}  // namespace kvr
