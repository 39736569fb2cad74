// The animated image element on a test clock (first paint, one step per
// passed delay, the end of a non-looping animation, the 2^32 wrap), the
// element factory with the prototype list, shared animations of clones and
// the XML round trip through a document.
#include "graphics/animation/graphic_animation_image.h"

#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/animation_prototypes.h"
#include "graphics/animation/graphic_element_animation_factory.h"
#include "graphics/animation/tick_counter.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/pixels.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"

namespace graphics::animation {
namespace {

class GraphicAnimationImageTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        // As the application does at start: once per process.
        registerGraphicElementFactory(peru::newObject<CGraphicElementAnimationFactory>());
    }
    void SetUp() override {
        getTickCounter()->setSourceForTesting([this] { return now; });
        element->setCenter(SPoint(10, 10));
        element->setSize(SPoint(20, 20));
    }
    void TearDown() override { getTickCounter()->setSourceForTesting(nullptr); }

    static peru::P<CAnimation> redGreenBlue(bool loop) {
        peru::P<CAnimation> animation = peru::newObject<CAnimation>(100);
        for (const wxColour& colour : {*wxRED, *wxGREEN, *wxBLUE})
            animation->addFrame(new wxBitmap(solidBitmap(4, 4, colour)), true);
        animation->setLoop(loop);
        return animation;
    }

    struct SPainted {
        wxColour colour;
        int nextRedrawDelay;
        int whitePixels;
    };

    /// Paints the element at tick `at` into a fresh output context.
    SPainted paintAt(uint32_t at, int earlierRequest = 0, int paintState = 0) {
        now = at;
        wxBitmap target(20, 20, 24);
        SPaintContext context(nullptr, nullptr);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            context.dc = &dc;
            context.matrix = SMatrix::identity();
            context.nextRedrawDelay = earlierRequest;
            context.paintState = paintState;
            element->paint(context);
        }
        return {pixel(target, 10, 10), context.nextRedrawDelay, countPixels(target, *wxWHITE)};
    }

    uint32_t now = 1000;
    peru::P<CGraphicAnimationImage> element = peru::newObject<CGraphicAnimationImage>();
};

TEST_F(GraphicAnimationImageTest, StepsByPassedDelayAndStopsAtTheEnd) {
    element->setAnimation(redGreenBlue(false));
    element->startAnimation();
    struct SStep {
        uint32_t at;
        wxColour colour;
        int redraw;  // 0: none asked for
        bool running;
    };
    const SStep steps[] = {
        {1000, *wxRED, 10, true},     // first paint: frame 0, look again soon
        {1060, *wxRED, 40, true},     // 60 of 100 ms passed
        {1100, *wxRED, 10, true},     // exactly the delay: not yet, and nothing left to wait
        {1101, *wxGREEN, 99, true},   // one step; 1 ms of the next frame gone
        {1350, *wxBLUE, 51, true},    // late: still one step, the rest kept
        {1451, *wxRED, 0, false},     // past the last frame: stopped (shows frame 0), no redraw
        {5000, *wxRED, 0, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SPainted painted = paintAt(steps[i].at);
        EXPECT_EQ(painted.colour, steps[i].colour) << "step " << i;
        EXPECT_EQ(painted.nextRedrawDelay, steps[i].redraw) << "step " << i;
        EXPECT_EQ(element->isAnimationRunning(), steps[i].running) << "step " << i;
    }
}

TEST_F(GraphicAnimationImageTest, LoopsAndSurvivesTheTickWrap) {
    element->setAnimation(redGreenBlue(true));
    element->startAnimation();
    EXPECT_EQ(paintAt(0xFFFFFFA0u).colour, *wxRED);
    EXPECT_EQ(paintAt(0x10).colour, *wxGREEN);  // 112 ms later, across 2^32
    EXPECT_EQ(paintAt(0x80).colour, *wxBLUE);
    EXPECT_EQ(paintAt(0x100).colour, *wxRED);  // looped
    EXPECT_TRUE(element->isAnimationRunning());
}

TEST_F(GraphicAnimationImageTest, RunningFlagWithoutAPlayingAnimationLooksAgainWithin100Ms) {
    peru::P<CAnimation> animation = redGreenBlue(false);
    element->setAnimation(animation);
    element->startAnimation();
    animation->nextFrame();
    animation->stop();  // the element still wants to play
    SPainted painted = paintAt(2000);
    EXPECT_EQ(painted.colour, *wxRED);  // a stopped animation shows its first frame
    EXPECT_EQ(painted.nextRedrawDelay, 100);
    EXPECT_EQ(paintAt(2000, 40).nextRedrawDelay, 40);  // a sooner request wins
    element->stopAnimation();
    EXPECT_EQ(paintAt(2000).nextRedrawDelay, 0);
}

TEST_F(GraphicAnimationImageTest, EmptyElementStaysStopped) {
    element->startAnimation();
    EXPECT_FALSE(element->isAnimationRunning());
    EXPECT_TRUE(element->isEmpty());
    EXPECT_EQ(paintAt(1000).whitePixels, 20 * 20);  // output pass: no placeholder
    EXPECT_LT(paintAt(1000, 0, 1).whitePixels, 20 * 20 - 30);  // editor: the outline (two edges inside)
    EXPECT_EQ(element->getHintText(), wxString("Double click to load an animation"));
    element->setHintText("Menu button");
    EXPECT_EQ(element->getHintText(), wxString("Menu button"));
}

TEST_F(GraphicAnimationImageTest, ClonesShareOneAnimation) {
    element->setAnimation(redGreenBlue(true));
    element->startAnimation();
    peru::P<CGraphicElement> copy = element->clone();
    CGraphicAnimationImage* clone = CGraphicAnimationImage::castFrom(copy);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getAnimation(), element->getAnimation());
    EXPECT_EQ(clone->getCustomTypeName(), wxString("animation-image"));
    EXPECT_EQ(clone->getType(), kTypeAnimation);
    clone->stopAnimation();
    EXPECT_FALSE(element->getAnimation()->isRunning());
    element->clearContent();
    EXPECT_TRUE(element->isEmpty());
    EXPECT_FALSE(clone->isEmpty());
}

