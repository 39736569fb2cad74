// graphics/graphic_image.cpp: the picture element.
#include "graphics/graphic_image.h"

#include <algorithm>
#include <cmath>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "graphics/editor_decorations.h"
#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/element_graphics.h"
#include "graphics/image_painter.h"
#include "graphics/paint_context.h"
#include "graphics/pixel_values.h"
#include "graphics/skin_manager.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

// Both `writeXml` and `readXml` use this key, so changing it would cut off pictures in documents
// already saved.
const wxString kBitmapResource = "attachment-bitmap";
/// Scaled copies larger than this per side are not made.
constexpr int kMaxScaledSide = 16384;

}  // namespace

// Works on a deep copy, so the source keeps its colours and an alpha channel is carried over. The
// weights add up to 1, so the result stays within 0 to 255; pure red gives 0.299 * 255 = 76.245,
// stored as 76.
wxImage toGreyImage(const wxImage& image) {
    wxImage grey = image.Copy();
    unsigned char* rgb = grey.GetData();
    size_t pixels = static_cast<size_t>(grey.GetWidth()) * grey.GetHeight();
    for (size_t i = 0; i < pixels; ++i, rgb += 3) {
        auto value = static_cast<unsigned char>(
            std::lround(0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]));
        rgb[0] = rgb[1] = rgb[2] = value;
    }
    return grey;
}

CGraphicImage::CGraphicImage() { addStateFlags(kStateSelectable | kStateEditable); }

CGraphicImage::CGraphicImage(const SRect& rect, const wxBitmap& bitmap)
    : m_bitmap(std::make_unique<wxBitmap>(bitmap)) {
    addStateFlags(kStateSelectable | kStateEditable);
    setSize(rect.getSize());
    setCenter(rect.getCenter());
}

CGraphicImage::~CGraphicImage() = default;

void CGraphicImage::create(peru::P<CGraphicImage>& out) { out = peru::newObject<CGraphicImage>(); }

// Scaled copies have the colouring and margins worked in, and the hit mask reflects the painted
// result. Setters that alter the look call this after storing the new value.
void CGraphicImage::dropCaches() {
    m_scaled.clear();
    clearHitCache();
}

void CGraphicImage::setRotation(double degrees) {
    CGraphicElement::setRotation(degrees);
    dropCaches();
}

void CGraphicImage::setMirror(int index, bool on) {
    CGraphicElement::setMirror(index, on);
    dropCaches();
}

void CGraphicImage::setColoured(bool on) {
    CGraphicElement::setColoured(on);
    dropCaches();
}

void CGraphicImage::setBitmap(const wxBitmap& bitmap) {
    m_bitmap = std::make_unique<wxBitmap>(bitmap);
    dropCaches();
}

void CGraphicImage::setScaleMargins(const SMargins& margins) {
    m_scaleMargins = margins;
    dropCaches();
}

void CGraphicImage::clearContent() {
    m_bitmap.reset();
    m_fileName.Clear();
}

void CGraphicImage::fitSizeToBitmap() {
    if (!m_bitmap || m_bitmap->GetWidth() <= 0 || m_bitmap->GetHeight() <= 0)
        return;
    // The smaller of the two ratios keeps the proportions and stays inside the present size. A 400
    // x 400 bitmap in a 200 x 100 element gives min(0.5, 0.25) = 0.25 and so a size of 100 x 100.
    double bw = m_bitmap->GetWidth(), bh = m_bitmap->GetHeight();
    double s = std::min(getSize().x / bw, getSize().y / bh);
    setSize({bw * s, bh * s});
}

