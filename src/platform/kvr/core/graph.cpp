// kvr/core/graph.cpp: node creation, connections, static command nodes and scheduling.
#include "platform/kvr/core/graph.h"

#include <algorithm>
#include <map>

#include "platform/kvr/core/context.h"
#include "platform/kvr/core/handles.h"
#include "platform/kvr/core/table.h"

namespace kvr {

// Builds a graph from plug-in and static command nodes, links their ports through bounded queues
// and advances it one step per work() call on the calling thread. A step runs the nodes in a
// cached order, sources first, and compares a progress mark taken before and after to detect a
// stall. New nodes and connections only mark that order dirty; the next step recomputes it.
// Failures go through fail(), which stops the graph for good, and rejected requests through
// refuse(), which leaves it usable. On destruction the nodes' destroy functions run while the
// connectors still exist.
Graph::~Graph() {
    // Nodes release their own state first; the connectors (and queues) go after.
    for (auto &n : m_nodes)
        n->destroy();
    // A Ref<Node> held elsewhere can outlive the graph, so its back-pointer must not dangle.
    for (auto &n : m_nodes)
        n->graph = nullptr;
    m_connectors.clear();
    m_nodes.clear();
}

uint64_t Graph::createNode(const std::string &type) {
    Plugin *plugin = context()->findPlugin(type);
    if (!plugin || !plugin->createFn) {
        refuse(KVR_E_UNKNOWN_TYPE, "unknown node type: " + type);
        return 0;
    }
    Ref<Plugin> keep = Ref<Plugin>::share(plugin);
    // addNode reads m_creatingType to label the node. The old value is put back afterwards, so a
    // createFn that itself creates another node does not lose the outer type.
    std::string previous = std::exchange(m_creatingType, type);
    size_t nodesBefore = m_nodes.size();
    uint64_t id = plugin->createFn(toHandle<kvr_plugin>(plugin), toHandle<kvr_graph>(this));
    m_creatingType = previous;
    // A non-zero id is not enough: it must belong to a node that is now in this graph.
    if (!id || !node(id)) {
        // Drop what a refused creation left behind, so that it cannot keep the graph unfinished.
        std::string why;
        // Pops back to the earlier size: with 3 nodes before and 5 now, the last two go. The
        // reason reported is that of the newest node that has an error text.
        while (m_nodes.size() > nodesBefore) {
            Ref<Node> n = m_nodes.back();
            m_nodes.pop_back();
            if (why.empty())
                why = n->error;
            n->destroy();
            n->graph = nullptr;
        }
        m_orderDirty = true;
        refuse(KVR_E_UNKNOWN_TYPE, "node type " + type + " could not make a node" +
                                                (why.empty() ? std::string() : ": " + why));
        return 0;
    }
    return id;
}

Ref<Node> Graph::addNode(const std::string &name) {
    if (name.empty())
        throw Error(KVR_E_INVALID_ARG, "empty node name");
    // Outside createNode no type is being created, so the name doubles as the type.
    auto n = make<Node>(context(), this, name, m_creatingType.empty() ? name : m_creatingType,
                        context()->newId());
    m_nodes.push_back(n);
    m_orderDirty = true;
    return n;
}

uint64_t Graph::addStaticCommandNode(const std::string &action, Table *table, const std::string &name,
                                     Ref<Node> *outNode) {
    Ref<Node> n = addNode(name);
    // The action is set on a clone, so the caller's table stays unchanged. detach() gives up the
    // clone's reference and adopt() takes it over, which keeps the count balanced.
    auto command = table ? Ref<Table>::adopt(static_cast<Table *>(table->clone().detach()))
                         : make<Table>(context());
    command->set("action", make<StringValue>(context(), action));
    auto port = make<Port>(context(), n.get(), KVR_PORT_OUT, name, context()->newId());
    port->description = command;
    // connect() checks only limits of zero or more, so -1 means no limit.
    port->maxConnections = -1;
    n->ports.push_back(port);
    // Being finished from the start, the node is skipped by the work call in runNode and does not
    // hold up finishedForNow().
    n->finished = true;
    n->staticCommand = true;
    if (outNode)
        *outNode = n;
    return n->id;
}

Node *Graph::node(uint64_t id) const {
    for (auto &n : m_nodes)
        if (n->id == id)
            return n.get();
    return nullptr;
}

Node *Graph::findNode(const std::string &name) const {
    for (auto &n : m_nodes)
        if (n->name == name)
            return n.get();
    return nullptr;
}

Port *Graph::port(uint64_t id) const {
    for (auto &n : m_nodes)
        for (auto &p : n->ports)
            if (p->id == id)
                return p.get();
    return nullptr;
}

// Checks both ports before changing anything, then enters the connector in both ports and the
// graph before calling the connect functions, so that these see the link in place.
bool Graph::connect(uint64_t id1, uint64_t id2) {
    Port *a = port(id1);
    Port *b = port(id2);
    if (!a || !b) {
        refuse(KVR_E_UNKNOWN_PORT, "connection: no port with id " + std::to_string(a ? id2 : id1));
        return false;
    }
    if (a->direction == b->direction) {
        refuse(KVR_E_CONNECTION, "connection: ports " + a->name + " and " + b->name +
                                              " have the same direction");
        return false;
    }
    Port *out = a->direction == KVR_PORT_OUT ? a : b;
    Port *in = out == a ? b : a;
    if (out->node == in->node) {
        refuse(KVR_E_CONNECTION, "connection: " + out->name + " and " + in->name + " are on one node");
        return false;
    }
    for (Port *p : {out, in}) {
        if (p->maxConnections >= 0 && static_cast<int>(p->connectors.size()) >= p->maxConnections) {
            refuse(KVR_E_CONNECTION, "connection: port " + p->name + " already has its maximum of " +
                                                  std::to_string(p->maxConnections) + " connections");
            return false;
        }
    }
    auto c = make<Connector>(context(), out, in, context()->newId());
    // A full queue refuses further entries: a fifth add fails until one has been removed.
    c->queue->setMaxCount(4);
    // A command node hands its table over as soon as it is connected, so that
    // the receiver knows its settings before the first work step.
    if (out->node && out->node->staticCommand && out->description) {
        // Each connection gets its own clone, queued before connectFn runs, so the receiver's
        // connect function can already read it.
        c->queue->add(out->description->clone());
    }
    out->connectors.push_back(c.get());
    in->connectors.push_back(c.get());
    m_connectors.push_back(c);
    m_orderDirty = true;
    for (Port *p : {out, in}) {
        // The output port is asked first, then the input port. Undoing a refusal pops the last
        // entry of all three lists, which relies on the new connector still being last in each.
        if (p->connectFn && !p->connectFn(toHandle<kvr_port>(p), toHandle<kvr_connector>(c.get()))) {
            out->connectors.pop_back();
            in->connectors.pop_back();
            m_connectors.pop_back();
            std::string why = p->node && !p->node->error.empty() ? ": " + p->node->error : "";
            refuse(KVR_E_CONNECTION, "connection: port " + p->name + " refused the connection" + why);
            return false;
        }
    }
    return true;
}

void Graph::computeOrder() {
    // Sources first (Kahn); nodes on a cycle follow in creation order.
    std::map<Node *, int> inDegree;
    for (auto &n : m_nodes)
        inDegree[n.get()] = 0;
    // Counts connectors, not distinct neighbours: two links from A to B give B an in-degree of 2,
    // and placing A takes both off again. Ends whose node was destroyed have a null node and are
    // passed over.
    for (auto &c : m_connectors)
        if (c->out->node && c->in->node)
            ++inDegree[c->in->node];
    m_order.clear();
    std::vector<Node *> ready;
    for (auto &n : m_nodes)
        if (inDegree[n.get()] == 0)
            ready.push_back(n.get());
    std::map<Node *, bool> placed;
    for (size_t i = 0; i < ready.size(); ++i) {
        Node *n = ready[i];
        m_order.push_back(n);
        placed[n] = true;
        for (auto &p : n->ports)
            if (p->direction == KVR_PORT_OUT)
                for (Connector *c : p->connectors)
                    if (c->in->node && --inDegree[c->in->node] == 0)
                        ready.push_back(c->in->node);
    }
    // Nodes on a cycle, or fed by one, never reach zero and would not run at all without this
    // pass.
    for (auto &n : m_nodes)
        if (!placed[n.get()])
            m_order.push_back(n.get());
    m_orderDirty = false;
}

uint64_t Graph::progressMark() const {
    uint64_t mark = 0;
    // An item that is queued and taken within one step adds 2, so the mark moves even though the
    // queue ends up as long as before.
    for (auto &c : m_connectors)
        mark += c->queue->added() + c->queue->removed();
    for (auto &n : m_nodes)
        mark += n->progress + (n->finished ? 1 : 0);
    return mark;
}

void Graph::fail(int code, const std::string &message, const std::string &cause) {
    m_failed = true;
    m_failure = message;
    m_cause = cause.empty() ? message : cause;
    context()->fail(code, message);
}

void Graph::refuse(int code, const std::string &message) {
    m_lastRefusal = message;
    context()->fail(code, message);
}

bool Graph::runNode(Node *n) {
    // A finished node no longer works, but its output connectors below still run and can pass on
    // what is left.
    if (!n->finished && n->workFn) {
        ++n->works;
        if (!n->workFn(toHandle<kvr_node>(n))) {
            fail(KVR_E_NODE_FAILED,
                 "node " + n->name + " (" + n->type + ") failed" +
                     (n->error.empty() ? std::string() : ": " + n->error),
                 n->error);
            return false;
        }
    }
    for (auto &p : n->ports) {
        if (p->direction != KVR_PORT_OUT)
            continue;
        for (Connector *c : p->connectors) {
            if (c->workFn && !c->workFn(toHandle<kvr_connector>(c))) {
                fail(KVR_E_NODE_FAILED, "connector into " + c->in->name + " failed");
                return false;
            }
        }
    }
    return true;
}

bool Graph::work() {
    // Stops a node's work function from re-entering the scheduler through its own graph.
    if (m_working) {
        refuse(KVR_E_INVALID_ARG, "graph work asked for from inside a work step");
        return false;
    }
    // Reports to the context directly, since fail() would overwrite m_failure and m_cause, which
    // hold the original failure.
    if (m_failed) {
        context()->fail(KVR_E_NODE_FAILED, "graph failed earlier: " + m_failure);
        return false;
    }
    if (m_orderDirty)
        computeOrder();
    uint64_t before = progressMark();
    // Iterating over a copy keeps the loop valid; nodes added during this step first run in the
    // next one.
    std::vector<Node *> order = m_order;  // a work function may add connections
    // A work function may drop the caller's last reference: the graph lives until the step ends.
    Ref<Graph> keep = Ref<Graph>::share(this);
    m_working = true;
    for (Node *n : order) {
        if (!runNode(n)) {
            m_working = false;
            return false;
        }
    }
    m_working = false;
    ++m_steps;
    // A graph whose nodes are all finished is not stalled, however long it is stepped. Otherwise
    // any progress resets the count, so only the 10000th idle step in a row fails.
    if (progressMark() != before || finishedForNow()) {
        m_idleSteps = 0;
    } else if (++m_idleSteps >= kStallLimit) {
        fail(KVR_E_STALLED, "graph stalled: no node made progress in " + std::to_string(kStallLimit) + " steps");
        return false;
    }
    return true;
}

bool Graph::finishedForNow() const {
    // Also true for a graph without nodes.
    return std::all_of(m_nodes.begin(), m_nodes.end(), [](const Ref<Node> &n) { return n->finished; });
}

bool Graph::doNodeCommand(uint64_t nodeId, Table *command) {
    Node *n = node(nodeId);
    if (!n) {
        refuse(KVR_E_UNKNOWN_PORT, "command: no node with id " + std::to_string(nodeId));
        return false;
    }
    if (!n->commandFn) {
        refuse(KVR_E_INVALID_ARG, "command: node " + n->name + " takes no commands");
        return false;
    }
    if (!n->commandFn(toHandle<kvr_node>(n), toHandle<kvr_table>(command))) {
        refuse(KVR_E_NODE_FAILED, "command: node " + n->name + " refused the command" +
                                               (n->error.empty() ? std::string() : ": " + n->error));
        return false;
    }
    // An accepted command may set waiting nodes going, so a graph idle for 9999 steps gets the
    // full 10000 again.
    m_idleSteps = 0;
    return true;
}

}  // namespace kvr
