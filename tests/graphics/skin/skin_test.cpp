// Skins, states and layers as values and XML: the fixed state lists, reading
// that skips what it does not know, unique numbers, the picture layer's
// attributes and content rectangles.
#include "graphics/skin/skin.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/geometry_printers.h"
#include "graphics/skin/animation_layer.h"
#include "graphics/skin/custom_layer.h"
#include "graphics/skin/skin_fixture.h"
#include "graphics/skin/state.h"
#include "graphics/skin/text_layer.h"
#include "peru/wxutil/wx_error.h"

namespace graphics::skin {
namespace skin_test {
namespace {

using test::CSkinTest;

// Names come out in the order getStates() lists the states, so comparing the result with a literal
// vector checks the order as well as the set of names.
std::vector<wxString> stateNames(const CSkin& skin) {
    std::vector<wxString> names;
    for (const auto& state : skin.getStates())
        names.push_back(state->getName());
    return names;
}

/// Reads `xml` (one skin node) into a new skin of `type`.
peru::P<CSkin> readSkin(const wxString& type, const std::string& xml) {
    // The local document owns the parsed tree and has to outlive readXml, which is handed a bare
    // pointer to the root node.
    std::unique_ptr<wxXmlDocument> document = parseXmlText(xml);
    // The class comes from `type`, not from the root element's name in `xml`. createSkin answers
    // null for a name it does not know exactly, and the result is used unchecked below, so callers
    // must pass "buttonskin" or "shapeskin".
    peru::P<CSkin> skin = createSkin(type);
    peru::P<CBase64Resources> store = peru::newObject<CBase64Resources>();
    skin->readXml(document->GetRoot(), store.get());
    return skin;
}

/// The layer's XML node as written into a fresh document.
std::string written(CLayer& layer) {
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, layer.getTypeName());
    // The document takes ownership of the node here and deletes it with itself, which is why the
    // plain `new` has no matching delete. `root` stays valid for the writeXml call because the
    // document lives until the function returns.
    document.SetRoot(root);
    peru::P<CBase64Resources> store = peru::newObject<CBase64Resources>();
    layer.writeXml(root, store.get());
    return toXmlText(document);
}

TEST_F(CSkinTest, SkinsHaveTheirFixedStatesAndNoSize) {
    peru::P<CButtonSkin> button = CButtonSkin::create("b");
    // The order is part of the expectation: "hover" comes first and "normal" only fifth, so code
    // that wants the normal state has to look it up by name, not take the first one.
    EXPECT_EQ(stateNames(*button), (std::vector<wxString>{"hover", "hover_low", "down", "disabled",
                                                          "normal", "selected"}));
    EXPECT_EQ(stateNames(*CShapeSkin::create("s")), std::vector<wxString>{"normal"});
    for (const auto& state : button->getStates())
        EXPECT_TRUE(state->getLayers().empty());

    // Declared before the DC so that it is destroyed after it; the DC draws on this bitmap for its
    // whole life.
    wxBitmap target(10, 10);
    CEffectDC dc(target);
    peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(dc);
    // With no layers the measured content is 0 x 0. getMinSize answers one more on each axis, 0 +
    // 1 = 1, while getSizeForWidth answers the bare size and does not fall back on the offered
    // width of 50.
    EXPECT_EQ(button->getMinSize(*graphics, nullptr, nullptr), SPoint(1, 1));
    EXPECT_EQ(button->getSizeForWidth(*graphics, nullptr, nullptr, 50), SPoint(0, 0));

    EXPECT_EQ(createSkin("ButtonSkin").get(), nullptr);  // exact names only
    EXPECT_EQ(createSkin("buttonskin")->getTypeName(), "buttonskin");
    EXPECT_EQ(createSkin("shapeskin")->getTypeName(), "shapeskin");
}

// Each skin is held only by a temporary that ends with its line, so the set also shows that a
// number is not handed out again once earlier skins have been let go. The insert reports false in
// `second` for a duplicate, and the loop index is printed with it.
TEST_F(CSkinTest, UniqueNumbersArePositiveAndNeverRepeat) {
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int64_t number = CShapeSkin::create("")->getUniqueId();
        EXPECT_GT(number, 0);
        EXPECT_TRUE(seen.insert(number).second) << i;
    }
}

// The input mixes known and unknown names at both levels: "sparkle" is no layer type and "pressed"
// is no button state. Both are passed over without an error, and what follows them is still read.
TEST_F(CSkinTest, ReadingFillsKnownStatesAndLayersOnly) {
    peru::P<CSkin> button = readSkin("buttonskin", R"(<buttonskin id="Play" unique="77">
        <states>
          <Hover name="Hover"><layers><text/><sparkle/><animation/></layers></Hover>
          <normal><layers><custom id="c"/></layers></normal>
          <pressed><layers><text/></layers></pressed>
        </states></buttonskin>)");
    EXPECT_EQ(button->getId(), "Play");
    EXPECT_EQ(button->getUniqueId(), 77);
    // Reading neither adds, drops nor reorders states: the stored "Hover" fills the existing first
    // state, whose name takes the capital letter, and "pressed" gets no entry.
    EXPECT_EQ(stateNames(*button), (std::vector<wxString>{"Hover", "hover_low", "down", "disabled",
                                                          "normal", "selected"}));
    // Lookup ignores case, so a third spelling still finds the state now called "Hover".
    peru::P<CState> hover = button->findState("HOVER");
    ASSERT_TRUE(hover);
    ASSERT_EQ(hover->getLayers().size(), 2u);  // "sparkle" is skipped
    EXPECT_EQ(hover->getLayers()[0]->getTypeName(), "text");
    EXPECT_EQ(hover->getLayers()[1]->getTypeName(), "animation");
    EXPECT_TRUE(button->findState("down")->getLayers().empty());
    EXPECT_EQ(button->findState("normal")->getLayers().size(), 1u);

    // "hover" is a button state but not a shape state, so its text layer must not end up in
    // "normal", the one state a shape skin has.
    peru::P<CSkin> shape = readSkin("shapeskin", R"(<shapeskin><states>
        <hover><layers><text/></layers></hover></states></shapeskin>)");
    EXPECT_EQ(stateNames(*shape), std::vector<wxString>{"normal"});
    EXPECT_TRUE(shape->findState("normal")->getLayers().empty());
}

TEST_F(CSkinTest, ShapeThatHoldsItselfIsRefused) {
    // Shape 8 holds a custom layer cut to shape 8.
    const std::string cycle = R"(<buttonskin><states><normal><layers>
        <custom id="outer"><shape unique="8" type="shapeskin"><states><normal><layers>
          <custom id="inner"><shape unique="8" type="shapeskin"/></custom>
        </layers></normal></states></shape></custom></layers></normal></states></buttonskin>)";
    // The inner layer refers to number 8 while the outer shape 8 is still being read, which is
    // what makes it a cycle. If readSkin returns normally, the next line records the failure; an
    // exception of another type is not caught here and fails the test as well.
    try {
        readSkin("buttonskin", cycle);
        ADD_FAILURE() << "read";
    } catch (const wxutil::CWXError& error) {
        EXPECT_EQ(error.getText(), peru::String("Skin shape 8 holds itself"));
    }
    // A shape read to its end may be shared by later layers.
    const std::string shared = R"(<buttonskin><states><normal><layers>
        <custom id="first"><shape unique="9" type="shapeskin"/></custom>
        <custom id="second"><shape unique="9" type="shapeskin"/></custom>
        </layers></normal></states></buttonskin>)";
    peru::P<CSkin> button = readSkin("buttonskin", shared);
    // A reference into the state, which `button` keeps alive; it must not be used after the skin
    // is released.
    const auto& layers = button->findState("normal")->getLayers();
    ASSERT_EQ(layers.size(), 2u);
    // Comparing addresses, not contents: the second element with number 9 has to yield the very
    // object that the first one created.
    EXPECT_EQ(peru::query<CCustomLayer>(layers[0].get())->getShape().get(),
              peru::query<CCustomLayer>(layers[1].get())->getShape().get());
    // Two null shapes would also compare equal above, so this makes sure that there is a shape to
    // share.
    EXPECT_TRUE(peru::query<CCustomLayer>(layers[1].get())->getShape());
}

