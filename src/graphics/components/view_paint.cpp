// graphics/components/view_paint.cpp: the canvas's paint pipeline (one
// off-screen picture copied in one step), background, layer records, caption
// strip, info text, hit testing and hover.
#include "graphics/components/view.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "graphics/components/caption_markup.h"
#include "graphics/effect_dc.h"
#include "graphics/image_painter.h"
#include "graphics/paint_context.h"
#include "graphics/simple_figures.h"
#include "graphics/skin_manager.h"

namespace graphics::components {

void CView::onPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PrepareDC(dc);
    paintView(dc);
}

void CView::fillPaintContext(SPaintContext& context) {
    const wxSize client = GetClientSize();
    context.targetRect = SRect(0, 0, client.x, client.y);
    context.visibleRect = getPageRect(true);
    context.matrix = m_transform.getCurrent();
    context.paintState = 0;
    context.scale = m_zoom;
    context.textHaloOnBlack = m_textHaloOnBlack;
}

// Draws everything from back to front into one bitmap and copies that to the target, so no
// half-drawn state reaches the screen. An empty client area returns before a bitmap without size
// is made.
void CView::paintView(wxDC& target) {
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    wxBitmap picture(client.x, client.y);
    int redrawDelay = 0;
    {
        // The inner block ends this DC before DrawBitmap() uses the picture, since a bitmap still
        // selected into a memory DC must not be drawn from.
        TEffectDC<wxMemoryDC, wxBitmap&> dc(picture);
        SPaintContext context(&dc, this);
        fillPaintContext(context);
        paintBackground(context, client.x, client.y);
        if (m_document) {
            // The extent starts as the content box and paintLayer() grows it, so it also covers
            // layers that reach beyond the document.
            context.updatedRect = m_document->getContentBox();
            updateTransform();
            // fillPaintContext() stored the matrix from before updateTransform(), so it has to be
            // read again.
            context.matrix = m_transform.getCurrent();
            paintDocument(context);
            // The old extent must be saved before setPaintedExtent() replaces it. A nearly equal
            // one leaves the scroll bars alone.
            const SRect previous = m_paintedExtent;
            setPaintedExtent(context.updatedRect);
            if (!previous.isNearlyEqual(m_paintedExtent))
                updateScrollbars();
        }
        paintExtras(context);
        if (m_captionShown && !m_caption.empty())
            paintCaption(context);
        if (m_rulersShown)
            paintRulers(context);
        if (!m_infoText.empty())
            paintInfoText(context);
        if (hasBorder()) {
            dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(0, 0, client.x, client.y);
        }
        // Fills the corner where the two bars meet. With a border, a client width of 400 and a bar
        // of 17 pixels, x is 1 + 400 - 2 - 17 = 382, so the square ends at pixel 398 and the
        // border at 399 stays visible.
        if (m_verticalBar->IsShown() && m_horizontalBar->IsShown()) {
            const int inset = hasBorder() ? 1 : 0;
            const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
            dc.SetPen(wxPen(face));
            dc.SetBrush(wxBrush(face));
            dc.DrawRectangle(inset + client.x - 2 * inset - shownBarWidth(),
                             inset + client.y - 2 * inset - shownBarHeight(), shownBarWidth(),
                             shownBarHeight());
        }
        redrawDelay = context.nextRedrawDelay;
    }
    target.DrawBitmap(picture, 0, 0, false);
    // A delay below 1 means that no further redraw was asked for, and the timer stops. Otherwise
    // each paint restarts it with the newest delay.
    if (redrawDelay < 1) {
        if (m_animationTimer->IsRunning())
            m_animationTimer->Stop();
    } else {
        m_animationTimer->Start(redrawDelay, wxTIMER_CONTINUOUS);
    }
}

// While a transition is active, its picture replaces layers, document and overlay, and the extent
// is the one noted when the pictures were taken. Otherwise these parts are drawn in stacking
// order, and a controller that is set but not active is started afterwards.
void CView::paintDocument(SPaintContext& context) {
    peru::P<CTransitionController> controller = getTransitionController();
    if (controller && controller->isActive()) {
        wxCriticalSectionLocker lock(m_transitionLock);
        controller->paint(*context.dc);
        context.updatedRect = m_transitionBounds;
        return;
    }
    paintBackgroundLayers(context);
    paintContainer(context, nullptr);
    paintForegroundLayers(context);
    paintOverlay(context);
    if (controller)
        beginDocumentTransition(context);
}

