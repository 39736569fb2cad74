// peru/media/win32/portaudio_exception.h: `CPortaudioException`, a PortAudio
// error code with its text.
#pragma once

#include <cstdint>

#include "peru/media/media_exception.h"

namespace peru::media::win32 {

/// The text is PortAudio's text for the code; the type name is null.
class PERU_MEDIA_EXPORT CPortaudioException : public CMediaException {
public:
    explicit CPortaudioException(int32_t code);
    CPortaudioException(const CPortaudioException& other) = default;
    ~CPortaudioException() override;
    P<CException> clone() const override;

    int32_t getCode() const { return m_code; }

private:
    int32_t m_code;
};

/// Raises `CPortaudioException` for a negative PortAudio result; answers
/// the result otherwise.
PERU_MEDIA_EXPORT int32_t checkPortaudio(int32_t result);

}  // namespace peru::media::win32
