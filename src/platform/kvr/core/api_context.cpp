// kvr/core/api_context.cpp: C shells for objects, contexts, the log and plug-ins.
#include "tlm_kvr.h"

#include "platform/kvr/core/api_guard.h"
#include "platform/kvr/core/module_loader.h"
#include "platform/kvr/core/value.h"

using namespace kvr;

extern "C" {

// C entry points that turn handles into objects and run each operation inside a guard. Handles are
// checked within the guarded lambda, so that a failed check is thrown where the guard can deal
// with it. Functions that return a handle or a pointer name null as their fallback value. A
// context comes from kvr_create and ends with kvr_destroy; in between it gives access to its log
// and plug-ins.
int kvr_addRef(void *object) {
    return guardedCode(object, [&] { checkedObject(object)->addRef(); });
}

int kvr_release(void *object) {
    if (!object)
        return KVR_OK;  // releasing nothing is harmless, as with free(NULL)
    return guardedCode(object, [&] { checkedObject(object)->release(); });
}

kvr_context kvr_objectGetContext(void *object) {
    // No reference is added here, unlike in kvr_getLog, which detaches one for the caller.
    return guardedValue<kvr_context>(object, nullptr,
                                     [&] { return toHandle<kvr_context>(checkedObject(object)->context()); });
}

int kvr_create(kvr_context *out) {
    // Checked outside the guard, as there is no context yet to pass to it. The output is then
    // cleared, so a failed creation leaves null rather than an old handle.
    if (!out)
        return KVR_E_INVALID_ARG;
    *out = nullptr;
    return guardedCode(nullptr, [&] { *out = toHandle<kvr_context>(new Context()); });
}

int kvr_destroy(kvr_context context) {
    return guardedCode(context, [&] {
        Context *c = checkedCast<Context>(context, Kind::Context);
        // Shutdown is called explicitly because release gives up just one reference, and others
        // may still keep the object alive. It must come first: after release the pointer may no
        // longer be valid.
        c->shutdown();
        c->release();
    });
}

int kvr_loadPluginModule(kvr_context context, const char *name) {
    return guardedCode(context, [&] {
        Context *c = checkedCast<Context>(context, Kind::Context);
        // A null name is an error here, while kvr_newPlugin and kvr_findPluginWithName read it as
        // the empty name.
        if (!name)
            throw Error(KVR_E_INVALID_ARG, "no module name");
        loadModule(*c, name);
    });
}

kvr_log kvr_getLog(kvr_context context) {
    return guardedValue<kvr_log>(context, nullptr, [&] {
        // The detached reference passes to the caller, who gives it back with kvr_release.
        return toHandle<kvr_log>(checkedCast<Context>(context, Kind::Context)->logRef().detach());
    });
}

kvr_string kvr_logGetText(kvr_log log) {
    return guardedValue<kvr_string>(log, nullptr, [&] {
        Log *l = checkedCast<Log>(log, Kind::Log);
        // Each call makes a new string object, which the caller has to release.
        return toHandle<kvr_string>(new StringValue(nullptr, l->text()));
    });
}

int kvr_logWrite(kvr_context context, const char *line) {
    return guardedCode(context, [&] { checkedCast<Context>(context, Kind::Context)->log().write(line ? line : ""); });
}

const char *kvr_stringGetValue(kvr_string string) {
    // The pointer leads into the string object itself, so it must not be used after that object is
    // gone.
    return guardedValue<const char *>(string, nullptr,
                                      [&] { return checkedCast<StringValue>(string, Kind::String)->value.c_str(); });
}

int kvr_getLastError(kvr_context context) {
    return guarded<int>(context, KVR_E_INVALID_ARG, true,
                        [&] { return checkedCast<Context>(context, Kind::Context)->lastError(); });
}

kvr_plugin kvr_newPlugin(kvr_context context, const char *name) {
    return guardedValue<kvr_plugin>(context, nullptr, [&] {
        Context *c = checkedCast<Context>(context, Kind::Context);
        return toHandle<kvr_plugin>(c->addPlugin(name ? name : "").detach());
    });
}

int kvr_pluginSetUserData(kvr_plugin plugin, void *data) {
    // Just the pointer is stored; setting another one does not free the earlier data.
    return guardedCode(plugin, [&] { checkedCast<Plugin>(plugin, Kind::Plugin)->userData = data; });
}

void *kvr_pluginGetUserData(kvr_plugin plugin) {
    return guardedValue<void *>(plugin, nullptr, [&] { return checkedCast<Plugin>(plugin, Kind::Plugin)->userData; });
}

int kvr_pluginSetDirectCreateNodeFunc(kvr_plugin plugin, kvr_direct_create_node_func fn) {
    return guardedCode(plugin, [&] { checkedCast<Plugin>(plugin, Kind::Plugin)->createFn = fn; });
}

int kvr_pluginSetDestroyFunc(kvr_plugin plugin, kvr_plugin_destroy_func fn) {
    return guardedCode(plugin, [&] { checkedCast<Plugin>(plugin, Kind::Plugin)->destroyFn = fn; });
}

const char *kvr_pluginGetName(kvr_plugin plugin) {
    return guardedValue<const char *>(plugin, nullptr,
                                      [&] { return checkedCast<Plugin>(plugin, Kind::Plugin)->name.c_str(); });
}

kvr_plugin kvr_findPluginWithName(kvr_context context, const char *name) {
    return guardedValue<kvr_plugin>(context, nullptr, [&] {
        Plugin *p = checkedCast<Context>(context, Kind::Context)->findPlugin(name ? name : "");
        // The plain pointer from the lookup is turned into a counted reference, which the caller
        // then owns.
        return toHandle<kvr_plugin>(Ref<Plugin>::share(p).detach());
    });
}

int kvr_removePlugin(kvr_context context, kvr_plugin plugin) {
    return guardedCode(context, [&] {
        Context *c = checkedCast<Context>(context, Kind::Context);
        // The plug-in handle is checked before the removal is tried, so KVR_E_NOT_FOUND means a
        // valid plug-in that this context does not hold.
        if (!c->removePlugin(checkedCast<Plugin>(plugin, Kind::Plugin)))
            throw Error(KVR_E_NOT_FOUND, "plug-in is not registered in this context");
    });
}

}  // extern "C"
