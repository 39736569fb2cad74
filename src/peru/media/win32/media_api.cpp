// peru/media/win32/media_api.cpp: host API ids and names.
#include "peru/media/win32/media_api.h"

#include <portaudio.h>

#include "peru/media/media_exception.h"

namespace peru::media::win32 {

namespace {

// Ties PortAudio's host APIs to fixed ids and display names through one table. The search by index
// asks PortAudio, so the library must be initialised; the search by id reads the table alone.
struct SMediaApi {
    PaHostApiTypeId type;
    int32_t id;
    const char* name;
};

// In the order the host APIs are tried.
const SMediaApi kMediaApis[] = {
    {paMME, kMediaApiMME, "MMSystem"},     {paDirectSound, kMediaApiDirectSound, "DirectShow"},
    {paWASAPI, kMediaApiWASAPI, "WASAPI"}, {paALSA, kMediaApiALSA, "ALSA"},
    {paJACK, kMediaApiJACK, "JACK"},       {paOSS, kMediaApiOSS, "OSS"},
};

}  // namespace

int32_t mediaApiOfHostApi(int32_t hostApiIndex) {
    // A host API that this PortAudio build lacks gives a negative error code here, which cannot
    // equal a real index.
    for (const SMediaApi& api : kMediaApis)
        if (Pa_HostApiTypeIdToHostApiIndex(api.type) == hostApiIndex)
            return api.id;
    throw CMediaException(String("Could not get media api from host hostapi"));
}

String getMediaApiName(int32_t mediaApi) {
    for (const SMediaApi& api : kMediaApis)
        if (api.id == mediaApi)
            return String(api.name);
    return String("UNKNOWN");
}

}  // namespace peru::media::win32
