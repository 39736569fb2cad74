// kvr2/common/i_plugin_handler.h: the entry to the media plug-ins.
#pragma once

#include <cstdint>

#include "kvr2/common/i_format.h"
#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2/common/i_plugin_extensions.h"
#include "kvr2/common/i_source.h"
#include "kvr2_export.h"
#include "peru/i_memory_block.h"

namespace kvr2::common {

/// Opens files as sources and creates formats by trying the loaded plug-ins.
/// Creation answers null when no plug-in succeeds; plug-in failures are
/// logged, not raised. Typed variants raise `peru::CCastError` when the
/// object lacks the part.
class KVR2_EXPORT IPluginHandler : public virtual peru::IBase {
public:
    /// RGB pixels of the first picture at `time` (the picture's own size in
    /// `*width`, `*height`); null without a source or a picture.
    virtual peru::P<peru::IMemoryBlock> getPictureAt(const peru::P<peru::IURI>& uri, double time,
                                                     int32_t* width, int32_t* height) = 0;
    virtual peru::P<ISource> createSource(const peru::P<peru::IURI>& uri,
                                          const SSourceParams* params) = 0;
    virtual peru::P<IVideoSource> createVideoSource(const peru::P<peru::IURI>& uri,
                                                    const SSourceParams* params) = 0;
    virtual peru::P<IAudioSource> createAudioSource(const peru::P<peru::IURI>& uri,
                                                    const SSourceParams* params) = 0;
    virtual peru::P<IAudioSource> createAudioSourceWith(const peru::P<peru::IURI>& uri,
                                                        int32_t sampleRate, int32_t channels,
                                                        int32_t bytesPerSample, bool keepOpen) = 0;
    virtual peru::P<IFormat> createFormat(const peru::P<peru::IURI>& uri,
                                          const SFormatParams* params) = 0;
    virtual peru::P<IVideoFormat> createVideoFormat(const peru::P<peru::IURI>& uri,
                                                    const SFormatParams* params) = 0;
    virtual peru::P<IAudioFormat> createAudioFormat(const peru::P<peru::IURI>& uri,
                                                    const SFormatParams* params) = 0;
    /// Null when no plug-in makes the format.
    virtual peru::P<IAudioFormat> createAudioFormatWith(const peru::P<peru::IURI>& uri,
                                                        int32_t sampleRate, int32_t channels,
                                                        int32_t bytesPerSample) = 0;
    virtual peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                                      const SImageParams* params) = 0;
    virtual peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) = 0;
    virtual void loadModule(const peru::String& name) = 0;
    virtual bool isBoxed() = 0;
    virtual int32_t getPluginCount() = 0;
    /// `index` below the count.
    virtual peru::P<IKVRPlugin> getPlugin(int32_t index) = 0;
    virtual void setTestPreferred(bool on) = 0;
    virtual bool isTestPreferred() = 0;
    virtual void setExtensionSuffix(const peru::String& suffix) = 0;
    virtual peru::String getExtensionSuffix() = 0;
    virtual void setProbeCombined(bool on) = 0;
    virtual bool isProbeCombined() = 0;
};

}  // namespace kvr2::common
