// kvr/core/module_loader.h: loading plug-in modules (lib<name>.so beside this library) and
// registering the node types of their descriptor tables.
#pragma once

#include <string>

namespace kvr {

class Context;

/// "tlm_ffmpeg05.dll" -> "libtlm_ffmpeg05.so" (the name without folder parts).
std::string moduleFileName(const std::string &name);
/// Loads by absolute path from the folder of this library, checks the ABI
/// version and registers the module's node types. Error on failure.
void loadModule(Context &context, const std::string &name);
void unloadModule(void *handle);

}  // namespace kvr
