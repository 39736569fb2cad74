// graphics/components/view_transitions.cpp: pictures of the canvas's state
// and the transitions between them; copying another canvas's surroundings
// of one element. Everything runs on the GUI thread; the transition members
// keep their lock all the same.
#include "graphics/components/view.h"

#include <cstring>

#include <wx/dcclient.h>
#include <wx/image.h>

#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"

namespace graphics::components {

// Paints the same stack as paintDocument(), but without caption, rulers or info text. A null
// container means the current document, through paintContainer(). An empty target area gives an
// invalid bitmap.
wxBitmap CView::renderDocumentToBitmap(SPaintContext& context, CGraphicContainer* container,
                                       bool alpha) {
    const int width = int(context.targetRect.width), height = int(context.targetRect.height);
    if (width <= 0 || height <= 0)
        return wxBitmap();
    wxBitmap picture;
    if (alpha) {
        wxImage clear(width, height);
        clear.InitAlpha();
        // InitAlpha() makes an image without a mask fully opaque, so the channel has to be zeroed
        // to start out transparent.
        std::memset(clear.GetAlpha(), 0, size_t(width) * height);
        picture = wxBitmap(clear, 32);
    } else {
        picture = wxBitmap(width, height, 24);
    }
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(picture);
        SPaintContext copy = context.copyWithDC(&dc, this);
        paintBackground(copy, width, height);
        paintBackgroundLayers(copy);
        paintContainer(copy, container);
        paintForegroundLayers(copy);
        paintOverlay(copy);
        // Painting went into a copy of the context, so the extent it found is handed back to the
        // caller here.
        context.updatedRect = copy.updatedRect;
    }
    return picture;
}

// The pointer is copied under the lock, and callers then work with their own copy instead of the
// member.
peru::P<CTransitionController> CView::getTransitionController() const {
    wxCriticalSectionLocker lock(const_cast<wxCriticalSection&>(m_transitionLock));
    return m_transitionController;
}

// Takes the picture of the old state; the caller then changes the view and calls
// startTransition(). stopTransition() must come first, because it clears the controller and would
// drop the new one.
void CView::prepareTransition(CTransitionController* controller) {
    stopTransition();
    withClientContext([&](wxDC&, SPaintContext& context) {
        if (m_document)
            context.updatedRect = m_document->getContentBox();
        {
            wxCriticalSectionLocker lock(m_transitionLock);
            m_transitionController = controller;
        }
        m_transitionFrom =
            std::make_unique<wxBitmap>(renderDocumentToBitmap(context, m_document, false));
        m_transitionBounds = context.updatedRect;
    });
}

// Does nothing unless a controller is set and prepareTransition() has left a picture. The
// controller gets a copy of that picture, as the member keeps its own, while the new picture is
// released to it.
void CView::startTransition() {
    peru::P<CTransitionController> controller = getTransitionController();
    if (!controller || !m_transitionFrom)
        return;
    withClientContext([&](wxDC&, SPaintContext& context) {
        auto to = std::make_unique<wxBitmap>(renderDocumentToBitmap(context, m_document, false));
        wxCriticalSectionLocker lock(m_transitionLock);
        controller->start(new wxBitmap(*m_transitionFrom), to.release());
        controller->step();
    });
    m_transitionTimer->Start(controller->getFrameInterval(), wxTIMER_CONTINUOUS);
    Refresh(false);
}

// Without a current document there is nothing to change from, so the new one is set at once.
// Without a controller finishTransition() switches directly. Otherwise the next paint starts the
// transition through beginDocumentTransition().
void CView::setNextDocument(CGraphicContainer* document, CTransitionController* controller) {
    if (!m_document) {
        setDocument(document);
        return;
    }
    stopTransition();
    {
        wxCriticalSectionLocker lock(m_transitionLock);
        m_transitionController = controller;
        m_nextDocument = document;
    }
    if (!controller)
        finishTransition();
    Refresh(false);
}