// `replaced` says whether the stored attribute overrides the number the skin received when it was
// made. The whole text must be a number: "12abc" is not read as 12 but ignored, just like a
// missing attribute.
TEST_F(CSkinTest, StoredUniqueNumbers) {
    const struct {
        const char* attribute;
        bool replaced;
        int64_t expected;
    } cases[] = {
        {R"(unique="5")", true, 5},
        {R"(unique="0")", true, 0},  // read as stored: "not shared"
        {R"(unique="-9")", true, -9},
        {R"(unique="12abc")", false, 0},
        {"", false, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::P<CSkin> skin =
            readSkin("shapeskin", std::string("<shapeskin ") + cases[i].attribute + "/>");
        // Where nothing was replaced the generated number cannot be predicted, so it is only
        // required to be positive and the row's `expected` is not used.
        if (cases[i].replaced)
            EXPECT_EQ(skin->getUniqueId(), cases[i].expected) << i;
        else
            EXPECT_GT(skin->getUniqueId(), 0) << i;
    }
}

TEST_F(CSkinTest, NewPictureLayerWritesItsDefaults) {
    peru::P<CAnimationLayer> layer = CAnimationLayer::create();
    const std::string xml = written(*layer);
    for (const char* part : {R"(scaling-enabled="true")", R"(scaling-proportional="false")",
                             R"(scaling="resize")", "<scale-margins", R"(horzalign="0")"})
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
    // Parts that have no content are left out of the XML altogether instead of being written
    // empty; the custom layer's empty id below follows the same rule.
    for (const char* absent : {"uriprop", "attachment-bitmap", "props"})
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
    EXPECT_EQ(written(*CCustomLayer::create()).find("id="), std::string::npos);
}

// Matching is case sensitive, and a non-empty value that is not recognised selects resize instead
// of keeping the earlier mode. Only an empty or absent attribute leaves the mode alone.
TEST_F(CSkinTest, ScalingModeIsReadExactly) {
    const struct {
        const char* xml;
        int expected;
    } cases[] = {
        {R"(<animation scaling="tile"/>)", CAnimationLayer::kTile},
        {R"(<animation scaling="Tile"/>)", CAnimationLayer::kResize},
        {R"(<animation scaling="stretch"/>)", CAnimationLayer::kResize},
        {R"(<animation scaling=""/>)", CAnimationLayer::kTile},  // empty keeps the mode
        {R"(<animation/>)", CAnimationLayer::kTile},
    };
    peru::P<CBase64Resources> store = peru::newObject<CBase64Resources>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::P<CAnimationLayer> layer = CAnimationLayer::create();
        // A new layer starts with resize, so it is moved to tile first. Otherwise a value that
        // falls back to resize could not be told from one that leaves the mode untouched.
        layer->setScaling(CAnimationLayer::kTile);
        // The parsed document is a temporary that lives to the end of this statement, long enough
        // for readXml. Storing the root pointer for a later statement would leave it dangling.
        layer->readXml(parseXmlText(cases[i].xml)->GetRoot(), store.get());
        EXPECT_EQ(layer->getScaling(), cases[i].expected) << i;
    }
}

