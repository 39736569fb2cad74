// kvr/core/api_graph.cpp: C shells for graphs, nodes, ports and connectors.
#include "tlm_kvr.h"

#include "platform/kvr/core/api_guard.h"
#include "platform/kvr/core/graph.h"
#include "platform/kvr/core/table.h"

using namespace kvr;

namespace {

Graph *graphOf(kvr_graph g) { return checkedCast<Graph>(g, Kind::Graph); }
Node *nodeOf(kvr_node n) { return checkedCast<Node>(n, Kind::Node); }
Port *portOf(kvr_port p) { return checkedCast<Port>(p, Kind::Port); }
Connector *connectorOf(kvr_connector c) { return checkedCast<Connector>(c, Kind::Connector); }

std::string text(const char *s, const char *what) {
    if (!s)
        throw Error(KVR_E_INVALID_ARG, std::string("no ") + what);
    return s;
}

/// The description table of an input port that holds key, or null.
Table *requirementIn(Port *in, const std::string &key) {
    Value *d = in->description.get();
    if (!d)
        return nullptr;
    if (d->kind() == Kind::Table)
        return static_cast<Table *>(d)->find(key) ? static_cast<Table *>(d) : nullptr;
    if (d->kind() == Kind::List) {
        auto *l = static_cast<List *>(d);
        for (int i = 0; i < l->count(); ++i) {
            Value *e = l->entry(i);
            if (e->kind() == Kind::Table && static_cast<Table *>(e)->find(key))
                return static_cast<Table *>(e);
        }
    }
    return nullptr;
}

Table *findDownstream(Port *out, const std::string &key, int depth) {
    if (depth > 64)
        return nullptr;  // a cycle: no requirement
    for (Connector *c : out->connectors) {
        if (Table *t = requirementIn(c->in, key))
            return t;
        if (!c->in->node)
            continue;
        for (auto &p : c->in->node->ports)
            if (p->direction == KVR_PORT_OUT)
                if (Table *t = findDownstream(p.get(), key, depth + 1))
                    return t;
    }
    return nullptr;
}

}  // namespace

