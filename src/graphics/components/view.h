// graphics/components/view.h: the canvas of the graphic-document editor: a
// window that shows one document scaled into its page, with zoom, scroll
// bars, rulers, a caption strip, an info text, a background fill, layer
// records below and above the document, and picture transitions. The maths
// is in view_geometry.h and ruler_ticks.h; the XRC handler in
// view_xml_handler.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/scrolbar.h>
#include <wx/thread.h>
#include <wx/window.h>

#include "graphics/components/event_hub.h"
#include "graphics/components/i_view.h"
#include "graphics/components/i_view_painter.h"
#include "graphics/components/ruler_param.h"
#include "graphics/components/timer.h"
#include "graphics/components/view_geometry.h"
#include "graphics/components/view_layer.h"
#include "graphics/fill.h"
#include "graphics/matrix_stack.h"
#include "graphics/menu_bar_icon_modifier.h"
#include "graphics/transition_controller.h"

class wxMenu;
class wxToolBar;

namespace graphics::components {

/// Command ids of the canvas.
enum EViewId {
    kIdZoomIn = 6099,
    kIdZoomOut = 6100,
    kIdZoomAll = 6101,
    kIdBlinkTimer = 6102,
    kIdTransitionTimer = 6103,
    kIdAnimationTimer = 6104,
    kIdHorizontalBar = 6105,
    kIdVerticalBar = 6106,
};

/// A wx window owned by its parent. Holds its document, mask, layers,
/// painters and hubs by strong reference. Main thread only; the transition
/// members are also guarded by a critical section. Nothing here throws
/// beyond what painters of the document throw; without a document every
/// operation that needs one does nothing.
class GRAPHICS_COMPONENTS_EXPORT CView : public wxWindow, public IView {
public:
    /// The window with the caller's style plus wxTAB_TRAVERSAL and
    /// wxWANTS_CHARS.
    CView(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = 0);
    /// The two-step form of the XRC handler: then `Create`.
    CView();
    ~CView() override;
    /// Only wxWANTS_CHARS; false when the window could not be made.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

    // IView
    peru::P<CGraphicContainer> getDocument() const override { return m_document; }
    void setDocument(CGraphicContainer* document) override;
    SRect getPageRect(bool withMargins) const override;
    SRect getVisibleRect() const override;

    /// Through a transition when a document is shown; `controller` may be
    /// null for a plain change.
    virtual void setNextDocument(CGraphicContainer* document, CTransitionController* controller);
    virtual void setDocumentMask(CGraphicDocumentMask* mask);
    virtual void clearLayers();
    /// Drops document, mask and every layer record.
    virtual void clearView();
    virtual SRect getPaintedExtent() const { return m_paintedExtent; }
    virtual void setFixedPageRect(const SRect& rect) { m_fixedPageRect = rect; }
    virtual bool isTextOverlay() const { return m_textOverlay; }
    virtual void setTextOverlay(bool on);
    /// The whole paint through one off-screen picture into `dc`.
    virtual void paintView(wxDC& dc);
    /// Zoom all, zoom in, zoom out.
    virtual void appendToolBarItems(wxToolBar* toolBar);
    virtual void appendMenuItems(wxMenu* menu);
    virtual void collectAccelerators(std::vector<wxAcceleratorEntry>& list);
    /// Empty for ids that are not the view's commands.
    virtual wxString getCommandLabel(int id, const wxString& acceleratorText);
    /// The topmost layer object, control or document element under the
    /// window point whose state shares a bit with `flags`; null when none.
    virtual peru::P<CGraphicBase> hitTest(int x, int y, SPaintContext& context, int flags);

