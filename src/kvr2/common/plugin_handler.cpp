// kvr2/common/plugin_handler.cpp: trying the plug-ins in their order.
#include "kvr2/common/plugin_handler.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "kvr2/common/kvr_error.h"
#include "kvr2/common/plugin_extensions.h"
#include "kvr2/common/plugin_module.h"
#include "kvr2/common/plugin_module_boxed.h"
#include "peru/cast.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/type_name.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"

namespace kvr2::common {

namespace {

using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// "tried to ... %s with plugin %s.\nOpening failed: ..." with the URI's
/// local path and the plug-in's name filled in.
peru::String triedText(const char* verb, const peru::IURI* uri, const peru::String& plugin,
                       const std::string& reason) {
    return fromUTF8Bytes(std::string("tried to ") + verb + " " +
                         toUTF8Bytes(peru::uriToPathViaSystem(uri, 0)) + " with plugin " +
                         toUTF8Bytes(plugin) + ".\nOpening failed: " + reason);
}

/// The typed face of a created object; null stays null, a missing face
/// raises `peru::CCastError`.
template <class T, class U>
peru::P<T> castTo(const peru::P<U>& object) {
    return peru::P<T>(peru::cast<T>(object.get()));
}

std::string errorReason(const peru::CException& error) {
    return toUTF8Bytes(error.getType()) + " - " + toUTF8Bytes(error.getText());
}

}  // namespace

CPluginHandler::CPluginHandler(const peru::P<IKVRContext>& context, bool boxed)
    : m_context(context), m_boxed(boxed), m_mutex(peru::createMutex()) {
    if (!m_context || m_context->getPluginNameCount() == 0) {
        for (const char* name : {"kvr2_ffmpeg", "kvr2_dsgraph", "kvr2_decmpa"})
            loadModule(name);
        return;
    }
    for (int32_t i = 0; i < m_context->getPluginNameCount(); ++i)
        loadModule(m_context->getPluginName(i));
}

CPluginHandler::~CPluginHandler() {
    m_plugins.clear();
    m_extensionSources.clear();
    m_context = nullptr;
}

void CPluginHandler::addPlugin(const peru::P<IKVRPlugin>& plugin,
                               const peru::P<IKVRPlugin>& extensionSource) {
    m_plugins.push_back(plugin);
    m_extensionSources.push_back(extensionSource);
}

void CPluginHandler::log(int32_t level, const peru::String& text) {
    if (!m_context)
        return;
    if (peru::P<ILogManager> logManager = m_context->getLogManager())
        logManager->logText(level, text);
}

void CPluginHandler::loadModule(const peru::String& name) {
    try {
        peru::P<peru::IURI> uri = CPluginModule::getModuleURI(name);
        auto module = peru::newObject<CPluginModule>(m_context.get(), uri.get());
        if (!m_boxed) {
            addPlugin(module, module);
            return;
        }
        // Boxed, the module in process still answers the name and the extensions.
        addPlugin(peru::newObject<CPluginModuleBoxed>(m_context, module->getPluginName()), module);
    } catch (const CKVRError& error) {
        log(0, fromUTF8Bytes("Error while loading DLL: " + errorReason(error)));
    }
}

peru::P<IKVRPlugin> CPluginHandler::getPlugin(int32_t index) {
    return m_plugins.at(static_cast<size_t>(index));
}

peru::String CPluginHandler::extensionOf(const peru::IURI* uri) {
    std::string extension = toUTF8Bytes(uri->getExtension());
    const std::string suffix = toUTF8Bytes(m_extensionSuffix);
    if (!suffix.empty() && extension.size() >= suffix.size() &&
        extension.compare(extension.size() - suffix.size(), suffix.size(), suffix) == 0)
        extension.resize(extension.size() - suffix.size());
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    return fromUTF8Bytes(extension);
}

bool CPluginHandler::openTest(ISource* source, bool keepOpen) {
    source->open();
    const bool opened = source->isOpened();
    if (opened && !keepOpen)
        source->close();
    return opened;
}

template <class T>
peru::P<T> CPluginHandler::tryInOrder(
    const peru::P<peru::IURI>& uri, int32_t nTypes, const char* verb,
    const std::function<peru::P<T>(IKVRPlugin&)>& tryRemembered,
    const std::function<peru::P<T>(IKVRPlugin&)>& tryMatching) {
    const std::string extension = lowerCase(toUTF8Bytes(extensionOf(uri.get())));
    if (m_context) {
        peru::String remembered = m_context->getValue(nTypes, uri.get());
        if (!remembered->isNull()) {
            for (const peru::P<IKVRPlugin>& plugin : m_plugins) {
                if (plugin->getPluginName() != remembered)
                    continue;
                try {
                    if (peru::P<T> made = tryRemembered(*plugin))
                        return made;
                } catch (...) {
                    // A remembered plug-in that fails now is not reported.
                }
            }
        }
    }
    for (size_t i = 0; i < m_plugins.size(); ++i) {
        peru::P<IPluginExtensions> extensions = m_extensionSources[i]->getValidExtensions(nTypes);
        const int32_t count = extensions ? extensions->getCount() : 0;
        for (int32_t e = 0; e < count; ++e) {
            if (lowerCase(toUTF8Bytes(extensions->getExtension(e))) != extension)
                continue;
            const peru::P<IKVRPlugin>& plugin = m_plugins[i];
            try {
                if (peru::P<T> made = tryMatching(*plugin))
                    return made;
            } catch (const peru::CException& error) {
                log(2, triedText(verb, uri.get(), plugin->getPluginName(), errorReason(error)));
            } catch (...) {
                log(2, triedText("open", uri.get(), plugin->getPluginName(), "unknown exception"));
            }
            break;
        }
    }
    return nullptr;
}

peru::P<ISource> CPluginHandler::tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                                 const SSourceParams* params) {
    peru::CMutexLocker locked(m_mutex);
    SSourceParams record = copyRecord(params);
    if ((nTypes & IKVRPlugin::TYPE_AUDIO_SOURCE) &&
        (record.nSampleRate == 0 || record.nChannels == 0 || record.nBytesPerSample == 0))
        throw CKVRError("not all sourceparameter fields are valid for creating an audio source");

    auto tryRemembered = [&](IKVRPlugin& plugin) -> peru::P<ISource> {
        peru::P<ISource> source = plugin.tryCreateSource(uri, nTypes, true, &record);
        if (source && (!m_testPreferred || openTest(source.get(), record.bKeepOpen)))
            return source;
        return nullptr;
    };
    auto tryMatching = [&](IKVRPlugin& plugin) -> peru::P<ISource> {
        const bool probe = m_probeCombined && (nTypes & 3) != 3;
        SSourceParams probeRecord = record;
        probeRecord.nSampleRate = 44100;
        probeRecord.nChannels = 2;
        probeRecord.nBytesPerSample = 2;
        peru::P<ISource> source = probe ? plugin.tryCreateSource(uri, 3, true, &probeRecord)
                                        : plugin.tryCreateSource(uri, nTypes, true, &record);
        if (!source)
            return nullptr;
        const bool opened = openTest(source.get(), record.bKeepOpen);
        if (m_context)
            m_context->setValue(nTypes, uri.get(), plugin.getPluginName());
        if (!opened)
            return nullptr;
        if (!probe)
            return source;
        source->close();
        peru::P<ISource> second = plugin.tryCreateSource(uri, nTypes, true, &record);
        if (!second)
            return nullptr;  // the plug-in fails for the real request only
        second->open();
        if (!record.bKeepOpen)
            second->close();
        return second;
    };
    return tryInOrder<ISource>(uri, nTypes, "open", tryRemembered, tryMatching);
}

