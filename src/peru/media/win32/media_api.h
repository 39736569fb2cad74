// peru/media/win32/media_api.h: the ids and names of the sound library's
// host APIs as the editor stores and shows them.
#pragma once

#include <cstdint>

#include "peru/string.h"
#include "peru_media_export.h"

namespace peru::media::win32 {

/// 0 MME, 1 DirectSound, 2 WASAPI (the Windows host APIs, kept for stored
/// settings), 3 ALSA, 4 JACK, 5 OSS.
enum EMediaApi : int32_t {
    kMediaApiMME = 0,
    kMediaApiDirectSound = 1,
    kMediaApiWASAPI = 2,
    kMediaApiALSA = 3,
    kMediaApiJACK = 4,
    kMediaApiOSS = 5,
};

/// The media API id of a PortAudio host API index; `CMediaException` "Could
/// not get media api from host hostapi" for any other host API.
PERU_MEDIA_EXPORT int32_t mediaApiOfHostApi(int32_t hostApiIndex);

/// "MMSystem", "DirectShow", "WASAPI", "ALSA", "JACK", "OSS", else "UNKNOWN".
PERU_MEDIA_EXPORT String getMediaApiName(int32_t mediaApi);

}  // namespace peru::media::win32