TEST_F(GraphicAnimationImageTest, FactoryAndPrototypesMatchTheirNames) {
    CGraphicElementAnimationFactory factory;  // registers a second pair: harmless, first wins
    EXPECT_TRUE(CGraphicAnimationImage::castFrom(factory.create("ANIMATION-Image")));
    EXPECT_FALSE(factory.create("animation"));
    EXPECT_EQ(createAnimationByType("gif")->getTypeName(), wxString("gif"));
    EXPECT_EQ(createAnimationByType("animation")->getTypeName(), wxString("animation"));
    EXPECT_FALSE(createAnimationByType("GIF"));
    EXPECT_TRUE(CGraphicAnimationImage::castFrom(createGraphicElement("animation-image")));
}

TEST_F(GraphicAnimationImageTest, DocumentXmlRoundTrip) {
    element->setAnimation(redGreenBlue(true));
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->add(element);
    const std::string text =
        writeGraphicDocumentText(*document, "project", *peru::newObject<CBase64Resources>());
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text).exitCode, 0);
    EXPECT_NE(text.find("type=\"animation-image\""), std::string::npos);

    peru::P<CGraphicDocument> read = CGraphicDocument::create();
    readGraphicDocumentText(*read, text, *peru::newObject<CBase64Resources>());
    ASSERT_EQ(read->getCount(), 1);
    CGraphicAnimationImage* copy = CGraphicAnimationImage::castFrom(read->getElement(0));
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->hasAnimation());
    peru::P<IAnimation> animation = copy->getAnimation();
    EXPECT_EQ(animation->getTypeName(), wxString("animation"));
    EXPECT_EQ(animation->getDelay(), 100);
    EXPECT_TRUE(animation->isLoop());
    EXPECT_EQ(animation->getWidth(), 4);
    EXPECT_FALSE(copy->isAnimationRunning());  // reading does not start playing
    EXPECT_EQ(copy->getCenter().x, 10);
    EXPECT_EQ(copy->getSize().y, 20);

    // A type that differs in letter case only names no class: an empty element.
    std::string shouting = text;
    shouting.replace(shouting.find("type=\"animation\""), 16, "type=\"ANIMATION\"");
    peru::P<CGraphicDocument> empty = CGraphicDocument::create();
    readGraphicDocumentText(*empty, shouting, *peru::newObject<CBase64Resources>());
    ASSERT_EQ(empty->getCount(), 1);
    EXPECT_TRUE(empty->getElement(0)->isEmpty());
}

}  // namespace
}  // namespace graphics::animation
