// graphics/components/editor_paint.cpp: what the editor adds to the
// canvas's painting: element and reference labels, guide lines, the drag
// feedback under the handles, scroll arrows, and the cached background
// that a drag paints over, so that a frame costs the dragged elements only.
#include "graphics/components/editor.h"

#include <cmath>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "graphics/animation/i_animation_element.h"
#include "graphics/colour_functions.h"
#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"
#include "graphics/text_drawing.h"

namespace graphics::components {

namespace {

/// The translucent drag image is at most this opaque.
constexpr int kDragImageAlphaLimit = 200;

}  // namespace

void CEditor::paintView(wxDC& dc) {
    // Elements removed behind the editor's back leave the selection before
    // anything paints their handles.
    if (!m_activeDrag && !m_selection.empty())
        dropVanishedSelection();
    CView::paintView(dc);
    // A playing animation keeps the canvas repainting every 10 ms.
    peru::P<CGraphicContainer> document = getDocument();
    // Once the timer runs there is nothing left to find out, so the scan below is skipped.
    if (!document || animationTimer().IsRunning())
        return;
    // Looks at the document's direct elements only, and stops at the first one with a running
    // animation, as one is enough to need the timer.
    for (int i = 0; i < document->getCount(); ++i) {
        auto* animated = dynamic_cast<animation::IAnimationElement*>(document->getElement(i).get());
        if (animated && animated->isAnimationRunning()) {
            animationTimer().Start(10, wxTIMER_CONTINUOUS);
            return;
        }
    }
}

void CEditor::fillPaintContext(SPaintContext& context) {
    CView::fillPaintContext(context);
    // Set after the base call, which could otherwise overwrite it.
    context.paintState = m_paintOption;
}

void CEditor::paintExtras(SPaintContext& context) {
    CView::paintExtras(context);
    paintControlLabels(context);
}

void CEditor::paintControlLabels(SPaintContext& context) {
    if (!m_referenceContainer || m_referenceContainer->isEmpty() || !context.dc)
        return;
    wxDC& dc = *context.dc;
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetTextForeground(wxColour(128, 128, 128));
    for (int i = 0; i < m_referenceContainer->getCount(); ++i) {
        peru::P<CGraphicControl> control = m_referenceContainer->getControlAt(i);
        if (control->hasTag("background"))
            continue;
        const SRect r = context.matrix.transformRect(control->getBoundingRect());
        const wxString label = control->getLabel();
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(label, &w, &h);
        // A label goes flat along the bottom edge if it fits with a margin, else upright, reading
        // upwards from the bottom, else it is left out. For a text of 60 x 14, a control of 80 x
        // 30 gets it flat, one of 20 x 80 upright, and one of 40 x 30 none.
        const double cx = r.x + r.width / 2, bottom = r.y + r.height;
        if (r.width > w + 4 && r.height > h + 4)
            dc.DrawText(label, int(cx - w / 2), int(bottom - h - 2));
        else if (r.height > w + 4 && r.width > h)
            dc.DrawRotatedText(label, int(cx - h / 2), int(bottom - 2), 90);
    }
}

void CEditor::paintLayer(SPaintContext& context, const SViewLayer& layer) {
    CView::paintLayer(context, layer);
    // Layer 0 carries the document's elements. A layer without a container of its own is labelled
    // from its owner.
    if (layer.id == 0 && m_labelsShown)
        paintElementLabels(context, layer.container ? layer.container : layer.owner);
}

void CEditor::paintElementLabels(SPaintContext& context, CGraphicContainer* container) {
    if (!container)
        return;
    // Two passes, so that no element's label covers the decoration of another.
    for (int i = 0; i < container->getCount(); ++i)
        if (container->getElement(i)->isVisible())
            paintElementLabel(context, container->getElement(i));
    for (int i = 0; i < container->getCount(); ++i)
        paintElementDecoration(context, container->getElement(i));
}

// Joins the parts that are present: id "door", index 2, tags "a, b" and text id "t1" give "door#2
// @ [a, b] _(t1)". An index of 0 is not shown. With no part present the result is empty, and
// paintElementLabel then draws nothing.
wxString makeElementLabel(const CGraphicElement& element) {
    wxString label = element.getContentId();
    if (element.getContentIndex() > 0)
        label += wxString::Format("#%d", element.getContentIndex());
    const wxString tags = element.getTagsText();
    if (!tags.empty())
        label += " @ [" + tags + "]";
    if (!element.getTextId().empty())
        label += " _(" + element.getTextId() + ")";
    return label;
}

void CEditor::paintElementLabel(SPaintContext& context, CGraphicElement* element) {
    const wxString label = makeElementLabel(*element);
    if (label.empty() || !context.dc)
        return;
    SRect rect;
    // Uses the size after rotation, so the label starts at the corner of the box that encloses the
    // turned element.
    rect.setCenterSize(element->getCenter(), element->getRotatedSize());
    const wxRect pixels = context.matrix.transformRect(rect).getPixelCover();
    drawTextWithFont(*context.dc, label, element->isModified(), pixels.x, pixels.y);
}

void CEditor::paintGuideLines(SPaintContext& context) {
    for (const auto& line : m_guideLines)
        line->paint(context, 0);
}

void CEditor::paintForegroundLayers(SPaintContext& context) {
    // A copy, so that the loop stays valid even if painting changes the layer list.
    const std::vector<SViewLayer> records = getLayers();
    for (const SViewLayer& layer : records) {
        // Layers with an id of 0 or below are not foreground. Blinking ones are left out during
        // half of the blink cycle.
        if (layer.id <= 0 || !layer.visible || (layer.blinks && !isBlinkPhase()))
            continue;
        // Painted just before the handle layer, which puts the feedback above the layers drawn
        // earlier but beneath the handles. A controller that paints over the view waits for
        // paintRulers instead.
        if (m_activeDrag && m_handleLayer && layer.controls == m_handleLayer &&
            !m_activeDrag->paintsOverView())
            m_activeDrag->paint(context);
        paintLayer(context, layer);
    }
}

void CEditor::paintRulers(SPaintContext& context) {
    CView::paintRulers(context);
    // Comes after the base call, so that this feedback lies on top of the rulers too.
    if (m_activeDrag && m_activeDrag->paintsOverView())
        m_activeDrag->paint(context);
}

void CEditor::paintScrollArrows(SPaintContext& context) {
    if (!context.dc)
        return;
    for (int edge = 0; edge < 4; ++edge) {
        const wxBitmap* arrow = getSkinManager()->getDirectionArrowBitmap(edge);
        if (!canScroll(edge) || !arrow || !arrow->IsOk())
            continue;
        const SRect zone = getScrollZoneRect(edge);
        context.dc->DrawBitmap(*arrow, int(zone.x), int(zone.y), false);
    }
}

void CEditor::paintDocument(SPaintContext& context) {
    // With the cache, a frame is the stored bitmap, then the feedback, the dragged elements and
    // the foreground layers. The order is the stacking order.
    if (m_activeDrag && m_activeDrag->usesBackgroundCache()) {
        // Built on the first frame of the drag, and again after onAutoScrollTimer has dropped it.
        if (!m_dragBackground)
            buildDragImages(context);
        drawDragBackground(context);
        // Copying a bitmap does not record which area it fills, so the extent noted while it was
        // built is added here.
        context.updatedRect.unite(m_dragBackgroundExtent);
        if (!m_activeDrag->paintsOverView())
            m_activeDrag->paint(context);
        if (m_dragImage && m_draggedElements) {
            const SRect b = context.matrix.transformRect(m_draggedElements->getBoundingBox());
            // Rounds down on both sides of zero. A plain cast would turn -0.5 into 0 rather than
            // -1, and the image would stick for a pixel at the view's left and top edges.
            context.dc->DrawBitmap(*m_dragImage, int(std::floor(b.x)), int(std::floor(b.y)),
                                   true);
        } else if (m_draggedElements) {
            // Without a drag image the elements are painted live. A temporary layer with id 0
            // sends them through paintLayer, so they get their labels as well.
            SViewLayer layer;
            layer.id = 0;
            layer.owner = layer.container = m_draggedElements;
            paintLayer(context, layer);
        }
        if (hasStyle(kStyleAutoScroll) && m_activeDrag->showsScrollArrows())
            paintScrollArrows(context);
        paintForegroundLayers(context);
        paintOverlay(context);
    } else {
        // The canvas's own pipeline, transitions included; the drag feedback
        // comes with the foreground layers.
        CView::paintDocument(context);
    }
    paintGuideLines(context);
}

// True only once the bitmap exists; while it is missing, the background must still be painted
// normally.
bool CEditor::isPaintingFromDragCache() const {
    return m_activeDrag && m_activeDrag->usesBackgroundCache() && m_dragBackground;
}

void CEditor::paintBackground(SPaintContext& context, int width, int height) {
    if (!isPaintingFromDragCache())
        CView::paintBackground(context, width, height);
}

void CEditor::drawDragBackground(SPaintContext& context) {
    wxGraphicsContext* gc = context.dc->GetGraphicsContext();
    if (!gc) {
        context.dc->DrawBitmap(*m_dragBackground, 0, 0, false);
        return;
    }
    // The converted bitmap is kept, so that the conversion is not repeated for each frame. It has
    // to be dropped together with m_dragBackground, or the old picture would go on being drawn.
    if (!m_dragBackgroundGraphics)
        m_dragBackgroundGraphics =
            std::make_unique<wxGraphicsBitmap>(gc->CreateBitmap(*m_dragBackground));
    gc->DrawBitmap(*m_dragBackgroundGraphics, 0, 0, m_dragBackground->GetWidth(),
                   m_dragBackground->GetHeight());
}

// Renders everything but the dragged elements into one bitmap and, if the controller wants it, the
// dragged elements into a second, translucent one. paintDocument then puts the two together.
void CEditor::buildDragImages(SPaintContext& context) {
    dropDragImages();
    ++m_dragBackgroundBuilds;
    // wxBitmap cannot be created with a side of zero, hence at least one pixel.
    const int width = std::max(1, int(context.targetRect.width));
    const int height = std::max(1, int(context.targetRect.height));
    m_dragBackground = std::make_unique<wxBitmap>(width, height);
    peru::P<CDragInfos> targets = m_activeDrag->getTarget();
    // In mode 2, or without a target, the elements stay in the background and m_draggedElements
    // remains null, so no drag image is made either.
    const bool hideTargets = m_activeDrag->getBackgroundCacheMode() != 2 && targets;
    if (hideTargets) {
        m_draggedElements = CGraphicDocument::create();
        for (int i = 0; i < targets->getElementCount(); ++i)
            if (auto* element = dynamic_cast<CGraphicElement*>(targets->getElementAt(i).get()))
                m_draggedElements->add(element);
        // Hidden while the background is painted, so that no copy stays behind at the starting
        // place. The call that shows them again further down must be reached on each path through
        // this method.
        m_draggedElements->setAllVisible(false);
    }
    {
        // The block ends the memory DC, which lets go of the bitmap. wxWidgets does not allow a
        // bitmap to be used elsewhere while a DC still holds it.
        TEffectDC<wxMemoryDC, wxBitmap&> dc(*m_dragBackground);
        SPaintContext copy = context.copyWithDC(&dc, context.owner);
        // Names the base class on purpose: m_dragBackground is already set, so the editor's own
        // paintBackground would take the cache for ready and paint nothing.
        CView::paintBackground(copy, width, height);
        paintBackgroundLayers(copy);
        paintContainer(copy, nullptr);
        m_dragBackgroundExtent = copy.updatedRect;
    }
    if (hideTargets)
        m_draggedElements->setAllVisible(true);
    if (m_activeDrag->usesDragImage() && m_draggedElements) {
        const SRect b = context.matrix.transformRect(m_draggedElements->getBoundingBox());
        // The cast cuts off the fraction and the extra pixel makes up for it: a width of 30.4
        // gives 31. It also keeps an empty box from giving a bitmap without size.
        const int w = int(b.width) + 1, h = int(b.height) + 1;
        // Moves the top left corner of the box to (0, 0), so that the picture needs only the size
        // of the elements, not of the view.
        const SMatrix shifted =
            SMatrix::multiply(SMatrix::makeTranslation(-b.x, -b.y), context.matrix);
        wxBitmap picture(w, h), mask(w, h);
        // The same elements are drawn twice over black, once for their colours and once in mask
        // mode; applyAlphaMask makes the translucent image from both. Both passes need the same
        // matrix, or colours and mask would not line up.
        for (int pass = 0; pass < 2; ++pass) {
            TEffectDC<wxMemoryDC, wxBitmap&> dc(pass == 0 ? picture : mask);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            dc.setMaskMode(pass == 1);
            SPaintContext shiftedContext = context.copyWithDC(&dc, context.owner);
            shiftedContext.matrix = shifted;
            m_draggedElements->paint(shiftedContext);
            if (pass == 0 && m_labelsShown)
                paintElementLabels(shiftedContext, m_draggedElements);
        }
        m_dragImage =
            std::make_unique<wxBitmap>(applyAlphaMask(picture, mask, kDragImageAlphaLimit));
    }
    m_dragImagesValid = true;
}

}  // namespace graphics::components
