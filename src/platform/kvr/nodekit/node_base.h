// kvr/nodekit/node_base.h: base class of the node types of our plug-in modules. It makes the
// framework node and its ports, keeps each port's connector queue and turns exceptions of
// the work, connect and command hooks into failing results with the reason recorded.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tlm_kvr.h"

#include "platform/kvr/nodekit/handle.h"

namespace kvr::nodekit {

/// Queue limit of the picture inputs of converters and encoders: one picture at a time,
/// so that a graph step carries each picture on through every stage in turn and no stage
/// keeps a stock of them. The nodes of a graph run in one thread: a deeper queue buys nothing.
constexpr int kPictureQueueLimit = 1;

/// A failure of a node, reported through kvr_nodeSetError.
class NodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node instance; made by createNode<T>, destroyed by the framework with
/// its graph. Confined to the thread that drives the graph.
class NodeBase {
public:
    explicit NodeBase(kvr_node node);
    virtual ~NodeBase();
    NodeBase(const NodeBase &) = delete;
    NodeBase &operator=(const NodeBase &) = delete;

    /// The create function of a node type T (constructor T(kvr_node, type name)).
    template <class T>
    static kvr_id create(kvr_plugin plugin, kvr_graph graph) {
        const char *type = kvr_pluginGetName(plugin);
        kvr_node node = kvr_graphAddNewNode(graph, type);
        if (!node)
            return 0;
        NodeBase *made = nullptr;
        try {
            made = new T(node, type);
        } catch (const std::exception &e) {
            kvr_nodeSetError(node, e.what());
        }
        kvr_id id = made ? kvr_nodeGetID(node) : 0;
        if (made)
            made->attach();
        kvr_release(node);
        return id;
    }

protected:
    /// Adds a port; queueLimit > 0 limits the connector's queue when connected.
    /// Returns the port's index for the helpers below.
    int addPort(int direction, const std::string &name, int queueLimit = 0, int maxConnections = 1);
    void describePort(int port, kvr_table description);

    /// One work step; throw NodeError to fail it.
    virtual void work() = 0;
    /// After a connector was attached to port (its queue is stored).
    virtual void connected(int port) {}
    /// A command table (kvr_graphDoNodeCommand); default refuses.
    virtual void command(kvr_table table);

    bool isConnected(int port) const;
    /// Borrowed first entry of an input queue as a table, or null.
    kvr_table peek(int port) const;
    /// Removes the first entry of an input queue (null handle when empty).
    TableHandle take(int port);
    /// The output queue has room (false when not connected).
    bool canPush(int port) const;
    void push(int port, kvr_table table);
    void pushEndOfStream(int port);
    void setFinished(bool finished);
    bool finished() const;
    void reportProgress();
    /// First downstream description table with key (borrowed), or null.
    kvr_table requirement(int outPort, const char *key) const;
    kvr_table newTable() const;
    kvr_context context() const;
    kvr_node node() const { return m_node; }
    kvr_port portHandle(int port) const;
    kvr_connector connector(int port) const;
    static bool isEndOfStream(kvr_table table);

private:
    struct Slot {
        NodeBase *owner;
        int index;
        kvr_port port = nullptr;
        kvr_list queue = nullptr;
        kvr_connector connector = nullptr;
        int queueLimit = 0;
    };
    void attach();
    static int workEntry(kvr_node node);
    static void destroyEntry(kvr_node node);
    static int commandEntry(kvr_node node, kvr_table table);
    static int connectEntry(kvr_port port, kvr_connector connector);

    kvr_node m_node;
    std::vector<std::unique_ptr<Slot>> m_slots;
};

}  // namespace kvr::nodekit
