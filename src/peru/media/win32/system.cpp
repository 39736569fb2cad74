// peru/media/win32/system.cpp: the audio system over PortAudio.
#include "peru/media/win32/system.h"

#include <portaudio.h>

#include "peru/array.h"
#include "peru/media/win32/audio_in_device.h"
#include "peru/media/win32/audio_out_device.h"
#include "peru/media/win32/portaudio_exception.h"

namespace peru::media::win32 {

namespace {

// Runs PortAudio's lifetime and hands out its devices. The lists are filled on first request, and
// each device gets the current session, which ties it to one run of the library. Defaults are
// picked from those same lists. Teardown has a fixed order: close the devices, drop them, end the
// session, then terminate PortAudio.
template <class TDevice> P<IArray> enumerate(const P<CAudioSession>& session, bool input) {
    P<IArray> devices = CArray::create();
    const int32_t count = Pa_GetDeviceCount();
    // An error from the count is negative, so the loop does not run and the list stays empty. The
    // index passed on is PortAudio's own, not the position in this list, since devices without
    // channels in the wanted direction are left out.
    for (int32_t index = 0; index < count; ++index) {
        const PaDeviceInfo* record = Pa_GetDeviceInfo(index);
        if (record && (input ? record->maxInputChannels : record->maxOutputChannels) > 0)
            devices->add(newObject<TDevice>(session, index).get());
    }
    return devices;
}

/// The last device of the list that is its host API's default and supports
/// a probed format.
template <class TInterface> P<TInterface> lastDefault(IArray* devices) {
    P<TInterface> found;
    for (int32_t i = 0; i < devices->getCount(); ++i) {
        TInterface* device = dynamic_cast<TInterface*>(devices->get(i));
        // Several devices can pass, one for each host API, so a later match replaces an earlier
        // one.
        if (device && device->isDefault() && device->getSupportedFormats()->getCount() > 0)
            found = device;
    }
    return found;
}

}  // namespace

CSystem::CSystem()
    : m_inputDevices(CArray::create()), m_outputDevices(CArray::create()),
      m_session(newObject<CAudioSession>()) {
    // If this throws, the destructor does not run, so Pa_Terminate is not called for a failed
    // start.
    checkPortaudio(Pa_Initialize());
}

CSystem::~CSystem() {
    try {
        closeDevices(m_inputDevices);
        closeDevices(m_outputDevices);
    } catch (const CException&) {
        // PortAudio's termination below closes what is left.
    }
    m_inputDevices->clear();
    m_outputDevices->clear();
    m_session->end();
    // A failure to terminate must not end the process: nothing is left to do.
    Pa_Terminate();
}

void CSystem::closeDevices(IArray* devices) {
    for (int32_t i = 0; i < devices->getCount(); ++i)
        if (IAudioDevice* device = dynamic_cast<IAudioDevice*>(devices->get(i)))
            device->close();
}

void CSystem::refresh() {
    // Closing comes first, while the session is alive and the streams still exist. An exception
    // here leaves the lists, the session and PortAudio as they were.
    closeDevices(m_inputDevices);
    closeDevices(m_outputDevices);
    // The arrays are emptied in place, so a caller still holding a list from before sees it empty
    // too.
    m_inputDevices->clear();
    m_outputDevices->clear();
    m_session->end();
    m_session = newObject<CAudioSession>();
    Pa_Terminate();
    checkPortaudio(Pa_Initialize());
}

P<IArray> CSystem::getInputDevices() {
    // An empty list counts as not yet listed, so with no devices present each call asks PortAudio
    // again.
    if (m_inputDevices->getCount() == 0)
        m_inputDevices = enumerate<CAudioInDevice>(m_session, true);
    return m_inputDevices;
}

P<IArray> CSystem::getOutputDevices() {
    if (m_outputDevices->getCount() == 0)
        m_outputDevices = enumerate<CAudioOutDevice>(m_session, false);
    return m_outputDevices;
}

P<IAudioInDevice> CSystem::getDefaultInputDevice() {
    return lastDefault<IAudioInDevice>(getInputDevices());
}

P<IAudioOutDevice> CSystem::getDefaultOutputDevice() {
    return lastDefault<IAudioOutDevice>(getOutputDevices());
}

P<IAudioOutDevice> CSystem::newAudioOutDevice() {
    P<IAudioOutDevice> standard = getDefaultOutputDevice();
    if (!standard)
        return nullptr;
    // A separate object on the default device's index, so its stream and state are not shared with
    // the listed device.
    return newObject<CAudioOutDevice>(m_session, standard->getIndex());
}

P<peru::media::ISystem> createSystem() {
    return newObject<CSystem>();
}

}  // namespace peru::media::win32
