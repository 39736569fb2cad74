// med/core/string_lists.cpp: the ";" lists of the settings.
#include "med/core/string_lists.h"

#include "peru/wxutil/string_lists.h"

namespace med {

// Entries are written unescaped, and splitStringList cuts at the same separator: "a" and "b" are
// stored as "a;b" and come back as two entries.
wxString joinStringList(const wxArrayString& entries) {
    wxString text;
    for (const wxString& entry : entries) {
        if (!text.empty())
            text += ";";
        text += entry;
    }
    return text;
}

wxArrayString splitStringList(const wxString& text) {
    wxArrayString tokens;
    wxutil::splitTokens(text, tokens, ";");
    return tokens;
}

}  // namespace med
