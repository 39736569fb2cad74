// graphics/graphic_text.cpp: the rich-text element.
#include "graphics/graphic_text.h"

#include <cmath>

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>

#include "graphics/editor_decorations.h"
#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"
#include "graphics/paint_matrix_dc.h"
#include "graphics/pixel_values.h"
#include "graphics/rich_text_layout.h"
#include "graphics/skin_manager.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

// The same key must serve writeXml and readXml, since it is how the store finds the buffer again
// for a node.
const wxString kBufferResource = "attachment-richtextbuffer";
const wxString kDefaultFont = "defaultFont";
// Draw is given an empty rectangle in paintText, and without this flag the buffer skips paragraphs
// that lie outside the rectangle it gets.
constexpr int kDrawEveryParagraph = wxRICHTEXT_DRAW_IGNORE_CACHE;

// The stored numbers are the old toolkit's: style 90 normal, 93 italic, 94
// slant; weight 90 normal, 91 light, 92 bold.
int styleToXml(wxFontStyle style) {
    return style == wxFONTSTYLE_ITALIC ? 93 : style == wxFONTSTYLE_SLANT ? 94 : 90;
}

wxFontStyle styleFromXml(long value) {
    return value == 93 ? wxFONTSTYLE_ITALIC : value == 94 ? wxFONTSTYLE_SLANT : wxFONTSTYLE_NORMAL;
}

int weightToXml(int weight) {
    // The mapping loses detail: 600 and 900 are both stored as 92 and come back as bold (700),
    // while 500 is stored as 90 and comes back as normal.
    if (weight >= wxFONTWEIGHT_SEMIBOLD)
        return 92;
    // The test for a positive weight sends 0 to normal, not to light.
    return weight <= wxFONTWEIGHT_LIGHT && weight > 0 ? 91 : 90;
}

wxFontWeight weightFromXml(long value) {
    if (value == 92)
        return wxFONTWEIGHT_BOLD;
    if (value == 91)
        return wxFONTWEIGHT_LIGHT;
    // Numeric weights of newer files pass as they are.
    if (value >= 100 && value <= 900)
        return static_cast<wxFontWeight>(value);
    // Stored 90 ends here, and so does the 0 that longAttribute gives for a value that was not
    // filled in.
    return wxFONTWEIGHT_NORMAL;
}

long longAttribute(const wxXmlNode* node, const wxString& name) {
    long value = 0;
    wxutil::getXmlAttributeLong(node, name, value);
    return value;
}

}  // namespace

// Setting the factory also fills m_defaultStyle from its default attributes, so writeXml has a
// font to store before any readXml.
CGraphicText::CGraphicText() {
    addStateFlags(kStateSelectable | kStateEditable);
    setBufferFactory(getSkinManager().get());
}

CGraphicText::~CGraphicText() = default;

void CGraphicText::create(peru::P<CGraphicText>& out) { out = peru::newObject<CGraphicText>(); }

void CGraphicText::setSize(const SPoint& size) {
    CGraphicElement::setSize(size);
    if (m_buffer)
        m_layoutDirty = true;
}

void CGraphicText::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    // Text comes first for two reasons: the decorations must lie on top of it, and a new layout in
    // paintText updates m_overflow, which paintDecorations reads.
    paintText(context);
    if (isEditorPaint(context))
        paintDecorations(context);
}

