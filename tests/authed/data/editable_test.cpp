// Editable movies: the wrapped description texts, their resources and the
// description read back from them.
#include "authed/data/editable.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "moviedisc/infilexml/video.h"
#include "peru/wxutil/xml_attributes.h"
#include "support/outside_tool.h"

namespace authed::data {
namespace {

using moviedisc::infilexml::CInfile;
using moviedisc::infilexml::CTrack;

// Takes a one-track description through the texts of a slideshow, back into a description, and
// through XML nodes into other movies. The helper store() makes a new resource store at each call,
// so a read never sees the store object used for the write and has to find its data through the
// node. The tests cover the full round trip, texts that hold no usable description, and nodes that
// hold no texts.
peru::P<CInfile> slideshowDescription() {
    peru::P<CInfile> description = CInfile::create(peru::String("slideshow"));
    description->getVideoTracklist()->setDuration(5);
    peru::P<CTrack> track = CTrack::create(0, 0, 5);
    track->setItem(peru::newObject<moviedisc::infilexml::CVideo>(0.0, 5.0, peru::String("file:///m/a.mp4")));
    description->getVideoTracklist()->addTrack(track);
    return description;
}

peru::P<graphics::CBase64Resources> store() { return peru::newObject<graphics::CBase64Resources>(); }

TEST(EditableTest, TextsWrapTheDescriptionAndGiveItBack) {
    CSlideshow slideshow;
    slideshow.setMoviedisc(*slideshowDescription());
    const wxString text = slideshow.getMoviediscText();
    EXPECT_TRUE(text.StartsWith("<moviedisc-xml>\n<infile id=\"slideshow\"")) << text;
    EXPECT_TRUE(text.EndsWith("\n</moviedisc-xml>\n")) << text;
    EXPECT_EQ(slideshow.getEditorText(), text);
    const lumi_test::SToolResult lint =
        lumi_test::runTool("xmllint --noout @FILE@ 2>&1", std::string(text.utf8_str()));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;

    // The description is recovered from the wrapped text and must match in id, track count and
    // track length.
    peru::P<CInfile> read = slideshow.writeDescription(0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getId(), peru::String("slideshow"));
    ASSERT_EQ(read->getVideoTracklist()->getTrackCount(), 1);
    EXPECT_DOUBLE_EQ(read->getVideoTracklist()->getTrack(0)->getDuration(), 5);

    // Stored as resources and read back into an edited movie.
    wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
    slideshow.writeXml(&node, store());
    // The reader is another class than the writer, so the stored form must not depend on which
    // kind of movie wrote it.
    CEditedMovie edited;
    edited.readXml(&node, store());
    EXPECT_EQ(edited.getMoviediscText(), text);
    EXPECT_EQ(edited.getEditorText(), text);

    CEditedMovie copy;
    // Copying across the two classes carries the text over without any XML node.
    copy.copyMovieFrom(&slideshow);
    EXPECT_EQ(copy.getMoviediscText(), text);
}

TEST(EditableTest, TextsWithoutADescriptionGiveNone) {
    // In order: no text, sound XML without an infile, XML cut off before its end tags, and bytes
    // that are not valid UTF-8. Each must give a null description, not an exception.
    const char* const texts[] = {
        "",
        "<moviedisc-xml>\n<other/>\n</moviedisc-xml>\n",
        "<moviedisc-xml>\n<infile id=\"x\">",
        "\xff\xfe<a/>",
    };
    for (const char* text : texts) {
        // Texts reach the movie only through its stored resources.
        wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
        peru::P<graphics::CBase64Resources> out = store();
        wxMemoryBuffer bytes;
        // The length from strlen leaves out the closing zero byte, so the first case stores a
        // resource of no bytes.
        bytes.AppendData(text, strlen(text));
        out->addMemory(&node, "moviedisc.xml", bytes);
        CSlideshow slideshow;
        slideshow.readXml(&node, store());
        EXPECT_FALSE(slideshow.writeDescription(0)) << text;
    }
}

TEST(EditableTest, EmptyTextsAreNotStoredAndMissingOnesAreKept) {
    CSlideshow empty;
    wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
    // An empty text leaves no child node at all, which differs from a child with empty content.
    empty.writeXml(&node, store());
    EXPECT_FALSE(wxutil::findXmlChild(&node, "editor.xml"));
    EXPECT_FALSE(wxutil::findXmlChild(&node, "moviedisc.xml"));

    CSlideshow filled;
    filled.setMoviedisc(*slideshowDescription());
    const wxString before = filled.getMoviediscText();
    // The node still has neither child. Reading it must leave the present text alone and not clear
    // it.
    filled.readXml(&node, store());
    EXPECT_EQ(filled.getMoviediscText(), before);
}

}  // namespace
}  // namespace authed::data
