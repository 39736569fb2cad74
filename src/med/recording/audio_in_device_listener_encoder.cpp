// med/recording/audio_in_device_listener_encoder.cpp: converting captured buffers and
// writing them to the MP3 module's format.
#include "med/recording/audio_in_device_listener_encoder.h"

#include <algorithm>

#include "kvr2/audio/kvr_context_audio.h"
#include "kvr2/common/plugin_handler.h"
#include "kvr2/samplerateconverter/channel_converters.h"
#include "kvr2/samplerateconverter/sample_rate_converter.h"
#include "med/core/error.h"
#include "peru/exception.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Turns captured bytes into the fixed output format and passes them to the MP3 module's format
// object. The constructor first makes the converter, then opens the target; `onAudioData` cuts the
// stream into whole frames and sends them through `encode`, and `finish` or the destructor closes
// the file through `completeFile`. An error during capture does not leave `onAudioData`: `fail`
// stores its text, which makes later buffers be refused and `finish` raise it.
constexpr const char* kMp3Module = "kvr2_l3codec";

wxString encoderErrorText(const peru::CException& error) {
    return wxutil::toWxString(error.getText());
}

/// The converter for the device's format, or `CError` when it cannot take it.
peru::P<kvr2::samplerateconverter::CSampleRateConverter>
encoderConverterFor(const peru::media::CAudioFormat& format) {
    using namespace kvr2::samplerateconverter;
    const wxString description = wxutil::toWxString(format.getDescription());
    // Besides rejecting what cannot be converted, this keeps the frame size at one byte or more,
    // which `onAudioData` needs for its remainder.
    if (format.getSampleRate() <= 0 || format.getChannelCount() <= 0 ||
        format.getBytesPerSample() < 1 || format.getBytesPerSample() > 4 ||
        !findChannelConverter(createChannelConverters(), format.getChannelCount(),
                              CAudioInDeviceListenerEncoder::kChannels, -1))
        throw CError(kKvrError, "The recording device's format cannot be recorded: " + description);
    try {
        return peru::newObject<CSampleRateConverter>(
            format.getSampleRate(), format.getChannelCount(), format.getBytesPerSample(),
            CAudioInDeviceListenerEncoder::kSampleRate, CAudioInDeviceListenerEncoder::kChannels,
            CAudioInDeviceListenerEncoder::kBytesPerSample, nullptr, false);
    } catch (const peru::CException& error) {
        throw CError(kKvrError, "The recording device's format cannot be recorded: " + description +
                                    ": " + encoderErrorText(error));
    }
}

}  // namespace

// `m_converter` is declared before the other two initialised members and built first, so an
// unsuitable device format raises before the body touches the target.
CAudioInDeviceListenerEncoder::CAudioInDeviceListenerEncoder(
    const wxFileName& target, const peru::media::CAudioFormat& deviceFormat)
    : m_converter(encoderConverterFor(deviceFormat)),
      m_frameBytes(deviceFormat.getChannelCount() * deviceFormat.getBytesPerSample()),
      m_deviceRate(deviceFormat.getSampleRate()) {
    try {
        m_context = kvr2::audio::CKVRContextAudio::create();
        m_context->addPluginName(kMp3Module);
        m_context->setTypeMask(-1);
        m_context->setSwitch3(true);
        // The context names a module, so the handler loads only that one.
        m_handler = peru::newObject<kvr2::common::CPluginHandler>(m_context, false);
        peru::P<peru::IURI> uri =
            peru::pathToURIViaSystem(wxutil::fromWxString(target.GetFullPath()));
        m_format = m_handler->createAudioFormatWith(uri, kSampleRate, kChannels, kBytesPerSample);
        if (!m_format)
            throw CError(kMissingPlugin, wxString("The MP3 encoder (") + kMp3Module +
                                             ") is missing; cannot record to " +
                                             target.GetFullPath());
        m_format->setAudioBitRate(kBitRate, kBitRate, kBitRate);
        // The handler may return a format that is already open; it is not opened twice.
        if (!m_format->isOpened())
            m_format->open();
    } catch (const peru::CException& error) {
        throw CError(kKvrError,
                     "Cannot record to " + target.GetFullPath() + ": " + encoderErrorText(error));
    }
}

