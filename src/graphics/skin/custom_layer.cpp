// graphics/skin/custom_layer.cpp: custom content, its placeholder and its
// shape mask.
#include "graphics/skin/custom_layer.h"

#include <algorithm>

#include <wx/dcgraph.h>
#include <wx/xml/xml.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/resource_store.h"
#include "graphics/skin/i_custom_layer_painter.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/skin/state_painter.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics::skin {

// Paints a layer whose content comes from the drawn element, optionally cut to the outline of a
// shape skin. Without a shape, paint goes straight to paintContent. With one, the content is drawn
// into a raster of its own, each pixel's alpha is limited by the shape's mask, and the result is
// drawn into the caller's graphics. The mask is kept between paints and checked only by its pixel
// size, so whatever changes the shape must also drop the mask, as setShape does. The XML form
// holds the id and, if there is one, the shape as a shared resource.
CCustomLayer::CCustomLayer() = default;

CCustomLayer::~CCustomLayer() = default;

peru::P<CCustomLayer> CCustomLayer::create() { return peru::newObject<CCustomLayer>(); }

peru::P<CSkin> CCustomLayer::getShape() const { return m_shape; }

// Drops the cached mask together with the old shape. paint compares only sizes, so a new shape
// painted at the same size would otherwise still be cut with the old outline.
void CCustomLayer::setShape(CSkin* shape) {
    m_shape = shape;
    m_shapeMask = wxImage();
}

void CCustomLayer::paint(SPaintContext& context, TEffectGraphicsContext& graphics,
                         const SRect& rect, ITextSource* text, IAnimationSource* animation,
                         ICustomLayerPainter* custom) {
    if (!m_shape) {
        paintContent(context, graphics, rect, text, animation, custom);
        return;
    }
    wxBitmap content = createRaster(rect.width, rect.height);
    if (!content.IsOk())
        return;
    const int width = content.GetWidth();
    const int height = content.GetHeight();
    // An invalid mask counts as a size change, so the first paint and the first one after setShape
    // render it.
    if (!m_shapeMask.IsOk() || m_shapeMask.GetWidth() != width ||
        m_shapeMask.GetHeight() != height)
        renderShapeMask(context, rect);
    {
        TEffectDC<wxGCDC, wxBitmap&> dc(content);
        peru::P<TEffectGraphicsContext> contentGraphics = TEffectGraphicsContext::create(dc);
        SPaintContext local = context.copyWithDC(&dc, context.owner);
        // The raster has its own origin, so the caller's matrix must not apply here; it would move
        // the content a second time, as drawBitmap below already places it at rect.x and rect.y.
        local.matrix = SMatrix::identity();
        local.graphicsContext = contentGraphics.get();
        paintContent(local, *contentGraphics, SRect(0, 0, rect.width, rect.height), text,
                     animation, custom);
        // The content was painted with a copy of the context, so a redraw it asked for has to be
        // carried over to the caller's context before the copy ends.
        takeRedrawRequest(context, local);
        contentGraphics->getContext()->Flush();
    }
    wxImage image = content.ConvertToImage();
    // Without an alpha channel GetAlpha returns null; InitAlpha adds one, so the loop below can
    // write to it.
    if (!image.HasAlpha())
        image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    // The mask is tested again because renderShapeMask can return without making one, for instance
    // when it is already running for this layer.
    const bool masked = m_shapeMask.IsOk() && m_shapeMask.GetWidth() == width &&
                        m_shapeMask.GetHeight() == height && m_shapeMask.HasAlpha();
    const unsigned char* mask = masked ? m_shapeMask.GetAlpha() : nullptr;
    const size_t count = static_cast<size_t>(width) * height;
    // The smaller alpha wins: content of 200 under a mask of 90 becomes 90, and clear content
    // under a mask of 255 stays clear. Without a mask every pixel becomes clear, so uncut content
    // does not show.
    for (size_t i = 0; i < count; ++i)
        alpha[i] = mask ? std::min(alpha[i], mask[i]) : 0;
    graphics.drawBitmap(wxBitmap(image, 32), rect.x, rect.y, width, height);
}

