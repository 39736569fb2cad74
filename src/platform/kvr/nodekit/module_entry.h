// kvr/nodekit/module_entry.h: the one exported function of a plug-in module.
#pragma once

#include "tlm_kvr.h"

/// Defines kvr_moduleDescribe returning a static descriptor over a const table.
#define KVR_DEFINE_MODULE(moduleName, typeTable)                                                        \
    extern "C" __attribute__((visibility("default"))) const kvr_module_descriptor *kvr_moduleDescribe() { \
        static const kvr_module_descriptor descriptor = {KVR_ABI_VERSION, moduleName,                     \
                                                         sizeof(typeTable) / sizeof(typeTable[0]), typeTable}; \
        return &descriptor;                                                                              \
    }