    // Settings; each repaints unless said otherwise.
    void setBackground(const SFill& fill);
    SFill getBackground() const { return m_background; }
    /// Only a different text repaints and drops the cached strip.
    void setCaption(const wxString& caption);
    void showCaption(bool on);
    bool isCaptionShown() const { return m_captionShown; }
    wxString getCaption() const { return m_caption; }
    void showRulers(bool on);
    bool areRulersShown() const { return m_rulersShown; }
    void setInfoText(const wxString& text);
    /// 0 centred in the window, 1 at the page's top-left; others: hidden.
    void setInfoPosition(int position);
    /// No repaint.
    void setInfoColour(const wxColour& colour) { m_infoColour = colour; }
    /// No repaint for these three.
    void setRulerParam(CRulerParam* param) { m_rulerParam = param; }
    void setOverlayPainter(IViewPainter* painter) { m_overlayPainter = painter; }
    void setMenuIconModifier(IMenuBarIconModifier* modifier) { m_menuIconModifier = modifier; }
    int getRulerSize() const;
    peru::P<CCustomEventHub> getScrollHub() const { return m_scrollHub; }
    peru::P<CCustomEventHub> getViewHub() const { return m_viewHub; }
    peru::P<CGraphicDocumentMask> getDocumentMask() const { return m_documentMask; }
    void setWheelZoom(bool on) { m_wheelZoom = on; }
    void setInvertedVertical(bool on) { m_invertedVertical = on; }
    bool isInvertedVertical() const { return m_invertedVertical; }
    void setStyle(uint32_t bits) { m_styleMask |= bits; }
    void clearStyle(uint32_t bits) { m_styleMask &= ~bits; }
    bool hasStyle(uint32_t bits) const { return (m_styleMask & bits) != 0; }
    void setAlignment(int alignment);
    /// 0 none, 1 horizontal, 2 vertical, 3 both.
    void setScrollbars(int mode);
    /// Kept free inside the page; no repaint.
    void setInnerMargins(const SMargins& margins) { m_innerMargins = margins; }
    void setPageMargins(const SPageMargins& margins) { m_pageMargins = margins; }
    /// The rulers' highlighted band, in document units.
    void setRulerHighlight(const SRect& rect) { m_rulerHighlight = rect; }
    SMatrix getTransform() const { return m_transform.getCurrent(); }
    SPoint windowToDocument(const SPoint& point) const;
    /// Recomputes the transform first.
    SPoint documentToWindow(const SPoint& point);
    SRect getVisibleDocumentRect() const;
    SRect getViewArea(bool zoomed) const;
    void setViewArea(const SRect& area);
    void ensureVisible(const SRect& rect);
    double getZoom() const { return m_zoom; }
    /// The document lies over a movie frame (SPaintContext::textHaloOnBlack).
    void setTextHaloOnBlack(bool on) { m_textHaloOnBlack = on; }
    /// Clamped to 0.5..3; an anchor with both coordinates above 0 (window
    /// pixels) keeps the document point under it in place.
    void setZoom(double zoom, const wxPoint& anchor);
    void zoomIn(const wxPoint& anchor);
    void zoomOut(const wxPoint& anchor);
    void resetZoom();
    /// At most 100 accelerators of `collectAccelerators`.
    void updateAccelerators();
    /// 0 left, 1 up, 2 right, 3 down: the bar has room that way.
    bool canScroll(int direction) const;
    wxScrollBar* getScrollBar(bool vertical) const { return vertical ? m_verticalBar : m_horizontalBar; }

    // Layer records; each call appends one and returns its index.
    int addScreenControl(int32_t id, IViewPainter* control);
    int addElementControl(int32_t id, CGraphicScreenControls* controls, bool hideWhileDragging);
    int addElementControlWithObject(int32_t id, CGraphicContainer* container,
                                    CGraphicDocumentMask* mask, bool blinks);
    int addLayer(const SViewLayer& layer);
    /// The first record whose owner is `owner`.
    void removeLayer(CGraphicContainer* owner);
    const std::vector<SViewLayer>& getLayers() const { return m_layers; }
    std::vector<SViewLayer>& layers() { return m_layers; }
    void setMaskElement(CGraphicElement* element);
    /// A white rectangle over `rect` becomes the mask's only element.
    void setMaskRect(const SRect& rect);

    /// The background, layers and `container` (the document when null)
    /// into a new picture of the context's client size, 32 bits.
    wxBitmap renderDocumentToBitmap(SPaintContext& context, CGraphicContainer* container,
                                    bool alpha);
    /// Window-pixel place and size of a screen control.
    wxPoint getControlPosition(CGraphicScreenControl* control);
    wxSize getControlSize(CGraphicScreenControl* control);

    // Transitions.
    void prepareTransition(CTransitionController* controller);
    /// Nothing unless a transition was prepared.
    void startTransition();
    void stopTransition();
    /// The tick of timer 6103: steps, or ends a finished transition.
    void onTransitionTimer();
    peru::P<CTransitionController> getTransitionController() const;
    /// The background and the layers of `other`, and its document split
    /// around `element` into a document below and one above.
    void copyFrom(CView& other, CGraphicElement* element);

    bool isBlinkPhase() const { return m_blinkPhase; }
    void setBlinkPhaseForTesting(bool on) { m_blinkPhase = on; }
    const std::vector<peru::P<CGraphicBase>>& getHovered() const { return m_hovered; }
    const wxBitmap* getBackgroundCacheForTesting() const { return m_backgroundCache.get(); }

protected:
    /// The skin's art file passed through the menu icon modifier; the null
    /// bitmap when the skin lacks it.
    wxBitmap menuBitmap(const wxString& art) const;
    /// A tool needs a picture: a skin without the art gets an empty square.
    static wxBitmap toolBitmap(const wxString& art);
    /// `menuBitmap` of the given picture, when valid.
    wxBitmap modifyMenuBitmap(const wxBitmap& bitmap) const;

