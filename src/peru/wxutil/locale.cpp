// peru/wxutil/locale.cpp: the toolkit locale that answers from the localizer.
#include "peru/wxutil/locale.h"

#include "peru/wxutil/language_manager.h"
#include "peru/wxutil/wx_string.h"

namespace wxutil {

CLocale::~CLocale() = default;

const wxString& CLocale::GetString(const wxString& origString, const wxString&) const {
    return getLanguageManager()->getText(fromWxString(origString));
}

}  // namespace wxutil
