// kvr2/common/plugin_handler.h: `CPluginHandler`, the plug-in handler.
#pragma once

#include <functional>
#include <vector>

#include "kvr2/common/i_kvr_context.h"
#include "kvr2/common/i_plugin_handler.h"
#include "kvr2_export.h"
#include "peru/i_mutex.h"
#include "peru/object.h"

namespace kvr2::common {

/// Loads the context's modules ("kvr2_ffmpeg", "kvr2_dsgraph", "kvr2_decmpa"
/// without names) in process or boxed; a module that fails to load is
/// logged ("Error while loading DLL: ...") and left out. Each request tries
/// the plug-in remembered in the context for the file and type, then every
/// plug-in whose extensions hold the file's extension (case ignored, the
/// extension suffix cut). Only the audio parameter check, cast errors and
/// errors of the context, the log or a plug-in's name and extension queries
/// reach the caller. The try-create operations are serialised by a mutex;
/// loading modules is not safe while another thread creates sources.
class KVR2_EXPORT CPluginHandler : public peru::CObject, public virtual IPluginHandler {
public:
    CPluginHandler(const peru::P<IKVRContext>& context, bool boxed);
    ~CPluginHandler() override;

    virtual void addPlugin(const peru::P<IKVRPlugin>& plugin,
                           const peru::P<IKVRPlugin>& extensionSource);

    peru::P<peru::IMemoryBlock> getPictureAt(const peru::P<peru::IURI>& uri, double time,
                                             int32_t* width, int32_t* height) override;
    peru::P<ISource> createSource(const peru::P<peru::IURI>& uri,
                                  const SSourceParams* params) override;
    peru::P<IVideoSource> createVideoSource(const peru::P<peru::IURI>& uri,
                                            const SSourceParams* params) override;
    peru::P<IAudioSource> createAudioSource(const peru::P<peru::IURI>& uri,
                                            const SSourceParams* params) override;
    peru::P<IAudioSource> createAudioSourceWith(const peru::P<peru::IURI>& uri,
                                                int32_t sampleRate, int32_t channels,
                                                int32_t bytesPerSample, bool keepOpen) override;
    peru::P<IFormat> createFormat(const peru::P<peru::IURI>& uri,
                                  const SFormatParams* params) override;
    peru::P<IVideoFormat> createVideoFormat(const peru::P<peru::IURI>& uri,
                                            const SFormatParams* params) override;
    peru::P<IAudioFormat> createAudioFormat(const peru::P<peru::IURI>& uri,
                                            const SFormatParams* params) override;
    peru::P<IAudioFormat> createAudioFormatWith(const peru::P<peru::IURI>& uri,
                                                int32_t sampleRate, int32_t channels,
                                                int32_t bytesPerSample) override;
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                              const SImageParams* params) override;
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override;
    void loadModule(const peru::String& name) override;
    bool isBoxed() override { return m_boxed; }
    int32_t getPluginCount() override { return static_cast<int32_t>(m_plugins.size()); }
    peru::P<IKVRPlugin> getPlugin(int32_t index) override;
    void setTestPreferred(bool on) override { m_testPreferred = on; }
    bool isTestPreferred() override { return m_testPreferred; }
    void setExtensionSuffix(const peru::String& suffix) override { m_extensionSuffix = suffix; }
    peru::String getExtensionSuffix() override { return m_extensionSuffix; }
    void setProbeCombined(bool on) override { m_probeCombined = on; }
    bool isProbeCombined() override { return m_probeCombined; }

    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     const SSourceParams* params);
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                     const SFormatParams* params);

private:
    peru::String extensionOf(const peru::IURI* uri);
    void log(int32_t level, const peru::String& text);
    /// The first object made: by the plug-in remembered for the file and type
    /// (`tryRemembered`, failures silent), then by each plug-in whose
    /// extensions hold the file's extension (`tryMatching`, at most once each,
    /// failures logged as "tried to `verb` ..."). Call with the lock held.
    template <class T>
    peru::P<T> tryInOrder(const peru::P<peru::IURI>& uri, int32_t nTypes, const char* verb,
                          const std::function<peru::P<T>(IKVRPlugin&)>& tryRemembered,
                          const std::function<peru::P<T>(IKVRPlugin&)>& tryMatching);
    /// The format and image requests: the remembered plug-in, then the
    /// extension search, each asking `make`; nothing is opened.
    template <class T>
    peru::P<T> tryCreateUntested(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                 const std::function<peru::P<T>(IKVRPlugin&)>& make);
    /// Opens `source` as a test; closes it again unless it is kept open.
    static bool openTest(ISource* source, bool keepOpen);

    std::vector<peru::P<IKVRPlugin>> m_plugins;
    std::vector<peru::P<IKVRPlugin>> m_extensionSources;
    peru::P<IKVRContext> m_context;
    bool m_boxed;
    bool m_testPreferred = true;
    bool m_probeCombined = false;
    peru::String m_extensionSuffix;
    peru::P<peru::IMutex> m_mutex;  // serialises the try-create operations
};

}  // namespace kvr2::common
