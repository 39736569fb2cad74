// graphics/small_elements.cpp: label, state button, paper and dummy.
#include "graphics/small_elements.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/xml/xml.h>

#include "graphics/paint_context.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

// Single bits kept in the element's state flags, so their values must not overlap each other or
// the flags the base class uses.
constexpr uint32_t kStateOutputHighlight = 0x100;
constexpr uint32_t kStateNoRotate = 0x200;
constexpr uint32_t kStateNoMirror = 0x400;
constexpr int kSmallestLabelPoints = 4;

// Turns a box given by centre and size into device pixels by way of the context's matrix. The
// three painters here place themselves with it, so zoom and offset reach them through the matrix
// alone.
wxRect deviceCover(const SPaintContext& context, const SPoint& center, const SPoint& size) {
    SRect rect;
    rect.setCenterSize(center, size);
    return context.matrix.transformRect(rect).getPixelCover();
}

// Paint states 1 and 2 count as the editor and every other value counts as output. The state
// button relies on this to show its hover and highlight colours in output only.
bool isEditorPaint(const SPaintContext& context) {
    return context.paintState == 1 || context.paintState == 2;
}

}  // namespace

// --- label

CGraphicLabel::CGraphicLabel() : m_font(*wxNORMAL_FONT), m_colour(*wxBLACK) {
    addStateFlags(kStateSelectable | kStateEditable);
}

void CGraphicLabel::paint(SPaintContext& context) {
    wxDC& dc = *context.dc;
    // The box follows the rotated size, but DrawText takes no angle, so the text itself stays
    // level inside it.
    wxRect r = deviceCover(context, getCenter(), getRotatedSize());
    wxFont font = m_font;  // the working copy shrinks, the saved font stays
    dc.SetFont(font);
    dc.SetTextForeground(m_colour);
    wxSize extent = dc.GetTextExtent(m_text);
    // Each round takes off one point, selects the font again and measures again, because
    // GetTextExtent uses the font currently set on the DC. A 12 point font shrinks at most eight
    // times, down to 4, and a font that starts at 4 points or less is not shrunk at all.
    while ((extent.x > r.width || extent.y > r.height) && font.GetPointSize() > kSmallestLabelPoints) {
        font.SetPointSize(font.GetPointSize() - 1);
        dc.SetFont(font);
        extent = dc.GetTextExtent(m_text);
    }
    // Text that is still too large at the smallest size starts at the top left corner, so its
    // beginning stays visible. Text that fits is centred: in a box at x 10 with width 100, an
    // extent of 41 gives 10 + 50 - 20 = 40.
    wxPoint at = r.GetTopLeft();
    if (extent.x <= r.width && extent.y <= r.height)
        at = wxPoint(static_cast<int>(r.x + r.width * 0.5 - extent.x / 2),
                     static_cast<int>(r.y + r.height * 0.5 - extent.y / 2));
    dc.DrawText(m_text, at);
}

peru::P<CGraphicElement> CGraphicLabel::clone() { return cloneOf(this); }

void CGraphicLabel::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    // A source of another type passes on only what the base class copies, and copying a label onto
    // itself changes nothing.
    if (CGraphicLabel* source = castFrom(other); source && source != this) {
        m_text = source->m_text;
        m_font = source->m_font;
        m_colour = source->m_colour;
    }
}

CGraphicLabel* CGraphicLabel::castFrom(peru::IBase* object) {
    return peru::query<CGraphicLabel>(object);
}

void CGraphicLabel::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    // A label without text gets no "text" attribute, while font and colour are written in every
    // case.
    if (!m_text.empty())
        node->AddAttribute("text", m_text);
    wxutil::writeFont(node, "font", m_font);
    wxutil::writeColour(node, "color", m_colour);
}

// The attribute names must stay the same as in writeXml, or saved labels lose their values on
// loading.
void CGraphicLabel::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    wxutil::readAttribute(node, "text", m_text);
    wxutil::readFont(node, "font", m_font);
    wxutil::readColour(node, "color", m_colour);
}

// --- state button

CGraphicStateButton::CGraphicStateButton() {
    addStateFlags(kStateSelectable | kStateEditable | kStateNoRotate | kStateNoMirror);
    setSize({60, 20});
}

// Ignores the angle, so callers that turn a whole group of elements leave the button upright. That
// is why paint can use the plain size instead of the rotated one.
void CGraphicStateButton::setRotation(double /*degrees*/) {}

