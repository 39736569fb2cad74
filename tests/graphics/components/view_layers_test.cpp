// Layer records: paint order, hit order, blinking, removal and masks.
#include <string>
#include <vector>

#include "graphics/components/view_fixture.h"

namespace graphics::components::test {
namespace {

class ViewLayersTest : public CViewTest {};

/// A container that notes its name when it paints.
class CNamedContainer : public CGraphicContainer {
public:
    // The log is borrowed, not owned, and several layers share one, so that its entries show the
    // order across all of them. It has to exist whenever the container paints.
    CNamedContainer(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void paint(SPaintContext& context) override {
        // Noted before the base class paints the children, so the log order is the order in which
        // the containers start.
        m_log->push_back(m_name);
        CGraphicContainer::paint(context);
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

// A layer without elements: it covers the road by which the view calls a painter directly, and
// like the containers it notes just its name.
class CNamedPainter : public peru::CObject, public virtual IViewPainter {
public:
    CNamedPainter(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void paint(CView&, SPaintContext&) override { m_log->push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

/// A container of one rectangle over the whole document, named for the hits.
peru::P<CNamedContainer> coveringLayer(const std::string& name, std::vector<std::string>* log) {
    // The rectangle gets the layer's name as well, because a hit test returns the element that was
    // hit and not the layer holding it.
    auto layer = peru::newObject<CNamedContainer>(name, log);
    auto rectangle = rectangleAt(SRect(0, 0, 100, 50));
    rectangle->setName(name);
    layer->add(rectangle);
    return layer;
}

TEST_F(ViewLayersTest, PaintAndHitOrderFollowTheIds) {
    std::vector<std::string> log;
    CView* view = makeView(210, 110);
    auto document = peru::newObject<CNamedContainer>("document", &log);
    auto own = rectangleAt(SRect(0, 0, 100, 50));
    own->setName("document");
    document->add(own);
    document->setContentBox(SRect(0, 0, 100, 50));
    view->setDocument(document);
    struct SCase {
        int id;
        const char* name;
    };
    // The ids are deliberately out of order. Only their sign decides the side of the document: 0
    // and below paint before it, above 0 after it. Within a side the order of adding counts, so 3
    // paints before 1 and -2 before -5.
    const SCase records[] = {{-2, "under-a"}, {0, "zero"}, {3, "over-a"}, {-5, "under-b"}, {1, "over-b"}};
    for (const SCase& record : records)
        view->addElementControlWithObject(record.id, coveringLayer(record.name, &log), nullptr, false);
    view->addScreenControl(2, peru::newObject<CNamedPainter>("screen", &log));
    // Painted just to fill the log; the picture itself is dropped.
    paintedImage(*view);
    EXPECT_EQ(log, (std::vector<std::string>{"under-a", "zero", "under-b", "document", "over-a",
                                             "over-b", "screen"}));

    // Hits: ids of 0 and above from the last added, then the document, then
    // ids below 0 from the first added.
    const std::vector<std::string> hitOrder = {"over-b", "over-a", "zero", "document", "under-a", "under-b"};
    SPaintContext context(nullptr, view);
    // The middle of the 210 x 110 window is the middle of the document, (50, 25), which all the
    // rectangles cover. The order alone therefore decides which one is hit.
    const wxPoint centre(105, 55);
    for (const std::string& expected : hitOrder) {
        SCOPED_TRACE(expected);
        peru::P<CGraphicBase> hit = view->hitTest(centre.x, centre.y, context, 0x11);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->getName(), expected);
        hit->setVisible(false);  // the next one shows through
    }
    // With all six rectangles hidden nothing is left to hit; the screen painter does not take part
    // in hit tests.
    EXPECT_FALSE(view->hitTest(centre.x, centre.y, context, 0x11));
}

TEST_F(ViewLayersTest, InvisibleRecordsAreSkippedAndBlinkingOnesStillHit) {
    std::vector<std::string> log;
    CView* view = makeView(210, 110);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    view->addElementControlWithObject(1, coveringLayer("blinking", &log), nullptr, true);
    // The returned number is the record's index in layers(), not its id, and is used that way on
    // the next line.
    const int hidden = view->addElementControlWithObject(2, coveringLayer("hidden", &log), nullptr, false);
    view->layers()[hidden].visible = false;
    // Fixes the phase by hand, so that the test does not depend on the blink timer. In the off
    // phase neither layer may paint: one is blinked away and the other is invisible.
    view->setBlinkPhaseForTesting(false);
    paintedImage(*view);
    EXPECT_TRUE(log.empty());
    SPaintContext context(nullptr, view);
    // Blinking affects painting alone. An element must not stop reacting to the pointer each time
    // it is blinked away.
    peru::P<CGraphicBase> hit = view->hitTest(105, 55, context, 0x11);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->getName(), "blinking");
    view->setBlinkPhaseForTesting(true);
    paintedImage(*view);
    EXPECT_EQ(log, std::vector<std::string>{"blinking"});
}

TEST_F(ViewLayersTest, ControlsAreHitInWindowPixels) {
    CView* view = makeView(210, 110);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    auto screen = CGraphicScreenControls::create();
    auto button = peru::newObject<CGraphicHotspot>(SRect(0, 0, 10, 10));  // document units
    auto controls = CGraphicControls::create();
    controls->add(button);
    // The record is filled in by hand, with the same object as owner and as controls, and takes
    // the general addLayer() road instead of one of the helpers.
    SViewLayer handles;
    handles.id = 1;
    handles.owner = controls;
    handles.controls = controls;
    view->addLayer(handles);
    view->addElementControl(2, screen, false);
    // The returned point is not used; the call comes before getTransform() is read for the hit
    // test.
    view->documentToWindow(SPoint());
    SPaintContext context(nullptr, view);
    // The hot spot is given in document units while the hit point is in window pixels, so the
    // context needs the view's transform: (10 - 5) / 2 = 2.5 lies within 0 to 10.
    context.matrix = view->getTransform();
    EXPECT_EQ(view->hitTest(10, 10, context, 0x11).get(), button.get());  // (2.5, 2.5) in the document
    view->zoomIn(wxPoint(0, 0));  // the hot spot follows the zoom away from there
    // The context holds its own matrix, so it has to be assigned again after each zoom; with the
    // old one the same spot would still be hit.
    context.matrix = view->getTransform();
    EXPECT_NE(view->hitTest(10, 10, context, 0x11).get(), button.get());
}

TEST_F(ViewLayersTest, RemoveClearAndMasks) {
    std::vector<std::string> log;
    CView* view = makeView(100, 100);
    auto first = coveringLayer("first", &log);
    auto second = coveringLayer("second", &log);
    view->addElementControlWithObject(-1, first, nullptr, false);
    view->addElementControlWithObject(-1, second, nullptr, false);
    // The same container is added twice on purpose. Removing it must take out its earliest record
    // and no more: two records stay and the first of them is "second".
    view->addElementControlWithObject(-1, first, nullptr, false);
    view->removeLayer(first);
    ASSERT_EQ(view->getLayers().size(), 2u);
    EXPECT_EQ(view->getLayers()[0].owner.get(), second.get());
    // Removing a container that was not added leaves the list as it is.
    view->removeLayer(coveringLayer("absent", &log));
    EXPECT_EQ(view->getLayers().size(), 2u);
    view->clearLayers();
    EXPECT_TRUE(view->getLayers().empty());

    view->setMaskRect(SRect(1, 2, 3, 4));
    ASSERT_TRUE(view->getDocumentMask());
    // The mask is itself a container, and setting a rectangle gives it exactly one element with
    // those bounds.
    ASSERT_EQ(view->getDocumentMask()->getCount(), 1);
    EXPECT_TRUE(view->getDocumentMask()->getElement(0)->getBoundingRect().isNearlyEqual(SRect(1, 2, 3, 4)));
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    view->addElementControlWithObject(1, first, nullptr, false);
    view->clearView();
    EXPECT_FALSE(view->getDocument());
    EXPECT_FALSE(view->getDocumentMask());
    EXPECT_TRUE(view->getLayers().empty());
}

TEST_F(ViewLayersTest, RecordsWithNullMembersPaintNothing) {
    CView* view = makeView(100, 100);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    // Neither container nor painter nor controls are set. The ids 1 and -1 put such a record on
    // both sides of the document, so both painting passes and both hit passes meet one.
    SViewLayer empty;
    empty.id = 1;
    view->addLayer(empty);
    empty.id = -1;
    empty.mask = nullptr;
    view->addLayer(empty);
    paintedImage(*view);
    SPaintContext context(nullptr, view);
    EXPECT_FALSE(view->hitTest(50, 50, context, 0x11));
}

TEST_F(ViewLayersTest, MaskLimitsWhereTheDocumentShows) {
    CView* view = makeView(210, 110);
    view->setBackground(SFill(*wxWHITE, *wxWHITE, 0));
    view->setDocument(documentOf(SRect(0, 0, 100, 50), {rectangleAt(SRect(0, 0, 100, 50), *wxRED)}));
    // The mask is in document units and covers the left half. Window x 50 is (50 - 5) / 2 = 22.5,
    // inside it, and 160 is 77.5, outside, where the white background shows although the red
    // rectangle reaches there.
    view->setMaskRect(SRect(0, 0, 50, 50));
    const wxImage image = paintedImage(*view);
    EXPECT_EQ(pixelAt(image, 50, 55), *wxRED);
    EXPECT_EQ(pixelAt(image, 160, 55), *wxWHITE);
}

}  // namespace
}  // namespace graphics::components::test

namespace graphics::components::test {
namespace {

TEST_F(ViewLayersTest, HoverFollowsThePointerAndLeavesWithIt) {
    CView* view = makeView(210, 110);
    auto left = rectangleAt(SRect(0, 0, 50, 50));
    auto right = rectangleAt(SRect(50, 0, 50, 50));
    view->setDocument(documentOf(SRect(0, 0, 100, 50), {left, right}));
    paintedImage(*view);
    // Sends the motion straight to the window's event handler, so the test needs neither a shown
    // frame nor the real pointer.
    auto moveTo = [view](int x, int y) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = x;
        motion.m_y = y;
        view->GetEventHandler()->ProcessEvent(motion);
    };
    moveTo(50, 50);  // over the left one
    EXPECT_TRUE(left->isHover());
    ASSERT_EQ(view->getHovered().size(), 1u);
    // Window x 150 is 72.5 in the document, in the right rectangle. The hovered list is replaced
    // and not extended: the left one loses its state and the count stays 1.
    moveTo(150, 50);
    EXPECT_FALSE(left->isHover());
    EXPECT_TRUE(right->isHover());
    EXPECT_EQ(view->getHovered().size(), 1u);
    // Once the pointer is outside, no motion event arrives to end the hover, so leaving the window
    // has to clear it.
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    view->GetEventHandler()->ProcessEvent(leave);
    EXPECT_FALSE(right->isHover());
    EXPECT_TRUE(view->getHovered().empty());
}

}  // namespace
}  // namespace graphics::components::test
