// med/recording/audio_in_device_listener_encoder.h: `CAudioInDeviceListenerEncoder`,
// which turns what a recording device captures into an MP3 file (44100 Hz,
// stereo, 128 kbit/s) through the plug-in host's MP3 module.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "kvr2/audio/i_kvr_context_audio.h"
#include "kvr2/common/i_format.h"
#include "kvr2/common/i_plugin_handler.h"
#include "med_export.h"
#include "peru/media/audio_format.h"
#include "peru/media/i_audio_in_device_listener.h"
#include "peru/object.h"
#include "peru/p.h"

namespace kvr2::samplerateconverter {
class CSampleRateConverter;
}

namespace med {

/// One per recording: the record dialog makes it on the GUI thread for the
/// file and the device's open format, adds it to the device before the start
/// and removes it after the device stopped. `onAudioData` runs on the
/// device's capture thread; `finish` and the destructor on the GUI thread
/// while the device delivers nothing, so the file is never written and
/// completed at once. The first failure of a buffer (a full disk, a broken
/// encoder) is kept under `m_failureLock`, stops the delivery and is raised
/// by `finish`. The constructor raises `CError` (kKvrError) for a device
/// format the converter cannot take and (kMissingPlugin) when the MP3 module
/// gives no format; the file is not created then.
class MED_EXPORT CAudioInDeviceListenerEncoder
    : public peru::CObject,
      public virtual peru::media::IAudioInDeviceListener {
public:
    static constexpr int32_t kSampleRate = 44100;
    static constexpr int32_t kChannels = 2;
    static constexpr int32_t kBytesPerSample = 2;
    static constexpr int32_t kBitRate = 128000;

    CAudioInDeviceListenerEncoder(const wxFileName& target,
                                  const peru::media::CAudioFormat& deviceFormat);
    /// Completes the file when `finish` did not; a failure then is logged.
    ~CAudioInDeviceListenerEncoder() override;

    /// Converts and encodes whole frames of the buffer; bytes of a frame cut
    /// off at the end wait for the next buffer, an empty buffer is skipped.
    /// False (the device stops delivering) once a buffer failed.
    bool onAudioData(const void* data, int32_t size) override;
    void onVolumeInfo(peru::media::CVolumeInfo* level) override;

    /// Completes the MP3 file (once; a recording without sound gets a few
    /// milliseconds of silence, so that the file still holds audio); raises `CError` (kKvrError)
    /// with the first failure of the recording or of completing the file.
    void finish();
    /// The first failure's text; empty while none happened.
    wxString getFailure() const;
    bool hasFailed() const { return !getFailure().empty(); }

private:
    void encode(const uint8_t* data, int32_t size);
    void fail(const wxString& text);
    void completeFile();

    peru::P<kvr2::audio::IKVRContextAudio> m_context;
    peru::P<kvr2::common::IPluginHandler> m_handler;
    peru::P<kvr2::common::IAudioFormat> m_format;
    peru::P<kvr2::samplerateconverter::CSampleRateConverter> m_converter;
    int32_t m_frameBytes;
    int32_t m_deviceRate;
    bool m_wroteAudio = false;            // capture thread, then GUI thread after the stop
    std::vector<uint8_t> m_partialFrame;  // capture thread only
    bool m_finished = false;              // GUI thread only
    mutable std::mutex m_failureLock;
    wxString m_failure;  // guarded by m_failureLock
};

}  // namespace med
