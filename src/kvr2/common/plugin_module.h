// kvr2/common/plugin_module.h: `CPluginModule`, a plug-in library loaded into
// this process.
#pragma once

#include "kvr2/common/i_kvr_context.h"
#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2_export.h"
#include "peru/i_dynamic_library.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace kvr2::common {

/// Loads the library, calls its "kvr2_pluginCreate" once and forwards the six
/// plug-in operations to the object it made; the plug-in's errors pass
/// through. The library stays loaded while the module lives, and the plug-in
/// object goes before it. Construction raises `CKVRError` naming the
/// library's path ("could not load plugin: %s", "could not load link create
/// function for: %s", "could not load link create plugin object for: %s")
/// and then holds nothing. Calls are as thread-safe as the plug-in.
class KVR2_EXPORT CPluginModule : public peru::CObject, public virtual IKVRPlugin {
public:
    CPluginModule(IKVRContext* context, const peru::IURI* uri);
    ~CPluginModule() override;

    /// The URI of module `name`'s library: "lib<name>.so" in the program's
    /// folder.
    static peru::P<peru::IURI> getModuleURI(const peru::String& name);

    peru::String getPluginName() override;
    int32_t getValidTypes() override;
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override;
    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     bool bDontCloseAfterTesting,
                                     const SSourceParams* pParams) override;
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     bool bDontCloseAfterTesting,
                                     const SFormatParams* pParams) override;
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                              const SImageParams* params) override;

private:
    peru::P<peru::IURI> m_uri;
    peru::P<IKVRPlugin> m_plugin;
    peru::P<peru::IDynamicLibrary> m_library;
};

}  // namespace kvr2::common
