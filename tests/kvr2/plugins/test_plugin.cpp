// A small media plug-in for the module tests: a name, its types and
// extensions, an audio-only source and an image object.
#include "kvr2/audio/audio_chunk.h"
#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/plugin_extensions.h"
#include "peru/object.h"

namespace {

using namespace kvr2::common;

class CToneSource : public peru::CObject, public virtual IAudioSource {
public:
    CToneSource(const peru::P<peru::IURI>& uri, const SSourceParams& params)
        : m_uri(uri), m_params(params) {}
    bool isOpened() override { return m_open; }
    void open() override { m_open = true; }
    void close() override { m_open = false; }
    void skipToTime(double) override {}
    double getDuration() override { return 1.0; }
    int32_t getBufferStatus() override { return 100; }
    bool isEOF() override { return m_delivered; }
    void setStartTime(double) override {}
    double getStartTime() override { return 0; }
    peru::P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return "test plug-in"; }
    peru::P<IAudioStreamInfos> getAudioStreamInfos() override { return nullptr; }
    void setAudioStream(int32_t) override {}
    peru::P<kvr2::audio::IAudioChunk> getNextAudioChunk() override {
        if (m_delivered)
            return nullptr;
        m_delivered = true;
        return kvr2::audio::CAudioChunk::create(0.0, nullptr);
    }
    int32_t getSampleRate() override { return m_params.nSampleRate; }
    int32_t getChannelCount() override { return m_params.nChannels; }
    int32_t getBytesPerSample() override { return m_params.nBytesPerSample; }
    int32_t getChannelConfiguration() override { return 0; }

private:
    peru::P<peru::IURI> m_uri;
    SSourceParams m_params;
    bool m_open = false;
    bool m_delivered = false;
};

class CImageObject : public peru::CObject {};

class CTestPlugin : public peru::CObject, public virtual IKVRPlugin {
public:
    peru::String getPluginName() override { return "test plug-in"; }
    int32_t getValidTypes() override { return TYPE_AUDIO_SOURCE; }
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override {
        auto list = peru::newObject<CPluginExtensions>();
        if (nTypes & TYPE_AUDIO_SOURCE)
            list->addExtension("TONE");
        return list;
    }
    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes, bool,
                                     const SSourceParams* pParams) override {
        if (!(nTypes & TYPE_AUDIO_SOURCE))
            return nullptr;
        if (!pParams)
            throw CKVRError("test plug-in: a source needs its parameters");
        return peru::newObject<CToneSource>(uri, copyRecord(pParams));
    }
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>&, int32_t, bool,
                                     const SFormatParams*) override {
        return nullptr;
    }
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>&,
                                              const SImageParams*) override {
        return peru::newObject<CImageObject>();
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void kvr2_pluginCreate(
    IKVRContext*, peru::P<IKVRPlugin>* result) {
    *result = peru::newObject<CTestPlugin>();
}
