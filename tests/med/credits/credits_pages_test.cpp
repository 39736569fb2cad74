// Credit pages holding pictures: the pictures travel inside the "credits"
// element as base64 text (decoded by python3 and judged by ImageMagick) and
// read back when the picture files are gone; undecodable text is refused.
#include "med/credits/credits_wizard_result.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "graphics/graphic_image.h"
#include "med/core/error.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Holds the helpers that take pages with pictures to XML text and back, with a temporary folder
// for each test's picture files.
class CreditsPagesTest : public lumi_test::CGuiTest {
protected:
    // This function hides the base class's one of the same name, so it has to call that one
    // itself. The image handlers are needed before a test can save or decode a PNG.
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    /// A half-transparent picture saved as `name`, on a page of its own.
    peru::P<graphics::CGraphicDocument> pageWithPicture(const std::string& name) {
        wxImage image(40, 30);
        image.SetRGB(wxRect(0, 0, 40, 30), 200, 40, 10);
        image.InitAlpha();
        // Columns 0 to 19 are opaque and columns 20 to 39 fully transparent, so the picture needs
        // its alpha channel, and colours are worth checking only in the left half.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.SetAlpha(x, y, x < 20 ? 255 : 0);
        image.SaveFile(m_folder.path(name), wxBITMAP_TYPE_PNG);
        auto picture = peru::newObject<graphics::CGraphicImage>(graphics::SRect(0, 0, 40, 30),
                                                                wxBitmap(image));
        // The page's picture knows the file it came from, which lets the test delete that file and
        // see whether the text alone is enough.
        picture->setFileName(wxFileName(m_folder.path(name)));
        peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
        page->add(picture.get());
        return page;
    }
    static std::string creditsText(const CCreditsWizardResult& result) {
        wxXmlDocument document;
        // The document takes ownership of its root node, so the node is not deleted here.
        auto* credits = new wxXmlNode(wxXML_ELEMENT_NODE, "credits");
        document.SetRoot(credits);
        result.writeXml(credits);
        return graphics::toXmlText(document, 1);
    }
    static peru::P<CCreditsWizardResult> readCredits(const std::string& text) {
        // The parsed document has to live until readXml has returned, since it owns the nodes
        // being read.
        std::unique_ptr<wxXmlDocument> document = graphics::parseXmlText(text);
        peru::P<CCreditsWizardResult> result;
        CCreditsWizardResult::create(result);
        result->readXml(document->GetRoot());
        return result;
    }

    lumi_test::CTempFolder m_folder;
};

TEST_F(CreditsPagesTest, PicturesReadBackAfterTheirFilesAreGone) {
    peru::P<CCreditsWizardResult> source;
    CCreditsWizardResult::create(source);
    source->setType(ct_fading);
    source->addDocument(pageWithPicture("a.png"));
    source->addDocument(pageWithPicture("b.png"));
    const std::string text = creditsText(*source);
    // The files go after writing and before reading, so any pixel found later must come from the
    // text.
    ASSERT_EQ(
        lumi_test::run("rm '" + m_folder.path("a.png") + "' '" + m_folder.path("b.png") + "'"), 0);
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@", text).exitCode, 0);

    // Every embedded picture decodes to a 40 x 30 JNG (pictures with alpha) that
    // ImageMagick reads; pngcheck refuses JNG alpha stored as JPEG.
    const std::string script =
        "import re,base64,sys,subprocess\n"
        "t=open(sys.argv[1]).read(); n=0\n"
        "for m in re.findall(r'<!\\[CDATA\\[([A-Za-z0-9+/=\\s]+)\\]\\]>',t):\n"
        "  b=''.join(m.split()); b+='='*(-len(b)%4); p=sys.argv[2]+'/p%d'%n; n+=1\n"
        "  open(p,'wb').write(base64.b64decode(b))\n"
        "  s=subprocess.run(['identify','-format','%m %wx%h',p],capture_output=True,text=True)\n"
        "  if s.returncode!=0 or s.stdout not in ('JNG 40x30','PNG 40x30'): print(s.stdout); "
        "sys.exit(2)\n"
        "print(n)\n";
    // The script strips white space from each CDATA block and pads it with "=" to a multiple of
    // four characters: 10 characters get 2 more. It ends with code 2 at the first picture that is
    // not 40 x 30, otherwise it prints how many it found.
    m_folder.write("check.py", script);
    const lumi_test::SToolResult checked = lumi_test::runTool(
        "python3 '" + m_folder.path("check.py") + "' @FILE@ '" + m_folder.path() + "'", text);
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    // One picture for each of the two pages. The count matters because a text without any picture
    // would also end with exit code 0.
    EXPECT_EQ(checked.output, "2\n");

    peru::P<CCreditsWizardResult> read = readCredits(text);
    ASSERT_EQ(read->getDocumentCount(), 2);
    for (int page = 0; page < 2; ++page) {
        ASSERT_EQ(read->getDocument(page)->getCount(), 1) << page;
        auto* picture =
            dynamic_cast<graphics::CGraphicImage*>(read->getDocument(page)->getElement(0).get());
        // Checks the cast and the bitmap together, since the lines below use both without looking
        // again.
        ASSERT_TRUE(picture && picture->getBitmap()) << page;
        const wxImage pixels = picture->getBitmap()->ConvertToImage();
        EXPECT_EQ(pixels.GetSize(), wxSize(40, 30)) << page;
        // The point (5, 5) lies in the opaque half. The red of 200 may be off by 8, because JNG
        // keeps its colours as JPEG, which is lossy.
        EXPECT_NEAR(pixels.GetRed(5, 5), 200, 8) << page;
    }
}

// Spoils the one embedded picture and leaves the XML around it well formed, so the refusal comes
// from the picture and not from the parser.
TEST_F(CreditsPagesTest, UndecodablePicturesAreRefused) {
    peru::P<CCreditsWizardResult> source;
    CCreditsWizardResult::create(source);
    source->addDocument(pageWithPicture("c.png"));
    std::string text = creditsText(*source);
    const size_t start = text.find("<![CDATA[");
    ASSERT_NE(start, std::string::npos);
    const size_t end = text.find("]]>", start);
    // The opening mark "<![CDATA[" is 9 characters long, so the replaced range is exactly what
    // stands between the marks. "@" is outside the base64 alphabet.
    text.replace(start + 9, end - start - 9, "@@@@ not base64 @@@@");
    EXPECT_THROW(readCredits(text), CError);
}

}  // namespace
}  // namespace med
