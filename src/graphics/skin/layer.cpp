// graphics/skin/layer.cpp: the common part of skin layers and the layer
// factory.
#include "graphics/skin/layer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <wx/xml/xml.h>

#include "graphics/skin/animation_layer.h"
#include "graphics/skin/custom_layer.h"
#include "graphics/skin/text_layer.h"
#include "graphics/xml_values.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/wxutil/xml_values.h"

namespace graphics::skin {

// Holds the geometry, the XML form and the factory that the layer kinds share. Values read from
// files are bounded early by clampLayerLength, and positions and rectangles are checked again
// where they become pixels. An aligned position is the origin plus a share of the spare room:
// origin 10, room 100, extent 40 and alignment 0.5 give 60 * 0.5 + 10 = 40. An extent larger than
// the room makes the spare part negative, so the position moves before the origin.
int alignedPosition(double origin, double room, double extent, double alignment) {
    const double at = (room - extent) * alignment + origin;
    // Values from files may be huge; an int conversion out of range is
    // undefined, so the position is held to the int range first.
    return static_cast<int>(std::clamp(at, double(INT_MIN), double(INT_MAX)));
}

// Ties the layer limit to the picture budget's canvas side: changing one without the other stops
// the build.
static_assert(kMaxLayerLength == peru::gui::kMaxAnimationCanvasSide);

// Infinities and NaN become 0, not the limit. The test has to come first, because std::clamp would
// pass NaN through.
double clampLayerLength(double value) {
    return std::isfinite(value) ? std::clamp(value, -kMaxLayerLength, kMaxLayerLength) : 0;
}

// Checks the far edges as well as the origin: x 65000 with width 1000 ends at 66000 and is
// refused. Every comparison is false for NaN, so such a rectangle is refused too.
bool isDrawableRect(const SRect& rect) {
    constexpr double kLimit = 65536;
    auto within = [&](double value) { return value > -kLimit && value < kLimit; };
    return within(rect.x) && within(rect.y) && within(rect.x + rect.width) &&
           within(rect.y + rect.height) && rect.width > 0 && rect.height > 0;
}

void CLayer::writeXml(wxXmlNode* node, IResourceOutputStore* /*store*/) {
    writeMargins(node, "content-margins", m_contentMargins);
    wxutil::setXmlAttributeDouble(node, "horzalign", m_horizontalAlignment);
    wxutil::setXmlAttributeDouble(node, "vertalign", m_verticalAlignment);
}

void CLayer::readXml(const wxXmlNode* node, IResourceInputStore* /*store*/) {
    readMargins(node, "content-margins", m_contentMargins);
    // The factors get the same bound as the lengths, since getContentRect multiplies them by the
    // free space.
    for (double* value : {&m_contentMargins.left, &m_contentMargins.top, &m_contentMargins.right,
                          &m_contentMargins.bottom, &m_contentMargins.leftFactor,
                          &m_contentMargins.topFactor, &m_contentMargins.rightFactor,
                          &m_contentMargins.bottomFactor})
        *value = clampLayerLength(*value);
    double value = 0;
    // The value is taken over only when the attribute was read, so a missing one keeps the present
    // alignment.
    if (wxutil::getXmlAttributeDouble(node, "horzalign", value))
        m_horizontalAlignment = value;
    if (wxutil::getXmlAttributeDouble(node, "vertalign", value))
        m_verticalAlignment = value;
}

// Only the fixed margins count; the factors divide space left over and need none themselves.
SPoint CLayer::getMinSize(TEffectGraphicsContext& /*graphics*/, ITextSource* /*text*/,
                          IAnimationSource* /*animation*/) {
    return {m_contentMargins.left + m_contentMargins.right,
            m_contentMargins.top + m_contentMargins.bottom};
}

SPoint CLayer::getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                               IAnimationSource* animation, int width) {
    // getMinSize is virtual, so a layer that overrides only that one still gets its own height
    // here.
    return {double(width), getMinSize(graphics, text, animation).y};
}

// Each factor adds a share of the space left between the fixed margins. With width 200, margins 10
// and 10, left factor 0.25 and right factor 0, the free width is 180, the left inset 10 + 45 = 55,
// the right one 10, and the content 135 wide. Margins larger than the rectangle can give a
// negative size, which is returned as it is.
SRect CLayer::getContentRect(const SRect& rect) const {
    const SMargins& m = m_contentMargins;
    const double freeWidth = rect.width - m.left - m.right;
    const double freeHeight = rect.height - m.top - m.bottom;
    const double left = m.left + freeWidth * m.leftFactor;
    const double right = m.right + freeWidth * m.rightFactor;
    const double top = m.top + freeHeight * m.topFactor;
    const double bottom = m.bottom + freeHeight * m.bottomFactor;
    return {rect.x + left, rect.y + top, rect.width - left - right, rect.height - top - bottom};
}

// The comparison is case-sensitive, and a caller has to expect null for an unknown name.
peru::P<CLayer> createLayer(const wxString& typeName) {
    if (typeName == "animation")
        return CAnimationLayer::create();
    if (typeName == "text")
        return CTextLayer::create();
    if (typeName == "custom")
        return CCustomLayer::create();
    return nullptr;
}

}  // namespace graphics::skin