// Controller and next document are copied under the lock, and the pictures are rendered outside
// it. If no next document is set, the second picture shows the current one again.
void CView::beginDocumentTransition(SPaintContext& context) {
    peru::P<CTransitionController> controller;
    peru::P<CGraphicContainer> next;
    {
        wxCriticalSectionLocker lock(m_transitionLock);
        controller = m_transitionController;
        next = m_nextDocument;
    }
    auto from = std::make_unique<wxBitmap>(renderDocumentToBitmap(context, m_document, false));
    auto to = std::make_unique<wxBitmap>(renderDocumentToBitmap(context, next, false));
    // Read after both pictures, since each rendering writes its extent back into the context.
    m_transitionBounds = context.updatedRect;
    {
        wxCriticalSectionLocker lock(m_transitionLock);
        controller->start(from.release(), to.release());
        controller->step();
    }
    m_transitionTimer->Start(controller->getFrameInterval(), wxTIMER_CONTINUOUS);
}

void CView::onTransitionTimer() {
    {
        wxCriticalSectionLocker lock(m_transitionLock);
        if (m_transitionController) {
            // finishTransition() takes the same lock again, so the lock has to allow a second
            // entry by the thread that holds it. The test comes before the step, so the last step
            // stays visible for one timer interval.
            if (m_transitionController->isFinished())
                finishTransition();
            else
                m_transitionController->step();
        }
    }
    Refresh(false);
}

// Takes the next document out of the member, so it is switched to only once. Without one, as after
// startTransition(), only the controller and the timer are stopped.
void CView::finishTransition() {
    peru::P<CGraphicContainer> next;
    {
        wxCriticalSectionLocker lock(m_transitionLock);
        next = m_nextDocument;
        m_nextDocument = nullptr;
    }
    stopTransition();
    if (!next)
        return;
    // The view area is put back after setDocument(), so the new document appears in the same
    // section. Transform and scroll bars are computed from it and must follow.
    const SRect area = m_viewArea;
    setDocument(next);
    m_viewArea = area;
    Refresh(false);
    updateTransform();
    updateScrollbars();
}

// Leaves m_nextDocument and the stored picture alone; setNextDocument() and finishTransition()
// deal with the document themselves. The timer may not exist yet.
void CView::stopTransition() {
    wxCriticalSectionLocker lock(m_transitionLock);
    m_transitionController = nullptr;
    if (m_transitionTimer)
        m_transitionTimer->Stop();
}

// Rebuilds the other view's stack as layers around this view's own document. Layers are painted in
// the order added, so the sequence of calls matters; shifting ids by 10 (-2 to -12, 3 to 13) keeps
// them on their side of the document and apart from -1 and 1.
void CView::copyFrom(CView& other, CGraphicElement* element) {
    setBackground(other.getBackground());
    for (const SViewLayer& layer : other.getLayers())
        if (layer.visible && layer.id < 0 && layer.container)
            addElementControlWithObject(layer.id - 10, layer.container, layer.mask, false);

    peru::P<CGraphicDocument> below = CGraphicDocument::create();
    peru::P<CGraphicDocument> above = CGraphicDocument::create();
    if (peru::P<CGraphicContainer> document = other.getDocument()) {
        below->setContentBox(document->getContentBox());
        above->setContentBox(document->getContentBox());
        // With five elements and the given one at index 2, elements 0 and 1 go below, 3 and 4
        // above, and 2 itself is left out.
        const int index = element ? document->indexOf(element) : -1;
        for (int i = 0; i < document->getCount(); ++i) {
            if (i == index)
                continue;
            // Without the element in the other document everything lies below.
            (index < 0 || i < index ? below : above)->add(document->getElement(i));
        }
    }
    if (!below->isEmpty())
        addElementControlWithObject(-1, below, other.getDocumentMask(), false);
    if (!above->isEmpty())
        addElementControlWithObject(1, above, other.getDocumentMask(), false);
    setDocumentMask(other.getDocumentMask());
    for (const SViewLayer& layer : other.getLayers())
        if (layer.visible && layer.id > 0 && layer.container)
            addElementControlWithObject(layer.id + 10, layer.container, layer.mask, false);
}

}  // namespace graphics::components