void CGraphicText::paintDecorations(SPaintContext& context) {
    wxDC& dc = *context.dc;
    const SRectPoints corners = context.matrix.transformRectPoints(getRotatedRectPoints());
    SRect rotated;
    rotated.setCenterSize(getCenter(), getRotatedSize());
    const wxRect box = context.matrix.transformRect(rotated).getPixelCover();
    const bool hovered = (getStateFlags() & kStateHover) != 0;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // An empty element shows its frame even without the mouse over it. One with text gets a frame
    // only while hovered and editable.
    if (!hovered && isEmpty()) {
        dc.SetPen(makeFramePen(0));
        drawOutline(dc, corners);
    } else if (hovered && (getStateFlags() & kStateEditable)) {
        dc.SetPen(makeFramePen(1));
        drawOutline(dc, corners);
    }
    if (m_overflow) {
        // Along the bottom edge of the unrotated box, turned with the text.
        SRect place;
        place.setCenterSize(getCenter(), getSize());
        const wxRect edge = context.matrix.transformRect(place).getPixelCover();
        const SRect device(edge.x, edge.y, edge.width, edge.height);
        CPaintToDC line(&dc, SMatrix::identity(), *this, device, device);
        line.setPen(wxPen(*wxRED, 2));
        line.drawLine(device.x, device.y + device.height, device.x + device.width,
                      device.y + device.height);
    }
    if (isEmpty())
        drawPlaceholder(dc,
                        wxutil::localizeWx("graphics.Text.ClickToEdit", "Double click to edit!"),
                        SRect(box.x, box.y, box.width, box.height), hovered,
                        getSkinManager()->getBitmap("22x22_ClickText.png", true));
}

void CGraphicText::paintText(SPaintContext& context) {
    if (!m_buffer)
        return;
    SRect rect;
    rect.setCenterSize(getCenter(), getRotatedSize());
    // Only the centre of this box matters, as centreLayoutOn moves the origin there. The size of
    // the text area comes from layoutBox, which is built from the unrotated size.
    wxRect box = context.matrix.transformRect(rect).getPixelCover();

    const SPoint density = layoutDensity(context);
    const double fx = density.x, fy = density.y;
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // densities. Both values are divisors further on.
    if (!(fx > 0) || !(fy > 0))
        return;
    // The layout works in its own pixels, not in those of the target. In scale mode 0 at 96 dpi, a
    // width of 100 becomes 100 * 96 / 25.4, or about 378 pixels.
    wxRect layoutBox(0, 0, truncateToPixel(getSize().x * fx), truncateToPixel(getSize().y * fy));
    if (layoutBox.width <= 0 || layoutBox.height <= 0)
        return;

    TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    dc.setFontCaching(true);
    if (context.textHaloOnBlack) {
        dc.setHaloText(true);
        dc.setBackgroundColour(*wxBLACK);
    }
    wxGraphicsContext* gc = centreLayoutOn(dc, context, box, density);
    if (!gc)
        return;
    wxGraphicsMatrix matrix = gc->GetTransform();
    // Each matrix call acts on the coordinates before the earlier ones do. A layout point is
    // therefore shifted by half the layout size, then turned, then scaled or mirrored, and last
    // moved to the box centre. Swapping the rotation and the shift would turn the text about its
    // top left corner.
    if (std::fabs(getRotation()) > 0.001)
        matrix.Rotate(getRotation() * M_PI / 180.0);
    matrix.Translate(-layoutBox.width / 2.0, -layoutBox.height / 2.0);
    gc->SetTransform(matrix);
    // Lines overflowing the box are cut at its bottom, as the editor shows them. Along a line
    // a little room is left: glyphs drawn at another size than laid out take their widths
    // rounded to that size's pixels, and a line's last letter may end a pixel or two past
    // the box.
    const int along = layoutBox.width / 8;
    // The region is given in layout coordinates after the transform is set, so it turns with the
    // text. A layout 400 wide leaves 50 pixels free on either side, while top and bottom stay
    // exact.
    dc.SetClippingRegion(
        wxRect(layoutBox.x - along, layoutBox.y, layoutBox.width + 2 * along, layoutBox.height));

    wxRichTextDrawingContext drawing(m_buffer.get());
    // The layout is kept between paints unless something that affects it changed. Since layoutBox
    // includes the density, a new resolution or scale counts too. m_lastLayoutBox starts empty and
    // layoutBox has a positive size here, so the first paint of an element always lays out.
    if (m_layoutDirty || m_buffer->IsDirty() || layoutBox != m_lastLayoutBox) {
        m_lastLayoutBox = layoutBox;
        // A layout reworks only what is marked invalid, so unchanged paragraphs would otherwise
        // keep the line breaks of the former width.
        m_buffer->Invalidate(wxRICHTEXT_ALL);
        m_buffer->SetMargins(0);
        // Laid out unscaled: the lines break where the page breaks them whatever size the
        // text is drawn at (glyph widths measured at the drawn size are rounded to its pixels,
        // and a frame smaller than the slide broke a long subtitle's lines earlier, its last
        // line falling below the box).
        const wxGraphicsMatrix drawnAt = gc->GetTransform();
        gc->SetTransform(gc->CreateMatrix());
        m_buffer->Layout(dc, drawing, layoutBox, layoutBox, kRichTextLayoutStyle);
        // The element's own transform has to be back before Draw, or the text would land unscaled
        // at the DC's origin.
        gc->SetTransform(drawnAt);
        // Dividing by fy turns layout pixels back into document units. The fraction is dropped, so
        // at 96 dpi text 80 pixels high counts as 21, not 21.17, and does not overflow an element
        // of height 21.
        int height = truncateToPixel(m_buffer->GetCachedSize().y / fy);
        m_overflow = height > getSize().y;
        m_layoutDirty = false;
    }
    m_buffer->Draw(dc, drawing, m_buffer->GetOwnRange(), wxRichTextSelection(), wxRect(), 0,
                   kDrawEveryParagraph);
    dc.SetUserScale(1, 1);
}

