// The canvas window: transform, zoom, commands, scroll bars and hubs.
#include "graphics/components/view.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "graphics/components/notify_event.h"
#include "graphics/components/view_fixture.h"

namespace graphics::components::test {
namespace {

// Feeds the canvas documents, setter calls and hand-made wx events, then reads back the transform,
// the zoom, the scroll bars and the hub counts. Events go straight to the view's event handler, so
// they are handled before the next line runs and no main loop is needed. The document is fitted
// into the page rectangle, and zoom and scrolling then move that mapping. Where scroll bars are
// read with a document set, the view is painted first.
class ViewTest : public CViewTest {};

void expectNear(const SPoint& actual, double x, double y, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

TEST_F(ViewTest, MapsTheDocumentIntoThePageOfTheWindow) {
    // One pixel stays free on each side of the page: of 202 x 102, 200 x 100 remain for the 100 x
    // 50 document, a scale of 2. The origin lands at 4 + 1 = 5 and the far corner at 5 + 200 = 205
    // across.
    CView* plain = makeView(210, 110);
    plain->setDocument(documentOf(SRect(0, 0, 100, 50)));
    EXPECT_TRUE(plain->getPageRect(true).isNearlyEqual(SRect(4, 4, 202, 102)));
    expectNear(plain->documentToWindow(SPoint(0, 0)), 5, 5);
    expectNear(plain->documentToWindow(SPoint(100, 50)), 205, 105);
    expectNear(plain->windowToDocument(SPoint(205, 105)), 100, 50, 1e-4);

    // Style 0 gives a page of 200 x 100, so 198 x 98 remain. That allows 1.98 across but only 1.96
    // down, and the smaller scale wins to keep the aspect. The 196 wide result is centred in 198,
    // so the origin lands at x = 5 + 1 + 1 = 7 and y = 5 + 1 = 6.
    CView* bordered = makeView(210, 110, 0);
    bordered->setDocument(documentOf(SRect(0, 0, 100, 50)));
    EXPECT_TRUE(bordered->getPageRect(true).isNearlyEqual(SRect(5, 5, 200, 100)));
    expectNear(bordered->documentToWindow(SPoint(0, 0)), 7, 6);
    EXPECT_NEAR(bordered->getTransform().getScaleX(), 1.96, 1e-9);

    // A fixed page replaces the one derived from the window size: 102 x 52 less the free pixels is
    // 100 x 50, a scale of 1.
    plain->setFixedPageRect(SRect(0, 0, 102, 52));
    EXPECT_TRUE(plain->getPageRect(true).isNearlyEqual(SRect(0, 0, 102, 52)));
    expectNear(plain->documentToWindow(SPoint(100, 50)), 101, 51);
}

TEST_F(ViewTest, CaptionBesideThePageTakesItsHeightOnlyWithText) {
    // The width would allow a scale of 300 / 100 = 3, so the height is the limit and each row the
    // caption takes shows in the scale.
    CView* view = makeView(310, 132);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    view->setTextOverlay(false);
    view->showCaption(true);
    // The mapped point is not used. Each scale in this test is read only after such a mapping call
    // that follows the changed setting.
    view->documentToWindow(SPoint());
    EXPECT_NEAR(view->getTransform().getScaleY(), 2.44, 1e-9);  // 124 - 2 rows over 50
    // A scale of 2.0 means 100 usable rows instead of 122, so the caption takes 22. As an overlay
    // it lies over the page and gives them back.
    view->setCaption("Caption");
    view->documentToWindow(SPoint());
    EXPECT_NEAR(view->getTransform().getScaleY(), 2.0, 1e-9);
    view->setTextOverlay(true);
    view->documentToWindow(SPoint());
    EXPECT_NEAR(view->getTransform().getScaleY(), 2.44, 1e-9);
}

TEST_F(ViewTest, ZoomIsClampedAndKeepsItsAnchor) {
    CView* view = makeView(210, 110);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    // Zoom is held between 0.5 and 3, so 10 and 0.1 end exactly on the limits.
    view->setZoom(10, wxPoint(0, 0));
    EXPECT_EQ(view->getZoom(), 3.0);
    view->setZoom(0.1, wxPoint(0, 0));
    EXPECT_EQ(view->getZoom(), 0.5);

    view->resetZoom();
    view->zoomIn(wxPoint(0, 0));  // keeps the centre
    expectNear(view->documentToWindow(SPoint(50, 25)), 105, 55);

    view->resetZoom();
    // The document point under the pointer is taken before zooming and must map back to the same
    // pixel after each step, to within half a pixel.
    const wxPoint pointer(60, 30);
    const SPoint under = view->windowToDocument(SPoint(pointer.x, pointer.y));
    view->zoomIn(pointer);
    EXPECT_EQ(view->getZoom(), 2.0);
    expectNear(view->documentToWindow(under), pointer.x, pointer.y, 0.5);
    view->zoomIn(pointer);
    expectNear(view->documentToWindow(under), pointer.x, pointer.y, 0.5);
}

TEST_F(ViewTest, ControlWheelZoomsAndPlainWheelIsConsumed) {
    CView* view = makeView(210, 110);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    auto wheel = [view](int rotation, bool control) {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_controlDown = control;
        event.m_x = 100;
        event.m_y = 50;
        event.SetEventObject(view);
        return view->GetEventHandler()->ProcessEvent(event);
    };
    EXPECT_TRUE(wheel(-120, true));  // towards the user
    EXPECT_EQ(view->getZoom(), 2.0);
    EXPECT_TRUE(wheel(120, true));  // away
    EXPECT_EQ(view->getZoom(), 1.0);
    // Without Ctrl the zoom stays as it is, yet the event still counts as handled. The same holds
    // below for Ctrl and the wheel once wheel zoom is off.
    EXPECT_TRUE(wheel(120, false));
    EXPECT_EQ(view->getZoom(), 1.0);
    view->setWheelZoom(false);
    EXPECT_TRUE(wheel(-120, true));
    EXPECT_EQ(view->getZoom(), 1.0);
}

TEST_F(ViewTest, ZoomCommandsKeepTheirOrderLabelsAndKeys) {
    CView* view = makeView(100, 100);
    // The key is joined to the label by a tab, the form wxMenu reads as an accelerator. An empty
    // key leaves the tab out too.
    EXPECT_EQ(view->getCommandLabel(kIdZoomIn, "Ctrl+U"), "Zoom In\tCtrl+U");
    EXPECT_EQ(view->getCommandLabel(kIdZoomOut, ""), "Zoom Out");
    EXPECT_EQ(view->getCommandLabel(kIdZoomAll, ""), "Zoom all Objects");
    EXPECT_EQ(view->getCommandLabel(5209, "F1"), "");

    wxMenu menu;
    view->appendMenuItems(&menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    // Menu, tool bar and accelerators share this order. The tool bar labels carry no key.
    const int order[] = {kIdZoomAll, kIdZoomIn, kIdZoomOut};
    const char* labels[] = {"Zoom all Objects\tF8", "Zoom In\tCtrl+U", "Zoom Out\tCtrl+J"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(menu.FindItemByPosition(i)->GetId(), order[i]);
        EXPECT_EQ(menu.FindItemByPosition(i)->GetItemLabel(), labels[i]);
    }

    auto* toolBar = new wxToolBar(m_frame, wxID_ANY);
    view->appendToolBarItems(toolBar);
    ASSERT_EQ(toolBar->GetToolsCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(toolBar->GetToolByPos(int(i))->GetId(), order[i]);
    EXPECT_EQ(toolBar->GetToolByPos(1)->GetLabel(), "Zoom In");

    std::vector<wxAcceleratorEntry> keys;
    view->collectAccelerators(keys);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].GetKeyCode(), WXK_F8);
    EXPECT_EQ(keys[0].GetCommand(), kIdZoomAll);
    EXPECT_EQ(keys[1].GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(keys[1].GetKeyCode(), 'U');
    EXPECT_EQ(keys[2].GetKeyCode(), 'J');

    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    wxCommandEvent zoomIn(wxEVT_COMMAND_MENU_SELECTED, kIdZoomIn);
    view->GetEventHandler()->ProcessEvent(zoomIn);
    EXPECT_EQ(view->getZoom(), 2.0);
    wxCommandEvent zoomAll(wxEVT_COMMAND_MENU_SELECTED, kIdZoomAll);
    view->GetEventHandler()->ProcessEvent(zoomAll);
    EXPECT_EQ(view->getZoom(), 1.0);
}

// Counts the notifications a hub delivers. The hub is given the object together with a pointer to
// its member function.
class CHubCounter : public wxEvtHandler {
public:
    void onNotify(CNotifyEvent&) { ++count; }
    int count = 0;
};

TEST_F(ViewTest, ScrollBarsFollowTheModeAndMoveTheViewArea) {
    CView* view = makeView(300, 200);
    // The mode is a pair of bits: 1 shows the horizontal bar and 2 the vertical one, so 3 shows
    // both. getScrollBar(true) is the vertical bar.
    view->setScrollbars(3);
    EXPECT_TRUE(view->getScrollBar(true)->IsShown());
    EXPECT_FALSE(view->getScrollBar(true)->IsEnabled());  // no document
    view->setScrollbars(1);
    EXPECT_FALSE(view->getScrollBar(true)->IsShown());
    EXPECT_TRUE(view->getScrollBar(false)->IsShown());

    view->setScrollbars(3);
    view->setDocument(documentOf(SRect(0, 0, 200, 100), {rectangleAt(SRect(0, 0, 200, 100))}));
    paintedImage(*view);
    EXPECT_FALSE(view->getScrollBar(false)->IsEnabled());  // whole document visible
    view->setZoom(2, wxPoint(0, 0));
    paintedImage(*view);
    wxScrollBar* bar = view->getScrollBar(false);
    ASSERT_TRUE(bar->IsEnabled());
    // The bar counts in document units: its range is the document's width and its thumb the
    // visible width, cut to a whole number.
    EXPECT_EQ(bar->GetRange(), 200);
    EXPECT_EQ(bar->GetThumbSize(), int(view->getVisibleDocumentRect().width));

    CHubCounter counter;
    view->getScrollHub()->add(&counter, static_cast<NotifyHandler>(&CHubCounter::onNotify));
    // Zooming kept the centre, so the view area starts right of the document's left edge and has
    // room to move back.
    const double before = view->getViewArea(false).x;
    // Setting the thumb from code sends no scroll event in wx, so the event is built by hand with
    // the same position.
    bar->SetThumbPosition(0);
    wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, kIdHorizontalBar, 0, wxHORIZONTAL);
    view->GetEventHandler()->ProcessEvent(scroll);
    EXPECT_EQ(counter.count, 1);
    EXPECT_LT(view->getViewArea(false).x, before);
    EXPECT_NEAR(view->getVisibleDocumentRect().x, 0, 1);
}

TEST_F(ViewTest, InvertedVerticalBarCountsFromTheBottom) {
    CView* view = makeView(300, 200);
    view->setScrollbars(2);
    view->setInvertedVertical(true);
    view->setDocument(documentOf(SRect(0, 0, 200, 100), {rectangleAt(SRect(0, 0, 200, 100))}));
    view->setZoom(2, wxPoint(0, 0));
    paintedImage(*view);
    wxScrollBar* bar = view->getScrollBar(true);
    ASSERT_TRUE(bar->IsEnabled());
    // In the centred state both ways of counting give about the same position. Only the move to 0
    // below, which must show the bottom and not the top, tells them apart.
    const SRect visible = view->getVisibleDocumentRect();
    // Centred: as far from the bottom as from the top.
    EXPECT_EQ(bar->GetThumbPosition(), int(100) - int(visible.height) - int(visible.y));
    bar->SetThumbPosition(0);
    wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, kIdVerticalBar, 0, wxVERTICAL);
    view->GetEventHandler()->ProcessEvent(scroll);
    const SRect moved = view->getVisibleDocumentRect();
    EXPECT_NEAR(moved.y + moved.height, 100, 1);  // the bottom is shown
}

TEST_F(ViewTest, ViewHubHearsOfSizeChanges) {
    CView* view = makeView(100, 100);
    CHubCounter counter;
    view->getViewHub()->add(&counter, static_cast<NotifyHandler>(&CHubCounter::onNotify));
    // The window keeps its real size; handling the event alone must notify the hub, and just once.
    wxSizeEvent size(wxSize(50, 50));
    view->GetEventHandler()->ProcessEvent(size);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(ViewTest, NoDocumentAndZeroSizeDoNothing) {
    CView* view = makeView(100, 100);
    // Zooming, scrolling to a rectangle and clicking must all cope with a view that has no
    // document, whose view area stays empty.
    view->setZoom(2, wxPoint(5, 5));
    view->ensureVisible(SRect(0, 0, 10, 10));
    EXPECT_TRUE(view->getViewArea(true).isNearlyEqual(SRect()));
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    view->GetEventHandler()->ProcessEvent(click);
    CView* empty = makeView(0, 0);
    empty->setDocument(documentOf(SRect(0, 0, 10, 10)));
    paintedImage(*view);
    wxBitmap picture(4, 4);
    wxMemoryDC dc(picture);
    // There is no result to compare: the call passes by returning normally for a window without
    // any area.
    empty->paintView(dc);  // nothing to paint into
}

}  // namespace
}  // namespace graphics::components::test
