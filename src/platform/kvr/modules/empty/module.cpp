// kvr/modules/empty/module.cpp: modules that the programs load by name but whose
// decoders are served by "tlm_ffmpeg05" here; they register no node type.
#include "platform/kvr/nodekit/module_entry.h"

#ifndef KVR_MODULE_NAME
#error "KVR_MODULE_NAME must name the module"
#endif

extern "C" __attribute__((visibility("default"))) const kvr_module_descriptor *kvr_moduleDescribe() {
    static const kvr_module_descriptor descriptor = {KVR_ABI_VERSION, KVR_MODULE_NAME, 0, nullptr};
    return &descriptor;
}
