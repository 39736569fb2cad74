// Disc-menu pages through the authoring filter: a page made into a description by the
// infile creator, its skin button's pictures stored in the resource ZIP; drawn in its
// "hover_low" state, it lights the button of a DVD menu.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "graphics/graphic_mirror.h"
#include "graphics/moviedisc/i_infile_factory.h"
#include "graphics/moviedisc/infile_creator.h"
#include "graphics/skin/animation_layer.h"
#include "graphics/skin/graphic_skin_button.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/zip_resources.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/xml_text.h"
#include "platform/moviedisc/graphics/document_film.h"
#include "platform/moviedisc/support/dvd_fixture.h"

namespace quorvanetest {
namespace {

using graphics::SPoint;
using peru::P;

// The two colours differ by 200 in every channel, so a check that allows a few steps of
// compression error can't take one for the other.
const Rgb kNormal = {0, 200, 0};
const Rgb kHoverLow = {200, 0, 200};

/// Every element into the page's graphic layer; the authoring filter gets the ZIP and,
/// when asked, the state its buttons draw in.
class CPageFactory : public peru::CObject, public virtual graphics::moviedisc::IInfileFactory {
public:
    // Both strings are taken by value and moved into the members. An empty state stands for "no
    // state asked for".
    CPageFactory(std::string attachments, std::string state)
        : m_attachments(std::move(attachments)), m_state(std::move(state)) {}
    // The element's rectangle and the creator are ignored: each element goes to layer 0, in the
    // order the creator hands them over.
    void sortIntoLayer(graphics::moviedisc::IInfileCreator&, graphics::CGraphicLayers& layers,
                       const P<graphics::CGraphicElement>& element, const graphics::SRect&) override {
        layers.getLayerFor(0)->elements().push_back(element);
    }
    bool createMovieTracks(graphics::moviedisc::IInfileCreator&, moviedisc::infilexml::CInfile&,
                           moviedisc::infilexml::CVideoTracklist&,
                           const P<graphics::CGraphicElement>&, const graphics::CMatrixStack&,
                           double, const SPoint&) override {
        return false;
    }
    // The resource store passed in is not used, because the filter is told where the ZIP lies
    // through the address given to the constructor. That address must therefore name the same file
    // the store writes to.
    void prepareAuthoringFilter(moviedisc::infilexml::CAuthoringFilter& filter,
                                graphics::IResourceOutputStore*) override {
        filter.addStringParameter("attachments", peru::String(m_attachments.c_str()));
        // Without a state the parameter is left out altogether rather than written empty, so the
        // plain page tests the filter's own default.
        if (!m_state.empty())
            filter.addStringParameter("state", peru::String(m_state.c_str()));
    }

private:
    std::string m_attachments;
    std::string m_state;
};

// One flat colour at 24 bits, so without alpha. Stretching the 40x10 picture over the larger
// button leaves the colour the same wherever a test samples it.
wxBitmap opaquePicture(const Rgb& colour) {
    wxImage image(40, 10);
    image.SetRGB(wxRect(0, 0, 40, 10), colour[0], colour[1], colour[2]);
    return wxBitmap(image, 24);
}

/// A page with one skin button in its middle, whose "hover_low" state is magenta and
/// every other state green.
P<graphics::CGraphicDocument> menuPage() {
    P<graphics::skin::CButtonSkin> skin = graphics::skin::CButtonSkin::create("menu-button");
    // Each state gets a picture, so whichever one the filter picks paints the button, and the
    // colour alone tells which it was.
    for (const auto& state : skin->getStates()) {
        P<graphics::skin::CAnimationLayer> picture = graphics::skin::CAnimationLayer::create();
        picture->setOwnBitmap(opaquePicture(state->getName() == "hover_low" ? kHoverLow : kNormal));
        state->addLayer(picture);
    }
    auto button = peru::newObject<graphics::skin::CGraphicSkinButton>(skin.get());
    // Centre and size put the button at x 60 to 260 and y 60 to 120 of the 320x180 content box. In
    // a 640x360 frame all of this doubles: x 120 to 520, y 120 to 240, centre (320, 180).
    button->setCenter(SPoint(160, 90));
    button->setSize(SPoint(200, 60));
    P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
    page->add(button);
    page->setContentBox(graphics::SRect(0, 0, 320, 180));
    return page;
}

/// The page's description from the infile creator, its resources in a new ZIP.
std::string pageDescription(const std::string& folder, const std::string& state) {
    // The digit keeps a page with a state and one without apart in the same folder. Two pages with
    // different states would share the "2" and overwrite each other's ZIP.
    const std::string zipPath = folder + "/authed0000000" + (state.empty() ? "1" : "2") + "tmp.zip";
    std::string text;
    {
        // The inner block ends the streams' lives before the text is returned, so the file is
        // complete on disk when a caller renders the page. The store holds a plain pointer to the
        // ZIP stream and so is declared after it.
        wxFFileOutputStream file(wxString::FromUTF8(zipPath));
        wxZipOutputStream zip(file);
        P<graphics::CZipResources> store = peru::newObject<graphics::CZipResources>(&zip);
        store->setPngMode(true);
        graphics::moviedisc::CInfileCreator creator(
            menuPage(), peru::newObject<CPageFactory>("file://" + zipPath, state));
        creator.setResourceStore(store);
        P<moviedisc::infilexml::CInfile> description = creator.create(4, SPoint(640, 360));
        const peru::String printed =
            moviedisc::infilexml::xmlNodeToString(*description, "infile").toCodePage();
        // Copied by byte length while the printed string is still alive; the text has to outlast
        // this block.
        text.assign(static_cast<const char*>(printed->getData()), size_t(printed->getByteLength()));
        // Closing writes the ZIP's central directory, without which readers can't list the
        // entries. It has to follow the last picture stored.
        EXPECT_TRUE(zip.Close());
    }
    return text;
}

/// The skin pictures are stored as JPEG in the ZIP: colours come back within a few steps.
void expectNear(const Rgb& actual, const Rgb& expected) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], expected[c], 4) << c;
}

