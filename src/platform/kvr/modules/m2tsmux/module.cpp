// kvr/modules/m2tsmux/module.cpp: the node type of "tlm_m2tsmux".
#include "platform/kvr/nodekit/module_entry.h"

namespace kvr::m2tsmux {
kvr_id createM2tsMuxer(kvr_plugin plugin, kvr_graph graph);
}

namespace {
const kvr_node_type_descriptor kTypes[] = {
    {"m2tsmux", &kvr::m2tsmux::createM2tsMuxer},
};
}  // namespace

KVR_DEFINE_MODULE("tlm_m2tsmux", kTypes)
