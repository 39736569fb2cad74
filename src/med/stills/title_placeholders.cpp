// med/stills/title_placeholders.cpp
#include "med/stills/title_placeholders.h"

#include "graphics/graphic_container.h"
#include "graphics/graphic_element_text_replacer.h"
#include "med/core/localize.h"

namespace med {

namespace {

// Both texts have two uses: they accompany the localisation keys, and they are searched for in the
// documents. Rewording one changes which default titles are found.
constexpr const char* kEnglishTitle = "Click here to edit title";
constexpr const char* kEnglishSubtitle = "Click here to edit subtitle";

}  // namespace

// Only adds to `replacer`; pairs the caller has added stay, and nothing is replaced until
// replaceAll() runs.
void addTitlePlaceholders(graphics::CGraphicElementTextReplacer& replacer) {
    const wxString title = localizeToWx("med.theme.inserttitle", kEnglishTitle);
    const wxString subtitle = localizeToWx("med.theme.insertsubtitle", kEnglishSubtitle);
    replacer.addReplacement("$$INSERTTITLE$$", title);
    replacer.addReplacement("$$INSERTSUBTITLE$$", subtitle);
    replacer.addReplacement(kEnglishTitle, title);
    replacer.addReplacement(kEnglishSubtitle, subtitle);
}

// The replacer is built anew on each call, so the texts are localised again for each document.
void localizeTitlePlaceholders(graphics::CGraphicContainer& document) {
    peru::P<graphics::CGraphicElementTextReplacer> replacer =
        peru::newObject<graphics::CGraphicElementTextReplacer>();
    addTitlePlaceholders(*replacer);
    replacer->replaceAll(&document);
}

}  // namespace med