// A null container stands for the current document. The temporary layer lets paintLayer() apply
// the document mask and count the bounding box as for any other layer.
void CView::paintContainer(SPaintContext& context, CGraphicContainer* container) {
    if (!container)
        container = m_document;
    if (!container)
        return;
    SViewLayer layer;
    layer.id = 0;
    layer.owner = container;
    layer.container = container;
    layer.mask = m_documentMask;
    paintLayer(context, layer);
}

void CView::paintBackgroundLayers(SPaintContext& context) {
    // Works on a copy, because paintLayer() hands the view to screen controls, and one that adds
    // or removes layers would otherwise invalidate the loop.
    const std::vector<SViewLayer> layers = m_layers;
    // Ids up to 0 are painted before the document and greater ones after it. Within each group the
    // order in m_layers decides, not the id: -1 added before -10 is also painted before it. A
    // blinking layer appears only while m_blinkPhase is set.
    for (const SViewLayer& layer : layers)
        if (layer.id <= 0 && layer.visible && (!layer.blinks || m_blinkPhase))
            paintLayer(context, layer);
}

void CView::paintForegroundLayers(SPaintContext& context) {
    const std::vector<SViewLayer> layers = m_layers;
    for (const SViewLayer& layer : layers)
        if (layer.id > 0 && layer.visible && (!layer.blinks || m_blinkPhase))
            paintLayer(context, layer);
}

void CView::paintOverlay(SPaintContext& context) {
    if (m_overlayPainter)
        m_overlayPainter->paint(*this, context);
}

// A screen control takes over its layer completely and leaves the extent alone. A mask is used
// only together with a container; otherwise the owner is painted unmasked.
void CView::paintLayer(SPaintContext& context, const SViewLayer& layer) {
    if (layer.screenControl) {
        layer.screenControl->paint(*this, context);
        return;
    }
    if (layer.mask && layer.container)
        layer.container->paintMasked(context, layer.mask);
    else if (layer.owner)
        layer.owner->paint(context);
    // Element controls are drawn but do not widen the extent, so they cannot enlarge the area that
    // can be scrolled.
    if (!layer.elementControls && layer.owner)
        context.updatedRect.unite(layer.owner->getBoundingBox());
}

// Without a valid background the window colour is used. Kind 0 is filled directly, kinds 1 and 3
// go through a bitmap kept between paints, and other kinds draw nothing.
void CView::paintBackground(SPaintContext& context, int width, int height) {
    wxDC& dc = *context.dc;
    const SRect area(0, 0, width, height);
    if (!m_background.ok) {
        const wxColour colour = GetBackgroundColour();
        dc.SetPen(wxPen(colour));
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(0, 0, width, height);
        return;
    }
    const int kind = m_background.kind;
    if (kind == 0) {
        paintFill(dc, m_background, area);
        return;
    }
    if (kind != 1 && kind != 3)
        return;
    // The cache is compared by size alone, so a change of m_background at the same size needs the
    // cache dropped, or the old picture stays.
    if (!m_backgroundCache || m_backgroundCache->GetWidth() != width ||
        m_backgroundCache->GetHeight() != height) {
        auto cache = std::make_unique<wxBitmap>(width, height);
        wxMemoryDC cacheDC(*cache);
        if (kind == 1) {
            paintFill(cacheDC, m_background, area);
        } else if (m_background.bitmap.IsOk()) {
            CImagePainterDC painter(&cacheDC);
            painter.paint(area, m_background.bitmap, SMargins());
        }
        cacheDC.SelectObject(wxNullBitmap);
        m_backgroundCache = std::move(cache);
    }
    dc.DrawBitmap(*m_backgroundCache, 0, 0, false);
}

void CView::paintInfoText(SPaintContext& context) {
    wxDC& dc = *context.dc;
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_infoColour);
    const wxSize extent = dc.GetTextExtent(m_infoText);
    // Position 0 centres the text in the client area: with a width of 400, a text 100 wide starts
    // at 200 - 50 = 150. Position 1 uses the top left of the visible page area, and other values
    // draw nothing.
    if (m_infoPosition == 0) {
        const SPoint centre = context.targetRect.getCenter();
        dc.DrawText(m_infoText, int(centre.x) - extent.x / 2, int(centre.y - extent.y / 2.0));
    } else if (m_infoPosition == 1) {
        dc.DrawText(m_infoText, int(context.visibleRect.x), int(context.visibleRect.y));
    }
}

