// kvr2/common/plugin_module.cpp: loading a plug-in library and forwarding to
// its plug-in object.
#include "kvr2/common/plugin_module.h"

#include "kvr2/common/kvr_error.h"
#include "peru/dynamic_library_loader.h"
#include "peru/i_system.h"
#include "peru/string_format.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"

namespace kvr2::common {

namespace {

peru::String formatError(const char* format, const peru::String& path) {
    return peru::String(format).replace("%s", path);
}

}  // namespace

CPluginModule::CPluginModule(IKVRContext* context, const peru::IURI* uri) : m_uri(uri->clone()) {
    const peru::String path = peru::uriToPathViaSystem(m_uri.get(), 0);
    m_library = peru::getDynamicLibraryLoader()->loadLibrary(path);
    if (!m_library)
        throw CKVRError(formatError("could not load plugin: %s", path));
    auto create = reinterpret_cast<KVRPluginCreateFunction>(
        m_library->getSymbol(peru::String(kPluginCreateName)));
    if (!create) {
        m_library = nullptr;
        throw CKVRError(formatError("could not load link create function for: %s", path));
    }
    create(context, &m_plugin);
    if (!m_plugin) {
        m_library = nullptr;
        throw CKVRError(formatError("could not load link create plugin object for: %s", path));
    }
}

CPluginModule::~CPluginModule() {
    // The plug-in's code lives in the library: the object goes first.
    m_plugin = nullptr;
    m_library = nullptr;
    m_uri = nullptr;
}

peru::P<peru::IURI> CPluginModule::getModuleURI(const peru::String& name) {
    peru::P<peru::IURI> program = peru::getSystem()->getExecutableURI();
    peru::String folder = peru::uriToPathViaSystem(program->getContainingFolder().get(), 0);
    if (!folder->isEmpty() && folder->getChar(folder->getLength() - 1) != '/')
        folder += "/";
    return peru::pathToURIViaSystem(folder + "lib" + name + ".so");
}

peru::String CPluginModule::getPluginName() {
    return m_plugin->getPluginName();
}

int32_t CPluginModule::getValidTypes() {
    return m_plugin->getValidTypes();
}

peru::P<IPluginExtensions> CPluginModule::getValidExtensions(int32_t nTypes) {
    return m_plugin->getValidExtensions(nTypes);
}

peru::P<ISource> CPluginModule::tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                                bool bDontCloseAfterTesting,
                                                const SSourceParams* pParams) {
    return m_plugin->tryCreateSource(uri, nTypes, bDontCloseAfterTesting, pParams);
}

peru::P<IFormat> CPluginModule::tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                                bool bDontCloseAfterTesting,
                                                const SFormatParams* pParams) {
    return m_plugin->tryCreateFormat(uri, nTypes, bDontCloseAfterTesting, pParams);
}

peru::P<peru::IBase> CPluginModule::tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                                         const SImageParams* params) {
    return m_plugin->tryCreateImageSource(uri, params);
}

}  // namespace kvr2::common
