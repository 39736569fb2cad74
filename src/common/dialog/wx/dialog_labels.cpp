// common/dialog/wx/dialog_labels.cpp
#include "common/dialog/wx/dialog_labels.h"

#include "peru/wxutil/language_manager.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

wxString translateLabel(const wxString& label) {
    return wxutil::getLanguageManager()->getText(wxutil::fromWxString(label));
}

}  // namespace common::dialog::wx
