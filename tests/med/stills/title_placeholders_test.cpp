// Title placeholders of theme documents in the user's language: the raw placeholders and
// the English default titles both become the translated titles; other texts stay.
#include "med/stills/title_placeholders.h"

#include <gtest/gtest.h>

#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "peru/localize.h"
#include "support/gui_app.h"

namespace med {
namespace {

// Passes one text at a time through localizeTitlePlaceholders in a document of its own and
// compares its plain text afterwards. The string localizer is shared by the whole process, so a
// row of the table clears it before setting its translations, and the fixture clears it again when
// the test ends. Rows without translations expect the English titles, and the last row expects
// ordinary text to stay as it is.
class CTitlePlaceholdersTest : public lumi_test::CGuiTest {
protected:
    void TearDown() override { peru::getStringLocalizer()->clear(); }
    static peru::P<graphics::CGraphicText> text(const wxString& plain) {
        auto element = peru::newObject<graphics::CGraphicText>();
        element->setPlainText(plain, false);
        return element;
    }
};

TEST_F(CTitlePlaceholdersTest, PlaceholdersAndEnglishTitlesAreTranslated) {
    const struct {
        bool translated;
        const char* plain;
        const char* expected;
    } cases[] = {
        {false, "$$INSERTTITLE$$", "Click here to edit title"},
        {false, "$$INSERTSUBTITLE$$", "Click here to edit subtitle"},
        {true, "$$INSERTTITLE$$", "Titel bearbeiten"},
        {true, "$$INSERTSUBTITLE$$", "Untertitel bearbeiten"},
        {true, "Click here to edit title", "Titel bearbeiten"},
        {true, "Click here to edit subtitle", "Untertitel bearbeiten"},
        {true, "Summer 2026", "Summer 2026"},
    };
    for (const auto& c : cases) {
        // Without this the German titles of one row would still be set for the next.
        peru::getStringLocalizer()->clear();
        if (c.translated) {
            peru::getStringLocalizer()->setText(peru::String("med.theme.inserttitle"),
                                                peru::String("Titel bearbeiten"));
            peru::getStringLocalizer()->setText(peru::String("med.theme.insertsubtitle"),
                                                peru::String("Untertitel bearbeiten"));
        }
        auto document = graphics::CGraphicDocument::create();
        peru::P<graphics::CGraphicText> element = text(c.plain);
        // The document works on the same element that `element` holds, so the changed text can be
        // read from here.
        document->add(element.get());
        localizeTitlePlaceholders(*document);
        EXPECT_EQ(c.expected, element->getPlainText()) << c.plain;
    }
}

}  // namespace
}  // namespace med
