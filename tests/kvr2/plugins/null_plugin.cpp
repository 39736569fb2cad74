// A plug-in library whose entry point makes no plug-in.
#include "kvr2/common/i_kvr_plugin.h"

extern "C" __attribute__((visibility("default"))) void kvr2_pluginCreate(
    kvr2::common::IKVRContext*, peru::P<kvr2::common::IKVRPlugin>* result) {
    *result = nullptr;
}
