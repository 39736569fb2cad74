// med/core/editor_texts.cpp: interface and language names.
#include "med/core/editor_texts.h"

#include "peru/cast.h"
#include "peru/media/i_audio_in_device.h"
#include "peru/media/win32/i_win32_audio_device.h"
#include "peru/media/win32/media_api.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_code.h"

namespace med {

// Turns identifiers and objects of the base libraries into text for display. The device label is
// built on the API name, and conversions between the two string types go through wxutil.
peru::String getAudioApiName(int32_t audioApi) {
    return peru::media::win32::getMediaApiName(audioApi);
}

wxString getRecordingDeviceLabel(peru::IBase* device) {
    auto* input = peru::query<peru::media::IAudioInDevice>(device);
    // The name and the API id come from two different interfaces, so the device must offer both to
    // get a label.
    auto* api = peru::query<peru::media::win32::IWin32AudioDevice>(device);
    if (!input || !api)
        return wxString();
    return wxutil::toWxString(input->getName()) + " [" +
           wxutil::toWxString(getAudioApiName(api->getMediaApi())) + "]";
}

peru::String toPeruString(const wxString& text) { return wxutil::fromWxString(text); }

wxString getLanguageName(const tlm_lang::CLanguageCode& language) {
    // Held in a local variable because the conversion reads through a pointer into it.
    std::u16string name = language.getName();
    return wxutil::toWxString(peru::String::fromUTF16(name.c_str(), static_cast<int>(name.size())));
}

}  // namespace med