SRect CView::captionStrip() const {
    SRect visible = getVisibleRect();
    visible.width -= shownBarWidth();
    visible.height -= shownBarHeight();
    // The pointer's screen position in this window's coordinates.
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    return computeCaptionStrip(visible, pointer.y);
}

void CView::paintCaption(SPaintContext& context) {
    const SRect strip = captionStrip();
    const int width = int(strip.width), height = int(strip.height);
    if (width <= 0 || height <= 0)
        return;
    // Like the background, the finished strip is compared by size only, so a new caption or font
    // shows only once m_captionCache has been reset.
    if (!m_captionCache || m_captionCache->GetWidth() != width ||
        m_captionCache->GetHeight() != height) {
        wxBitmap picture(width, height, 24);
        {
            wxMemoryDC dc(picture);
            dc.SetPen(*wxRED_PEN);
            dc.SetBrush(*wxRED_BRUSH);
            dc.DrawRectangle(0, 0, width, height);
            dc.SetFont(GetFont());
            dc.SetTextForeground(wxColour(255, 255, 255));
            const int textHeight = dc.GetTextExtent(m_caption).y;
            // Centres the line and lifts it by one pixel: a height of 30 and a text height of 16
            // give 15 - 8 - 1 = 6.
            drawMarkupText(dc, m_caption, 2, height / 2 - textHeight / 2 - 1);
        }
        wxImage image = picture.ConvertToImage();
        // GetAlpha() has no channel to return until InitAlpha() has made one. The value 150 of 255
        // leaves box and letters alike about 59 percent opaque.
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), size_t(width) * height, static_cast<unsigned char>(150));
        m_captionCache = std::make_unique<wxBitmap>(image, 32);
    }
    context.dc->DrawBitmap(*m_captionCache, int(strip.x), int(strip.y), true);
}

// Layer records.

int CView::addLayer(const SViewLayer& layer) {
    m_layers.push_back(layer);
    return static_cast<int>(m_layers.size()) - 1;
}

int CView::addScreenControl(int32_t id, IViewPainter* control) {
    SViewLayer layer;
    layer.id = id;
    layer.screenControl = control;
    return addLayer(layer);
}

// The controls are stored as owner too, because paintLayer() draws the owner and removeLayer()
// searches for it, while hitTest() asks elementControls.
int CView::addElementControl(int32_t id, CGraphicScreenControls* controls,
                             bool hideWhileDragging) {
    SViewLayer layer;
    layer.id = id;
    layer.owner = controls;
    layer.elementControls = controls;
    layer.hideWhileDragging = hideWhileDragging;
    return addLayer(layer);
}

int CView::addElementControlWithObject(int32_t id, CGraphicContainer* container,
                                       CGraphicDocumentMask* mask, bool blinks) {
    SViewLayer layer;
    layer.id = id;
    layer.owner = container;
    layer.container = container;
    layer.mask = mask;
    layer.blinks = blinks;
    return addLayer(layer);
}

// Erases the first match only, so a container added twice needs two calls. An unknown owner is
// ignored.
void CView::removeLayer(CGraphicContainer* owner) {
    const auto found = std::find_if(m_layers.begin(), m_layers.end(),
                                    [owner](const SViewLayer& l) { return l.owner == owner; });
    if (found != m_layers.end())
        m_layers.erase(found);
}

// A null element still sets a mask, one with nothing in it, so paintLayer() takes the masked path
// rather than the plain one.
void CView::setMaskElement(CGraphicElement* element) {
    peru::P<CGraphicDocumentMask> mask;
    CGraphicDocumentMask::create(mask);
    if (element)
        mask->add(element);
    setDocumentMask(mask);
}

void CView::setMaskRect(const SRect& rect) {
    setMaskElement(peru::newObject<CGraphicRectangle>(rect, *wxWHITE_PEN, *wxWHITE_BRUSH));
}

// Hit testing and hover.

