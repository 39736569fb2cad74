// kvr/modules/wmf/module.cpp: the node type of "tlm_wmf".
#include "platform/kvr/nodekit/module_entry.h"

namespace kvr::wmf {
kvr_id createWmfEncoder(kvr_plugin plugin, kvr_graph graph);
}

namespace {
const kvr_node_type_descriptor kTypes[] = {
    {"wmf.encoder", &kvr::wmf::createWmfEncoder},
};
}  // namespace

KVR_DEFINE_MODULE("tlm_wmf", kTypes)