template <class T>
peru::P<T> CPluginHandler::tryCreateUntested(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                             const std::function<peru::P<T>(IKVRPlugin&)>& make) {
    peru::CMutexLocker locked(m_mutex);
    return tryInOrder<T>(uri, nTypes, "create", make, [&](IKVRPlugin& plugin) -> peru::P<T> {
        peru::P<T> made = make(plugin);
        if (made && m_context)
            m_context->setValue(nTypes, uri.get(), plugin.getPluginName());
        return made;
    });
}

peru::P<IFormat> CPluginHandler::tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                                 const SFormatParams* params) {
    const SFormatParams record = copyRecord(params);
    return tryCreateUntested<IFormat>(uri, nTypes, [&](IKVRPlugin& plugin) {
        return plugin.tryCreateFormat(uri, nTypes, true, &record);
    });
}

peru::P<peru::IBase> CPluginHandler::tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                                          const SImageParams* params) {
    const SImageParams record = copyRecord(params);
    return tryCreateUntested<peru::IBase>(uri, IKVRPlugin::TYPE_IMAGE_SOURCE, [&](IKVRPlugin& plugin) {
        return plugin.tryCreateImageSource(uri, &record);
    });
}

peru::P<ISource> CPluginHandler::createSource(const peru::P<peru::IURI>& uri,
                                              const SSourceParams* params) {
    return tryCreateSource(uri, 3, params);
}

