// Skin buttons: the factory, the state chosen for each paint mode, copies,
// documents that store a shared skin once, and the fallback to the state
// button's look.
#include "graphics/skin/graphic_skin_button.h"

#include <string>

#include <gtest/gtest.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "graphics/skin/skin_fixture.h"
#include "support/outside_tool.h"

namespace graphics::skin {
namespace {

// Follows skin buttons from the factory through state choice, cloning and documents to painting.
// The factory is registered once for the suite, so that documents read back can make skin buttons
// from their type name. State tests set flags or a state name and then ask for the state of a
// paint mode. Document tests write to text and read it into a new document with a new resource
// store, so nothing carries over in memory. Paint tests give states different colours and read
// single pixels.
class SkinButtonTest : public test::CSkinTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one of the base class, which therefore has to be called by
        // name.
        CSkinTest::SetUpTestSuite();
        // A local static is initialised once in the process, so setting up the suite again, as a
        // repeated run does, registers no second factory.
        static const bool registered = [] {
            registerGraphicElementFactory(peru::newObject<CGraphicElementSkinFactory>().get());
            return true;
        }();
        (void)registered;
    }
};

// The search goes on one character after each hit, so overlapping hits count too: "aaa" holds "aa"
// twice.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(SkinButtonTest, FactoryMakesSkinButtonsByName) {
    CGraphicElementSkinFactory factory;
    for (const char* name : {"skin-button", "Skin-Button", "SKIN-BUTTON"}) {
        peru::P<CGraphicElement> element = factory.create(name);
        auto* button = CGraphicSkinButton::castFrom(element.get());
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->getLabel(), "SkinButton");
        EXPECT_EQ(button->getSize(), SPoint(200, 40));
        // Half of the size 200 x 40, which puts the top left corner of a new button at the origin.
        EXPECT_EQ(button->getCenter(), SPoint(100, 20));
        EXPECT_EQ(button->getType(), kTypeStateButton);
        // The type name comes out in lower case, however the request was written.
        EXPECT_EQ(button->getCustomTypeName(), "skin-button");
    }
    // A name the factory does not know gives null, not an error.
    EXPECT_FALSE(factory.create("state-button"));
}

// In mode 6 hover alone gives "hover" and both flags together give "down". Modes 0 and 2 ignore
// the flags and give "normal".
TEST_F(SkinButtonTest, StateChosenByModeAndFlags) {
    peru::P<CGraphicSkinButton> button =
        peru::newObject<CGraphicSkinButton>(CButtonSkin::create("b").get());
    const struct {
        int mode;
        uint32_t flags;
        const char* expected;
    } cases[] = {
        {6, 0, "normal"},
        {6, kStateHover, "hover"},
        {6, kStateHover | kStateFlag100, "down"},
        {6, kStateFlag100, "normal"},  // pressed without hover
        {0, kStateHover | kStateFlag100, "normal"},
        {2, kStateHover, "normal"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        button->setStateFlags(cases[i].flags);
        peru::P<CState> state = button->getCurrentState(cases[i].mode);
        ASSERT_TRUE(state) << i;
        EXPECT_EQ(state->getName(), cases[i].expected) << i;
    }
    // A state name goes before mode and flags and ignores case. The hover flag is still set from
    // the last row, so mode 6 would otherwise give "hover".
    button->setStateName("SELECTED");
    for (int mode : {0, 2, 6})
        EXPECT_EQ(button->getCurrentState(mode)->getName(), "selected") << mode;
    // A name that no state has gives null; there is no falling back to "normal".
    button->setStateName("pressed");
    EXPECT_FALSE(button->getCurrentState(0));
    // A button without a skin has no state either.
    EXPECT_FALSE(CGraphicSkinButton::create()->getCurrentState(6));
}

TEST_F(SkinButtonTest, CloneSharesTheSkinAndCopiesTheAttachment) {
    peru::P<CButtonSkin> skin = CButtonSkin::create("b");
    peru::P<CGraphicSkinButton> button = peru::newObject<CGraphicSkinButton>(skin.get());
    button->setAttachmentBitmap(test::colourPicture(5, 5, *wxRED));
    button->setStateName("down");
    peru::P<CGraphicElement> copy = button->clone();
    auto* cloned = CGraphicSkinButton::castFrom(copy.get());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->getSkin().get(), skin.get());
    ASSERT_TRUE(cloned->getBitmap(""));
    // Different pointers show that the clone has a bitmap of its own, unlike the skin, which both
    // buttons share.
    EXPECT_NE(cloned->getBitmap(""), button->getBitmap(""));
    EXPECT_EQ(cloned->getBitmap("")->GetSize(), wxSize(5, 5));
    EXPECT_EQ(cloned->getCurrentState(0)->getName(), "normal");  // the state name stays
    EXPECT_EQ(cloned->getText("any"), "SkinButton");
}

