// common/components/wx/label_layout.cpp
#include "common/components/wx/label_layout.h"

#include <wx/tokenzr.h>

namespace common::components::wx {

// Fills lines greedily. At 10 pixels a character and a width of 60, "ab cd ef" measures 80: "ab
// cd" (50) stays together, "ef" would make it 80 again, so the result is "ab cd\nef".
wxString wrapLabel(const wxString& text, int width,
                   const std::function<int(const wxString&)>& measure) {
    if (measure(text) <= width)
        return text;
    wxString wrapped;
    wxString line;
    wxStringTokenizer words(text, " \t\r\n", wxTOKEN_STRTOK);
    while (words.HasMoreTokens()) {
        const wxString word = words.GetNextToken();
        const wxString longer = line.empty() ? word : line + " " + word;
        // An empty line accepts a word of any width, so an overlong word never leaves an empty
        // line before it.
        if (line.empty() || measure(longer) < width) {
            line = longer;
            continue;
        }
        wrapped += line + "\n";
        line = word;
    }
    return wrapped + line;
}

// "Save &As" gives the text "Save As" and index 5.
SMnemonicLabel splitMnemonic(const wxString& label) {
    SMnemonicLabel result;
    for (wxString::const_iterator at = label.begin(); at != label.end(); ++at) {
        if (*at == '&') {
            if (result.mnemonicIndex < 0)
                result.mnemonicIndex = static_cast<int>(result.text.length());
            continue;
        }
        result.text += *at;
    }
    // A trailing "&" has no character after it, so its index would lie past the text.
    if (result.mnemonicIndex >= static_cast<int>(result.text.length()))
        result.mnemonicIndex = -1;
    return result;
}

}  // namespace common::components::wx
