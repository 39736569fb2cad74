// kvr2/common/plugin_module_boxed.cpp: the boxed plug-in objects.
#include "kvr2/common/plugin_module_boxed.h"

#include "kvr2/common/encapsulated_format.h"
#include "kvr2/common/encapsulated_source.h"
#include "kvr2/common/slave_handler.h"

namespace kvr2::common {

// Splits plug-in work between short-lived and long-lived hosts. Type and extension queries build a
// temporary CKVRPluginBoxed, whose CSlaveHandler lives for one call. The factories hand context,
// name and request to an encapsulated object and leave the host to it. The module keeps no host
// between calls, so two queries in a row cost two host starts.
CPluginModuleBoxed::CPluginModuleBoxed(const peru::P<IKVRContext>& context,
                                       const peru::String& pluginName)
    : m_context(context), m_pluginName(pluginName) {}

CPluginModuleBoxed::~CPluginModuleBoxed() = default;

int32_t CPluginModuleBoxed::getValidTypes() {
    return peru::newObject<CKVRPluginBoxed>(m_context, m_pluginName)->getValidTypes();
}

peru::P<IPluginExtensions> CPluginModuleBoxed::getValidExtensions(int32_t nTypes) {
    return peru::newObject<CKVRPluginBoxed>(m_context, m_pluginName)->getValidExtensions(nTypes);
}

peru::P<ISource> CPluginModuleBoxed::tryCreateSource(const peru::P<peru::IURI>& uri,
                                                     int32_t nTypes, bool,
                                                     const SSourceParams* pParams) {
    // Made without asking the plug-in, so a returned source does not show that the plug-in accepts
    // the URI. The unnamed bool is dropped here.
    return peru::newObject<CEncapsulatedSource>(m_context, m_pluginName, uri.get(), nTypes, pParams);
}

peru::P<IFormat> CPluginModuleBoxed::tryCreateFormat(const peru::P<peru::IURI>& uri,
                                                     int32_t nTypes, bool,
                                                     const SFormatParams* pParams) {
    return peru::newObject<CEncapsulatedFormat>(m_context, m_pluginName, uri.get(), nTypes, pParams);
}

CKVRPluginBoxed::CKVRPluginBoxed(const peru::P<IKVRContext>& context,
                                 const peru::String& pluginName)
    : m_context(context), m_pluginName(pluginName) {}

CKVRPluginBoxed::~CKVRPluginBoxed() = default;

peru::String CKVRPluginBoxed::getPluginName() {
    auto host = peru::newObject<CSlaveHandler>(m_context, m_pluginName, -10);
    // The host is a local reference, so it outlasts the remote call and is released after the
    // return value is built.
    return host->getPluginClient()->getPluginName();
}

int32_t CKVRPluginBoxed::getValidTypes() {
    auto host = peru::newObject<CSlaveHandler>(m_context, m_pluginName, -10);
    return host->getPluginClient()->getValidTypes();
}

peru::P<IPluginExtensions> CKVRPluginBoxed::getValidExtensions(int32_t nTypes) {
    auto host = peru::newObject<CSlaveHandler>(m_context, m_pluginName, -10);
    return host->getPluginClient()->getValidExtensions(nTypes);
}

}  // namespace kvr2::common
