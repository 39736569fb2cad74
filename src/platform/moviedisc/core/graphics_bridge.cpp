// quorvane/graphics_bridge.cpp
#include "platform/moviedisc/core/graphics_bridge.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace quorvane {

namespace {

// Draws graphic documents through a module loaded at run time from the folder this code was loaded
// from. rasteriseGraphics hands the request to the calling thread's relay if there is one, else to
// the module's entry, which bridge() looks up once for the process. Failures travel as a code and
// a text in the result and are not thrown here.
struct LoadedBridge {
    quorvane_graphics_rasterise_fn entry = nullptr;
    std::string why;  // when there is no entry
};

std::string engineFolder() {
    Dl_info info{};
    // Looks up the loaded object that contains this function, so the folder does not depend on the
    // working directory.
    if (!dladdr(reinterpret_cast<void*>(&rasteriseGraphics), &info) || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

LoadedBridge loadBridge() {
    LoadedBridge bridge;
    const std::string folder = engineFolder();
    if (folder.empty()) {
        bridge.why = "the folder of the movie engine is unknown";
        return bridge;
    }
    const std::string path = folder + "/" QUORVANE_GRAPHICS_MODULE;
    // Kept loaded: the toolkit it brings keeps process-wide state.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        // Read once into a variable, because dlerror clears its message when it is called.
        const char* why = dlerror();
        bridge.why = "cannot load " + path + ": " + (why ? why : "unknown reason");
        return bridge;
    }
    bridge.entry =
        reinterpret_cast<quorvane_graphics_rasterise_fn>(dlsym(handle, QUORVANE_GRAPHICS_ENTRY));
    if (!bridge.entry)
        bridge.why = path + " has no entry " QUORVANE_GRAPHICS_ENTRY;
    return bridge;
}

const LoadedBridge& bridge() {
    static std::once_flag once;
    static LoadedBridge* loaded = nullptr;  // never freed: the module stays loaded
    // A failed load is kept as well: later calls get the same reason without another attempt.
    // Threads arriving during the load wait for it.
    std::call_once(once, [] { loaded = new LoadedBridge(loadBridge()); });
    return *loaded;
}

// One per thread, so a drawing thread's relay does not catch the requests of the thread that
// answers them.
thread_local GraphicsRelay* t_relay = nullptr;

}  // namespace

GraphicsResult::~GraphicsResult() {
    // raw starts zeroed, so a result that was never filled in has nothing to release.
    if (raw.release)
        raw.release(&raw);
}

GraphicsRelay* setGraphicsRelay(GraphicsRelay* relay) {
    GraphicsRelay* before = t_relay;
    t_relay = relay;
    return before;
}

void rasteriseGraphics(const quorvane_graphics_request& request, GraphicsResult& result) {
    if (t_relay) {
        t_relay->relay(request, result);
        return;
    }
    const LoadedBridge& loaded = bridge();
    if (!loaded.entry) {
        result.code = QUORVANE_GRAPHICS_UNAVAILABLE;
        std::snprintf(result.raw.error, sizeof(result.raw.error), "%s", loaded.why.c_str());
        return;
    }
    result.code = loaded.entry(&request, &result.raw);
}

void failGraphics(GraphicsResult& result, const char* why) {
    result.code = QUORVANE_GRAPHICS_FAILED;
    // A text longer than the buffer is cut and still terminated; percent signs in it are copied as
    // they are.
    std::snprintf(result.raw.error, sizeof(result.raw.error), "%s", why);
}

}  // namespace quorvane
