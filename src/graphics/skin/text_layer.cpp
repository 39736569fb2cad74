// graphics/skin/text_layer.cpp: captions of skin states.
#include "graphics/skin/text_layer.h"

#include <cmath>

#include <wx/xml/xml.h>

#include "graphics/effect_graphics_context.h"
#include "graphics/skin/i_text_source.h"
#include "graphics/text_wrapper.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics::skin {

namespace {

/// Wraps `text` to `width` pixels in `font`; `extent` gets the wrapped
/// text's size as the wrapper's DC lays out several lines (whole pixels).
wxString wrapToWidth(const wxFont& font, const wxString& text, int width, SPoint& extent) {
    peru::P<CTextWrapper> wrapper = peru::newObject<CTextWrapper>(font);
    const wxString wrapped = wrapper->wrap(text, width);
    wxCoord w = 0;
    wxCoord h = 0;
    wrapper->getDC().GetMultiLineTextExtent(wrapped, &w, &h);
    extent = SPoint(w, h);
    return wrapped;
}

/// The largest font: its em square spans the longest layer length at the
/// state painter's 300 dots per inch (983 points). Glyphs are rasterised
/// whole: a font four times that size took seconds per caption.
constexpr int kMaxPointSize = int(kMaxLayerLength * 72 / 300);

/// Unset colours (a new layer's) draw and store as transparent black.
wxColour usable(const wxColour& colour) { return colour.IsOk() ? colour : wxColour(0, 0, 0, 0); }

}  // namespace

// The stock font must already exist, so a layer can only be made once the toolkit is initialised.
// The three colours stay unset here, which is why every use of them passes through usable().
CTextLayer::CTextLayer() : m_font(*wxNORMAL_FONT) {}

CTextLayer::~CTextLayer() = default;

peru::P<CTextLayer> CTextLayer::create() { return peru::newObject<CTextLayer>(); }

CTextLayer* CTextLayer::castFrom(peru::IBase* object) { return peru::query<CTextLayer>(object); }

// Measures in one of two ways. Multi-line text is wrapped and measured with m_font on the
// wrapper's own DC, so the state of graphics plays no part. Single-line text is measured by the
// graphics context with whatever font is set there, so callers must call setFont with m_font
// first. In that case width is ignored and the extent may be fractional.
wxString CTextLayer::layOut(TEffectGraphicsContext& graphics, const wxString& text, int width,
                            SPoint& extent) const {
    if (m_multiLineEnabled)
        return wrapToWidth(m_font, text, width, extent);
    double w = 0;
    double h = 0;
    graphics.getContext()->GetTextExtent(text, &w, &h);
    extent = SPoint(w, h);
    return text;
}

// Adding 0.5 before the floor rounds to the nearest whole pixel, and the sum is rounded once
// instead of part by part. For example, 50.3 with margins 2 and 3 gives 55.3 and becomes 55, while
// 50.6 gives 55.6 and becomes 56.
SPoint CTextLayer::withMargins(const SPoint& extent) const {
    const SMargins& m = getContentMargins();
    return {std::floor(extent.x + m.left + m.right + 0.5),
            std::floor(extent.y + m.top + m.bottom + 0.5)};
}

