// A media plug-in for the module, handler and host tests. Its module name
// is its plug-in name. File names steer it (nothing is read from disk):
// - ".tone": an audio source of one second of 440 Hz in one chunk.
// - ".tpv": a video source (with a tone part when asked for audio). Tokens
//   of the name, between "_" and ".": a layout "rgb", "yuy2", "nv12" or
//   "yv12" (RGB without one), a size "<w>x<h>" (64x48), "f<n>" pictures
//   (10) at 25 per second; triggers: "crash" (the process aborts at the
//   first picture), "hang" (the first picture never comes), "nopicture"
//   (no picture at all), "noopen" (open leaves it closed), "fail" (open
//   raises "bad header").
// - ".pcm": an audio format writing the chunks' bytes to the file.
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "kvr2/audio/audio_chunk.h"
#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/plugin_extensions.h"
#include "kvr2/common/rgb_picture.h"
#include "kvr2/common/yuv_pictures.h"
#include "peru/memory_block.h"
#include "peru/object.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"

namespace {

using namespace kvr2::common;
using peru::P;

// Produces predictable media from nothing but a file name, so tests can check a plug-in host
// without media files. The exported entry point hands out one plug-in object. It picks a source by
// extension, turns the name's tokens into a pattern and passes both the pattern and a copy of the
// caller's record to the source. Pictures and tones are then computed on request, while the one
// format does write a real file. This constant is both the module's name and the plug-in name that
// the objects report.
const char* const kName = "kvr2_testplugin";

std::string fileName(const peru::IURI* uri) {
    return peru::win32::toUTF8Bytes(uri->getFileName());
}

/// One second of a 440 Hz sine in the record's format (16-bit samples).
P<kvr2::audio::IAudioChunk> makeTone(const SSourceParams& params, double seconds) {
    // At 22050 Hz one second gives 22050 frames, and a fractional frame is dropped. In mono with
    // 2-byte samples that makes a block of 44100 bytes.
    const int32_t frames = static_cast<int32_t>(params.nSampleRate * seconds);
    // A record without a channel count, such as a zeroed one, is treated as mono, so the block is
    // not sized by zero or a negative number.
    const int32_t channels = params.nChannels > 0 ? params.nChannels : 1;
    P<peru::CMemoryBlock> block = peru::makeMemoryBlock(frames * channels * 2);
    auto* samples = reinterpret_cast<int16_t*>(block->getData());
    for (int32_t i = 0; i < frames; ++i) {
        // The peak of 10000 stays well within the 16-bit range of 32767, so the conversion cannot
        // overflow. Each channel gets the same value.
        const auto value = static_cast<int16_t>(
            10000 * std::sin(2 * M_PI * 440 * i / static_cast<double>(params.nSampleRate)));
        for (int32_t c = 0; c < channels; ++c)
            samples[i * channels + c] = value;
    }
    return kvr2::audio::CAudioChunk::create(0.0, block);
}

// Settings read from a file name; the defaults stand wherever no token changes them. For example,
// `clip_yuy2_32x16_f5.tpv` gives YUY2, 32 by 16 and 5 pictures, while `clip` and `tpv` match
// nothing and are ignored. When two tokens set the same thing, the later one wins.
struct SPattern {
    int32_t type = IKVRPicture::TYPE_RGB;
    int32_t width = 64;
    int32_t height = 48;
    int32_t frames = 10;
    bool crash = false;
    bool hang = false;
    bool noPicture = false;
    bool noOpen = false;
    bool fail = false;

    explicit SPattern(const std::string& name) {
        std::string tokens = name;
        for (char& c : tokens)
            if (c == '_' || c == '.')
                c = ' ';
        std::istringstream words(tokens);
        for (std::string word; words >> word;) {
            // Reset for each word, so numbers from an earlier token cannot leak into a later one.
            int w = 0, h = 0, n = 0;
            if (word == "rgb") type = IKVRPicture::TYPE_RGB;
            else if (word == "yuy2") type = IKVRPicture::TYPE_YUY2;
            else if (word == "nv12") type = IKVRPicture::TYPE_NV12;
            else if (word == "yv12") type = IKVRPicture::TYPE_YV12;
            else if (word == "crash") crash = true;
            else if (word == "hang") hang = true;
            else if (word == "nopicture") noPicture = true;
            else if (word == "noopen") noOpen = true;
            else if (word == "fail") fail = true;
            else if (std::sscanf(word.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
                // Reached only when both numbers were read and are above zero, so `0x48` leaves
                // the default size. The picture count may be zero: `f0` makes a source that is at
                // its end from the start.
                width = w;
                height = h;
            } else if (std::sscanf(word.c_str(), "f%d", &n) == 1 && n >= 0)
                frames = n;
        }
    }
};

// Serves pictures and one tone from the same object. `m_next` is the single picture position:
// fetching advances it, skipping sets it, and the next timestamp and the end of file are derived
// from it. The tone has its own flag and does not move that position.
class CTestSource : public peru::CObject, public virtual IVideoSource, public virtual IAudioSource {
public:
    CTestSource(const P<peru::IURI>& uri, const SSourceParams& params, const SPattern& pattern,
                double duration)
        : m_uri(uri), m_params(params), m_pattern(pattern), m_duration(duration) {}

