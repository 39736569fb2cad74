// The sanitizer pass's leak check at exit, for a process whose dynamic TLS block lies 16 bytes
// past a page start. gcc 12's runtime takes such a block for one of glibc 2.19 and reads the
// two words before it (an allocator header here) as the block's address and size; the leak
// check at exit then scans that range and its tracer dies ("Tracer caught signal 11"). Where
// a block lands depends on the allocations before it, so a test program meets it now and then;
// this one puts the block there on purpose. Exit 0 when the leak check lived through it and
// found the heap block that only the thread-local block points to.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <module with a 32-byte thread-local block>\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto touch = reinterpret_cast<void* (*)()>(dlsym(module, "touchDynamicTls"));
    if (!touch) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // Blocks of the thread-local block's size come at a steady step from the thread's cache:
    // allocate until the next one would start 16 bytes past a page start, then let the first
    // touch of the thread-local block take it.
    std::vector<void*> kept;
    kept.reserve(1 << 20);
    uintptr_t previous = 0;
    intptr_t step = 0;
    for (int i = 0; i < (1 << 20); ++i) {
        void* block = std::malloc(32);
        kept.push_back(block);
        const uintptr_t at = reinterpret_cast<uintptr_t>(block);
        const intptr_t now = intptr_t(at - previous);
        previous = at;
        if (now == step && (at + uintptr_t(step)) % 4096 == 16)
            break;
        step = now;
    }
    void* tls = touch();
    std::printf("thread-local block at %p, %u past a page start\n", tls,
                unsigned(reinterpret_cast<uintptr_t>(tls) % 4096));
    for (void* block : kept)
        std::free(block);
    return reinterpret_cast<uintptr_t>(tls) % 4096 == 16 ? 0 : 3;
}