void CTextLayer::paint(SPaintContext& /*context*/, TEffectGraphicsContext& graphics,
                       const SRect& rect, ITextSource* text, IAnimationSource* /*animation*/,
                       ICustomLayerPainter* /*custom*/) {
    if (!text)
        return;
    const SRect content = getContentRect(rect);
    // Tested before the width is cast to int and before the font or clip is touched, so an early
    // return leaves graphics as it was.
    if (!isDrawableRect(content))
        return;
    graphics.setFont(m_font, usable(m_colour));
    SPoint extent;
    const wxString shown = layOut(graphics, text->getText(m_property),
                                  static_cast<int>(content.width), extent);
    // Alignment works on the extent of the wrapped text alone. The halo and shadow are not
    // counted, so they reach outside this box and are cut where they leave the content rectangle.
    const int x = alignedPosition(content.x, content.width, extent.x, getHorizontalAlignment());
    const int y = alignedPosition(content.y, content.height, extent.y, getVerticalAlignment());
    wxGraphicsContext* context = graphics.getContext();
    graphics.clip(content.x, content.y, content.width, content.height);
    if (m_haloEnabled) {
        graphics.setFont(m_font, usable(m_haloColour));
        // Draws eight copies around the text, with offsets from -1 to 1 on both axes. With x = 10
        // they land at 9, 10 and 11. The centre, i = j = 1, is skipped because the text itself
        // goes there.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (i != 1 || j != 1)
                    context->DrawText(shown, x + i - 1, y + j - 1);
        graphics.setFont(m_font, usable(m_colour));
    }
    // One positive part is enough, and then both parts apply: (-2, 3) draws a shadow two pixels
    // left and three down, while (-2, 0) draws none.
    if (m_shadowOffset.x > 0 || m_shadowOffset.y > 0) {
        graphics.setFont(m_font, usable(m_shadowColour));
        context->DrawText(shown, x + m_shadowOffset.x, y + m_shadowOffset.y);
        graphics.setFont(m_font, usable(m_colour));
    }
    context->DrawText(shown, x, y);
    // The font and clip belong to the shared graphics object, so both are put back to a neutral
    // state for whatever draws next.
    graphics.setFont(m_font, *wxBLACK);
    graphics.resetClip();
}

// Measures the text unwrapped even when multi-line is enabled; getSizeForWidth is the method that
// takes wrapping into account. Without a text source an empty string is measured and the margins
// are still added.
SPoint CTextLayer::getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                              IAnimationSource* /*animation*/) {
    graphics.setFont(m_font, usable(m_colour));
    double w = 0;
    double h = 0;
    graphics.getContext()->GetTextExtent(text ? text->getText(m_property) : wxString(), &w, &h);
    return withMargins({w, h});
}

// The width limits the text alone, and the margins come on top: text filling a width of 200 with
// margins of 5 left and right yields 210. The font is set first because layOut measures
// single-line text through graphics.
SPoint CTextLayer::getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                                   IAnimationSource* /*animation*/, int width) {
    graphics.setFont(m_font, usable(m_colour));
    SPoint extent;
    layOut(graphics, text ? text->getText(m_property) : wxString(), width, extent);
    return withMargins(extent);
}

void CTextLayer::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CLayer::writeXml(node, store);
    wxutil::writeFont(node, "font", m_font);
    wxutil::writeColour(node, "color", usable(m_colour));
    wxutil::writeColour(node, "shadow-color", usable(m_shadowColour));
    writePoint(node, "shadow-rel-position", m_shadowOffset);
    wxutil::setXmlBoolAttribute(node, "halo-enabled", m_haloEnabled);
    wxutil::setXmlBoolAttribute(node, "multiline-enabled", m_multiLineEnabled);
    wxutil::writeColour(node, "halo-color", usable(m_haloColour));
    wxutil::setXmlAttribute(node, "prop", m_property);
}

void CTextLayer::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CLayer::readXml(node, store);
    wxutil::readFont(node, "font", m_font);
    // Capped straight after reading, so an oversized font in a document does not reach measuring
    // or drawing.
    if (m_font.GetPointSize() > kMaxPointSize)
        m_font.SetPointSize(kMaxPointSize);
    wxutil::readColour(node, "color", m_colour);
    wxutil::readColour(node, "shadow-color", m_shadowColour);
    readPoint(node, "shadow-rel-position", m_shadowOffset);
    m_shadowOffset = SPoint(clampLayerLength(m_shadowOffset.x), clampLayerLength(m_shadowOffset.y));
    // Both flags are read only when present, so a node without the attribute leaves the layer's
    // current value in place.
    if (node->HasAttribute("halo-enabled"))
        wxutil::readBoolAttribute(node, "halo-enabled", m_haloEnabled);
    if (node->HasAttribute("multiline-enabled"))
        wxutil::readBoolAttribute(node, "multiline-enabled", m_multiLineEnabled);
    wxutil::readColour(node, "halo-color", m_haloColour);
    wxutil::readAttribute(node, "prop", m_property);
}

}  // namespace graphics::skin