// Keeps one copy per owner and variant, remade when the requested size differs. The reference
// points into that slot, so it holds only until the slot is refilled or the caches are dropped.
// `m_bitmap` must be set, which `paintBitmap` checks first.
const wxBitmap& CGraphicImage::scaledFor(const SPaintContext& context, int width, int height) {
    std::unique_ptr<wxBitmap>& slot = m_scaled.get(context.owner, context.ownerVariant);
    if (slot && slot->GetWidth() == width && slot->GetHeight() == height)
        return *slot;
    wxImage image;
    if (m_scaleMargins.isZero()) {
        image = m_bitmap->ConvertToImage();
    } else {
        wxImage clear(width, height);
        clear.InitAlpha();
        // The canvas starts fully transparent, so areas the painter leaves untouched stay
        // see-through.
        std::fill_n(clear.GetAlpha(), static_cast<size_t>(width) * height, 0);
        wxBitmap framed(clear, 32);
        {
            wxMemoryDC memory(framed);
            TEffectDC<wxGCDC, wxMemoryDC&> dc(memory);
            dc.setFontCaching(true);
            // Without a graphics context nothing is painted, and the copy stays transparent.
            if (peru::P<TEffectGraphicsContext> gc = TEffectGraphicsContext::create(dc)) {
                CImagePainterContext painter(gc);
                painter.paint(SRect(0, 0, width, height), *m_bitmap, m_scaleMargins);
            }
        }
        image = framed.ConvertToImage();
    }
    // The margin branch already made the target size, so this rescales only the plain copy.
    if (image.GetWidth() != width || image.GetHeight() != height)
        image.Rescale(width, height, wxIMAGE_QUALITY_NORMAL);
    // The grey conversion becomes part of the cached copy, so later paints of the same size do not
    // repeat it.
    if (!isColoured())
        image = toGreyImage(image);
    slot = std::make_unique<wxBitmap>(image);
    return *slot;
}

// `centre` only supplies the pivot of the turn, while `target` is the upright rectangle the bitmap
// fills. The turn has to be set before the drawing to take effect.
void CGraphicImage::drawTransformed(SPaintContext& context, const wxBitmap& bitmap,
                                    const SRect& centre, const SRect& target) {
    CElementGraphics graphics(context);
    TEffectGraphicsContext* gc = graphics.get();
    if (!gc)
        return;
    graphics.turn(*this, centre.getCenter());
    gc->drawBitmap(bitmap, target.x, target.y, target.width, target.height);
}

void CGraphicImage::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    // The picture comes first so that the editor's marks lie on top of it.
    paintBitmap(context);
    if (isEditorPaint(context))
        paintDecorations(context);
}

