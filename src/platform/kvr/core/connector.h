// kvr/core/connector.h: the link between an output and an input port, carrying one queue.
#pragma once

#include "tlm_kvr.h"

#include "platform/kvr/core/list.h"

namespace kvr {

class Port;

/// Owned by the graph; both ports see it until the graph dies.
class Connector : public Object {
public:
    Connector(Context *c, Port *out, Port *in, uint64_t id)
        : Object(Kind::Connector, c), out(out), in(in), id(id), queue(make<List>(c)) {}

    Port *out;
    Port *in;
    const uint64_t id;
    Ref<List> queue;
    kvr_connector_work_func workFn = nullptr;
    void *userData = nullptr;
};

}  // namespace kvr
