// Large embedded pictures read from the document's own text give the same
// document as the plain parse, also where a section start stands in a
// comment or the text carries the reader's marker.
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/cdata_lifting.h"
#include "graphics/document_fixture.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"

namespace graphics::test {
namespace {

// Writes a document with two pictures and a text between them, then reads the same XML in two ways
// and compares the results. One way parses the whole text into a tree and calls readXml; the other
// hands the text to readGraphicDocumentText, which is the path under test. Two altered texts add a
// comment before the first picture that could mislead a search for sections. Pictures are compared
// as raw pixels, because the two reads create separate objects.
class EmbeddedPicturesTest : public CDocumentTest {};

// The fixed seed gives the same picture on each run. Noise hardly compresses, so the embedded data
// stays long.
wxBitmap noisePicture(int width, int height) {
    wxImage image(width, height);
    std::mt19937 random(3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height * 3; ++i)
        image.GetData()[i] = static_cast<unsigned char>(random());
    return wxBitmap(image);
}

/// The pixels of the image elements, in order, as one string.
std::string picturesOf(CGraphicContainer& document) {
    std::string pixels;
    for (int i = 0; i < document.getCount(); ++i)
        if (auto* image = dynamic_cast<CGraphicImage*>(document.getElement(i).get())) {
            if (!image->getBitmap()) {
                // A picture that failed to load leaves a trace here and does not silently vanish
                // from the comparison.
                pixels += "<none>";
                continue;
            }
            wxImage read = image->getBitmap()->ConvertToImage();
            pixels.append(reinterpret_cast<const char*>(read.GetData()),
                          static_cast<size_t>(read.GetWidth()) * read.GetHeight() * 3);
        }
    return pixels;
}

TEST_F(EmbeddedPicturesTest, ReadsLikeThePlainParse) {
    auto document = CGraphicDocument::create();
    document->add(peru::newObject<CGraphicImage>(SRect(0, 0, 60, 40), noisePicture(60, 40)));
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText("Between the pictures", false);
    document->add(text.get());
    document->add(peru::newObject<CGraphicImage>(SRect(0, 50, 30, 20), noisePicture(30, 20)));
    auto writer = peru::newObject<CBase64Resources>();
    const std::string xml = writeGraphicDocumentText(*document, "graphicdocument", *writer);
    // Checks the precondition of the whole test: if no section were lifted, both reads would take
    // the plain way and agree trivially.
    ASSERT_EQ(liftCDataSections(xml).sections.size(), 2u) << "both pictures read in place";
    const size_t firstElement = xml.find("<image");
    ASSERT_NE(firstElement, std::string::npos);
    // A long, complete section that belongs to no element; inside a comment it must not be taken
    // for a picture.
    const std::string fakeSection = "<![CDATA[" + std::string(2000, 'Q') + "]]>";

    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"as written", xml},
        {"section start in a comment",
         xml.substr(0, firstElement) + "<!-- " + fakeSection + " -->" + xml.substr(firstElement)},
        {"marker in a comment", xml.substr(0, firstElement) +
                                    "<!-- lumivista.lifted-cdata.0 -->" + xml.substr(firstElement)},
    };
    for (const Case& c : cases) {
        // The plain parse: the whole text through the toolkit's strings.
        auto plain = CGraphicDocument::create();
        auto plainStore = peru::newObject<CBase64Resources>();
        std::unique_ptr<wxXmlDocument> tree = parseXmlText(c.text);
        plain->readXml(tree->GetRoot(), plainStore.get());

        auto read = CGraphicDocument::create();
        auto store = peru::newObject<CBase64Resources>();
        readGraphicDocumentText(*read, c.text, *store);
        // Stops the test on a wrong count, since the element at index 1 is used below.
        ASSERT_EQ(read->getCount(), 3) << c.name;
        const std::string pixels = picturesOf(*read);
        // Guards against both reads losing the same picture: (2400 + 600) pixels of 3 bytes make
        // 9000.
        EXPECT_EQ(pixels.size(), (60 * 40 + 30 * 20) * 3u) << c.name;
        // A plain truth check keeps thousands of binary bytes out of the failure message.
        EXPECT_TRUE(pixels == picturesOf(*plain)) << c.name;
        EXPECT_EQ(toGraphicText(read->getElement(1).get())->getPlainText(), "Between the pictures")
            << c.name;
    }
}

}  // namespace
}  // namespace graphics::test
