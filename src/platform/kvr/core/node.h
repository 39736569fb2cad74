// kvr/core/node.h: a node of a graph: its ports, functions and the state the scheduler and
// the status table read.
#pragma once

#include <string>
#include <vector>

#include "tlm_kvr.h"

#include "platform/kvr/core/port.h"

namespace kvr {

class Graph;

/// Owned by its graph; kvr_graphAddNewNode hands the maker an extra
/// reference. The destroy function runs when the graph dies.
class Node : public Object {
public:
    Node(Context *c, Graph *graph, std::string name, std::string type, uint64_t id)
        : Object(Kind::Node, c), name(std::move(name)), type(std::move(type)), id(id), graph(graph) {}
    ~Node() override;

    Port *findPort(const std::string &portName) const;
    /// Runs the destroy function once and detaches the ports.
    void destroy();

    const std::string name;
    const std::string type;
    const uint64_t id;
    Graph *graph;  // cleared when the graph dies
    std::vector<Ref<Port>> ports;
    kvr_node_work_func workFn = nullptr;
    kvr_node_destroy_func destroyFn = nullptr;
    kvr_node_command_func commandFn = nullptr;
    void *userData = nullptr;
    bool finished = false;
    bool staticCommand = false;  // hands its description to each new connection
    std::string error;
    uint64_t works = 0;
    uint64_t progress = 0;

private:
    bool m_destroyed = false;
};

}  // namespace kvr
