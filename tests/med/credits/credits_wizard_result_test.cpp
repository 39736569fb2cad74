// The credits result's values through the project file's "credits" element
// (judged by xmllint as well), its refusals and its deep copy. Pages with
// pictures are in credits_pages_test.cpp.
#include "med/credits/credits_wizard_result.h"

#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "med/core/error.h"
#include "med/wx_base_environment.h"
#include "support/outside_tool.h"

namespace med {
namespace {

/// The "credits" element of `result` as the project file's text.
std::string creditsText(const CCreditsWizardResult& result) {
    wxXmlDocument document;
    auto* credits = new wxXmlNode(wxXML_ELEMENT_NODE, "credits");
    // From here the document owns the node, so writeXml fills the tree that is turned into text
    // below.
    document.SetRoot(credits);
    result.writeXml(credits);
    return graphics::toXmlText(document, 1);
}

peru::P<CCreditsWizardResult> readCredits(const std::string& text) {
    std::unique_ptr<wxXmlDocument> document = graphics::parseXmlText(text);
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    // Errors in the element leave this function as CError, which the refusal test below catches.
    result->readXml(document->GetRoot());
    return result;
}

// Each row mixes the values differently, so that a value written into the wrong attribute does not
// pass by chance. Together the rows use both types, both directions, all three positions and all
// four backgrounds.
TEST(CCreditsWizardResultTest, WrittenValuesReadBackEqual) {
    struct Case {
        int type;
        bool topToBottom;
        int position;
        int background;
        double duration;
        bool fade;
    } cases[] = {
        {ct_scrolling, false, cp_begin, bt_transparent, 30.0, true},
        {ct_fading, true, cp_end, bt_singlecolor, 12.5, false},
        {ct_scrolling, true, cp_timestamp, bt_gradient, 0.25, true},
        {ct_fading, false, cp_end, bt_image, 120.0, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        peru::P<CCreditsWizardResult> source;
        CCreditsWizardResult::create(source);
        source->setType(c.type);
        // Rows without this call keep the direction of a new result, which reads back as 0.
        if (c.topToBottom)
            source->setDirectionTopToBottom();
        source->setPosition(c.position);
        source->setDuration(c.duration);
        source->setFadeInOut(c.fade);
        // One channel has only digits and two have letters, so the text "#12ABEF" checked below
        // also fixes the order of the channels and the capital letters.
        const wxColour colour(0x12, 0xAB, 0xEF);
        // The name has a space and a "#", both special in a URI, so it comes back unchanged only
        // if writing and reading treat them alike.
        const wxFileName picture("/tmp/My Pictures/back #1.jpg");
        if (c.background == bt_singlecolor)
            source->setBackgroundColour(colour);
        else if (c.background == bt_gradient)
            source->setGradient(colour, picture);
        else if (c.background == bt_image)
            source->setImage(picture);
        // The pages are empty: this test counts them and leaves their contents aside.
        source->addDocument(graphics::CGraphicDocument::create());
        source->addDocument(graphics::CGraphicDocument::create());

        const std::string text = creditsText(*source);
        EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@", text).exitCode, 0) << i;
        peru::P<CCreditsWizardResult> read = readCredits(text);
        EXPECT_EQ(read->getType(), c.type) << i;
        EXPECT_EQ(read->getDirection(), c.topToBottom ? 1 : 0) << i;
        EXPECT_EQ(read->getPosition(), c.position) << i;
        EXPECT_EQ(read->getBackgroundType(), c.background) << i;
        // Exact comparison works because the durations fit into the six decimals that are written;
        // 0.25 becomes 0.250000.
        EXPECT_DOUBLE_EQ(read->getDuration(), c.duration) << i;
        EXPECT_EQ(read->getFadeInOut(), c.fade) << i;
        EXPECT_EQ(read->getDocumentCount(), 2) << i;
        if (c.background == bt_singlecolor || c.background == bt_gradient) {
            EXPECT_EQ(read->getBackgroundColour(), colour) << i;
            EXPECT_NE(text.find("color=\"#12ABEF\""), std::string::npos) << i;
        } else {
            // Kinds without a colour must not write the attribute at all, not even an empty one.
            EXPECT_EQ(text.find("color="), std::string::npos) << i;
        }
        // Only an image background keeps its file; a gradient's is memory only.
        EXPECT_EQ(read->getImageFile().GetFullPath(),
                  c.background == bt_image ? picture.GetFullPath() : wxString())
            << i;
        // Checks the text itself, since a gradient's file written but ignored on reading would not
        // show in the values read.
        EXPECT_EQ(text.find("imageuri=") != std::string::npos, c.background == bt_image) << i;
    }
}

TEST(CCreditsWizardResultTest, NumbersAreWrittenWithAPointUnderAnyLocale) {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    result->setDuration(2.5);
    // A null locale only asks for the current setting. The answer is copied into a string at once,
    // because the next setlocale call may overwrite it.
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // German writes 2,5 with a comma, so number formatting that follows the C locale would put a
    // comma into the file.
    setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = creditsText(*result);
    // The locale belongs to the whole process. It is restored before the expectation, so the later
    // tests run under the old one whatever the outcome.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(text.find("duration=\"2.500000\""), std::string::npos) << text;
}

TEST(CCreditsWizardResultTest, MissingAttributesTakeTheirDefaults) {
    struct Case {
        const char* attributes;
        double duration;
        int direction;
        bool fade;
    } cases[] = {
        // Without "direction", top to bottom is assumed, unlike a new result.
        {"type='ct_scrolling' position='cp_begin' background='bt_transparent'", 0.0, 1, false},
        {"type='x' position='p' background='b' duration='12,5' direction='cd_bottomToTop'", 12.5, 0,
         false},
        {"type='x' position='p' background='b' duration='abc' fadeinout='true'", 30.0, 1, true},
        {"type='x' position='p' background='b' duration='' fadeinout='TRUE'", 30.0, 1, false},
    };
    // The values are read from hand-written elements, since writeXml would put every attribute in.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string text =
            std::string("<credits ") + cases[i].attributes + "><documents/></credits>";
        peru::P<CCreditsWizardResult> read = readCredits(text);
        // A missing duration gives 0, while one that is empty or no number gives 30. A decimal
        // comma is accepted: "12,5" reads as 12.5.
        EXPECT_DOUBLE_EQ(read->getDuration(), cases[i].duration) << i;
        EXPECT_EQ(read->getDirection(), cases[i].direction) << i;
        // Only the exact word "true" switches the fade on; "TRUE" and a missing attribute both
        // leave it off.
        EXPECT_EQ(read->getFadeInOut(), cases[i].fade) << i;
        // Three of the rows have the type "x". An unknown type is not refused but read as
        // scrolling, whereas a missing one is an error, as the next test shows.
        EXPECT_EQ(read->getType(), ct_scrolling) << i;
        EXPECT_EQ(read->getDocumentCount(), 0) << i;
    }
}

TEST(CCreditsWizardResultTest, MissingRequiredDataIsAnXmlError) {
    struct Case {
        const char* element;
        const char* message;
    } cases[] = {
        {"<credits position='cp_end' background='bt_transparent'><documents/></credits>",
         "CCreditsWizardResult: no type was set for credits page"},
        {"<credits type='ct_fading' background='bt_transparent'><documents/></credits>",
         "CCreditsWizardResult: no position for credits page"},
        {"<credits type='ct_fading' position='cp_end'><documents/></credits>",
         "CCreditsWizardResult: no backgroundtype was set for credits page"},
        {"<credits type='ct_fading' position='cp_end' background='bt_transparent' "
         "direction=''><documents/></credits>",
         "CCreditsWizardResult: no direction was set for credits page"},
        {"<credits type='ct_fading' position='cp_end' background='bt_image'><documents/></credits>",
         "CCreditsWizardResult: no imageuri was set for imagetype"},
        {"<credits type='ct_fading' position='cp_end' background='bt_image' "
         "imageuri=''><documents/></credits>",
         "CCreditsWizardResult: no imageuri was set for imagetype"},
        {"<credits type='ct_fading' position='cp_end' background='bt_transparent'/>",
         "CCreditsWizardResult: do documents node found"},
    };
    // Each element lacks one thing and has the rest, so the message has to name just that. An
    // empty direction is refused although a missing one takes its default, and an empty image URI
    // is treated like a missing one.
    for (size_t i = 0; i < std::size(cases); ++i) {
        try {
            readCredits(cases[i].element);
            // Reached only when reading threw nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << i;
        } catch (const CError& error) {
            EXPECT_EQ(error.getCode(), kXmlError) << i;
            // The message is compared character by character, so a changed wording has to be
            // changed in the table as well.
            EXPECT_STREQ(error.getString(), cases[i].message) << i;
        }
    }
}

// Sets values away from their usual ones, so that a clone that only made a new result would not
// pass for a copy.
TEST(CCreditsWizardResultTest, ACopySharesNoPageWithItsSource) {
    peru::P<CCreditsWizardResult> source;
    CCreditsWizardResult::create(source);
    source->setType(ct_fading);
    source->setFadeInOut(false);
    source->setBackgroundColour(wxColour(1, 2, 3));
    source->addDocument(graphics::CGraphicDocument::create());
    source->addDocument(graphics::CGraphicDocument::create());
    peru::P<CCreditsWizardResult> copy;
    CCreditsWizardResult::clone(copy, *source);
    ASSERT_EQ(copy->getDocumentCount(), 2);
    EXPECT_FALSE(copy->getFadeInOut());
    EXPECT_EQ(copy->getBackgroundColour(), wxColour(1, 2, 3));
    // Different addresses show that the pages themselves were copied and not just the list that
    // holds them.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(copy->getDocument(i).get(), source->getDocument(i).get()) << i;
    // Changes a page of the copy and looks at the source's page, which would have a content box
    // now if the two shared their data.
    copy->getDocument(0)->setContentBox(graphics::SRect(0, 0, 10, 10));
    EXPECT_FALSE(source->getDocument(0)->hasContentBox());
    // getDocument hands out the page itself.
    EXPECT_EQ(source->getDocument(1).get(), source->getDocument(1).get());
}

}  // namespace
}  // namespace med
