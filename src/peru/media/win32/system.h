// peru/media/win32/system.h: `CSystem`, the audio system over PortAudio.
#pragma once

#include "peru/media/win32/audio_session.h"
#include "peru/media/win32/i_win32_system.h"
#include "peru/object.h"

namespace peru::media::win32 {

/// Starts PortAudio at construction and ends it at destruction; lists the
/// input and output devices once and keeps them until `refresh`, which
/// closes open devices, ends the session of the old device objects (they
/// then raise `CMediaException`) and restarts PortAudio. Linux host APIs:
/// ALSA, JACK and OSS. Created and used on one thread (the GUI thread).
/// Raises `CPortaudioException` when PortAudio cannot start.
class PERU_MEDIA_EXPORT CSystem : public CObject, public virtual IWin32System {
public:
    CSystem();
    ~CSystem() override;

    void refresh() override;
    P<IArray> getInputDevices() override;
    P<IArray> getOutputDevices() override;
    P<IAudioInDevice> getDefaultInputDevice() override;
    P<IAudioOutDevice> getDefaultOutputDevice() override;
    P<IAudioOutDevice> newAudioOutDevice() override;

private:
    void closeDevices(IArray* devices);

    P<IArray> m_inputDevices;
    P<IArray> m_outputDevices;
    P<CAudioSession> m_session;
};

/// The registry's creator of the audio system: a new `CSystem`.
PERU_MEDIA_EXPORT P<peru::media::ISystem> createSystem();

}  // namespace peru::media::win32