peru::P<IVideoSource> CPluginHandler::createVideoSource(const peru::P<peru::IURI>& uri,
                                                        const SSourceParams* params) {
    return castTo<IVideoSource>(tryCreateSource(uri, 1, params));
}

peru::P<IAudioSource> CPluginHandler::createAudioSource(const peru::P<peru::IURI>& uri,
                                                        const SSourceParams* params) {
    return castTo<IAudioSource>(tryCreateSource(uri, 2, params));
}

peru::P<IAudioSource> CPluginHandler::createAudioSourceWith(const peru::P<peru::IURI>& uri,
                                                            int32_t sampleRate, int32_t channels,
                                                            int32_t bytesPerSample, bool keepOpen) {
    SSourceParams record = makeRecord<SSourceParams>();
    record.bKeepOpen = keepOpen;
    record.nSampleRate = sampleRate;
    record.nChannels = channels;
    record.nBytesPerSample = bytesPerSample;
    return createAudioSource(uri, &record);
}

peru::P<IFormat> CPluginHandler::createFormat(const peru::P<peru::IURI>& uri,
                                              const SFormatParams* params) {
    return tryCreateFormat(uri, 24, params);
}

peru::P<IVideoFormat> CPluginHandler::createVideoFormat(const peru::P<peru::IURI>& uri,
                                                        const SFormatParams* params) {
    return castTo<IVideoFormat>(tryCreateFormat(uri, 8, params));
}

peru::P<IAudioFormat> CPluginHandler::createAudioFormat(const peru::P<peru::IURI>& uri,
                                                        const SFormatParams* params) {
    return castTo<IAudioFormat>(tryCreateFormat(uri, 16, params));
}

peru::P<IAudioFormat> CPluginHandler::createAudioFormatWith(const peru::P<peru::IURI>& uri,
                                                            int32_t sampleRate, int32_t channels,
                                                            int32_t bytesPerSample) {
    SFormatParams record = makeRecord<SFormatParams>();
    record.nSampleRate = sampleRate;
    record.nChannels = channels;
    record.nBytesPerSample = bytesPerSample;
    return createAudioFormat(uri, &record);
}

peru::P<IPluginExtensions> CPluginHandler::getValidExtensions(int32_t nTypes) {
    auto list = peru::newObject<CPluginExtensions>();
    if (nTypes & IKVRPlugin::TYPE_IMAGE) {
        for (const char* extension : {"bmp", "jpg", "png", "tiff"})
            list->addExtension(extension);
        return list;
    }
    for (const peru::P<IKVRPlugin>& source : m_extensionSources) {
        peru::P<IPluginExtensions> extensions = source->getValidExtensions(nTypes);
        for (int32_t e = 0; extensions && e < extensions->getCount(); ++e)
            list->addExtension(extensions->getExtension(e));
    }
    return list;
}

peru::P<peru::IMemoryBlock> CPluginHandler::getPictureAt(const peru::P<peru::IURI>& uri,
                                                         double time, int32_t* width,
                                                         int32_t* height) {
    peru::P<IVideoSource> source = createVideoSource(uri, nullptr);
    if (!source)
        return nullptr;
    // The source is closed on every way out.
    struct SCloser {
        IVideoSource* source;
        ~SCloser() {
            try {
                source->close();
            } catch (...) {
            }
        }
    } closer{source.get()};
    source->open();
    double at = time;
    const double duration = source->getDuration();
    if (at > duration)
        at = duration - 1.0;
    if (at > 0)
        source->skipToTime(at);
    peru::P<IKVRPicture> picture = source->getNextPicture();
    if (!picture)
        return nullptr;
    *width = picture->getWidth();
    *height = picture->getHeight();
    return picture->getPixels(0, 0, picture->getWidth(), picture->getHeight());
}

}  // namespace kvr2::common
