// peru/media/win32/portaudio_exception.cpp: PortAudio's errors.
#include "peru/media/win32/portaudio_exception.h"

#include <portaudio.h>

namespace peru::media::win32 {

// Turns PortAudio's negative result codes into exceptions that carry both the code and its text.
CPortaudioException::CPortaudioException(int32_t code)
    : CMediaException(String(Pa_GetErrorText(code))), m_code(code) {}

CPortaudioException::~CPortaudioException() = default;

P<CException> CPortaudioException::clone() const { return newObject<CPortaudioException>(*this); }

// Zero and positive results pass through, so a call that answers a count or an index can be
// wrapped directly.
int32_t checkPortaudio(int32_t result) {
    if (result < 0)
        throw CPortaudioException(result);
    return result;
}

}  // namespace peru::media::win32