peru::P<CGraphicBase> CView::hitTest(int x, int y, SPaintContext& context, int flags) {
    const SPoint d = windowToDocument(SPoint(x, y));
    // Holds pointers into m_layers and to the local documentLayer, so the list of layers must not
    // change until the search is over.
    std::vector<const SViewLayer*> candidates;
    for (size_t i = m_layers.size(); i-- > 0;)
        if (m_layers[i].visible && m_layers[i].id >= 0)
            candidates.push_back(&m_layers[i]);
    SViewLayer documentLayer;
    documentLayer.owner = documentLayer.container = m_document;
    if (m_document)
        candidates.push_back(&documentLayer);
    for (const SViewLayer& layer : m_layers)
        if (layer.visible && layer.id < 0)
            candidates.push_back(&layer);

    for (const SViewLayer* layer : candidates) {
        if (layer->container)
            if (peru::P<CGraphicElement> hit = layer->container->elementAt(d.x, d.y, context, flags))
                return peru::P<CGraphicBase>(hit.get());
        if (layer->controls)
            if (peru::P<CGraphicControl> hit = layer->controls->findControlAt(x, y, context, flags))
                return peru::P<CGraphicBase>(hit.get());
        if (layer->elementControls)
            if (peru::P<CGraphicScreenControl> hit =
                    layer->elementControls->findControlAt(x, y, context, flags))
                return peru::P<CGraphicBase>(hit.get());
    }
    return nullptr;
}

// Several objects can be hovered at once: an entry stays in m_hovered while the point is inside
// it, even if another object is now the hit.
void CView::onMouseMove(wxMouseEvent& event) {
    withClientContext([&](wxDC& dc, SPaintContext& context) {
        const int x = dc.DeviceToLogicalX(event.GetX()), y = dc.DeviceToLogicalY(event.GetY());
        peru::P<CGraphicBase> hit = hitTest(x, y, context, 17);
        const SPoint d = windowToDocument(SPoint(x, y));
        bool changed = false;
        // Runs backwards, so erasing an entry shifts only those already looked at.
        for (size_t i = m_hovered.size(); i-- > 0;) {
            CGraphicBase* entry = m_hovered[i];
            if (entry == hit.get())
                continue;
            // An entry that is neither a control nor an element is not tested and stays hovered
            // until onMouseLeave().
            bool stays = true;
            if (auto* control = dynamic_cast<CGraphicControl*>(entry))
                stays = control->hitTest(x, y, context);
            else if (auto* element = dynamic_cast<CGraphicElement*>(entry))
                stays = element->hitTest(d);
            if (!stays) {
                entry->setHover(false);
                m_hovered.erase(m_hovered.begin() + static_cast<long>(i));
                changed = true;
            }
        }
        if (hit && std::find(m_hovered.begin(), m_hovered.end(), hit) == m_hovered.end()) {
            hit->setHover(true);
            m_hovered.push_back(hit);
            onHoverEnter(event, hit);
            changed = true;
        }
        // Runs on every move, with a null hit over empty space. During the call
        // m_lastMousePosition still holds the previous point.
        onHoverMove(event, hit);
        updateCursor(hit);
        m_lastMousePosition = SPoint(x, y);
        if (changed)
            Refresh(false);
    });
}

void CView::onMouseLeave(wxMouseEvent&) {
    // Has to be noted before the list is cleared, or the need for a redraw would be lost.
    bool changed = !m_hovered.empty();
    for (const peru::P<CGraphicBase>& entry : m_hovered)
        entry->setHover(false);
    m_hovered.clear();
    if (m_lastMousePosition.x > 0) {
        m_lastMousePosition = SPoint();
        changed = true;
    }
    SetCursor(*wxSTANDARD_CURSOR);
    if (changed)
        Refresh(false);
}

// No hit and a negative index both give the standard cursor, so only indexes from 0 up reach the
// skin manager.
void CView::updateCursor(CGraphicBase* hit) {
    const int index = hit ? hit->getCursor() : -1;
    if (index < 0)
        SetCursor(*wxSTANDARD_CURSOR);
    else
        SetCursor(getSkinManager()->getCursor(index));
}

// The rectangle depends on a paint context, so one is set up just to ask for it. A null control
// gives the point (0, 0).
wxPoint CView::getControlPosition(CGraphicScreenControl* control) {
    wxPoint position;
    if (control)
        withClientContext([&](wxDC&, SPaintContext& context) {
            position = control->getScreenRect(context).toWxRect().GetTopLeft();
        });
    return position;
}

wxSize CView::getControlSize(CGraphicScreenControl* control) {
    wxSize size;
    if (control)
        withClientContext([&](wxDC&, SPaintContext& context) {
            size = control->getScreenRect(context).toWxRect().GetSize();
        });
    return size;
}

}  // namespace graphics::components