    bool isOpened() override { return m_open; }
    void open() override {
        if (m_pattern.fail)
            throw CKVRError("bad header");
        // With `noopen` this returns without an error and the source stays closed, so a caller has
        // to ask `isOpened` to notice.
        m_open = !m_pattern.noOpen;
    }
    void close() override { m_open = false; }
    void skipToTime(double fTimestamp) override {
        // Adding 0.5 before the cut rounds to the nearest picture: 0.2 s gives 5.5 and so picture
        // 5.
        m_next = static_cast<int32_t>(fTimestamp * 25 + 0.5);
    }
    double getDuration() override { return m_duration; }
    int32_t getBufferStatus() override { return 100; }
    // Looks at pictures only; an undelivered tone does not hold the end back.
    bool isEOF() override { return m_next >= m_pattern.frames; }
    void setStartTime(double fStartTime) override { m_startTime = fStartTime; }
    double getStartTime() override { return m_startTime; }
    P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return kName; }

    // Changes only what `getWidth` and `getHeight` report. The pictures are still built in the
    // pattern's size.
    void setMaxSize(int32_t nWidth, int32_t nHeight) override {
        m_maxWidth = nWidth;
        m_maxHeight = nHeight;
    }
    // The maximum size shows in the reported size, so tests can see it.
    int32_t getWidth() override { return m_maxWidth > 0 ? m_maxWidth : m_pattern.width; }
    int32_t getHeight() override { return m_maxHeight > 0 ? m_maxHeight : m_pattern.height; }
    // The same formula stamps the picture itself, so the announced time and the delivered one
    // agree: picture 5 with a start time of 2 gives 2.2.
    double peekNextPictureTimestamp() override { return m_next / 25.0 + m_startTime; }
    P<IKVRPicture> getNextPicture() override {
        if (m_pattern.crash)
            std::abort();
        // Never returns, but sleeps between rounds so that a hanging process does not use up a
        // processor.
        if (m_pattern.hang)
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        // With `nopicture` the position never advances, so the source keeps returning null without
        // reaching its end, unless the name also asks for zero pictures.
        if (m_pattern.noPicture || m_next >= m_pattern.frames)
            return nullptr;
        return makePicture(m_next++);
    }
    int32_t getPixelAspectNum() override { return 1; }
    int32_t getPixelAspectDen() override { return 1; }
    double getFrameDuration() override { return 1.0 / 25; }
    int32_t getFrameRateNum() override { return 25; }
    int32_t getFrameRateDen() override { return 1; }

