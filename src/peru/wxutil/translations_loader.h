// peru/wxutil/translations_loader.h: the toolkit's translation catalogues, made
// from the string localizer's "id:" texts instead of ".mo" files on disk.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/translation.h>

#include "peru_wxutil_export.h"

namespace wxutil {

/// Answers every catalogue the toolkit asks for (its own "wxstd" as well as
/// any other domain) with one catalogue holding the localizer's entries
/// "id:<English text>" -> translation, as they are when it is asked. The
/// toolkit owns it (`wxTranslations::SetLoader`); main thread only, like the
/// change of language that makes the toolkit ask.
class PERU_WXUTIL_EXPORT CTranslationsLoader : public wxTranslationsLoader {
public:
    /// `language` is the toolkit's name of the current language ("de_DE").
    explicit CTranslationsLoader(const wxString& language);

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override;
    wxArrayString GetAvailableTranslations(const wxString& domain) const override;

private:
    wxString m_language;
};

/// The bytes of a GNU ".mo" catalogue (UTF-8, no hash table) holding the
/// pairs (English text, translation) and the header entry.
PERU_WXUTIL_EXPORT std::string
makeMoCatalogData(const std::vector<std::pair<std::string, std::string>>& texts);

}  // namespace wxutil
