// kvr/core/port.h: a named input or output of a node, with its description and the
// connectors attached to it.
#pragma once

#include <string>
#include <vector>

#include "tlm_kvr.h"

#include "platform/kvr/core/value.h"

namespace kvr {

class Connector;
class Node;

/// Owned by its node (the maker of kvr_nodeAddNewPort gets an extra reference).
class Port : public Object {
public:
    Port(Context *c, Node *node, int direction, std::string name, uint64_t id)
        : Object(Kind::Port, c), name(std::move(name)), direction(direction), id(id), node(node) {}

    const std::string name;
    const int direction;  // KVR_PORT_IN or KVR_PORT_OUT
    const uint64_t id;
    Node *node;  // cleared when the node dies
    Ref<Value> description;
    int minConnections = 0;
    int maxConnections = 1;  // -1: any number
    kvr_port_connect_func connectFn = nullptr;
    void *userData = nullptr;
    std::vector<Connector *> connectors;  // owned by the graph
};

}  // namespace kvr