void CGraphicImage::paintDecorations(SPaintContext& context) {
    wxDC& dc = *context.dc;
    const SRectPoints corners = context.matrix.transformRectPoints(getRotatedRectPoints());
    const SRect bounds = corners.getBoundingRect();
    if (isEmpty()) {
        drawEmptyPicture(dc, corners, bounds, isHover(), getStateFlags() & kStateSelectable,
                         getSkinManager()->getBitmap("22x22_ClickImage.png", true));
        return;
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (context.paintState == 2 && !m_scaleMargins.isZero()) {
        // The margins are subtracted in device units, without going through the matrix. Bounds 100
        // wide with margins 10 and 20 give a frame 70 wide that starts 10 from the left.
        const SMargins& m = m_scaleMargins;
        dc.SetPen(makeFramePen(0, wxPENSTYLE_DOT));
        dc.DrawRectangle(truncateToPixel(bounds.x + m.left), truncateToPixel(bounds.y + m.top),
                         truncateToPixel(bounds.width - m.left - m.right),
                         truncateToPixel(bounds.height - m.top - m.bottom));
    }
}

void CGraphicImage::paintBitmap(SPaintContext& context) {
    if (!m_bitmap || !m_bitmap->IsOk())
        return;
    SRect bounds = context.matrix.transformRectPoints(getRotatedRectPoints()).getBoundingRect();
    // The unscaled case draws the bitmap in its own size at the top left corner of the bounds, and
    // needs no scaled copy.
    if (m_noScale && m_scaleMargins.isZero() && context.scaleMode == 1) {
        context.dc->DrawBitmap(*m_bitmap, truncateToPixel(bounds.x), truncateToPixel(bounds.y),
                               true);
        return;
    }
    SRect rect;
    // `box` is the element before its rotation, while `bounds` encloses the turned corners.
    // Scaling uses `box`, because the turn is applied at drawing time and the cached copy remains
    // upright.
    rect.setCenterSize(getCenter(), getSize());
    SRect box = context.matrix.transformRect(rect);
    int width = truncateToPixel(box.width);
    int height = truncateToPixel(box.height);
    // Refuses sizes below one pixel or above the limit before `scaledFor` allocates an image of
    // that size.
    if (width < 1 || height < 1 || width > kMaxScaledSide || height > kMaxScaledSide)
        return;
    if (m_scaleMargins.isZero()) {
        // Both sides must be smaller than the box. A 100 x 100 bitmap in a 200 x 50 box therefore
        // still goes through the cached copy.
        if (m_bitmap->GetWidth() < box.width && m_bitmap->GetHeight() < box.height) {
            // Enlarging is left to the graphics context; nothing is cached.
            if (isColoured())
                drawTransformed(context, *m_bitmap, bounds, box);
            else
                drawTransformed(context, wxBitmap(toGreyImage(m_bitmap->ConvertToImage())), bounds,
                                box);
            return;
        }
        drawTransformed(context, scaledFor(context, width, height), bounds, box);
        return;
    }
    const wxBitmap& scaled = scaledFor(context, width, height);
    // An upright copy already has the exact pixel size and is drawn directly at whole pixels; only
    // a turned one needs the graphics context.
    if (getRotation() == 0)
        context.dc->DrawBitmap(scaled, truncateToPixel(box.x), truncateToPixel(box.y), true);
    else
        drawTransformed(context, scaled, box, box);
}

wxString CGraphicImage::getHintText() const {
    wxString hint = CGraphicElement::getHintText();
    if (!(getStateFlags() & kStateEditable) || !hint.empty())
        return hint;
    if (!isEmpty())
        return wxString();
    return wxutil::localizeWx("graphics.CGraphicImage.DoubleClickToLoadImage",
                              "Double click to load an image");
}

peru::P<CGraphicElement> CGraphicImage::clone() { return cloneOf(this); }

// The common part is copied before the type is checked, so a source of another kind still passes
// on its common properties.
void CGraphicImage::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    auto* source = peru::query<CGraphicImage>(other);
    if (!source || source == this)
        return;
    if (source->m_bitmap)
        setBitmap(*source->m_bitmap);
    m_fileName = source->m_fileName;
    m_noScale = source->m_noScale;
    // Uses the setter, whose cache drop also covers the case where no bitmap was copied above.
    setScaleMargins(source->m_scaleMargins);
}

void CGraphicImage::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    writeMargins(node, "scale-margins", m_scaleMargins);
    if (m_noScale)
        node->AddAttribute("noscale", "true");
    if (m_fileName.IsOk())
        node->AddAttribute("filename", m_fileName.GetFullPath(wxPATH_NATIVE));
    if (m_bitmap) {
        // The store is shared with the caller, so its PNG mode is switched off for this one bitmap
        // and then put back as it was.
        bool png = store->isPngMode();
        store->setPngMode(false);
        store->addBitmap(node, kBitmapResource, *m_bitmap, m_fileName);
        store->setPngMode(png);
    }
}

void CGraphicImage::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    SMargins margins = m_scaleMargins;
    // The margins are stored directly, since the single `dropCaches` at the end covers everything
    // read here.
    if (readMargins(node, "scale-margins", margins))
        m_scaleMargins = margins;
    if (node->HasAttribute("noscale"))
        wxutil::readBoolAttribute(node, "noscale", m_noScale);
    wxString fileName = node->GetAttribute("filename");
    if (!fileName.empty())
        m_fileName.Assign(fileName, wxPATH_NATIVE);
    // The file name has to be read before this call, which receives it. The element takes
    // ownership of the returned bitmap, and a null result leaves it without a picture.
    m_bitmap.reset(store->getBitmap(node, kBitmapResource, m_fileName));
    dropCaches();
}

}  // namespace graphics