    P<IAudioStreamInfos> getAudioStreamInfos() override { return nullptr; }
    void setAudioStream(int32_t) override {}
    // Delivers the whole duration at once: 10 pictures last 0.4 s, which at 44100 Hz is 17640
    // frames. Nothing resets the flag, so closing, reopening or skipping does not bring the tone
    // back.
    P<kvr2::audio::IAudioChunk> getNextAudioChunk() override {
        if (m_toneDelivered)
            return nullptr;
        m_toneDelivered = true;
        return makeTone(m_params, m_duration);
    }
    int32_t getSampleRate() override { return m_params.nSampleRate; }
    int32_t getChannelCount() override { return m_params.nChannels; }
    int32_t getBytesPerSample() override { return m_params.nBytesPerSample; }
    int32_t getChannelConfiguration() override { return 0; }

private:
    /// Picture `index`: every byte holds the index, so order shows.
    P<IKVRPicture> makePicture(int32_t index) {
        const int32_t w = m_pattern.width;
        const int32_t h = m_pattern.height;
        // Computed in 64 bits so that the products do not overflow on the way. For 64 by 48, RGB
        // needs 12288 bytes, YUY2 6144 and the two planar layouts 4608.
        int64_t size = 0;
        switch (m_pattern.type) {
        case IKVRPicture::TYPE_RGB: size = int64_t(w) * h * 4; break;
        case IKVRPicture::TYPE_YUY2: size = int64_t(w) * h * 2; break;
        default: size = int64_t(w) * h * 3 / 2; break;
        }
        P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(size));
        // The index wraps at 256, so picture 256 looks like picture 0.
        std::memset(block->getData(), index & 0xff, static_cast<size_t>(size));
        const double time = index / 25.0 + m_startTime;
        // The default here is RGB, while the default of the size switch covers the planar layouts.
        // A new layout therefore needs a case in both, or its block and its class will not match.
        switch (m_pattern.type) {
        case IKVRPicture::TYPE_YUY2:
            return peru::newObject<CYUY2Picture>(nullptr, time, block, w, h, false);
        case IKVRPicture::TYPE_NV12:
            return peru::newObject<CNV12Picture>(nullptr, time, block, w, h, false);
        case IKVRPicture::TYPE_YV12:
            return peru::newObject<CYV12Picture>(nullptr, time, block, w, h, false);
        default:
            return peru::newObject<CRGBPicture>(nullptr, time, block, w, h, false);
        }
    }

    P<peru::IURI> m_uri;
    // Held by value, because the record passed to the plug-in belongs to the caller and may be
    // gone after the call.
    SSourceParams m_params;
    SPattern m_pattern;
    double m_duration;
    bool m_open = false;
    bool m_toneDelivered = false;
    int32_t m_next = 0;
    double m_startTime = 0;
    int32_t m_maxWidth = 0;
    int32_t m_maxHeight = 0;
};

/// The audio-only source of ".tone" files.
class CToneSource : public peru::CObject, public virtual IAudioSource {
public:
    CToneSource(const P<peru::IURI>& uri, const SSourceParams& params) : m_uri(uri), m_params(params) {}
    bool isOpened() override { return m_open; }
    void open() override { m_open = true; }
    void close() override { m_open = false; }
    void skipToTime(double) override {}
    double getDuration() override { return 1.0; }
    int32_t getBufferStatus() override { return 100; }
    // The single chunk is the whole content, so the end is reached as soon as it has been handed
    // out.
    bool isEOF() override { return m_delivered; }
    void setStartTime(double) override {}
    double getStartTime() override { return 0; }
    P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return kName; }
    P<IAudioStreamInfos> getAudioStreamInfos() override { return nullptr; }
    void setAudioStream(int32_t) override {}
    P<kvr2::audio::IAudioChunk> getNextAudioChunk() override {
        if (m_delivered)
            return nullptr;
        m_delivered = true;
        // The length has to match the 1.0 that `getDuration` reports.
        return makeTone(m_params, 1.0);
    }
    int32_t getSampleRate() override { return m_params.nSampleRate; }
    int32_t getChannelCount() override { return m_params.nChannels; }
    int32_t getBytesPerSample() override { return m_params.nBytesPerSample; }
    int32_t getChannelConfiguration() override { return 0; }

private:
    P<peru::IURI> m_uri;
    SSourceParams m_params;
    bool m_open = false;
    bool m_delivered = false;
};

/// Appends every chunk's bytes to the file between `open` and `close`.
class CPcmFormat : public peru::CObject, public virtual IAudioFormat {
public:
    CPcmFormat(const P<peru::IURI>& uri, const SFormatParams& params) : m_uri(uri), m_params(params) {}
    bool isOpened() override { return m_file.is_open(); }
    void open() override {
        // Opening truncates, so a second `open` discards what was written before. Binary mode
        // keeps the sample bytes unchanged.
        m_file.open(peru::win32::toUTF8Bytes(peru::uriToPathViaSystem(m_uri.get(), 0)),
                    std::ios::binary | std::ios::trunc);
        if (!m_file)
            throw CKVRError("test plug-in: cannot create the file");
    }
    void close() override { m_file.close(); }
    P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return kName; }
    int64_t getEstimatedSizeBytes(double fDuration) override {
        // The duration comes first, so the product is formed in `double` and cannot overflow an
        // `int32_t`. Ten seconds of 44100 Hz, 2 channels and 2 bytes give 1764000.
        return static_cast<int64_t>(fDuration * m_params.nSampleRate * m_params.nChannels *
                                    m_params.nBytesPerSample);
    }
    int32_t getSampleRate() override { return m_params.nSampleRate; }
    int32_t getChannelCount() override { return m_params.nChannels; }
    int32_t getBytesPerSample() override { return m_params.nBytesPerSample; }
    void setAudioQuality(double) override {}
    void setAudioBitRate(int32_t, int32_t, int32_t) override {}
    void writeAudioChunk(const P<kvr2::audio::IAudioChunk>& pAudioChunk) override {
        // Null and empty chunks are accepted and leave the file as it is.
        if (pAudioChunk && pAudioChunk->getSize() > 0)
            m_file.write(reinterpret_cast<const char*>(pAudioChunk->getData()), pAudioChunk->getSize());
    }