// The fractional values, 0.5 and -1.5, are exact in binary, so the copies can be compared with
// plain equality after their trip through text.
TEST_F(CSkinTest, TextLayerRoundTrip) {
    peru::P<CTextLayer> layer = CTextLayer::create();
    layer->setColour(wxColour(1, 2, 3, 4));
    layer->setShadow(wxColour(5, 6, 7), SPoint(2, -1.5));
    layer->setHalo(true, wxColour(9, 9, 9));
    layer->setMultiLineEnabled(true);
    layer->setProperty("caption");
    layer->setAlignment(0.5, 1);
    peru::P<CTextLayer> copy = CTextLayer::create();
    peru::P<CBase64Resources> store = peru::newObject<CBase64Resources>();
    copy->readXml(parseXmlText(written(*layer))->GetRoot(), store.get());
    EXPECT_EQ(copy->getColour(), wxColour(1, 2, 3, 4));
    EXPECT_EQ(copy->getShadowColour(), wxColour(5, 6, 7));
    EXPECT_EQ(copy->getShadowOffset(), SPoint(2, -1.5));
    EXPECT_TRUE(copy->isHaloEnabled());
    EXPECT_TRUE(copy->isMultiLineEnabled());
    EXPECT_EQ(copy->getProperty(), "caption");
    EXPECT_EQ(copy->getHorizontalAlignment(), 0.5);
    EXPECT_EQ(copy->getVerticalAlignment(), 1);
}

