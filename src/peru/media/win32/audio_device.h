// peru/media/win32/audio_device.h: `CAudioDevice`, what the PortAudio input
// and output devices share: identity, formats, volume and description.
#pragma once

#include <atomic>
#include <cstdint>

#include "peru/i_mutex.h"
#include "peru/media/win32/audio_session.h"
#include "peru/media/win32/i_win32_audio_device.h"
#include "peru/object.h"
#include "peru/string.h"

struct PaStreamParameters;

namespace peru::media::win32 {

/// Built from a PortAudio device index in a session; keeps what it needs of
/// the device record, so nothing refers to PortAudio's record after a
/// refresh. Raises `CMediaException` "Could not retrieve host info" or
/// "Could not get media api from host hostapi" at construction.
class PERU_MEDIA_EXPORT CAudioDevice : public CObject, public virtual IWin32AudioDevice {
public:
    String getName() override { return m_name; }
    int32_t getIndex() override { return m_deviceIndex; }
    P<IArray> getSupportedFormats() override;
    P<CAudioFormat> findFormat(int32_t rate, int32_t bytesPerSample, int32_t channels) override;
    bool isDefault() override { return m_isDefault; }
    double getVolume() override { return m_volume; }
    void setVolume(double volume) override { m_volume = volume; }
    int32_t getMediaApi() override { return m_mediaApi; }
    /// "ID: %d - %s (Max. channels: %d API: %s)", then " [DEFAULT]" for the
    /// default device.
    String getDescription() const override;

protected:
    CAudioDevice(const P<CAudioSession>& session, int32_t deviceIndex, bool input);
    ~CAudioDevice() override;

    /// The PortAudio sample format of `format`; `CMediaException`
    /// "%d Bits are not supported" for other widths.
    static unsigned long sampleFormatFor(const CAudioFormat& format);
    /// This device, the format's channels and width, the low latency of its
    /// direction; raises as `sampleFormatFor`.
    void fillStreamParameters(PaStreamParameters& parameters, const CAudioFormat& format) const;

    P<CAudioSession> m_session;
    int32_t m_deviceIndex;
    bool m_input;
    String m_name;
    bool m_isDefault = false;
    int32_t m_mediaApi = 0;
    int32_t m_maxChannels = 0;
    double m_lowLatency = 0;
    std::atomic<double> m_volume{1.0};

private:
    P<IMutex> m_formatsLock;  // guards m_supportedFormats
    P<IArray> m_supportedFormats;
};

}  // namespace peru::media::win32
