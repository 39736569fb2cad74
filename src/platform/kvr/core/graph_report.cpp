// kvr/core/graph_report.cpp: the XML form of a graph and its status table.
#include <string>

#include "platform/kvr/core/context.h"
#include "platform/kvr/core/graph.h"
#include "platform/kvr/core/table.h"
#include "platform/kvr/core/xml_writer.h"

namespace kvr {

namespace {

// Renders the current state of a graph in two forms, an XML text of its nodes, ports and
// connections and a nested table of status values, without advancing it. Both walk the nodes in
// creation order. Item totals are not stored anywhere: they are summed from the connector queues'
// counters at each call.
const char *directionName(int direction) { return direction == KVR_PORT_OUT ? "out" : "in"; }

// Inputs count what was taken out of their queues, outputs what was put in. With 5 added and 3
// removed, the sender shows 5 out and the receiver 3 in; the other 2 are still queued. An output
// with two connectors counts an item once for each queue it enters.
uint64_t itemsThrough(const Node &n, int direction) {
    uint64_t count = 0;
    for (auto &p : n.ports)
        if (p->direction == direction)
            for (Connector *c : p->connectors)
                count += direction == KVR_PORT_IN ? c->queue->removed() : c->queue->added();
    return count;
}

}  // namespace

std::string Graph::toXml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    out += "<graph flags=\"" + std::to_string(flags) + "\" steps=\"" + std::to_string(m_steps) + "\" failed=\"" +
           (m_failed ? "1" : "0") + "\">\n";
    for (auto &n : m_nodes) {
        // Names and types are free text, so they are escaped; a quote or ampersand would otherwise
        // break the attribute.
        out += "  <node id=\"" + std::to_string(n->id) + "\" name=\"" + xmlEscape(n->name) + "\" type=\"" +
               xmlEscape(n->type) + "\" finished=\"" + (n->finished ? "1" : "0") + "\">\n";
        for (auto &p : n->ports) {
            out += "    <port id=\"" + std::to_string(p->id) + "\" name=\"" + xmlEscape(p->name) +
                   "\" direction=\"" + directionName(p->direction) + "\" min=\"" +
                   std::to_string(p->minConnections) + "\" max=\"" + std::to_string(p->maxConnections) +
                   "\" connections=\"" + std::to_string(p->connectors.size()) + "\">\n";
            if (p->description) {
                out += "      <description>\n";
                appendValueXml(out, *p->description, 4);
                out += "      </description>\n";
            }
            out += "    </port>\n";
        }
        out += "  </node>\n";
    }
    // "from" and "to" hold port ids, not node ids, and refer to ports already written above.
    for (auto &c : m_connectors) {
        out += "  <connection id=\"" + std::to_string(c->id) + "\" from=\"" + std::to_string(c->out->id) +
               "\" to=\"" + std::to_string(c->in->id) + "\" fromname=\"" + xmlEscape(c->out->name) +
               "\" toname=\"" + xmlEscape(c->in->name) + "\" queued=\"" + std::to_string(c->queue->count()) +
               "\" maxqueued=\"" + std::to_string(c->queue->maxCount()) + "\"/>\n";
    }
    out += "</graph>\n";
    return out;
}

Ref<Table> Graph::statusTable() const {
    Context *c = context();
    auto status = make<Table>(c);
    status->set("steps", make<IntValue>(c, static_cast<int64_t>(m_steps)));
    status->set("finished", make<IntValue>(c, finishedForNow() ? 1 : 0));
    status->set("failed", make<IntValue>(c, m_failed ? 1 : 0));
    // Both keys are absent from the table until the graph has failed.
    if (m_failed) {
        status->set("error", make<StringValue>(c, m_failure));
        status->set("cause", make<StringValue>(c, m_cause));
    }
    // Later successes do not clear the last refusal, so its presence does not mean that the latest
    // request failed.
    if (!m_lastRefusal.empty())
        status->set("lastrefusal", make<StringValue>(c, m_lastRefusal));
    auto nodes = make<Table>(c);
    for (auto &n : m_nodes) {
        auto entry = make<Table>(c);
        entry->set("id", make<IntValue>(c, static_cast<int64_t>(n->id)));
        entry->set("type", make<StringValue>(c, n->type));
        entry->set("finished", make<IntValue>(c, n->finished ? 1 : 0));
        entry->set("works", make<IntValue>(c, static_cast<int64_t>(n->works)));
        entry->set("itemsin", make<IntValue>(c, static_cast<int64_t>(itemsThrough(*n, KVR_PORT_IN))));
        entry->set("itemsout", make<IntValue>(c, static_cast<int64_t>(itemsThrough(*n, KVR_PORT_OUT))));
        if (!n->error.empty())
            entry->set("error", make<StringValue>(c, n->error));
        // Keys must differ for each node: two nodes named "mux" with ids 7 and 12 appear as "mux"
        // and "mux#12".
        std::string key = n->name;
        if (nodes->find(key))
            key += "#" + std::to_string(n->id);
        nodes->set(key, entry);
    }
    status->set("nodes", nodes);
    return status;
}

}  // namespace kvr
