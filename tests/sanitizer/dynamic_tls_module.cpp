// A module loaded at run time whose thread-local block is 32 bytes: each thread's copy is
// allocated with malloc on the thread's first touch (see dynamic_tls_probe.cpp). The block
// holds the only pointer to a heap block, which the leak check must find through it.
#include <cstdlib>

namespace {

thread_local void* g_block[4];

}  // namespace

extern "C" __attribute__((visibility("default"))) void* touchDynamicTls() {
    g_block[0] = std::malloc(100);
    return g_block;
}