TEST_F(SkinButtonTest, DocumentStoresASharedSkinOnce) {
    peru::P<CButtonSkin> skin = test::makeButtonSkin("play", test::makeShapeSkin("oval"));
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    for (int i = 0; i < 3; ++i) {
        peru::P<CGraphicSkinButton> button = peru::newObject<CGraphicSkinButton>(skin.get());
        button->setCenter({100.0 + 50 * i, 30});
        document->add(button.get());
    }
    peru::P<CBase64Resources> out = peru::newObject<CBase64Resources>();
    const std::string xml = writeGraphicDocumentText(*document, "project", *out);
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ && echo ok", xml).output, "ok\n");
    // The search text fits opening tags only, as closing ones begin with "</". Storing the skin
    // for each of the three buttons would give 6.
    EXPECT_EQ(occurrences(xml, "<states"), 2u);  // the button skin and its shape
    EXPECT_EQ(occurrences(xml, R"(type="skin-button")"), 3u);

    peru::P<CGraphicDocument> read = CGraphicDocument::create();
    // A new store, so the pictures have to come from the XML text.
    peru::P<CBase64Resources> in = peru::newObject<CBase64Resources>();
    readGraphicDocumentText(*read, xml, *in);
    ASSERT_EQ(read->getCount(), 3);
    std::vector<CSkin*> skins;
    for (int i = 0; i < 3; ++i) {
        auto* button = CGraphicSkinButton::castFrom(read->getElement(i).get());
        ASSERT_TRUE(button) << i;
        // Plain pointers are enough here, because the document keeps the buttons and they keep
        // their skin.
        skins.push_back(button->getSkin().get());
    }
    // Three null skins would be equal as well, so the first is checked for being there.
    ASSERT_TRUE(skins[0]);
    EXPECT_EQ(skins[0], skins[1]);
    EXPECT_EQ(skins[0], skins[2]);
    EXPECT_EQ(skins[0]->getUniqueId(), skin->getUniqueId());
    EXPECT_EQ(skins[0]->getId(), "play");
}

// The constructor accepts a shape skin, but reading the document does not take it as the button's
// skin. The button then has none and paints like a state button.
TEST_F(SkinButtonTest, ShapeSkinUnderSkinPaintsAsStateButton) {
    peru::P<CGraphicSkinButton> button =
        peru::newObject<CGraphicSkinButton>(test::makeShapeSkin("oval").get());
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->add(button.get());
    peru::P<CBase64Resources> out = peru::newObject<CBase64Resources>();
    const std::string xml = writeGraphicDocumentText(*document, "project", *out);
    // Shows that the shape was written, so the missing skin below results from reading.
    EXPECT_NE(xml.find(R"(type="shapeskin")"), std::string::npos);

    peru::P<CGraphicDocument> read = CGraphicDocument::create();
    peru::P<CBase64Resources> in = peru::newObject<CBase64Resources>();
    readGraphicDocumentText(*read, xml, *in);
    auto* readButton = CGraphicSkinButton::castFrom(read->getElement(0).get());
    ASSERT_TRUE(readButton);
    EXPECT_FALSE(readButton->getSkin());
    const wxImage image = test::drawOn(
        220, 60, wxColour(255, 255, 255),
        [&](SPaintContext& context, TEffectGraphicsContext&) { readButton->paint(context); }, 0);
    EXPECT_EQ(test::pixelOf(image, {30, 8}), wxColour(200, 200, 200));  // the state button's grey
}

TEST_F(SkinButtonTest, PaintsTheSkinState) {
    peru::P<CButtonSkin> skin = CButtonSkin::create("b");
    // Only "down" is green and the other states are red, so a single pixel tells whether "down"
    // was painted.
    for (const auto& state : skin->getStates()) {
        peru::P<CAnimationLayer> picture = CAnimationLayer::create();
        const bool down = state->getName() == "down";
        picture->setOwnBitmap(test::colourPicture(4, 4, down ? wxColour(0, 160, 0) : *wxRED));
        state->addLayer(picture);
    }
    peru::P<CGraphicSkinButton> button = peru::newObject<CGraphicSkinButton>(skin.get());
    auto paintIn = [&](int mode) {
        return test::drawOn(
            220, 60, wxColour(255, 255, 255),
            [&](SPaintContext& context, TEffectGraphicsContext&) {
                context.paintState = mode;
                button->paint(context);
            },
            0);
    };
    // The flags stay set for all the paints below, so the red in mode 0 comes from the mode alone.
    button->setStateFlags(kStateHover | kStateFlag100);
    EXPECT_EQ(test::pixelOf(paintIn(6), {100, 20}), wxColour(0, 160, 0));
    EXPECT_EQ(test::pixelOf(paintIn(0), {100, 20}), wxColour(255, 0, 0));
    // The button covers 200 x 40 from the origin, so (210, 50) lies outside it and must keep the
    // background.
    EXPECT_EQ(test::pixelOf(paintIn(0), {210, 50}), wxColour(255, 255, 255));
}

}  // namespace
}  // namespace graphics::skin
