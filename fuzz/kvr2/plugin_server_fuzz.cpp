// Feeds arbitrary bytes to the serving side of a plug-in host as the calls of
// its peer, over a plug-in whose source and format take whatever reaches
// them. Refused calls and errors of our own classes are the expected outcome;
// crashes, sanitizer reports (a null remote object dereferenced, a flag byte
// loaded as a bool), hangs and huge allocations are faults.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2/common/plugin_server.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/memory_manager.h"
#include "peru/remote_stream_client.h"

namespace {

using namespace kvr2::common;
using peru::P;

/// Reads what it is given, so that a sanitizer sees a short buffer.
class CSinkFormat : public peru::CObject, public virtual IVideoFormat, public virtual IAudioFormat {
public:
    bool isOpened() override { return true; }
    void open() override {}
    void close() override {}
    P<peru::IURI> getURI() override { return nullptr; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return "sink"; }
    int64_t getEstimatedSizeBytes(double) override { return 0; }
    const SFormatParams* getVideoParameter() override { return nullptr; }
    void writeFrame(const P<IKVRPicture>& picture) override {
        // Converting reads every pixel of the block.
        if (P<IKVRPicture> rgb = picture ? picture->getRGBPicture() : nullptr)
            m_sum += unsigned(rgb->getWidth());
    }
    int32_t getWantedImageType() override { return IKVRPicture::TYPE_RGB; }
    int32_t getSampleRate() override { return 0; }
    int32_t getChannelCount() override { return 0; }
    int32_t getBytesPerSample() override { return 0; }
    void setAudioQuality(double) override {}
    void setAudioBitRate(int32_t, int32_t, int32_t) override {}
    void writeAudioChunk(const P<kvr2::audio::IAudioChunk>& chunk) override {
        for (int32_t i = 0; chunk && i < chunk->getSize(); ++i)
            m_sum += chunk->getData()[i];
    }

private:
    unsigned m_sum = 0;
};

/// A source of nothing: the server answers its video and audio parts with
/// neutral values.
class CEmptySource : public peru::CObject, public virtual ISource {
public:
    explicit CEmptySource(bool keepOpen) : m_keepOpen(keepOpen) {}
    bool isOpened() override { return m_keepOpen; }
    void open() override {}
    void close() override {}
    void skipToTime(double) override {}
    double getDuration() override { return 0; }
    int32_t getBufferStatus() override { return 0; }
    bool isEOF() override { return true; }
    void setStartTime(double) override {}
    double getStartTime() override { return 0; }
    P<peru::IURI> getURI() override { return nullptr; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return "empty"; }

private:
    bool m_keepOpen;
};

class CSinkPlugin : public peru::CObject, public virtual IKVRPlugin {
public:
    peru::String getPluginName() override { return "sink"; }
    int32_t getValidTypes() override { return TYPE_VIDEO_FORMAT | TYPE_AUDIO_FORMAT; }
    P<IPluginExtensions> getValidExtensions(int32_t) override { return nullptr; }
    P<ISource> tryCreateSource(const P<peru::IURI>&, int32_t, bool,
                               const SSourceParams* params) override {
        return peru::newObject<CEmptySource>(params && params->bKeepOpen);
    }
    P<IFormat> tryCreateFormat(const P<peru::IURI>&, int32_t, bool, const SFormatParams*) override {
        return peru::newObject<CSinkFormat>();
    }
    P<peru::IBase> tryCreateImageSource(const P<peru::IURI>&, const SImageParams*) override {
        return nullptr;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(size));
    std::memcpy(block->getData(), data, size);
    auto in = peru::newObject<peru::CMemoryIOStream>(block.get());
    auto out = peru::newObject<peru::CMemoryIOStream>();
    auto remote = peru::newObject<peru::CRemoteStreamClient>(in, out);
    P<IKVRPlugin> plugin = peru::newObject<CSinkPlugin>();
    auto server = peru::newObject<CPluginServer>(*remote, plugin, peru::CMemoryManager::create(),
                                                 [] { return peru::String("log"); });
    // As the host does: a failed call is reported and the next one served,
    // until the connection is out of step. Each pass consumes input.
    for (int pass = 0; pass < 256 && in->getPosition() < in->getLength(); ++pass) {
        try {
            remote->serveOnce();
        } catch (const peru::CException&) {
            if (remote->isBroken())
                break;
        }
    }
    return 0;
}