void CGraphicStateButton::paint(SPaintContext& context) {
    wxDC& dc = *context.dc;
    wxRect r = deviceCover(context, getCenter(), getSize());
    bool output = !isEditorPaint(context);
    bool highlighted = (getStateFlags() & kStateOutputHighlight) != 0;
    wxColour brush(200, 200, 200);
    wxColour ink = *wxBLACK;
    // Highlight is tested first: a highlighted button is green, or blue under the mouse, and a
    // button that is only hovered is red. In the editor neither branch applies and the button
    // stays grey.
    if (output && highlighted)
        brush = isHover() ? wxColour(0, 0, 255) : wxColour(0, 255, 0);
    else if (output && isHover())
        brush = wxColour(255, 0, 0);
    // The grey doubles as the mark for "no state colour chosen", so this value must equal the
    // brush's starting colour. If they differed, a plain button would get white ink on grey.
    if (brush != wxColour(200, 200, 200))
        ink = wxColour(255, 255, 255);
    dc.SetBrush(wxBrush(brush));
    dc.SetPen(wxPen(ink, 1));
    dc.SetTextForeground(ink);
    dc.DrawRoundedRectangle(r, 5);
    // The body is already drawn here, so a button without a caption still shows its shape.
    if (m_label.empty())
        return;
    // The caption font is fixed and does not shrink as a label's does. A caption wider than the
    // button runs over both sides equally: width 60 and extent 80 put the start at r.x + 30 - 40,
    // ten pixels to the left of the box.
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    wxSize extent = dc.GetTextExtent(m_label);
    dc.DrawText(m_label, static_cast<int>(r.x + r.width * 0.5 - extent.x / 2),
                static_cast<int>(r.y + r.height * 0.5 - extent.y / 2));
}

int CGraphicStateButton::getCursor() const { return wxCURSOR_HAND; }

peru::P<CGraphicElement> CGraphicStateButton::clone() { return cloneOf(this); }

void CGraphicStateButton::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    if (auto* source = peru::query<CGraphicStateButton>(other); source && source != this) {
        m_label = source->m_label;
        m_hint = source->m_hint;
    }
}

void CGraphicStateButton::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    if (!m_label.empty())
        node->AddAttribute("label", m_label);
    if (!m_hint.empty())
        node->AddAttribute("hint", m_hint);
}

void CGraphicStateButton::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    wxutil::readAttribute(node, "label", m_label);
    wxutil::readAttribute(node, "hint", m_hint);
}

// --- paper

CGraphicPaper::CGraphicPaper() {
    // Clears just these two bits and keeps whatever else the base constructor set.
    setStateFlags(getStateFlags() & ~(kStateDefault | kStateSelectable));
}

void CGraphicPaper::paint(SPaintContext& context) {
    wxDC& dc = *context.dc;
    wxRect r = deviceCover(context, getCenter(), getSize());
    dc.SetPen(wxPen(wxColour(100, 100, 100), 1));
    dc.SetBrush(wxBrush(wxColour(240, 240, 240)));
    dc.DrawRectangle(r);
    dc.SetPen(*wxBLACK_PEN);
    // The shadow lies one pixel outside the sheet, below and to the right, and starts slightly
    // inset so that it looks shifted. DrawLine leaves out its end point, hence the + 1: for a
    // sheet of 100 by 50 at the origin, this line covers x 2 to 100 in row 50, including the
    // corner.
    dc.DrawLine(r.x + 2, r.y + r.height, r.x + r.width + 1, r.y + r.height);
    dc.DrawLine(r.x + r.width, r.y + 1, r.x + r.width, r.y + r.height);
}

peru::P<CGraphicElement> CGraphicPaper::clone() { return cloneOf(this); }

// --- dummy

CGraphicDummy::CGraphicDummy() {
    setStateFlags(getStateFlags() & ~(kStateDefault | kStateSelectable));
}

void CGraphicDummy::create(peru::P<CGraphicDummy>& out) { out = peru::newObject<CGraphicDummy>(); }

// Width and height are raised separately: with a minimum of 10 by 10, a request for 4 by 30
// becomes 10 by 30.
void CGraphicDummy::setSize(const SPoint& size) {
    CGraphicElement::setSize({std::max(size.x, m_minimumSize.x), std::max(size.y, m_minimumSize.y)});
}

peru::P<CGraphicElement> CGraphicDummy::clone() { return cloneOf(this); }

}  // namespace graphics
