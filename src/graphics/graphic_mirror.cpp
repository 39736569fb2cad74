// graphics/graphic_mirror.cpp: mirror, document mask and layers.
#include "graphics/graphic_mirror.h"

#include <algorithm>
#include <cstring>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "graphics/editor_decorations.h"
#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"
#include "graphics/pixel_values.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics {

namespace {

/// Reflections larger than this per side are not rendered.
constexpr int kMaxMirrorSide = 8192;
// On the 0 to 255 alpha scale this caps even the top row of a reflection at about 39% opacity (100
// / 255).
constexpr double kTopAlpha = 100.0;

/// Mirrors painting mirrors (a loop made by the program) stop here.
thread_local int t_mirrorPaintDepth = 0;

/// Lowers each row's alpha to a limit that falls from 100 at the top to 0
/// at the bottom.
void fadeRows(wxImage& image) {
    int width = image.GetWidth();
    int height = image.GetHeight();
    // The image must already have an alpha channel: GetAlpha gives null without one, and the loop
    // writes straight through the pointer.
    unsigned char* alpha = image.GetAlpha();
    double limit = kTopAlpha;
    // A height of 4 gives a step of 25 and row limits of 100, 75, 50 and 25. The height must be at
    // least 1, which paint checks before it renders.
    double step = kTopAlpha / height;
    for (int row = 0; row < height; ++row) {
        auto cut = static_cast<unsigned char>(static_cast<int>(limit));
        unsigned char* line = alpha + static_cast<size_t>(row) * width;
        // Taking the smaller value can only lower alpha: under a limit of 75, a pixel at 0 stays
        // clear and one at 60 keeps 60.
        for (int column = 0; column < width; ++column)
            line[column] = std::min(line[column], cut);
        limit -= step;
        if (limit <= 0)
            limit = 0;
    }
}

}  // namespace

CGraphicMirror::CGraphicMirror() { addStateFlags(kStateSelectable); }
CGraphicMirror::~CGraphicMirror() = default;

// Renders the document into a separate bitmap, flips and fades it, then draws it at the top left
// of the element's device box. Without a document, with a box under one pixel or over the size
// limit, or too deep inside other mirrors, the reflection is skipped, but an editor paint still
// gets its dotted frame.
void CGraphicMirror::paint(SPaintContext& context) {
    SRect box = context.matrix.transformRectPoints(getRotatedRectPoints()).getBoundingRect();
    int width = truncateToPixel(box.width);
    int height = truncateToPixel(box.height);
    if (m_document && width >= 1 && height >= 1 && width <= kMaxMirrorSide &&
        height <= kMaxMirrorSide && t_mirrorPaintDepth < kMaxMirrorDepth) {
        ++t_mirrorPaintDepth;
        // InitAlpha makes every pixel opaque, so the alpha is zeroed by hand; places that no
        // element paints then let the page show through.
        wxImage clear(width, height);
        clear.InitAlpha();
        std::memset(clear.GetAlpha(), 0, static_cast<size_t>(width) * height);
        wxBitmap bitmap(clear, 32);
        {
            // The inner scope destroys the DC before the bitmap is converted to an image.
            CEffectDC dc(bitmap);
            SPaintContext local = context.copyWithDC(&dc, nullptr);
            // The translations add up to (-box.x, box.height - box.y). With an identity context
            // matrix, box.y 300 and height 100, a point at y 200 lands on row 0 and one at y 300
            // on row 100, so the bitmap takes in the strip directly above the mirror.
            local.matrix = SMatrix::multiply(
                SMatrix::makeTranslation(-box.x, -box.y),
                SMatrix::multiply(SMatrix::makeTranslation(0, box.height), context.matrix));
            for (int i = 0; i < m_document->getCount(); ++i)
                m_document->getElement(i)->paint(local);
        }
        --t_mirrorPaintDepth;
        // Mirror(false) flips top to bottom. The strip's lower edge, which touches the mirror,
        // becomes the first row and so keeps the most alpha in fadeRows.
        wxImage image = bitmap.ConvertToImage().Mirror(false);
        if (!image.HasAlpha())
            image.InitAlpha();
        fadeRows(image);
        context.dc->DrawBitmap(wxBitmap(image, 32), truncateToPixel(box.x), truncateToPixel(box.y),
                               false);
    }
    if (isEditorPaint(context)) {
        context.dc->SetBrush(*wxTRANSPARENT_BRUSH);
        context.dc->SetPen(makeFramePen(0, wxPENSTYLE_DOT));
        context.dc->DrawRectangle(box.toWxRect());
    }
}

// copyFrom leaves both mirrors on one document, so a new one is filled and put in its place.
// Adding or removing elements in one mirror's document then leaves the other's list alone, though
// the elements themselves stay shared.
peru::P<CGraphicElement> CGraphicMirror::clone() {
    peru::P<CGraphicMirror> copy = peru::newObject<CGraphicMirror>();
    copy->copyFrom(this);
    if (m_document) {
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        for (int i = 0; i < m_document->getCount(); ++i)
            document->add(m_document->getElement(i));
        if (m_document->hasContentBox())
            document->setContentBox(m_document->getContentBox());
        copy->setDocument(document);
    }
    return copy;
}

