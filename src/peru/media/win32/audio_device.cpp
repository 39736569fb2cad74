// peru/media/win32/audio_device.cpp: what the PortAudio devices share.
#include "peru/media/win32/audio_device.h"

#include <cstring>
#include <portaudio.h>

#include "peru/media/media_exception.h"
#include "peru/media/win32/audio_format_helper.h"
#include "peru/media/win32/media_api.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/string_format.h"

namespace peru::media::win32 {

CAudioDevice::CAudioDevice(const P<CAudioSession>& session, int32_t deviceIndex, bool input)
    : m_session(session), m_deviceIndex(deviceIndex), m_input(input), m_formatsLock(createMutex()) {
    // Comes before the PortAudio queries: a device index belongs to one enumeration, so after a
    // refresh the same number could name another device.
    m_session->checkAlive();
    const PaDeviceInfo* record = Pa_GetDeviceInfo(deviceIndex);
    // An index out of range gives a null record, which becomes a null host here, so the one check
    // below covers both failures.
    const PaHostApiInfo* host = record ? Pa_GetHostApiInfo(record->hostApi) : nullptr;
    if (!host)
        throw CMediaException(String("Could not retrieve host info"));
    m_name = String::fromUTF8(record->name, static_cast<int>(std::strlen(record->name)));
    m_mediaApi = mediaApiOfHostApi(record->hostApi);
    // Compared with the default of the device's own host API, not of the whole system, so with
    // several host APIs more than one device can be a default.
    m_isDefault = deviceIndex == (input ? host->defaultInputDevice : host->defaultOutputDevice);
    m_maxChannels = input ? record->maxInputChannels : record->maxOutputChannels;
    m_lowLatency = input ? record->defaultLowInputLatency : record->defaultLowOutputLatency;
}

CAudioDevice::~CAudioDevice() = default;

P<IArray> CAudioDevice::getSupportedFormats() {
    // Held during the probing too, so a second caller waits and gets the finished list instead of
    // probing again.
    CMutexLocker lock(m_formatsLock);
    if (!m_supportedFormats) {
        // Checked just before probing: a list that is already kept is still returned after a
        // refresh.
        m_session->checkAlive();
        m_supportedFormats =
            m_input ? CAudioFormatHelper::getSupportedInputFormats(m_deviceIndex, m_maxChannels)
                    : CAudioFormatHelper::getSupportedOutputFormats(m_deviceIndex, m_maxChannels);
    }
    return m_supportedFormats;
}

P<CAudioFormat> CAudioDevice::findFormat(int32_t rate, int32_t bytesPerSample, int32_t channels) {
    return CAudioFormatHelper::findBestFormat(getSupportedFormats(), rate, bytesPerSample,
                                              channels);
}

String CAudioDevice::getDescription() const {
    CStringFormat format(m_isDefault ? "ID: %d - %s (Max. channels: %d API: %s) [DEFAULT]"
                                     : "ID: %d - %s (Max. channels: %d API: %s)");
    format.doInt(static_cast<uint32_t>(m_deviceIndex), false);
    format.doString(m_name);
    format.doInt(m_maxChannels);
    format.doString(getMediaApiName(m_mediaApi));
    return format.toString();
}

unsigned long CAudioDevice::sampleFormatFor(const CAudioFormat& format) {
    const unsigned long sampleFormat =
        CAudioFormatHelper::sampleFormatOf(format.getBitsPerSample());
    // The helper answers 0 for widths other than 8, 16, 24 and 32, so a 20-bit format raises "20
    // Bits are not supported".
    if (sampleFormat == 0) {
        CStringFormat text("%d Bits are not supported");
        text.doInt(format.getBitsPerSample());
        throw CMediaException(text.toString());
    }
    return sampleFormat;
}

void CAudioDevice::fillStreamParameters(PaStreamParameters& parameters,
                                        const CAudioFormat& format) const {
    parameters = {};
    parameters.device = m_deviceIndex;
    parameters.channelCount = format.getChannelCount();
    // Raises for an unsupported width, so the caller fails before it opens a stream.
    parameters.sampleFormat = sampleFormatFor(format);
    parameters.suggestedLatency = m_lowLatency;
    parameters.hostApiSpecificStreamInfo = nullptr;
}

}  // namespace peru::media::win32
