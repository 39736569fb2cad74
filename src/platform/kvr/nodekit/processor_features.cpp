// kvr/nodekit/processor_features.cpp: the compiler's processor probe, initialised first so a
// static's initialiser may ask before the probe's own constructor has run.
#include "platform/kvr/nodekit/processor_features.h"

namespace kvr::nodekit {

bool processorHasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

}  // namespace kvr::nodekit