private:
    P<peru::IURI> m_uri;
    SFormatParams m_params;
    std::ofstream m_file;
};

// Has no behaviour; it gives the image call something to return that is not null.
class CImageObject : public peru::CObject {};

class CTestPlugin : public peru::CObject, public virtual IKVRPlugin {
public:
    peru::String getPluginName() override { return kName; }
    int32_t getValidTypes() override {
        return TYPE_VIDEO_SOURCE | TYPE_AUDIO_SOURCE | TYPE_AUDIO_FORMAT;
    }
    P<IPluginExtensions> getValidExtensions(int32_t nTypes) override {
        // An unsupported type gives an empty list, not null.
        auto list = peru::newObject<CPluginExtensions>();
        if (nTypes & TYPE_AUDIO_SOURCE)
            list->addExtension("TONE");
        // One condition covers both source kinds, so `tpv` is added once when both are asked for.
        if (nTypes & (TYPE_AUDIO_SOURCE | TYPE_VIDEO_SOURCE))
            list->addExtension("tpv");
        if (nTypes & TYPE_AUDIO_FORMAT)
            list->addExtension("pcm");
        return list;
    }
    P<ISource> tryCreateSource(const P<peru::IURI>& uri, int32_t nTypes, bool,
                               const SSourceParams* pParams) override {
        // A cut-off suffix ("clip.tpv_part") still names the kind.
        std::string extension = peru::win32::toUTF8Bytes(uri->getExtension());
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // `rfind` with position 0 can match only at the start, which makes this a prefix test:
        // `.tpv_part` counts as `.tpv`.
        const bool tone = extension.rfind(".tone", 0) == 0;
        if (!tone && extension.rfind(".tpv", 0) != 0)
            return nullptr;
        // A tone has no pictures, so a request for video alone is declined with null, which means
        // "not mine" rather than an error.
        if (tone && !(nTypes & TYPE_AUDIO_SOURCE))
            return nullptr;
        // Comes after the extension checks, so a missing record is an error only for a file this
        // plug-in would take. A request for video alone may pass null, and `copyRecord` then
        // supplies a zeroed record.
        if ((nTypes & TYPE_AUDIO_SOURCE) && !pParams)
            throw CKVRError("test plug-in: a source needs its parameters");
        SPattern pattern(fileName(uri.get()));
        const SSourceParams params = copyRecord(pParams);
        if (tone)
            return peru::newObject<CToneSource>(uri, params);
        return peru::newObject<CTestSource>(uri, params, pattern, pattern.frames / 25.0);
    }
    P<IFormat> tryCreateFormat(const P<peru::IURI>& uri, int32_t nTypes, bool,
                               const SFormatParams* pParams) override {
        // Both conditions must hold: the caller wants an audio format and the name ends in `.pcm`.
        // Otherwise null lets the caller go on.
        if (!(nTypes & TYPE_AUDIO_FORMAT) || !uri->isExtension(".pcm"))
            return nullptr;
        return peru::newObject<CPcmFormat>(uri, copyRecord(pParams));
    }
    P<peru::IBase> tryCreateImageSource(const P<peru::IURI>&, const SImageParams*) override {
        // Accepts any URI and ignores the parameters.
        return peru::newObject<CImageObject>();
    }
};

}  // namespace

// `extern "C"` keeps the symbol's plain name, so it can be found by that name at run time, and the
// visibility attribute exports it even when the library is built with hidden symbols. The plug-in
// is returned through `result`, which must not be null; the context is not used.
extern "C" __attribute__((visibility("default"))) void kvr2_pluginCreate(
    IKVRContext*, P<IKVRPlugin>* result) {
    *result = peru::newObject<CTestPlugin>();
}