TEST_F(CSkinTest, StoredLengthsAreHeldToThePictureBudget) {
    // Such values made a state paint for seconds (a raster at its largest
    // side, tiled one pixel at a time).
    peru::P<CSkin> skin = readSkin("buttonskin", R"(<buttonskin><states><normal><layers>
        <text><font pointsize="9999"/><shadow-rel-position x="1e300" y="-7"/>
          <content-margins left="1e308" right="-1e308" top="nan" bottom="12" left-factor="-1e9"/></text>
        <animation scaling="tile"><scale-margins left="1e9" top="-3"/></animation>
        </layers></normal></states></buttonskin>)");
    const auto& layers = skin->findState("normal")->getLayers();
    ASSERT_EQ(layers.size(), 2u);
    auto* text = peru::query<CTextLayer>(layers[0].get());
    // A point is 1/72 inch, so 4096 pixels at 300 dpi are 4096 * 72 / 300 = 983.04 points, held
    // here as 983.
    EXPECT_EQ(text->getFont().GetPointSize(), 983);  // an em of 4096 pixels at 300 dpi
    // Each number is limited by itself: 1e300 drops to the upper limit while -7, already in range,
    // stays as stored. The range reaches equally far below zero, as the right margin shows.
    EXPECT_EQ(text->getShadowOffset(), SPoint(kMaxLayerLength, -7));
    const SMargins& content = text->getContentMargins();
    EXPECT_EQ(content.left, kMaxLayerLength);
    EXPECT_EQ(content.right, -kMaxLayerLength);
    // Not a number has no nearest limit, so it becomes 0.
    EXPECT_EQ(content.top, 0);
    EXPECT_EQ(content.bottom, 12);
    EXPECT_EQ(content.leftFactor, -kMaxLayerLength);
    const SMargins& scale = peru::query<CAnimationLayer>(layers[1].get())->getScaleMargins();
    EXPECT_EQ(scale.left, kMaxLayerLength);
    EXPECT_EQ(scale.top, -3);
}

// Margins are given as left, top, right, bottom. In the second row x = 10 + 5 = 15, y = 20 + 6 =
// 26, width = 100 - 5 - 7 = 88 and height = 50 - 6 - 8 = 36.
TEST_F(CSkinTest, ContentRectangles) {
    const struct {
        SMargins margins;
        SRect expected;
    } cases[] = {
        {SMargins(), {10, 20, 100, 50}},
        {SMargins(5, 6, 7, 8), {15, 26, 88, 36}},
        {[] {
             SMargins m;
             m.leftFactor = m.rightFactor = 0.5;
             return m;
         }(),
         {60, 20, 0, 50}},  // centred, no width
        {[] {
             SMargins m(10, 0, 10, 0);
             // A factor takes its share of what the fixed margins leave, not of the full width:
             // 100 - 10 - 10 = 80, of which a quarter is 20. The left edge is then 10 + 10 + 20 =
             // 40 and the width 80 - 20 = 60.
             m.leftFactor = 0.25;
             return m;
         }(),
         {40, 20, 60, 50}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::P<CAnimationLayer> layer = CAnimationLayer::create();
        layer->setContentMargins(cases[i].margins);
        EXPECT_EQ(layer->getContentRect(SRect(10, 20, 100, 50)), cases[i].expected) << i;
    }
}

}  // namespace
}  // namespace skin_test
}  // namespace graphics::skin