void CGraphicMirror::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    // An object that is no mirror passes on only its base state, and the present document stays.
    if (auto* mirror = peru::query<CGraphicMirror>(other))
        m_document = mirror->m_document;
}

void CGraphicMirror::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    if (m_document)
        m_document->writeXml(wxutil::addXmlChild(node, "graphic-document"), store);
}

void CGraphicMirror::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    const wxXmlNode* child = wxutil::findChildNode(node, "graphic-document");
    if (!child)
        return;
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    // The document is attached before its content is read, so a nested mirror that refers back to
    // this one already finds it here. A node without the child leaves the former document in
    // place.
    m_document = document;
    try {
        document->readXml(child, store);
    } catch (...) {
        // What was read before the failure may hold this mirror already: the
        // loop would keep the mirror and its document alive for good.
        cutLoopsBackTo(*document);
        throw;
    }
    cutLoopsBackTo(*document);
}

// If this mirror's document holds mirror B and B's document holds this one, reaches finds the way
// back and B is removed here. Walking from the end keeps the indexes still to be visited valid
// after a removal.
void CGraphicMirror::cutLoopsBackTo(CGraphicDocument& document) {
    // The store shares objects by id, so a file can make a mirror show
    // itself; such a loop is cut where it closes.
    for (int i = document.getCount(); i-- > 0;) {
        peru::P<CGraphicElement> element = document.getElement(i);
        auto* mirror = dynamic_cast<CGraphicMirror*>(element.get());
        if (element.get() == this ||
            (mirror && mirror->m_document && reaches(*mirror->m_document, this, 1)))
            document.removeElement(element);
    }
}

// Searches depth first, going down only through mirrors that have a document. The depth limit also
// ends the search in a loop that does not contain the wanted mirror, which would otherwise recurse
// without end.
bool CGraphicMirror::reaches(const CGraphicContainer& document, const CGraphicMirror* mirror,
                             int depth) {
    if (depth > kMaxMirrorDepth)
        return true;  // too deep to be sound: treat as a loop
    for (int i = 0; i < document.getCount(); ++i) {
        peru::P<CGraphicElement> element = document.getElement(i);
        if (element.get() == mirror)
            return true;
        auto* inner = dynamic_cast<CGraphicMirror*>(element.get());
        if (inner && inner->m_document && reaches(*inner->m_document, mirror, depth + 1))
            return true;
    }
    return false;
}

// --- document mask

CGraphicDocumentMask::CGraphicDocumentMask() = default;
CGraphicDocumentMask::~CGraphicDocumentMask() = default;

void CGraphicDocumentMask::graphicChanged(CGraphicBase* /*graphic*/) { m_maskBitmap.reset(); }

// Targets above the per-side limit also give null, and neither refusal touches the cached bitmap.
wxBitmap* CGraphicDocumentMask::getMaskBitmap(const SPaintContext& context) {
    int width = truncateToPixel(context.targetRect.width);
    int height = truncateToPixel(context.targetRect.height);
    if (width < 1 || height < 1 || width > kMaxMirrorSide || height > kMaxMirrorSide)
        return nullptr;
    wxRect cover = context.matrix.transformRect(getBoundingBox()).getPixelCover();
    SRect key(cover.x, cover.y, cover.width, cover.height);
    // The cache holds for an equal target size and a device box that is the same within 0.1;
    // changes to the elements arrive through graphicChanged instead.
    if (m_maskBitmap && m_maskBitmap->GetWidth() == width && m_maskBitmap->GetHeight() == height &&
        m_maskKey.isNear(key, 0.1))
        return m_maskBitmap.get();
    // The old bitmap goes before the new key is stored, so if painting throws, no outdated stencil
    // is left under a key that matches.
    m_maskBitmap.reset();
    m_maskKey = key;
    auto stencil = std::make_unique<wxBitmap>(width, height, 24);
    {
        wxMemoryDC dc(*stencil);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        SPaintContext local = context.copyWithDC(&dc, this);
        paint(local);
    }
    wxBitmap shown(width, height, 24);
    // Black stencil pixels, those left at the background colour or painted black, become the
    // transparent part of the mask. The bitmap takes ownership of the wxMask.
    shown.SetMask(new wxMask(*stencil, *wxBLACK));
    m_maskBitmap = std::make_unique<wxBitmap>(shown);
    return m_maskBitmap.get();
}

// --- layers

peru::P<CGraphicLayer> CGraphicLayers::addLayer(int kind) {
    m_layers.push_back(peru::newObject<CGraphicLayer>(kind));
    return m_layers.back();
}

peru::P<CGraphicLayer> CGraphicLayers::getLastLayer() const {
    return m_layers.empty() ? nullptr : m_layers.back();
}

// If the caller puts each element into the layer it gets, kinds 0, 0, 1, 1, 0 give four layers:
// the first two share one, each 1 has its own, and the last 0 starts another. An empty top layer
// of kind 1 is reused.
peru::P<CGraphicLayer> CGraphicLayers::getLayerFor(int kind) {
    peru::P<CGraphicLayer> top = getLastLayer();
    if (!top || top->getKind() != kind || (kind == 1 && !top->isEmpty()))
        return addLayer(kind);
    return top;
}

}  // namespace graphics
