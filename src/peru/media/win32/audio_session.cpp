// peru/media/win32/audio_session.cpp: one run of the sound library.
#include "peru/media/win32/audio_session.h"

#include "peru/media/media_exception.h"

namespace peru::media::win32 {

void CAudioSession::checkAlive() const {
    if (!m_alive)
        throw CMediaException(String("The audio device is no longer available"));
}

}  // namespace peru::media::win32