    virtual void paintBackground(SPaintContext& context, int width, int height);
    virtual void paintDocument(SPaintContext& context);
    /// `container` null: the document.
    virtual void paintContainer(SPaintContext& context, CGraphicContainer* container);
    virtual void paintForegroundLayers(SPaintContext& context);
    virtual void paintBackgroundLayers(SPaintContext& context);
    virtual void paintRulers(SPaintContext& context);
    virtual void paintOverlay(SPaintContext& context);
    virtual void paintInfoText(SPaintContext& context);
    virtual void paintExtras(SPaintContext& context) {}
    virtual void paintCaption(SPaintContext& context);
    virtual void paintLayer(SPaintContext& context, const SViewLayer& layer);
    virtual void onPaint(wxPaintEvent& event);
    virtual void onScroll(wxScrollEvent& event);
    virtual void onMouseWheel(wxMouseEvent& event);
    virtual void onMouseMove(wxMouseEvent& event);
    virtual void onMouseDown(wxMouseEvent& event);
    virtual void onMouseUp(wxMouseEvent& event);
    virtual void onMouseDoubleClick(wxMouseEvent& event);
    virtual void onMiddleDoubleClick(wxMouseEvent& event);
    virtual void onMouseLeave(wxMouseEvent& event);
    virtual void onEraseBackground(wxEraseEvent& event);
    virtual void onLayerMouseDown(wxMouseEvent& event, CGraphicBase* hit) {}
    virtual void onLayerDoubleClick(wxMouseEvent& event, CGraphicBase* hit) {}
    virtual void onHoverEnter(wxMouseEvent& event, CGraphicBase* hit) {}
    virtual void onHoverMove(wxMouseEvent& event, CGraphicBase* hit) {}
    virtual void onLayerMouseUp(wxMouseEvent& event, CGraphicBase* hit) {}
    virtual void updateCursor(CGraphicBase* hit);
    virtual void fillPaintContext(SPaintContext& context);
    virtual void updateTransform();
    virtual void setPaintedExtent(const SRect& rect) { m_paintedExtent = rect; }
    virtual void updateScrollbars();
    /// Replaces the document-to-window matrix (for views that place the
    /// document themselves in `updateTransform`).
    void setTransform(const SMatrix& matrix);

    void onSize(wxSizeEvent& event);
    void onTimer(wxTimerEvent& event);
    void onZoomCommand(wxCommandEvent& event);
    void layoutScrollbars();
    /// Timer 6104: each tick repaints.
    wxTimer& animationTimer() { return *m_animationTimer; }
    /// The DC of a client DC, with a filled paint context, for hit tests
    /// outside painting.
    void withClientContext(const std::function<void(wxDC&, SPaintContext&)>& code);

private:
    void init();
    /// The view draws its own 1-pixel outline unless the caller's style
    /// asked for wxNO_BORDER (wxGTK writes wxBORDER_NONE into every default
    /// style, so the style flag alone cannot tell).
    bool hasBorder() const { return m_ownBorder; }
    int shownBarWidth() const;
    int shownBarHeight() const;
    /// The strip at the bottom of the visible rectangle, or at its top
    /// when the pointer is near.
    SRect captionStrip() const;
    /// The window font's line height + 2 when the info line takes space.
    int infoLineHeight() const;
    void routeMouse(wxMouseEvent& event, void (CView::*hook)(wxMouseEvent&, CGraphicBase*));
    void beginDocumentTransition(SPaintContext& context);
    void finishTransition();
    void paintRulerTicks(SPaintContext& context, const SRect& vertical, const SRect& horizontal,
                         int unitWidth);

    bool m_ownBorder = true;
    SFill m_background;
    peru::P<CGraphicContainer> m_document;
    peru::P<CGraphicDocumentMask> m_documentMask;
    peru::P<IViewPainter> m_overlayPainter;
    peru::P<CRulerParam> m_rulerParam;
    bool m_rulersShown = false;
    bool m_captionShown = false;
    uint32_t m_styleMask = 0;
    CMatrixStack m_transform;
    SPoint m_lastMousePosition;
    std::vector<peru::P<CGraphicBase>> m_hovered;
    std::vector<SViewLayer> m_layers;
    wxString m_infoText;
    wxColour m_infoColour;
    SPageMargins m_pageMargins;
    int m_infoPosition = 0;
    std::unique_ptr<CTimer> m_blinkTimer;
    std::unique_ptr<CTimer> m_animationTimer;
    bool m_blinkPhase = true;
    bool m_textOverlay = true;
    bool m_textHaloOnBlack = false;
    int m_alignment = 0;
    int m_scrollMode = 0;
    peru::P<CCustomEventHub> m_viewHub;
    peru::P<CCustomEventHub> m_scrollHub;
    wxScrollBar* m_verticalBar = nullptr;    // child window
    wxScrollBar* m_horizontalBar = nullptr;  // child window
    SRect m_paintedExtent;
    SRect m_viewArea;
    double m_zoom = 1.0;
    std::unique_ptr<wxBitmap> m_captionCache;
    std::unique_ptr<wxBitmap> m_backgroundCache;
    wxString m_caption;
    SPoint m_scrollOrigin;
    SRect m_fixedPageRect;
    SRect m_rulerHighlight;
    bool m_invertedVertical = false;
    bool m_wheelZoom = true;
    peru::P<IMenuBarIconModifier> m_menuIconModifier;
    std::unique_ptr<CTimer> m_transitionTimer;
    // guards m_transitionController and m_nextDocument; re-entered by the
    // GUI thread when a tick ends a transition
    wxCriticalSection m_transitionLock;
    peru::P<CGraphicContainer> m_nextDocument;
    peru::P<CTransitionController> m_transitionController;
    SMargins m_innerMargins;
    SRect m_transitionBounds;
    std::unique_ptr<wxBitmap> m_transitionFrom;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
