// kvr/nodekit/node_base.cpp: framework hooks of our node types.
#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

// Ties a C++ node object to the framework's C callbacks and gives subclasses access to their ports
// by index. attach stores the object as the node's user data, and the static entries cast it back
// before calling the virtual work or command. Ports go the same way: addPort hangs a Slot on the
// port, connectEntry later fills in its queue and connector, and peek, take, canPush and push work
// on that queue. Until then the queue is null, which isConnected reports as false. Exceptions stop
// at the entries, which record the reason on the node and return 0.
NodeBase::NodeBase(kvr_node node) : m_node(node) {}

NodeBase::~NodeBase() {
    for (auto &s : m_slots) {
        kvr_release(s->queue);
        kvr_release(s->port);
    }
}

// Called by create once the constructor of T has returned, so no work or command call reaches a
// half-built object through these hooks.
void NodeBase::attach() {
    kvr_nodeSetUserData(m_node, this);
    kvr_nodeSetWorkFunc(m_node, &workEntry);
    kvr_nodeSetDestroyFunc(m_node, &destroyEntry);
    kvr_nodeSetCommandFunc(m_node, &commandEntry);
}

int NodeBase::addPort(int direction, const std::string &name, int queueLimit, int maxConnections) {
    kvr_port port = kvr_nodeAddNewPort(m_node, direction, name.c_str());
    if (!port)
        throw NodeError("cannot add port " + name);
    // The port keeps a raw pointer to its slot, so the slot lives on the heap, where its address
    // survives growth of m_slots. Its index is the size before the push, 0 for the first port.
    auto slot = std::make_unique<Slot>(Slot{this, static_cast<int>(m_slots.size())});
    slot->port = port;
    slot->queueLimit = queueLimit;
    kvr_portSetUserData(port, slot.get());
    kvr_portSetOnConnectFunc(port, &connectEntry);
    kvr_portSetMaxConnections(port, maxConnections);
    m_slots.push_back(std::move(slot));
    return static_cast<int>(m_slots.size()) - 1;
}

void NodeBase::describePort(int port, kvr_table description) {
    kvr_portSetDescription(m_slots.at(static_cast<size_t>(port))->port, kvr_asValue(description));
}

void NodeBase::command(kvr_table) { throw NodeError("this node takes no commands"); }

bool NodeBase::isConnected(int port) const { return m_slots.at(static_cast<size_t>(port))->queue != nullptr; }

kvr_table NodeBase::peek(int port) const {
    kvr_list q = m_slots.at(static_cast<size_t>(port))->queue;
    return q ? kvr_asTable(kvr_listGetEntry(q, 0)) : nullptr;
}

// Gives an empty handle both for an unconnected port and for an empty queue. An entry that is no
// table has already left the queue when the error is thrown.
TableHandle NodeBase::take(int port) {
    kvr_list q = m_slots.at(static_cast<size_t>(port))->queue;
    if (!q)
        return {};
    ValueHandle v(kvr_listRemoveFirst(q));
    if (!v)
        return {};
    TableHandle t = asTableHandle(v);
    if (!t)
        throw NodeError("a queue entry that is no table arrived at " +
                        std::string(kvr_portGetName(m_slots[static_cast<size_t>(port)]->port)));
    return t;
}

bool NodeBase::canPush(int port) const {
    kvr_list q = m_slots.at(static_cast<size_t>(port))->queue;
    if (!q)
        return false;
    int max = kvr_listGetMaxEntryCount(q);
    // A maximum of 0 or less means no limit. With a limit of 1, an empty queue has room (0 < 1)
    // and one waiting entry closes it.
    return max <= 0 || kvr_listGetEntryCount(q) < max;
}

void NodeBase::push(int port, kvr_table table) {
    kvr_list q = m_slots.at(static_cast<size_t>(port))->queue;
    if (!q || !kvr_listAdd(q, kvr_asValue(table), table))
        throw NodeError(std::string("cannot pass an entry on at ") + kvr_portGetName(m_slots[static_cast<size_t>(port)]->port));
}

void NodeBase::pushEndOfStream(int port) {
    TableHandle t(newTable());
    kvr_tableSetInt(t.get(), "endofstream", 1);
    push(port, t.get());
}

void NodeBase::setFinished(bool finished) { kvr_nodeSetFinishedForNow(m_node, finished ? 1 : 0); }
bool NodeBase::finished() const { return kvr_nodeGetFinishedForNow(m_node) != 0; }
void NodeBase::reportProgress() { kvr_nodeReportProgress(m_node); }

kvr_table NodeBase::requirement(int outPort, const char *key) const {
    return kvr_portFindDownstreamRequirement(m_slots.at(static_cast<size_t>(outPort))->port, key);
}

kvr_table NodeBase::newTable() const {
    kvr_table t = kvr_newTable(context());
    if (!t)
        throw NodeError("cannot make a table");
    return t;
}

kvr_context NodeBase::context() const { return kvr_objectGetContext(m_node); }
kvr_port NodeBase::portHandle(int port) const { return m_slots.at(static_cast<size_t>(port))->port; }
kvr_connector NodeBase::connector(int port) const { return m_slots.at(static_cast<size_t>(port))->connector; }

bool NodeBase::isEndOfStream(kvr_table table) { return kvr_tableGetInt(table, "endofstream", 0) != 0; }

int NodeBase::workEntry(kvr_node node) {
    auto *self = static_cast<NodeBase *>(kvr_nodeGetUserData(node));
    if (!self)
        return 0;
    try {
        self->work();
        return 1;
    } catch (const std::exception &e) {
        kvr_nodeSetError(node, e.what());
    } catch (...) {
        kvr_nodeSetError(node, "unknown exception");  // reported as the node's failure
    }
    return 0;
}

void NodeBase::destroyEntry(kvr_node node) {
    // The virtual destructor takes the derived node with it. With the user data cleared, a later
    // workEntry or commandEntry returns 0 instead of using the dead object.
    delete static_cast<NodeBase *>(kvr_nodeGetUserData(node));
    kvr_nodeSetUserData(node, nullptr);
}

int NodeBase::commandEntry(kvr_node node, kvr_table table) {
    auto *self = static_cast<NodeBase *>(kvr_nodeGetUserData(node));
    if (!self)
        return 0;
    try {
        self->command(table);
        return 1;
    } catch (const std::exception &e) {
        kvr_nodeSetError(node, e.what());
    } catch (...) {
        kvr_nodeSetError(node, "unknown exception");  // reported as the command's failure
    }
    return 0;
}

int NodeBase::connectEntry(kvr_port port, kvr_connector connector) {
    auto *slot = static_cast<Slot *>(kvr_portGetUserData(port));
    if (!slot)
        return 0;
    kvr_list queue = kvr_portConnectorGetQueue(connector);
    if (!queue)
        return 0;
    // Lets go of the queue of an earlier connection before holding the new one; the destructor
    // releases the last.
    kvr_release(slot->queue);
    slot->queue = queue;
    slot->connector = connector;
    if (slot->queueLimit > 0)
        kvr_listSetMaxEntryCount(queue, slot->queueLimit);
    try {
        // Runs last, so the hook already finds queue, connector and limit in place; a throw from
        // it refuses the connection.
        slot->owner->connected(slot->index);
        return 1;
    } catch (const std::exception &e) {
        kvr_nodeSetError(slot->owner->m_node, e.what());
    } catch (...) {
        kvr_nodeSetError(slot->owner->m_node, "unknown exception");  // reported as a refused connection
    }
    return 0;
}

}  // namespace kvr::nodekit
