// peru/wxutil/string_lists.cpp: splitting and joining lists of texts.
#include "peru/wxutil/string_lists.h"

#include <wx/tokenzr.h>

#include "peru/wxutil/wx_string.h"

namespace wxutil {

// Turns delimited or zero-separated text into string arrays, and an array into one pattern text.
// Both splitters clear their output first, and the three functions share no state.
void splitTokens(const wxString& text, wxArrayString& tokens, const wxString& delimiters) {
    tokens.Clear();
    wxStringTokenizer tokenizer(text, delimiters, wxTOKEN_DEFAULT);
    while (tokenizer.HasMoreTokens())
        tokens.Add(tokenizer.GetNextToken());
}

void splitMultiString(const char16_t* list, wxArrayString& texts) {
    texts.Clear();
    if (!list)
        return;
    while (*list) {
        const char16_t* end = list;
        while (*end)
            ++end;
        texts.Add(toWxString(peru::String::fromUTF16(list, static_cast<int>(end - list))));
        // Steps over the terminator: for "ab\0c\0\0" the list goes from index 0 to 3, then to 5,
        // where the empty text ends the loop.
        list = end + 1;
    }
}

wxString joinStrings(const wxArrayString& elements) {
    wxString joined;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            joined += ";";
        joined += "*" + elements[i];
    }
    return joined;
}

}  // namespace wxutil