// Needs a shape to be set; paint calls it only then. The old mask goes first, so an early return
// leaves an invalid one, which paint shows as nothing and tries to render again next time.
void CCustomLayer::renderShapeMask(SPaintContext& context, const SRect& rect) {
    m_shapeMask = wxImage();
    wxBitmap mask = createRaster(rect.width, rect.height);
    if (!mask.IsOk() || m_renderingMask)
        return;
    ++m_maskRenders;
    m_renderingMask = true;
    // The destructor clears the flag even when a layer of the shape throws; a flag left set would
    // block all later masks.
    struct SDone {
        bool& flag;
        ~SDone() { flag = false; }
    } done{m_renderingMask};
    {
        TEffectDC<wxGCDC, wxBitmap&> dc(mask);
        peru::P<TEffectGraphicsContext> maskGraphics = TEffectGraphicsContext::create(dc);
        SPaintContext local = context.copyWithDC(&dc, context.owner);
        local.matrix = SMatrix::identity();
        local.graphicsContext = maskGraphics.get();
        // The rectangle is in pixels already: the shape draws straight into it.
        local.scaleMode = 1;
        if (peru::P<CState> normal = m_shape->findState("normal")) {
            peru::P<CStatePainter> painter = CStatePainter::create();
            // No text, picture or custom source is passed, so the mask depends on the shape alone
            // and can be reused while those sources change.
            painter->paintState(*normal, local, *maskGraphics, SRect(0, 0, rect.width, rect.height),
                                nullptr, nullptr, nullptr);
        }
        maskGraphics->getContext()->Flush();
    }
    m_shapeMask = mask.ConvertToImage();
    if (!m_shapeMask.HasAlpha())
        m_shapeMask.InitAlpha();
}

// Used both for direct painting and for the raster of a shaped layer, so it draws only through the
// graphics it is given. The placeholder fills the content rectangle inside the margins, while the
// custom painter gets the whole rectangle and draws over it.
void CCustomLayer::paintContent(SPaintContext& context, TEffectGraphicsContext& graphics,
                                const SRect& rect, ITextSource* text, IAnimationSource* animation,
                                ICustomLayerPainter* custom) {
    if (context.paintState == 2) {
        const SRect content = getContentRect(rect);
        graphics.setPen(*wxBLACK_PEN);
        graphics.setBrush(*wxRED_BRUSH);
        graphics.getContext()->DrawRectangle(content.x, content.y, content.width, content.height);
        graphics.setFont(*wxNORMAL_FONT, *wxBLACK);
        graphics.getContext()->DrawText(m_id, content.x + 2, content.y + 2);
    }
    if (custom)
        custom->paint(*this, context, graphics, rect, text, animation);
}

void CCustomLayer::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CLayer::writeXml(node, store);
    wxutil::setXmlAttribute(node, "id", m_id);
    if (m_shape)
        store->addUniqueResource(wxutil::addXmlChild(node, "shape"), m_shape->getTypeName(),
                                 m_shape.get());
}

// Without a "shape" child, or with a skin type createSkin does not know, the present shape stays
// as it is.
void CCustomLayer::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CLayer::readXml(node, store);
    wxutil::readAttribute(node, "id", m_id);
    const wxXmlNode* shape = wxutil::findChildNode(node, "shape");
    if (!shape)
        return;
    const wxString type = store->getTypeName(shape);
    peru::P<CSkin> prototype = createSkin(type);
    if (!prototype)
        return;
    peru::P<IReusableResource> resource = store->getUniqueResource(shape, type, prototype.get());
    CSkin* skin = CSkin::castFrom(resource.get());
    // A stored id may name a skin that is still being read, one that holds
    // this layer: the shape would draw itself without end and never be freed.
    if (skin && skin->isBeingRead())
        throw wxutil::CWXError(wxString::Format("Skin shape %lld holds itself",
                                                static_cast<long long>(skin->getUniqueId())));
    // The raw pointer is borrowed from the resource, so the layer has to take its own hold here,
    // before the resource reference ends.
    setShape(skin);
}

}  // namespace graphics::skin
