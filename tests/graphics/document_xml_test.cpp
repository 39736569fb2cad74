// Documents through XML text and the inline base64 store: round trips with
// shared elements, the hand-written fixture, xmllint's judgement and bad
// input, and the text printer against the toolkit's own.
#include "graphics/document_xml_text.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/document_fixture.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_mirror.h"
#include "graphics/graphic_text.h"
#include "graphics/small_elements.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/xml_nodes.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace graphics::test {
namespace {

class DocumentXmlTest : public CDocumentTest {};

// Reads in binary so that line ends and UTF-8 bytes reach the parser unchanged. A file that cannot
// be opened gives an empty string, not an error; it shows up only when the caller parses it.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LUMI_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Takes a new store for each call. Elements already known to a store are written as bare repeats,
// so a reused one could shorten a second document.
std::string write(CGraphicContainer& document) {
    auto store = peru::newObject<CBase64Resources>();
    return writeGraphicDocumentText(document, "graphicdocument", *store);
}

// Again a new store per call, so ids from one text cannot resolve to elements read from another.
// The root name is left to the caller: the tests pass both <graphicdocument> and <d>.
peru::P<CGraphicDocument> read(const std::string& text) {
    auto document = CGraphicDocument::create();
    auto store = peru::newObject<CBase64Resources>();
    readGraphicDocumentText(*document, text, *store);
    return document;
}

// Returns the result as text, which is why counts are compared with strings such as "7". The
// expression is put between single quotes for the shell, so it must not contain any itself.
std::string xpath(const std::string& text, const std::string& expression) {
    std::string output =
        lumi_test::runTool("xmllint --xpath '" + expression + "' @FILE@", text).output;
    // The tool ends its output with a newline. Stripping it allows exact comparison, at the price
    // that newlines at the end of the value itself are lost too.
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

TEST_F(DocumentXmlTest, RoundTripKeepsOrderPropertiesAndSharing) {
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText("Hello title", true);
    text->setSize({80, 10});
    text->setCenter({40, 5});
    text->setName("title");
    text->addTag("caption");
    text->addToGroup(3);
    auto line = peru::newObject<CGraphicLine>();
    // The end lies left of and above the start on purpose. A format that kept only the box around
    // the line would swap the points, and the checks on start and end would catch it.
    line->setPoints({10, 10}, {4, 2});
    auto rectangle = rectangleAt(5, 6, 7, 8);
    rectangle->setBrush(wxBrush(wxColour(200, 100, 50)));
    rectangle->setRotation(30);
    rectangle->setMirror(1, true);
    auto mirror = peru::newObject<CGraphicMirror>();
    auto reflected = CGraphicDocument::create();
    // The same objects go into the mirror's document and, below, into the main one. This is the
    // sharing that has to survive the round trip.
    reflected->add(text);
    reflected->add(rectangle);
    mirror->setDocument(reflected);
    auto document = CGraphicDocument::create();
    // The order matters for the counts below: text and rectangle precede the mirror, so their full
    // form is written in the main document and the mirror holds nothing but repeats.
    for (CGraphicElement* element : {(CGraphicElement*)text.get(), (CGraphicElement*)line.get(),
                                     (CGraphicElement*)rectangle.get(), (CGraphicElement*)mirror.get()})
        document->add(element);
    document->setContentBox(SRect(0, 0, 720, 576));
    document->getXDatas()->setString("caption", "Menu");
    document->getXDatas()->setInt("page", 2);

    std::string xml = write(*document);
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@", xml).exitCode, 0) << xml;
    EXPECT_EQ(xpath(xml, "count(/graphicdocument/*)"), "7");  // boxes, 4 elements, xdata
    // The repeats inside the mirror carry only "unique" and "type".
    EXPECT_EQ(xpath(xml, "count(//mirror/graphic-document/*[not(self::bounding-box)]/@*)"), "4");
    // A repeat has no child elements, so centre, size and style are stored once. With two repeats
    // of two attributes each, the count above comes to 2 * 2 = 4.
    EXPECT_EQ(xpath(xml, "count(//mirror/graphic-document/*/*)"), "0");
    // The shared id is what ties a repeat to its full form; reading relies on it to find the
    // object again.
    EXPECT_EQ(xpath(xml, "string(//mirror/graphic-document/text/@unique)"),
              xpath(xml, "string(/graphicdocument/text/@unique)"));

    peru::P<CGraphicDocument> back = read(xml);
    ASSERT_EQ(back->getCount(), 4);
    auto* readText = dynamic_cast<CGraphicText*>(back->getElement(0).get());
    auto* readLine = dynamic_cast<CGraphicLine*>(back->getElement(1).get());
    auto* readRectangle = dynamic_cast<CGraphicRectangle*>(back->getElement(2).get());
    auto* readMirror = dynamic_cast<CGraphicMirror*>(back->getElement(3).get());
    // A wrong type makes the cast give null, so this has to stop the test before the pointers are
    // used.
    ASSERT_TRUE(readText && readLine && readRectangle && readMirror);
    EXPECT_EQ(readText->getPlainText(), "Hello title");
    EXPECT_EQ(readText->getName(), "title");
    EXPECT_TRUE(readText->hasTag("caption"));
    EXPECT_EQ(readText->getGroups(), std::vector<int>{3});
    EXPECT_EQ(readText->getCenter(), SPoint(40, 5));
    EXPECT_EQ(readLine->getStart(), SPoint(10, 10));
    EXPECT_EQ(readLine->getEnd(), SPoint(4, 2));
    EXPECT_EQ(readRectangle->getBrush().GetColour(), wxColour(200, 100, 50));
    EXPECT_EQ(readRectangle->getRotation(), 30);
    EXPECT_TRUE(readRectangle->isMirror(1));
    ASSERT_NE(readMirror->getDocument(), nullptr);
    ASSERT_EQ(readMirror->getDocument()->getCount(), 2);
    // Compares addresses, not contents. An equal copy would fail, because a later change to the
    // text would then no longer show in the mirror.
    EXPECT_EQ(readMirror->getDocument()->getElement(0).get(), readText);
    EXPECT_EQ(readMirror->getDocument()->getElement(1).get(), readRectangle);
    EXPECT_EQ(back->getContentBox(), SRect(0, 0, 720, 576));
    EXPECT_EQ(back->getXDatas()->getInt("page"), 2);
}

// A gradient rather than one flat colour; the largest values, 23 * 10 = 230 and 15 * 15 = 225,
// still fit a byte. With alpha, the left 12 columns are fully transparent and the right 12 opaque.
wxBitmap pictureBitmap(bool alpha) {
    wxImage image(24, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            image.SetRGB(x, y, x * 10, y * 15, 128);
    if (alpha) {
        image.InitAlpha();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                image.SetAlpha(x, y, x < 12 ? 0 : 255);
    }
    return wxBitmap(image);
}

/// The embedded bytes of the first element at `path`, decoded by python3.
std::string embeddedBytes(const std::string& xml, const std::string& path) {
    // string() takes the first node that matches, so the path should name one picture, for
    // instance image[1].
    std::string text = xpath(xml, "string(" + path + ")");
    // Decodes with a foreign tool, so that an error shared by the project's own encoder and
    // decoder cannot cancel out. Python insists on padding, hence the added signs: 6 characters
    // get -6 % 4 = 2 of them, 8 get none.
    return lumi_test::runTool(
               "/usr/bin/python3 -c 'import base64,sys; s=open(sys.argv[1]).read().strip(); "
               "sys.stdout.buffer.write(base64.b64decode(s + \"=\" * (-len(s) % 4)))' @FILE@",
               text)
        .output;
}

TEST_F(DocumentXmlTest, PicturesLabelsAndButtonsRoundTrip) {
    auto clear = peru::newObject<CGraphicImage>(SRect(0, 0, 24, 16), pictureBitmap(true));
    auto solid = peru::newObject<CGraphicImage>(SRect(30, 0, 24, 16), pictureBitmap(false));
    solid->setNoScale(true);
    auto label = peru::newObject<CGraphicLabel>();
    label->setText("Chapter 1");
    label->setColour(wxColour(10, 20, 30));
    auto button = peru::newObject<CGraphicStateButton>();
    button->setLabel("Play");
    button->setHint("Starts the film");
    // Covers a label that was set but is empty, which is not restored as such: the last check
    // expects the text "StateButton" after reading.
    auto empty = peru::newObject<CGraphicStateButton>();
    empty->setLabel("");
    auto document = CGraphicDocument::create();
    for (CGraphicElement* e : std::initializer_list<CGraphicElement*>{clear, solid, label, button, empty})
        document->add(e);

    std::string xml = write(*document);
    // The alpha channel decides the format: a picture with transparency is stored as JNG, one
    // without as plain JPEG.
    EXPECT_EQ(xpath(xml, "string(/graphicdocument/image[1]/attachment-bitmap/@extension)"), "jng");
    EXPECT_EQ(xpath(xml, "string(/graphicdocument/image[2]/attachment-bitmap/@extension)"), "jpg");
    // pngcheck refuses the JPEG-compressed alpha (method 8) that JNG allows;
    // ImageMagick reads it.
    lumi_test::SToolResult jng = lumi_test::runTool(
        "identify -format '%m %w %h %A' JNG:@FILE@ 2>&1",
        embeddedBytes(xml, "/graphicdocument/image[1]/attachment-bitmap"));
    // The output holds format, width, height and whether there is an alpha channel, so one
    // comparison covers both the container and its transparency.
    EXPECT_EQ(jng.output, "JNG 24 16 True") << jng.output;
    // The decoder has to work through the whole picture to exit with 0, so a truncated stream is
    // noticed as well. The pixels themselves are thrown away.
    EXPECT_EQ(lumi_test::runTool("djpeg @FILE@ > /dev/null",
                                 embeddedBytes(xml, "/graphicdocument/image[2]/attachment-bitmap"))
                  .exitCode,
              0);

    peru::P<CGraphicDocument> back = read(xml);
    ASSERT_EQ(back->getCount(), 5);
    auto* readClear = dynamic_cast<CGraphicImage*>(back->getElement(0).get());
    auto* readSolid = dynamic_cast<CGraphicImage*>(back->getElement(1).get());
    ASSERT_TRUE(readClear && readClear->getBitmap() && readSolid && readSolid->getBitmap());
    wxImage alpha = readClear->getBitmap()->ConvertToImage();
    ASSERT_TRUE(alpha.HasAlpha());
    // Columns 2 and 20 lie well away from the edge at column 12, where lossy compression may blur
    // the alpha. That is why exact values can be asked for.
    EXPECT_EQ(alpha.GetAlpha(2, 2), 0);
    EXPECT_EQ(alpha.GetAlpha(20, 2), 255);
    EXPECT_EQ(readSolid->getBitmap()->GetWidth(), 24);
    EXPECT_TRUE(readSolid->isNoScale());
    auto* readLabel = CGraphicLabel::castFrom(back->getElement(2));
    ASSERT_NE(readLabel, nullptr);
    EXPECT_EQ(readLabel->getText(), "Chapter 1");
    EXPECT_EQ(readLabel->getColour(), wxColour(10, 20, 30));
    auto* readButton = dynamic_cast<CGraphicStateButton*>(back->getElement(3).get());
    auto* readEmpty = dynamic_cast<CGraphicStateButton*>(back->getElement(4).get());
    ASSERT_TRUE(readButton && readEmpty);
    EXPECT_EQ(readButton->getLabel(), "Play");
    EXPECT_EQ(readButton->getHint(), "Starts the film");
    EXPECT_EQ(readEmpty->getLabel(), "StateButton");
}

// With linking switched on, a picture that has a file name is stored as that name alone. The flag
// is set on the writing store and on the reading store.
TEST_F(DocumentXmlTest, LinkedPicturesAreWrittenAsFileNames) {
    lumi_test::CTempFolder folder;
    std::string path = folder.path("picture.png");
    // The file has to exist, because the first read below loads the picture from it.
    ASSERT_TRUE(pictureBitmap(false).SaveFile(path, wxBITMAP_TYPE_PNG));
    auto image = peru::newObject<CGraphicImage>(SRect(0, 0, 24, 16), pictureBitmap(false));
    image->setFileName(wxFileName(path));
    auto document = CGraphicDocument::create();
    document->add(image);
    auto writer = peru::newObject<CBase64Resources>();
    writer->setLinkFiles(true);
    std::string xml = writeGraphicDocumentText(*document, "project", *writer);
    EXPECT_EQ(xpath(xml, "string(/project/image/@filename)"), path);
    // The image also holds its pixels in memory, so this shows that the file name replaces the
    // embedded copy and does not merely accompany it.
    EXPECT_EQ(xpath(xml, "count(//attachment-bitmap)"), "0");

    // Every call starts with a new store and document. Otherwise the second read could return the
    // picture loaded by the first and never notice that the file is gone.
    auto readLinked = [&] {
        auto reader = peru::newObject<CBase64Resources>();
        reader->setLinkFiles(true);
        auto back = CGraphicDocument::create();
        readGraphicDocumentText(*back, xml, *reader);
        // Returned as a counted pointer, since the document that holds the image ends with the
        // lambda. The caller must still find the image alive.
        return peru::P<CGraphicImage>(dynamic_cast<CGraphicImage*>(back->getElement(0).get()));
    };
    peru::P<CGraphicImage> loaded = readLinked();
    ASSERT_NE(loaded->getBitmap(), nullptr);
    EXPECT_EQ(loaded->getBitmap()->GetWidth(), 24);
    std::remove(path.c_str());
    // A missing file is no error: the element is still read, just without a bitmap, so one lost
    // picture does not cost the whole document.
    EXPECT_EQ(readLinked()->getBitmap(), nullptr);
}

TEST_F(DocumentXmlTest, BrokenPictureDataGivesAnEmptyImage) {
    // Three ways to fail: characters outside base64, no data at all, and well-formed base64 whose
    // bytes are no JPEG. The last passes the decoder and is only found out when the picture is
    // loaded.
    for (const char* data : {"!!!!not base64!!!!", "", "AAAA"}) {
        std::string xml = std::string("<d><image unique=\"3\"><attachment-bitmap extension=\"jpg\">"
                                      "<![CDATA[") + data + "]]></attachment-bitmap></image></d>";
        peru::P<CGraphicDocument> document = read(xml);
        // The element itself stays in the document, so the order of the others and references to
        // its id remain intact.
        ASSERT_EQ(document->getCount(), 1);
        EXPECT_TRUE(document->getElement(0)->isEmpty()) << data;
    }
}

TEST_F(DocumentXmlTest, EmptyDocumentWritesVersionAndBoxOnly) {
    auto document = CGraphicDocument::create();
    std::string xml = write(*document);
    // A single box here, against two in the round trip above, because no content box was set.
    EXPECT_EQ(xpath(xml, "count(/graphicdocument/*)"), "1");
    EXPECT_EQ(xpath(xml, "string(/graphicdocument/@version)"), "1");
    // The box that was written must not be mistaken for a content box: an unset one has to stay
    // unset after reading.
    EXPECT_FALSE(read(xml)->hasContentBox());
}

TEST_F(DocumentXmlTest, HandwrittenFixture) {
    peru::P<CGraphicDocument> document = read(fixture("handwritten.xml"));
    ASSERT_EQ(document->getCount(), 3) << "Table-Content is skipped";
    peru::P<CGraphicText> text = toGraphicText(document->getElement(0));
    ASSERT_NE(text, nullptr);
    // Angles are not reduced to one turn on reading. Brought into the range up to 360 it would be
    // 725 - 720 = 5, and writing the document again would change it.
    EXPECT_EQ(text->getRotation(), 725) << "kept as written";
    EXPECT_FALSE(text->isColoured());
    EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(text->getTags(), (std::vector<wxString>{"x", "y"}));
    EXPECT_EQ(text->getGroups(), std::vector<int>{4});
    // "type-name" wins over "type": a rectangle, not a shape.
    EXPECT_EQ(document->getElement(1)->getType(), kTypeRectangle);
    EXPECT_TRUE(document->getElement(1)->isMirror(0));
    EXPECT_EQ(document->getContentBox(), SRect(1, 2, 300, 200));
    EXPECT_FALSE(document->getBoundingBox() == SRect(0, 0, 999, 999)) << "recomputed";
    peru::P<CXDatas> data = document->getXDatas();
    EXPECT_EQ(data->getKeys(), (std::vector<wxString>{"area", "caption", "count"}));
    auto* area = dynamic_cast<CRectXData*>(data->get("area").get());
    // Values in the extra data keep their type, so a rectangle has to come back as CRectXData and
    // not as text.
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getRect(), SRect(0, 10, 100, 50));
}

TEST_F(DocumentXmlTest, BadInputRaisesOurErrorsAndKeepsWhatWasRead) {
    // Each case begins with a good line element. It is read before the error strikes, which is why
    // one element has to remain afterwards.
    const std::string head = "<d version=\"1\"><line unique=\"5\"/>";
    struct SCase {
        std::string body;
        const char* text;
    };
    // The messages are compared letter by letter, including the spelling "unknwown", so a changed
    // text has to be changed here too. The third case names id 5 again, which the head gave to a
    // line, but as a point: an id is bound to the type it was first read with.
    const SCase cases[] = {
        {"<frame/><line type=\"frame\"/></d>", "CSheetItemFormat.NewInstance unknwown type: frame"},
        {"<line type=\"animation\"/></d>", "CSheetItemFormat.NewInstance unknwown type"},
        {"<point unique=\"5\" type=\"point\"/></d>", "Error get reuseable resource. Type different"},
        {"<table-content/></d>", "CSheetItemFormat.NewInstance unknwown type: table-content"},
    };
    for (const SCase& c : cases) {
        auto document = CGraphicDocument::create();
        auto store = peru::newObject<CBase64Resources>();
        peru::String text = lumi_test::errorTextOf<peru::CException>(
            [&] { readGraphicDocumentText(*document, head + c.body, *store); });
        EXPECT_EQ(text, peru::String(c.text)) << c.body;
        // The exception does not roll the document back. A caller that catches it holds the part
        // read so far, not an empty document.
        EXPECT_EQ(document->getCount(), 1) << c.body;
    }
    // An id must be a number to its last character; "5x" is not read as 5.
    EXPECT_THROW(read("<d><line unique=\"5x\"/></d>"), peru::CException);
    // Text that is not well-formed XML fails in the parser and raises the toolkit error class. In
    // the next case the byte C3 opens a two-byte UTF-8 sequence, but a "<" follows.
    EXPECT_THROW(read("<d><line"), wxutil::CWXError);
    EXPECT_THROW(read(std::string("<d>\xC3</d>")), wxutil::CWXError);
}

// Mirror 7 appears inside its own document twice: directly, and one level deeper through mirror 9.
// A check of direct children alone would miss the second loop, and painting or walking such a
// document would never end.
TEST_F(DocumentXmlTest, MirrorThatShowsItselfLosesTheLoop) {
    const std::string xml =
        "<d><mirror unique=\"7\" type=\"mirror\"><center x=\"5\" y=\"5\"/>"
        "<size width=\"10\" height=\"10\"/><graphic-document>"
        "<line unique=\"8\" type=\"line\"/>"
        "<mirror unique=\"7\" type=\"mirror\"/>"
        "<mirror unique=\"9\" type=\"mirror\"><graphic-document>"
        "<mirror unique=\"7\" type=\"mirror\"/></graphic-document></mirror>"
        "</graphic-document></mirror></d>";
    peru::P<CGraphicDocument> document = read(xml);
    ASSERT_EQ(document->getCount(), 1);
    auto* mirror = dynamic_cast<CGraphicMirror*>(document->getElement(0).get());
    ASSERT_NE(mirror, nullptr);
    // Only the line is required to survive. How much of the branch through mirror 9 is kept is
    // deliberately left open here.
    ASSERT_GE(mirror->getDocument()->getCount(), 1);
    EXPECT_EQ(mirror->getDocument()->getElement(0)->getType(), kTypeLine);
    // The real condition: starting from the mirror's own document, the mirror must not be found at
    // any depth.
    EXPECT_FALSE(CGraphicMirror::reaches(*mirror->getDocument(), mirror));
}

TEST_F(DocumentXmlTest, WritingOneIdUnderTwoTypesIsRefused) {
    auto store = peru::newObject<CBase64Resources>();
    auto line = peru::newObject<CGraphicLine>();
    wxXmlNode root(wxXML_ELEMENT_NODE, "d");
    // The first call ties the object to the type "line". Offering the same object as "point" has
    // to fail on writing, since reading refuses an id that appears under two types.
    store->addUniqueResource(wxutil::addXmlChild(&root, "x"), "line", line);
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>(
                  [&] { store->addUniqueResource(wxutil::addXmlChild(&root, "x"), "point", line); }),
              peru::String("Error adding unique resource. Type not equal"));
}

/// The toolkit's own printer, as bytes.
std::string toolkitText(const wxXmlDocument& document, int indentStep) {
    // Saves into memory, so the comparison sees the raw bytes without any conversion of encoding
    // or line ends.
    wxMemoryOutputStream out;
    document.Save(out, indentStep);
    const size_t size = size_t(out.GetSize());
    // The string needs its full length first, because CopyTo writes into existing storage and does
    // not grow it.
    std::string bytes(size, '\0');
    out.CopyTo(bytes.data(), size);
    return bytes;
}

// Uses plain TEST without the document fixture: XML nodes and text printing need no pens, fonts or
// image handlers.
TEST(XmlTextPrinterTest, PrintsTheToolkitPrintersBytes) {
    // Gathers what a printer can get wrong: markup characters, both quotes, tab, line feed and
    // carriage return, the end mark of a CDATA section, a two-byte letter and a four-byte
    // character that needs a surrogate pair in UTF-16.
    const wxString tricky = wxString::FromUTF8("a<b>&c\"d'e\tf\ng\rh ]]> \xD0\x96 \xF0\x9F\x98\x80");
    // Builds a new tree on each call and takes over the extra node, which may be null. A node
    // passed here belongs to the document afterwards and is deleted with it.
    auto makeDocument = [&](wxXmlNode* extra) {
        auto document = std::make_unique<wxXmlDocument>();
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "root");
        document->SetRoot(root);
        root->AddAttribute("plain", "1");
        // The same string is used as an attribute and as text, since the two places follow
        // different escaping rules.
        root->AddAttribute("tricky", tricky);
        root->AddAttribute("empty", wxString());
        // Text next to an element is the hard case for indentation: a line break added there would
        // become part of the content.
        auto* mixed = new wxXmlNode(root, wxXML_ELEMENT_NODE, "mixed");
        new wxXmlNode(mixed, wxXML_TEXT_NODE, "", tricky);
        new wxXmlNode(new wxXmlNode(mixed, wxXML_ELEMENT_NODE, "inner"), wxXML_TEXT_NODE, "",
                      "text");
        new wxXmlNode(mixed, wxXML_TEXT_NODE, "", "tail");
        new wxXmlNode(root, wxXML_CDATA_SECTION_NODE, "", "x<y&z");
        new wxXmlNode(root, wxXML_COMMENT_NODE, "", " note & <b> ");
        auto* deep = new wxXmlNode(new wxXmlNode(root, wxXML_ELEMENT_NODE, "a"),
                                   wxXML_ELEMENT_NODE, "b");
        deep->AddAttribute("v", "2");
        // An element without children, at the deepest level, covers the short closing form and the
        // largest indentation.
        new wxXmlNode(deep, wxXML_ELEMENT_NODE, "c");
        if (extra)
            root->AddChild(extra);
        return document;
    };
    struct SCase {
        const char* name;
        wxXmlNode* extra;
    };
    // The last ones leave the fast printer for the toolkit's.
    wxString lone(L'x');
    // Half a surrogate pair stands for no character and has no valid UTF-8 form, so this input
    // tests what the printer does with text it cannot encode.
    lone += wchar_t(0xD800);
    // The raw pointers pass to makeDocument, so each extra node may be used for one document only.
    // That is why the loop over indentations reuses the document and does not build a new one.
    const SCase cases[] = {
        {"common nodes", nullptr},
        {"processing instruction", new wxXmlNode(wxXML_PI_NODE, "pi", "data")},
        {"lone surrogate", new wxXmlNode(wxXML_TEXT_NODE, "", lone)},
    };
    for (const SCase& c : cases) {
        std::unique_ptr<wxXmlDocument> document = makeDocument(c.extra);
        // In the toolkit -1 means no added white space at all, while 0 still breaks lines but does
        // not indent them, so the two have to be tested apart.
        for (int indent : {-1, 0, 1, 2}) {
            const std::string expected = toolkitText(*document, indent);
            EXPECT_EQ(toXmlText(*document, indent), expected)
                << c.name << ", indentation " << indent;
            // The variant that returns a wxString has to agree too; it is turned back into UTF-8
            // so that the same expected bytes serve for both.
            EXPECT_EQ(toXmlWxText(*document, indent).utf8_string(), expected)
                << c.name << ", indentation " << indent;
        }
    }
    // The comment stands before the root and not under it, so a printer that starts at the root
    // element would drop it.
    wxXmlDocument prolog;
    prolog.AppendToProlog(new wxXmlNode(wxXML_COMMENT_NODE, "", "before"));
    prolog.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "r"));
    EXPECT_EQ(toXmlText(prolog, 1), toolkitText(prolog, 1));
}

}  // namespace
}  // namespace graphics::test