// An exception leaving a destructor would end the program, hence the catch-all. After `finish`
// this does nothing, since `completeFile` runs once.
CAudioInDeviceListenerEncoder::~CAudioInDeviceListenerEncoder() {
    try {
        completeFile();
    } catch (...) {
        // `finish` is where failures are reported; an owner that released the
        // encoder without it (a cancelled recording) drops the file anyway.
    }
}

bool CAudioInDeviceListenerEncoder::onAudioData(const void* data, int32_t size) {
    if (hasFailed())
        return false;
    if (!data || size <= 0)
        return true;  // the converter would take an empty buffer for a second of silence
    auto* bytes = static_cast<const uint8_t*>(data);
    try {
        // Example with 4-byte frames: of 10 bytes, 8 are encoded and 2 wait. If 7 more arrive, 2
        // complete the waiting frame, 4 are encoded and 1 waits.
        if (!m_partialFrame.empty()) {
            const int32_t missing = m_frameBytes - int32_t(m_partialFrame.size());
            const int32_t taken = std::min(missing, size);
            m_partialFrame.insert(m_partialFrame.end(), bytes, bytes + taken);
            bytes += taken;
            size -= taken;
            // The buffer was too short even to fill the frame; all its bytes are now kept.
            if (int32_t(m_partialFrame.size()) < m_frameBytes)
                return true;
            encode(m_partialFrame.data(), m_frameBytes);
            m_partialFrame.clear();
        }
        const int32_t whole = size - size % m_frameBytes;
        if (whole > 0)
            encode(bytes, whole);
        // Replaces the remainder with at most `m_frameBytes` - 1 bytes, or empties it when the
        // buffer ended on a frame boundary.
        m_partialFrame.assign(bytes + whole, bytes + size);
    } catch (const peru::CException& error) {
        // The caller is the device's capture thread, so errors are recorded instead of thrown into
        // it.
        fail(encoderErrorText(error));
    } catch (const std::exception& error) {
        fail(wxString::FromUTF8(error.what()));
    }
    return !hasFailed();
}

void CAudioInDeviceListenerEncoder::onVolumeInfo(peru::media::CVolumeInfo*) {}

void CAudioInDeviceListenerEncoder::encode(const uint8_t* data, int32_t size) {
    m_format->writeAudioChunk(m_converter->convert(data, size, -1));
    // Set only after the write returned, so a failed first write does not count as audio.
    m_wroteAudio = true;
}

// Later failures are ignored, as they often follow from the first. An empty text is replaced
// because `hasFailed` recognises a failure by its text.
void CAudioInDeviceListenerEncoder::fail(const wxString& text) {
    std::lock_guard<std::mutex> lock(m_failureLock);
    if (m_failure.empty())
        m_failure = text.empty() ? wxString("unknown failure") : text;
}

// `hasFailed` comes through here as well, so it must not be called with the lock held: std::mutex
// is not recursive.
wxString CAudioInDeviceListenerEncoder::getFailure() const {
    std::lock_guard<std::mutex> lock(m_failureLock);
    return m_failure;
}

void CAudioInDeviceListenerEncoder::completeFile() {
    if (m_finished)
        return;
    // Set before the work, so that a close that throws is not tried again by the destructor. Bytes
    // of an incomplete last frame are dropped.
    m_finished = true;
    if (!m_wroteAudio && !hasFailed()) {
        // 50 ms of silence: a file without a single frame is no valid MP3 file.
        const std::vector<uint8_t> silence(size_t(m_frameBytes) * size_t(m_deviceRate / 20));
        // At 44100 Hz with 4-byte frames this is 2205 frames, or 8820 zero bytes, in the device's
        // format because `encode` converts them.
        encode(silence.data(), int32_t(silence.size()));
    }
    m_format->close();
}

// A repeated call does not touch the file but raises a stored failure again.
void CAudioInDeviceListenerEncoder::finish() {
    try {
        completeFile();
    } catch (const peru::CException& error) {
        fail(encoderErrorText(error));
    }
    if (hasFailed())
        throw CError(kKvrError, "The recording could not be written: " + getFailure());
}

}  // namespace med
