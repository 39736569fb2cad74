// wxutil/locale.cpp: the toolkit locale that answers from the localizer.
#include "wxutil/locale.h"

#include "wxutil/language_manager.h"
#include "wxutil/wx_string.h"

namespace wxutil {

CLocale::~CLocale() = default;

const wxString& CLocale::GetString(const wxString& origString, const wxString&) const {
    return getLanguageManager()->getText(fromWxString(origString));
}

}  // namespace wxutil