wxGraphicsContext* CGraphicText::centreLayoutOn(CEffectDC& dc, const SPaintContext& context,
                                                const wxRect& box, const SPoint& density) const {
    if (!isColoured())
        dc.setGreyscale(true);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    // Both paint routines take null as the sign to draw nothing.
    if (!gc)
        return nullptr;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // The matrix scale is target pixels per document unit and the density is layout pixels per
    // unit, so the quotient is target pixels per layout pixel. A matrix scale of 8 with a density
    // of 4 draws the layout at twice its size.
    const double sx = context.matrix.getScaleX() / density.x;
    const double sy = context.matrix.getScaleY() / density.y;
    wxGraphicsMatrix matrix = gc->GetTransform();
    matrix.Translate(box.x + box.width / 2.0, box.y + box.height / 2.0);
    // Index 1 flips horizontally and index 0 vertically. The origin already lies at the box
    // centre, so a negative factor mirrors the text in place.
    matrix.Scale(isMirror(1) ? -sx : sx, isMirror(0) ? -sy : sy);
    gc->SetTransform(matrix);
    return gc;
}

SPoint CGraphicText::layoutDensity(const SPaintContext& context) {
    if (context.scaleMode == 0) {
        const wxSize ppi = context.dc->GetPPI();
        // There are 25.4 millimetres to the inch: 96 dpi gives about 3.78 pixels per millimetre.
        return SPoint(ppi.x / 25.4, ppi.y / 25.4);
    }
    if (context.scaleMode == 1)
        return SPoint(context.scale, context.scale);
    return SPoint(1, 1);
}

wxString CGraphicText::getHintText() const {
    wxString hint = CGraphicElement::getHintText();
    // A hint from the base class wins. The default below is for editable elements that have none.
    if (!(getStateFlags() & kStateEditable) || !hint.empty())
        return hint;
    return wxutil::localizeWx("graphics.CGraphicText.ClickToEditText", "Double click to edit text");
}

peru::P<CGraphicElement> CGraphicText::clone() { return cloneOf(this); }

void CGraphicText::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    peru::P<CGraphicText> source = toGraphicText(other);
    if (!source || source.get() == this)
        return;
    // The factory is taken over first, so that the copy of the buffer below is made by the
    // source's factory.
    setBufferFactory(source->m_factory);
    if (source->m_buffer) {
        m_buffer.reset(m_factory ? m_factory->createBuffer(source->m_buffer.get())
                                 : new wxRichTextBuffer(*source->m_buffer));
        m_layoutDirty = true;
    }
}

