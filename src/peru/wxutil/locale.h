// peru/wxutil/locale.h: the toolkit locale of the program's current language.
#pragma once

#include <wx/intl.h>

#include "peru/object.h"
#include "peru_wxutil_export.h"

namespace wxutil {

/// A toolkit locale whose `GetString` answers from the string localizer
/// (key "id:" + English text, through the wx language manager's cache).
/// The toolkit's own lookups (`wxGetTranslation`, "_()") go through the
/// catalogues of `CTranslationsLoader`, which hold the same texts. Made and
/// released by `wxutil::CLanguageManager` on the main thread; releasing an
/// initialised one brings back the locale that was current before it.
class PERU_WXUTIL_EXPORT CLocale : public wxLocale, public peru::CObject {
public:
    CLocale() = default;
    ~CLocale() override;

    /// The translation of `origString`; `domain` is not used.
    const wxString& GetString(const wxString& origString,
                              const wxString& domain = wxEmptyString) const;
    /// The toolkit's plural lookup, unchanged.
    using wxLocale::GetString;
};

}  // namespace wxutil
