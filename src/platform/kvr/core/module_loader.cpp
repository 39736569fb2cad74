// kvr/core/module_loader.cpp: dlopen by absolute path from the program folder, never from
// the search path or the current folder.
#include "platform/kvr/core/module_loader.h"

#include <dlfcn.h>

#include "tlm_kvr.h"

#include "platform/kvr/core/context.h"
#include "platform/kvr/core/error.h"

namespace kvr {

namespace {

// Turns a module name into a path beside this library, opens that file, checks its descriptor and
// registers its node types with the context, where Graph::createNode looks them up. The folder is
// found by asking the dynamic linker which file holds moduleFileName. Nothing is registered unless
// the ABI version matches, and failures are thrown as Error with KVR_E_MODULE.
std::string ownFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&moduleFileName), &info) || !info.dli_fname)
        throw Error(KVR_E_MODULE, "cannot find the folder of the framework library");
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool endsWith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string moduleFileName(const std::string &name) {
    std::string base = name;
    size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos)
        base = base.substr(slash + 1);
    // The loop goes on after a match, so "a.so.dll" loses both endings and becomes "liba.so",
    // while "a.dll.so" loses only the last and becomes "liba.dll.so".
    for (const char *ext : {".dll", ".DLL", ".so"})
        if (endsWith(base, ext))
            base.resize(base.size() - std::char_traits<char>::length(ext));
    // Names such as "dir/" or ".so" have nothing left at this point.
    if (base.empty() || base == "." || base == "..")
        throw Error(KVR_E_MODULE, "invalid module name: " + name);
    return "lib" + base + ".so";
}

void loadModule(Context &context, const std::string &name) {
    std::string path = ownFolder() + "/" + moduleFileName(name);
    // Modules stay mapped once loaded: the media libraries they pull in keep
    // process-wide state (and threads) that must not vanish with a context.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        // Read at once, because dlerror() clears its message and a later dl call may replace it.
        const char *why = dlerror();
        throw Error(KVR_E_MODULE, "cannot load module " + name + ": " + (why ? why : path));
    }
    auto entry = reinterpret_cast<kvr_module_entry_func>(dlsym(handle, KVR_MODULE_ENTRY_NAME));
    const kvr_module_descriptor *desc = entry ? entry() : nullptr;
    // A null desc means that the entry symbol is missing or returned nothing. The version is
    // checked before the type table is read, as its layout depends on it.
    if (!desc || desc->abiVersion != KVR_ABI_VERSION) {
        dlclose(handle);
        throw Error(KVR_E_MODULE, "module " + name + " is not a framework module of ABI version " +
                                      std::to_string(KVR_ABI_VERSION));
    }
    context.keepModule(handle);
    for (size_t i = 0; i < desc->typeCount; ++i) {
        const kvr_node_type_descriptor &type = desc->types[i];
        if (!type.name || !type.create)
            continue;
        if (context.findPlugin(type.name))
            continue;  // loaded twice: the first registration stays
        Ref<Plugin> plugin = context.addPlugin(type.name);
        plugin->createFn = type.create;
    }
    context.log().write("loaded module " + name + " (" + std::to_string(desc->typeCount) + " node types)");
}

void unloadModule(void *handle) { dlclose(handle); }

}  // namespace kvr
