// kvr/core/graph.h: a graph of nodes and connectors, advanced one step at a time on the
// caller's thread. The XML form and the status table are in graph_report.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/kvr/core/connector.h"
#include "platform/kvr/core/node.h"

namespace kvr {

class Table;

/// Made by kvr_newGraph; owns its nodes and connectors. Confined to the
/// thread that drives it. Failures are recorded in the context (log, last
/// error) and in the graph's status.
class Graph : public Object {
public:
    Graph(Context *c, int flags) : Object(Kind::Graph, c), flags(flags) {}
    ~Graph() override;

    /// Instantiates a registered node type; 0 with the reason recorded.
    uint64_t createNode(const std::string &type);
    Ref<Node> addNode(const std::string &name);
    uint64_t addStaticCommandNode(const std::string &action, Table *table, const std::string &name,
                                  Ref<Node> *outNode);
    Node *node(uint64_t id) const;
    Node *findNode(const std::string &name) const;
    Port *port(uint64_t id) const;
    const std::vector<Ref<Node>> &nodes() const { return m_nodes; }
    const std::vector<Ref<Connector>> &connectors() const { return m_connectors; }

    /// Links two ports given in either order; false with the reason recorded.
    bool connect(uint64_t port1, uint64_t port2);
    /// One work step; false on failure (node failure or stall).
    bool work();
    bool finishedForNow() const;
    bool doNodeCommand(uint64_t nodeId, Table *command);
    /// Records a failure of this graph (context log, last error, status); the graph stops.
    /// `cause` is the failure in the words of whoever failed (a node's own error), shown
    /// as the status table's "cause"; the message stands for it when empty.
    void fail(int code, const std::string &message, const std::string &cause = {});
    /// Records a refused request (context log, last error, status); the graph goes on.
    void refuse(int code, const std::string &message);

    Ref<Table> statusTable() const;
    std::string toXml() const;

    const int flags;
    /// Steps without any progress after which a graph counts as stalled.
    static constexpr int kStallLimit = 10000;

private:
    void computeOrder();
    uint64_t progressMark() const;
    bool runNode(Node *n);

    std::vector<Ref<Node>> m_nodes;
    std::vector<Ref<Connector>> m_connectors;
    std::vector<Node *> m_order;
    bool m_orderDirty = true;
    std::string m_creatingType;
    bool m_failed = false;
    std::string m_failure;
    std::string m_cause;
    std::string m_lastRefusal;
    int m_idleSteps = 0;
    bool m_working = false;
    uint64_t m_steps = 0;
};

}  // namespace kvr
