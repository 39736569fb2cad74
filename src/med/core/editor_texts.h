// med/core/editor_texts.h: the names the editor shows for audio interfaces and
// languages, and its one conversion of toolkit text to the base library's.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "peru/string.h"
#include "med_export.h"

namespace peru {
class IBase;
}
namespace tlm_lang {
class CLanguageCode;
}

namespace med {

/// "MMSystem", "DirectShow", "WASAPI", "ALSA", "JACK", "OSS" for the ids 0 to
/// 5, else "UNKNOWN": the label device lists put in square brackets.
MED_EXPORT peru::String getAudioApiName(int32_t audioApi);
/// "<name> [<API name>]" of a recording device, as the record dialog lists it
/// and the settings keep it; empty for anything else.
MED_EXPORT wxString getRecordingDeviceLabel(peru::IBase* device);
MED_EXPORT peru::String toPeruString(const wxString& text);
/// The record's tag ("de-DE").
MED_EXPORT wxString getLanguageName(const tlm_lang::CLanguageCode& language);

}  // namespace med