extern "C" {

kvr_graph kvr_newGraph(kvr_context context, int flags) {
    return guardedValue<kvr_graph>(context, nullptr, [&] {
        Context *c = checkedCast<Context>(context, Kind::Context);
        return toHandle<kvr_graph>(new Graph(c, flags));
    });
}

kvr_id kvr_graphDirectCreateNode(kvr_graph graph, const char *type, kvr_table) {
    return guardedValue<kvr_id>(graph, 0, [&] { return graphOf(graph)->createNode(text(type, "node type")); });
}

kvr_id kvr_graphDirectCreateNodeInBox(kvr_graph graph, const char *type, kvr_table parameters) {
    // Boxed nodes run on the caller's thread like direct ones.
    return kvr_graphDirectCreateNode(graph, type, parameters);
}

kvr_node kvr_graphAddNewNode(kvr_graph graph, const char *name) {
    return guardedValue<kvr_node>(graph, nullptr, [&] {
        return toHandle<kvr_node>(graphOf(graph)->addNode(text(name, "node name")).detach());
    });
}

kvr_id kvr_graphAddNewStaticCommandNode(kvr_graph graph, const char *action, kvr_table table, const char *name,
                                        kvr_node *outNode) {
    if (outNode)
        *outNode = nullptr;
    return guardedValue<kvr_id>(graph, 0, [&] {
        Table *t = table ? checkedCast<Table>(table, Kind::Table) : nullptr;
        Ref<Node> node;
        kvr_id id = graphOf(graph)->addStaticCommandNode(text(action, "action"), t, text(name, "node name"), &node);
        if (outNode)
            *outNode = toHandle<kvr_node>(node.detach());
        return id;
    });
}

kvr_id kvr_graphFindNode(kvr_graph graph, const char *name) {
    return guardedValue<kvr_id>(graph, 0, [&]() -> kvr_id {
        Graph *g = graphOf(graph);
        std::string wanted = text(name, "node name");
        Node *n = g->findNode(wanted);
        if (!n) {
            g->refuse(KVR_E_UNKNOWN_PORT, "no node named " + wanted);
            return 0;
        }
        return n->id;
    });
}

kvr_id kvr_graphFindNodePort(kvr_graph graph, kvr_id node, const char *port) {
    return guardedValue<kvr_id>(graph, 0, [&]() -> kvr_id {
        Graph *g = graphOf(graph);
        std::string wanted = text(port, "port name");
        Node *n = g->node(node);
        if (!n) {
            g->refuse(KVR_E_UNKNOWN_PORT, "no node with id " + std::to_string(node) + " (port " + wanted + ")");
            return 0;
        }
        Port *p = n->findPort(wanted);
        if (!p) {
            g->refuse(KVR_E_UNKNOWN_PORT, "node " + n->name + " has no port " + wanted);
            return 0;
        }
        return p->id;
    });
}

kvr_node kvr_graphGetNode(kvr_graph graph, kvr_id node) {
    return guardedValue<kvr_node>(graph, nullptr, [&] { return toHandle<kvr_node>(graphOf(graph)->node(node)); });
}

int kvr_graphGetNodeCount(kvr_graph graph) {
    return guardedValue<int>(graph, 0, [&] { return static_cast<int>(graphOf(graph)->nodes().size()); });
}

kvr_id kvr_graphGetNodeID(kvr_graph graph, int index) {
    return guardedValue<kvr_id>(graph, 0, [&]() -> kvr_id {
        auto &nodes = graphOf(graph)->nodes();
        return index >= 0 && static_cast<size_t>(index) < nodes.size() ? nodes[static_cast<size_t>(index)]->id : 0;
    });
}

int kvr_graphCreateConnection(kvr_graph graph, kvr_id port1, kvr_id port2) {
    return guardedValue<int>(graph, 0, [&] { return graphOf(graph)->connect(port1, port2) ? 1 : 0; });
}

int kvr_graphWork(kvr_graph graph) {
    return guardedValue<int>(graph, 0, [&] { return graphOf(graph)->work() ? 1 : 0; });
}

int kvr_graphGetFinishedForNow(kvr_graph graph) {
    return guardedValue<int>(graph, 0, [&] { return graphOf(graph)->finishedForNow() ? 1 : 0; });
}

kvr_table kvr_graphGetStatusTable(kvr_graph graph) {
    return guardedValue<kvr_table>(graph, nullptr,
                                   [&] { return toHandle<kvr_table>(graphOf(graph)->statusTable().detach()); });
}

kvr_string kvr_graphToXMLString(kvr_graph graph) {
    return guardedValue<kvr_string>(graph, nullptr, [&] {
        Graph *g = graphOf(graph);
        return toHandle<kvr_string>(new StringValue(g->context(), g->toXml()));
    });
}

int kvr_graphDoNodeCommand(kvr_graph graph, kvr_id node, kvr_table command) {
    return guardedValue<int>(graph, 0, [&] {
        return graphOf(graph)->doNodeCommand(node, checkedCast<Table>(command, Kind::Table)) ? 1 : 0;
    });
}

kvr_port kvr_nodeAddNewPort(kvr_node node, int direction, const char *name) {
    return guardedValue<kvr_port>(node, nullptr, [&] {
        Node *n = nodeOf(node);
        if (direction != KVR_PORT_IN && direction != KVR_PORT_OUT)
            throw Error(KVR_E_INVALID_ARG, "port direction must be 0 (in) or 1 (out)");
        std::string portName = text(name, "port name");
        if (n->findPort(portName))
            throw Error(KVR_E_INVALID_ARG, "node " + n->name + " already has a port " + portName);
        auto p = make<Port>(n->context(), n, direction, portName, n->context()->newId());
        n->ports.push_back(p);
        return toHandle<kvr_port>(p.detach());
    });
}

int kvr_nodeSetWorkFunc(kvr_node node, kvr_node_work_func fn) {
    return guardedCode(node, [&] { nodeOf(node)->workFn = fn; });
}

int kvr_nodeSetDestroyFunc(kvr_node node, kvr_node_destroy_func fn) {
    return guardedCode(node, [&] { nodeOf(node)->destroyFn = fn; });
}

int kvr_nodeSetCommandFunc(kvr_node node, kvr_node_command_func fn) {
    return guardedCode(node, [&] { nodeOf(node)->commandFn = fn; });
}

int kvr_nodeSetUserData(kvr_node node, void *data) {
    return guardedCode(node, [&] { nodeOf(node)->userData = data; });
}

void *kvr_nodeGetUserData(kvr_node node) {
    return guardedValue<void *>(node, nullptr, [&] { return nodeOf(node)->userData; });
}

kvr_id kvr_nodeGetID(kvr_node node) {
    return guardedValue<kvr_id>(node, 0, [&] { return nodeOf(node)->id; });
}

const char *kvr_nodeGetName(kvr_node node) {
    return guardedValue<const char *>(node, nullptr, [&] { return nodeOf(node)->name.c_str(); });
}

kvr_graph kvr_nodeGetGraph(kvr_node node) {
    return guardedValue<kvr_graph>(node, nullptr, [&] { return toHandle<kvr_graph>(nodeOf(node)->graph); });
}

int kvr_nodeSetFinishedForNow(kvr_node node, int finished) {
    return guardedCode(node, [&] {
        Node *n = nodeOf(node);
        n->finished = finished != 0 || n->staticCommand;  // a command node has nothing more to do
    });
}

int kvr_nodeGetFinishedForNow(kvr_node node) {
    return guardedValue<int>(node, 0, [&] { return nodeOf(node)->finished ? 1 : 0; });
}

int kvr_nodeSetError(kvr_node node, const char *message) {
    return guardedCode(node, [&] {
        Node *n = nodeOf(node);
        n->error = message ? message : "";
        n->context()->log().write("node " + n->name + ": " + n->error);
    });
}

int kvr_nodeReportProgress(kvr_node node) {
    return guardedCode(node, [&] { ++nodeOf(node)->progress; });
}

int kvr_nodeGetPortCount(kvr_node node) {
    return guardedValue<int>(node, 0, [&] { return static_cast<int>(nodeOf(node)->ports.size()); });
}

kvr_port kvr_nodeGetPort(kvr_node node, int index) {
    return guardedValue<kvr_port>(node, nullptr, [&]() -> kvr_port {
        auto &ports = nodeOf(node)->ports;
        if (index < 0 || static_cast<size_t>(index) >= ports.size())
            return nullptr;
        return toHandle<kvr_port>(ports[static_cast<size_t>(index)].get());
    });
}

int kvr_portSetDescription(kvr_port port, kvr_value description) {
    return guardedCode(port, [&] {
        Port *p = portOf(port);
        if (!description) {
            p->description = {};
            return;
        }
        Object *o = checkedObject(description);
        if (o->kind() != Kind::Table && o->kind() != Kind::List)
            throw Error(KVR_E_INVALID_ARG, "a port description is a table or a list of tables");
        p->description = Ref<Value>::share(static_cast<Value *>(o));
    });
}

kvr_value kvr_portGetDescription(kvr_port port) {
    return guardedValue<kvr_value>(port, nullptr, [&] { return toHandle<kvr_value>(portOf(port)->description.get()); });
}

int kvr_portSetMinConnections(kvr_port port, int count) {
    return guardedCode(port, [&] { portOf(port)->minConnections = count < 0 ? 0 : count; });
}

int kvr_portSetMaxConnections(kvr_port port, int count) {
    return guardedCode(port, [&] { portOf(port)->maxConnections = count < 0 ? -1 : count; });
}

int kvr_portSetOnConnectFunc(kvr_port port, kvr_port_connect_func fn) {
    return guardedCode(port, [&] { portOf(port)->connectFn = fn; });
}

int kvr_portSetUserData(kvr_port port, void *data) {
    return guardedCode(port, [&] { portOf(port)->userData = data; });
}

void *kvr_portGetUserData(kvr_port port) {
    return guardedValue<void *>(port, nullptr, [&] { return portOf(port)->userData; });
}

kvr_node kvr_portGetNode(kvr_port port) {
    return guardedValue<kvr_node>(port, nullptr, [&] { return toHandle<kvr_node>(portOf(port)->node); });
}

kvr_id kvr_portGetID(kvr_port port) {
    return guardedValue<kvr_id>(port, 0, [&] { return portOf(port)->id; });
}

const char *kvr_portGetName(kvr_port port) {
    return guardedValue<const char *>(port, nullptr, [&] { return portOf(port)->name.c_str(); });
}

int kvr_portGetDirection(kvr_port port) {
    return guardedValue<int>(port, -1, [&] { return portOf(port)->direction; });
}

int kvr_portGetConnectorCount(kvr_port port) {
    return guardedValue<int>(port, 0, [&] { return static_cast<int>(portOf(port)->connectors.size()); });
}

kvr_connector kvr_portGetConnector(kvr_port port, int index) {
    return guardedValue<kvr_connector>(port, nullptr, [&]() -> kvr_connector {
        auto &cs = portOf(port)->connectors;
        if (index < 0 || static_cast<size_t>(index) >= cs.size())
            return nullptr;
        return toHandle<kvr_connector>(cs[static_cast<size_t>(index)]);
    });
}

kvr_table kvr_portFindDownstreamRequirement(kvr_port port, const char *key) {
    return guardedValue<kvr_table>(port, nullptr, [&] {
        Port *p = portOf(port);
        if (p->direction != KVR_PORT_OUT)
            throw Error(KVR_E_INVALID_ARG, "requirements are looked up from an output port");
        return toHandle<kvr_table>(findDownstream(p, text(key, "key"), 0));
    });
}

kvr_list kvr_portConnectorGetQueue(kvr_connector connector) {
    return guardedValue<kvr_list>(connector, nullptr, [&] {
        return toHandle<kvr_list>(Ref<List>(connectorOf(connector)->queue).detach());
    });
}

kvr_port kvr_portConnectorGetPort(kvr_connector connector, int direction) {
    return guardedValue<kvr_port>(connector, nullptr, [&] {
        Connector *c = connectorOf(connector);
        return toHandle<kvr_port>(direction == KVR_PORT_OUT ? c->out : c->in);
    });
}

int kvr_portConnectorSetWorkFunc(kvr_connector connector, kvr_connector_work_func fn) {
    return guardedCode(connector, [&] { connectorOf(connector)->workFn = fn; });
}

int kvr_portConnectorSetUserData(kvr_connector connector, void *data) {
    return guardedCode(connector, [&] { connectorOf(connector)->userData = data; });
}

void *kvr_portConnectorGetUserData(kvr_connector connector) {
    return guardedValue<void *>(connector, nullptr, [&] { return connectorOf(connector)->userData; });
}

}  // extern "C"
