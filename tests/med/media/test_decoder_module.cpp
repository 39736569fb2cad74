// Test plug-in module "tlm_lumitest" of the video grabber's tests: the framework's own
// FFmpeg decoder under a name without "ffmpeg" (so the grabber seeks without rebuilding
// its graph), and a decoder that takes its command and never produces a picture.
#include <string>

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/module_entry.h"

namespace {

int idleWork(kvr_node) { return 1; }

kvr_id createStalledDecoder(kvr_plugin plugin, kvr_graph graph) {
    const std::string type = kvr_pluginGetName(plugin);
    kvr_node node = kvr_graphAddNewNode(graph, type.c_str());
    if (!node)
        return 0;
    kvr_port in = kvr_nodeAddNewPort(node, KVR_PORT_IN, (type + ".commandin").c_str());
    kvr_port out = kvr_nodeAddNewPort(node, KVR_PORT_OUT, (type + ".video.0").c_str());
    kvr_nodeSetWorkFunc(node, &idleWork);
    kvr_id id = in && out ? kvr_nodeGetID(node) : 0;
    kvr_release(in);
    kvr_release(out);
    kvr_release(node);
    return id;
}

const kvr_node_type_descriptor kTypes[] = {
    {"lumitest.decoder", &kvr::ffmpeg05::createDecoder},
    {"lumitest.stalled", &createStalledDecoder},
};

}  // namespace

KVR_DEFINE_MODULE("tlm_lumitest", kTypes)
