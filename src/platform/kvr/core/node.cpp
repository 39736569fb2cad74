// kvr/core/node.cpp: node teardown.
#include "platform/kvr/core/node.h"

#include "platform/kvr/core/handles.h"

namespace kvr {

// Finds ports by name and tears a node down once, whether its graph or its last reference goes
// first.
Node::~Node() { destroy(); }

Port *Node::findPort(const std::string &portName) const {
    for (auto &p : ports)
        if (p->name == portName)
            return p.get();
    return nullptr;
}

void Node::destroy() {
    if (m_destroyed)
        return;
    // Set before destroyFn runs, so a nested destroy() returns at once.
    m_destroyed = true;
    if (destroyFn)
        destroyFn(toHandle<kvr_node>(this));
    for (auto &p : ports) {
        // Ports are counted separately and may outlive the node.
        p->node = nullptr;
        p->connectors.clear();
    }
}

}  // namespace kvr
