// kvr2/common/plugin_module_boxed.h: the plug-in objects of boxed mode:
// `CPluginModuleBoxed` (sources and formats in host processes of their own)
// and `CKVRPluginBoxed` (one host process per query).
#pragma once

#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2_export.h"
#include "peru/object.h"

namespace kvr2::common {

/// Answers its name itself, its two queries through a `CKVRPluginBoxed`, and
/// makes a `CEncapsulatedSource` or `CEncapsulatedFormat` for each request
/// at once (the host starts when it is opened). No image sources. Errors of
/// a host reach the caller. Made by the plug-in handler.
class KVR2_EXPORT CPluginModuleBoxed : public peru::CObject, public virtual IKVRPlugin {
public:
    CPluginModuleBoxed(const peru::P<IKVRContext>& context, const peru::String& pluginName);
    ~CPluginModuleBoxed() override;

    peru::String getPluginName() override { return m_pluginName; }
    int32_t getValidTypes() override;
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override;
    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     bool bDontCloseAfterTesting,
                                     const SSourceParams* pParams) override;
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     bool bDontCloseAfterTesting,
                                     const SFormatParams* pParams) override;
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>&,
                                              const SImageParams*) override {
        return nullptr;
    }

private:
    peru::P<IKVRContext> m_context;
    peru::String m_pluginName;
};

/// Each query starts a host, asks it and ends it again; the factories answer
/// null without a host.
class KVR2_EXPORT CKVRPluginBoxed : public peru::CObject, public virtual IKVRPlugin {
public:
    CKVRPluginBoxed(const peru::P<IKVRContext>& context, const peru::String& pluginName);
    ~CKVRPluginBoxed() override;

    peru::String getPluginName() override;
    int32_t getValidTypes() override;
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override;
    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>&, int32_t, bool,
                                     const SSourceParams*) override {
        return nullptr;
    }
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>&, int32_t, bool,
                                     const SFormatParams*) override {
        return nullptr;
    }
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>&,
                                              const SImageParams*) override {
        return nullptr;
    }

private:
    peru::P<IKVRContext> m_context;
    peru::String m_pluginName;
};

}  // namespace kvr2::common