void CGraphicText::clearContent() {
    // Without a buffer isEmpty() is true, which brings the placeholder back in the editor.
    m_buffer.reset();
    setName(wxString());
}

void CGraphicText::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    wxXmlNode* font = wxutil::addXmlChild(node, kDefaultFont);
    if (!m_defaultStyle.GetFontFaceName().empty())
        font->AddAttribute("font", m_defaultStyle.GetFontFaceName());
    font->AddAttribute("fontStyle",
                       wxString::Format("%d", styleToXml(m_defaultStyle.GetFontStyle())));
    font->AddAttribute("fontWeight",
                       wxString::Format("%d", weightToXml(m_defaultStyle.GetFontWeight())));
    font->AddAttribute("fontUnderlined", m_defaultStyle.GetFontUnderlined() ? "true" : "false");
    font->AddAttribute("fontSize", wxString::Format("%d", m_defaultStyle.GetFontSize()));
    // Colours with a known name are written by name and others in CSS form. The wxColour
    // constructor in readXml accepts both.
    font->AddAttribute("textColour",
                       m_defaultStyle.GetTextColour().GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX));
    if (m_buffer)
        store->addRichTextBuffer(node, kBufferResource, *m_buffer);
}

void CGraphicText::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    const wxXmlNode* font = wxutil::findChildNode(node, kDefaultFont);
    // The element owns the returned buffer. A null result replaces the old buffer as well and
    // leaves the element empty.
    m_buffer.reset(store->getRichTextBuffer(node, kBufferResource));
    // Without a font node or a buffer the present default style stays in force.
    if (!font || !m_buffer)
        return;
    wxRichTextAttr style;
    style.SetFontFaceName(font->GetAttribute("font"));
    style.SetFontStyle(styleFromXml(longAttribute(font, "fontStyle")));
    style.SetFontWeight(weightFromXml(longAttribute(font, "fontWeight")));
    style.SetFontSize(static_cast<int>(longAttribute(font, "fontSize")));
    bool underlined = false;
    wxutil::readBoolAttribute(font, "fontUnderlined", underlined);
    style.SetFontUnderlined(underlined);
    style.SetTextColour(wxColour(font->GetAttribute("textColour")));
    m_defaultStyle = style;
    // The basic style shows through wherever the text has no formatting of its own.
    m_buffer->SetBasicStyle(style);
}

void CGraphicText::setRichTextBuffer(const wxRichTextBuffer* source) {
    // Without a factory, a null source gives a blank buffer, not an empty element, so isEmpty() is
    // false afterwards.
    m_buffer.reset(m_factory ? m_factory->createBuffer(source)
                             : (source ? new wxRichTextBuffer(*source) : new wxRichTextBuffer));
    m_layoutDirty = true;
}

wxString CGraphicText::getPlainText() const {
    if (!m_buffer)
        return wxString();
    wxString text = m_buffer->GetTextForRange(m_buffer->GetOwnRange());
    text.Replace("\n", " ");
    return text;
}

void CGraphicText::setPlainText(const wxString& text, bool bold) {
    // The skin manager makes this buffer, whatever factory the element has been given.
    m_buffer.reset(getSkinManager()->createBuffer(nullptr));
    // Bold has to be on before the insertion, because inserted text takes the buffer's default
    // style of that moment.
    if (bold)
        m_buffer->BeginBold();
    m_buffer->InsertTextWithUndo(0, text, nullptr, 0);
    m_layoutDirty = true;
}

void CGraphicText::setBufferFactory(ICreateRichTextBufferFactory* factory) {
    m_factory = factory;
    // With a null factory the default style stays as it was, and later buffer copies are plain
    // wxRichTextBuffer objects.
    if (m_factory)
        m_factory->getDefaultAttributes(m_defaultStyle);
}

peru::P<CGraphicText> toGraphicText(peru::IBase* object) {
    return peru::query<CGraphicText>(object);
}

}  // namespace graphics