// The inherited suite set-up matters here: it registers the image handlers and the skin button
// factory before a page is made.
class AuthoringFilterTest : public CDocumentFilmTest {};

TEST_F(AuthoringFilterTest, SkinButtonsDrawInTheFiltersState) {
    const std::string folder = tempFolder();
    const std::string normal = pageDescription(folder, "");
    const std::string hover = pageDescription(folder, "hover_low");
    // The button's pictures travel in the ZIP, not in the document text.
    EXPECT_EQ(normal.find("CDATA"), std::string::npos);
    // The pipeline's exit status is that of grep, so 0 means an entry was found. The leading space
    // ties the match to the start of an entry's name in the listing.
    EXPECT_EQ(0, run("unzip -l '" + folder + "/authed00000001tmp.zip' | grep -q ' image[0-9]'"));

    const Frame plain = renderAt(normal, 640, 360, {1.0}).at(0);
    const Frame highlighted = renderAt(hover, 640, 360, {1.0}).at(0);
    expectNear(plain.at(320, 180), kNormal);
    expectNear(highlighted.at(320, 180), kHoverLow);
}

TEST_F(AuthoringFilterTest, NoAlphaDrawsThePageOpaqueOverBlack) {
    const std::string folder = tempFolder();
    const std::string page = pageDescription(folder, "");
    // The creator made the bottom track opaque; a white blank goes beneath it.
    const std::string opaqueMark = "name=\"noalpha\" value=\"1\"";
    ASSERT_NE(page.find(opaqueMark), std::string::npos) << page;
    // The search starts at the track list so that an earlier match can't be taken. If the list is
    // missing, the inner search yields npos, the outer one does too, and the assertion below stops
    // the test.
    const size_t firstTrack = page.find("<track", page.find("<videotracklist"));
    ASSERT_NE(firstTrack, std::string::npos);
    const std::string opaque =
        page.substr(0, firstTrack) + track(0, 4, -1, blank(4, "#ffffff")) + page.substr(firstTrack);
    // Only the first mark changes. The assertion above guarantees there is one; replacing at npos
    // would throw.
    std::string seeThrough = opaque;
    seeThrough.replace(seeThrough.find(opaqueMark), opaqueMark.size(),
                       "name=\"noalpha\" value=\"0\"");

    const Frame black = renderAt(opaque, 640, 360, {1.0}).at(0);
    const Frame white = renderAt(seeThrough, 640, 360, {1.0}).at(0);
    // The corner lies outside the button and shows no stored picture, so the comparison can be
    // exact.
    EXPECT_EQ(black.at(5, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(white.at(5, 5), (Rgb{255, 255, 255}));
    expectNear(black.at(320, 180), kNormal);
    expectNear(white.at(320, 180), kNormal);
}

TEST_F(AuthoringFilterTest, AHoverPageLightsTheDvdMenuButton) {
    const std::string folder = tempFolder(), kept = tempFolder(), temp = tempFolder(),
                      programs = tempFolder();
    FakeProgram keeper(programs, "spumux",
                       "cp ./*_hl.png '" + kept + "'/ && exec /usr/bin/spumux \"$@\"");
    quorvane_context* context = MovieDisc_createContext(nullptr, 0);
    context->vtbl->registerInfile(context, "mainpage",
                                  videoInfile(1, track(0, 1, 0, blank(1, "#203040"))).c_str());
    // The description refers to its ZIP by file address, so the folder must still hold it while
    // the disc is encoded.
    context->vtbl->registerInfile(context, "mainpage_hover",
                                  pageDescription(folder, "hover_low").c_str());
    // The page's button (200x60 at the middle of 320x180) on a PAL frame; magenta is the
    // palette colour nearest to its "hover_low" picture.
    const std::string menus =
        "<menus default=\"main\"><menu id=\"main\"><palette><entry rgb=\"#ff00ff\"/><entry "
        "rgb=\"#00ff00\"/><entry rgb=\"#0000ff\"/><entry rgb=\"#000000\"/></palette>"
        "<color-schemes><color-scheme><entry index=\"0\" alpha=\"11\"/><entry index=\"1\" "
        "alpha=\"11\"/><entry index=\"2\" alpha=\"11\"/><entry index=\"3\" alpha=\"0\"/>"
        "</color-scheme></color-schemes><background loop=\"true\"><video "
        "infile-id=\"mainpage\"/><subpicture infile-id=\"mainpage_hover\"><rgb-index-map><entry "
        "rgb=\"#ffff00ff\"/><entry rgb=\"#ff00ff00\"/><entry rgb=\"#ff0000ff\"/><entry "
        "rgb=\"#00000000\"/></rgb-index-map></subpicture></background><buttons "
        "default=\"b\"><button id=\"b\"><display-rect x=\"135\" y=\"192\" width=\"450\" "
        "height=\"192\"/><action key=\"enter\"><play playlist=\"main\" index=\"0\"/></action>"
        "</button></buttons></menu></menus>";
    const int result = encode(temp, authoringOf({blankClip("m0", 0.4)}, "pal", "4:3", "dvd", menus),
                              0, nullptr, context);
    // Released before the assertion, which leaves the test at once when it fails.
    context->vtbl->release(context);
    ASSERT_EQ(1, result) << lastErrorTexts().text;
    lumi_test::SToolResult pixels = lumi_test::runTool(
        "/usr/bin/python3 @FILE@ '" + kept + "/menu_00_hl.png'",
        "import sys\nfrom PIL import Image\n"
        "im = Image.open(sys.argv[1]).convert('RGBA')\n"
        "lit = sum(1 for c in im.getdata() if c[3])\n"
        "print(im.getpixel((360, 288)), im.getpixel((100, 100)), lit > 0.9 * 450 * 192)\n");
    // On the 720x576 frame the button scales by 2.25 and 3.2: 60 and 200 become 135 and 450
    // across, 60 and 60 become 192 and 192 down. So (360, 288) is its centre and (100, 100) lies
    // outside. Alpha 11 of 15 becomes 11 * 17 = 187 of 255.
    EXPECT_EQ("(255, 0, 255, 187) (0, 0, 0, 0) True\n", pixels.output);
}

}  // namespace
}  // namespace quorvanetest
