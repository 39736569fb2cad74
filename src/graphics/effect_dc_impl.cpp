// graphics/effect_dc_impl.cpp: colour conversions, halo and circular text,
// and the coverage form of bitmaps.
#include "graphics/effect_dc_impl.h"

#include <cmath>

#include <wx/image.h>

#include "graphics/colour_functions.h"

namespace graphics {
namespace {

const wxColour kWhite(255, 255, 255, 255);
// 97.5 % of a turn: the covered angle after which text moves to the next ring.
constexpr double kRingTurn = 6.126105674500097;

bool isStipple(wxBrushStyle style) {
    return style == wxBRUSHSTYLE_STIPPLE || style == wxBRUSHSTYLE_STIPPLE_MASK ||
           style == wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE;
}

// The coverage of a bitmap as the contexts draw it in mask mode; an invalid
// picture for the case that draws a rectangle instead.
wxBitmap coverageOf(const wxBitmap& bitmap) {
    // A masked bitmap becomes opaque black and white: pixels the mask hides turn (0, 0, 0), the
    // others (255, 255, 255).
    if (bitmap.GetMask()) {
        const wxImage source = bitmap.ConvertToImage();
        wxImage image(source.GetWidth(), source.GetHeight());
        for (int y = 0; y < source.GetHeight(); ++y)
            for (int x = 0; x < source.GetWidth(); ++x) {
                const unsigned char v = source.IsTransparent(x, y, 128) ? 0 : 255;
                image.SetRGB(x, y, v, v, v);
            }
        return wxBitmap(image);
    }
    const wxImage source = bitmap.ConvertToImage();
    // Neither mask nor alpha: the invalid bitmap tells DoDrawBitmap to cover the whole rectangle.
    if (!source.HasAlpha())
        return wxBitmap();
    wxImage image(source.GetWidth(), source.GetHeight());
    // SetAlpha needs an alpha channel to write to, so it is made before the loop.
    image.InitAlpha();
    for (int y = 0; y < source.GetHeight(); ++y)
        for (int x = 0; x < source.GetWidth(); ++x) {
            // The alpha goes into both the grey level and the alpha channel: 128 gives (128, 128,
            // 128) at alpha 128.
            const unsigned char a = source.GetAlpha(x, y);
            image.SetRGB(x, y, a, a, a);
            image.SetAlpha(x, y, a);
        }
    return wxBitmap(image, 32);
}

}  // namespace

CEffectDCImpl::CEffectDCImpl(wxDC* owner, wxGraphicsContext* context)
    : wxGCDCImpl(owner, context) {}

wxColour CEffectDCImpl::convertColour(const wxColour& colour) const {
    // Mask mode is tested first, so with both modes on the result is white, whatever the colour or
    // its alpha.
    if (m_state.maskMode)
        return kWhite;
    if (m_state.greyscale)
        return toGrey(colour);
    return colour;
}

void CEffectDCImpl::SetTextForeground(const wxColour& colour) {
    m_state.askedTextColour = colour;
    // An invalid colour is handed on as it is, because there is nothing to convert.
    if (!colour.IsOk() || m_state.maskMode || m_state.greyscale) {
        wxGCDCImpl::SetTextForeground(colour.IsOk() ? convertColour(colour) : colour);
        return;
    }
    // Text is drawn opaque: (10, 20, 30, 100) becomes (10, 20, 30, 255).
    wxGCDCImpl::SetTextForeground(wxColour(colour.Red(), colour.Green(), colour.Blue(), 255));
}

void CEffectDCImpl::SetBrush(const wxBrush& brush) {
    // A pin outranks every later brush, including the white ones that setMaskMode and DoDrawBitmap
    // set.
    if (m_state.brushFixed)
        return;
    if (!brush.IsOk() || !(m_state.maskMode || m_state.greyscale)) {
        wxGCDCImpl::SetBrush(brush);
        return;
    }
    // In greyscale a picture brush passes unchanged and keeps its colours.
    if (isStipple(brush.GetStyle())) {
        // A picture brush has no colour to convert: mask mode covers it.
        wxGCDCImpl::SetBrush(m_state.maskMode ? wxBrush(kWhite) : brush);
        return;
    }
    wxGCDCImpl::SetBrush(wxBrush(convertColour(brush.GetColour()), brush.GetStyle()));
}

void CEffectDCImpl::SetPen(const wxPen& pen) {
    if (m_state.penFixed)
        return;
    if (!pen.IsOk() || !(m_state.maskMode || m_state.greyscale)) {
        wxGCDCImpl::SetPen(pen);
        return;
    }
    // The change is made on a copy, so the caller's pen keeps its colour.
    wxPen converted(pen);  // keeps width, style, caps, joins and dashes
    converted.SetColour(convertColour(pen.GetColour()));
    wxGCDCImpl::SetPen(converted);
}

void CEffectDCImpl::SetFont(const wxFont& font) {
    if (m_state.fontCaching && font.IsOk()) {
        const wxString key = font.GetNativeFontInfoDesc();
        if (key == m_state.fontKey)
            return;
        m_state.fontKey = key;
    }
    wxGCDCImpl::SetFont(font);
}

void CEffectDCImpl::setFixedBrush(const wxBrush* brush) {
    // The base setter is called directly because SetBrush would refuse the brush once the flag is
    // set, and would convert it before that. Null only lifts the pin; the brush stays in use until
    // the next SetBrush.
    m_state.brushFixed = brush != nullptr;
    if (brush)
        wxGCDCImpl::SetBrush(*brush);
}

void CEffectDCImpl::setFixedPen(const wxPen* pen) {
    m_state.penFixed = pen != nullptr;
    if (pen)
        wxGCDCImpl::SetPen(*pen);
}

void CEffectDCImpl::setMaskMode(bool on) {
    // The flag is set before the setters run so that they already convert. Switching off only
    // clears the flag: the white text colour, brush and pen remain until the caller sets others.
    m_state.maskMode = on;
    if (!on)
        return;
    // This also records white as the asked text colour, so the halo test judges by white until
    // another colour is set.
    SetTextForeground(kWhite);
    SetBrush(wxBrush(kWhite, wxBRUSHSTYLE_SOLID));
    SetPen(wxPen(kWhite, 1, wxPENSTYLE_SOLID));
}

void CEffectDCImpl::setFontCaching(bool on) {
    m_state.fontCaching = on;
    // SetFont updates the key only while caching is on, so the key is taken afresh from the
    // current font. Otherwise, after font A was cached, caching switched off and B set, a later
    // request for A would match the stale key and leave B in place.
    if (on)
        m_state.fontKey = m_font.IsOk() ? m_font.GetNativeFontInfoDesc() : wxString();
}

void CEffectDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y) {
    // On the circle x and y are ignored. The text starts where the stored state points, and the
    // step's answer is stored back, so successive calls continue around the ring.
    if (m_state.circleText) {
        if (m_state.circleFull)
            return;
        const SCircleStep step = drawCircleTextStep(
            text, int(m_state.circleCentre.x), int(m_state.circleCentre.y), m_state.circleRadius,
            m_state.circleAngle, m_state.circleAngleSum, m_state.circleInset);
        m_state.circleRadius = step.radius;
        m_state.circleFull = step.full;
        m_state.circleAngle = step.angle;
        m_state.circleAngleSum = step.angleSum;
        m_state.circleInset = step.inset;
        return;
    }
    // The lambda calls the base version, since calling this override again would recurse.
    drawWithHalo([&](int dx, int dy) { wxGCDCImpl::DoDrawText(text, x + dx, y + dy); });
}

void CEffectDCImpl::DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) {
    wxGCDCImpl::DoDrawRotatedText(text, x, y, angle);
}

bool CEffectDCImpl::wantsHalo() const {
    if (!m_state.haloText)
        return false;
    // Until a colour has been asked for, the DC's own text colour decides.
    const wxColour asked =
        m_state.askedTextColour.IsOk() ? m_state.askedTextColour : m_textForegroundColour;
    const wxColour& background = m_state.backgroundColour;
    // A transparent brush counts as background because it lets the background show through.
    const bool onBackground = m_brush.IsOk() && (m_brush.GetColour() == background ||
                                                 m_brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT);
    const bool inBackground = asked.IsOk() && asked.Red() == background.Red() &&
                              asked.Green() == background.Green() &&
                              asked.Blue() == background.Blue();
    // With a white background, white text over a blue brush still gets a halo if the background
    // mode is transparent, but not if it is solid.
    return inBackground && (onBackground || m_backgroundMode == wxBRUSHSTYLE_TRANSPARENT);
}

void CEffectDCImpl::drawWithHalo(const std::function<void(int, int)>& draw) {
    if (!wantsHalo()) {
        draw(0, 0);
        return;
    }
    // This is the colour after conversion, so it can be put back through the base setter without
    // converting it twice.
    const wxColour fore = m_textForegroundColour;
    const wxColour asked = m_state.askedTextColour.IsOk() ? m_state.askedTextColour : fore;
    // Halves taken before truncating: white gets 127, not 128.
    auto halo = [](unsigned char v) { return static_cast<unsigned char>(255 - v / 2.0); };
    // The base setter leaves askedTextColour alone; the own one would record the halo colour as
    // the asked one and spoil later tests. Black text gets a white halo, a channel of 200 gets
    // 155, and in mask mode the halo is white.
    wxGCDCImpl::SetTextForeground(convertColour(
        wxColour(halo(asked.Red()), halo(asked.Green()), halo(asked.Blue()), 255)));
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            draw(i, j);
    wxGCDCImpl::SetTextForeground(fore);
    draw(0, 0);
}

SCircleStep CEffectDCImpl::drawCircleTextStep(const wxString& text, int cx, int cy, double radius,
                                              double angle, double angleSum, double inset) {
    SCircleStep step{radius, inset, angle, angleSum, false};
    // Written as a negation so that NaN is refused as well. The default radius of 0 also ends
    // here, so a radius must be set before circular text.
    if (!(radius >= 15)) {
        step.full = true;
        return step;
    }
    const bool inward = m_state.circleDirection == 1;
    // Here the measured height replaces the inset passed in; in the other direction the caller's
    // value is used.
    if (inward) {
        wxCoord w = 0, h = 0;
        DoGetTextExtent("Q", &w, &h);
        step.inset = h;
    }
    double r = step.radius - step.inset;
    double penX = cx + r * std::cos(step.angle), penY = cy + r * std::sin(step.angle);
    const double circumference = 2 * M_PI * r;
    for (const wxUniChar c : text) {
        const wxString character(c);
        wxCoord w = 0, h = 0;
        DoGetTextExtent(character, &w, &h);
        // Rotation counts against the clock in degrees, while the ring angle grows clockwise
        // because y points down. At the top, 3π/2, the result is 0 and the character stands
        // upright; at the right, angle 0, it is 270 and the text runs downwards. Inward text is
        // turned by half a circle, so it stands upright at the bottom.
        double degrees = 270 - step.angle * 180 / M_PI;
        if (inward)
            degrees += 180;
        // Floor rounds the same way on both sides of zero, where a plain cast would pull negative
        // positions towards it: -0.5 becomes -1.
        const wxCoord x = wxCoord(std::floor(penX)), y = wxCoord(std::floor(penY));
        drawWithHalo([&](int dx, int dy) {
            wxGCDCImpl::DoDrawRotatedText(character, x + dx, y + dy, degrees);
        });
        // The character width plus a tenth for spacing, as an angle: a width of 10 on a radius of
        // 110 gives 0.1 radians.
        double advance = w * 1.1 * 2 * M_PI / circumference;
        if (inward)
            advance = -advance;
        step.angleSum += advance;
        step.angle = std::fmod(step.angle + advance, 2 * M_PI);
        if (std::fabs(step.angleSum) > kRingTurn) {
            // Taking off a full turn rather than zeroing keeps the sum measured from the same
            // starting point: 6.2 becomes about -0.083.
            step.angleSum += step.angleSum > 0 ? -2 * M_PI : 2 * M_PI;
            // The ring shrinks by the height of the character just drawn. From radius 30 with
            // height 20 this run goes on at 10, but a following call finds less than 15 and
            // reports full.
            if (step.radius - h <= 0) {
                step.full = true;
                return step;
            }
            step.radius -= h;
        }
        r = step.radius - step.inset;
        penX = cx + r * std::cos(step.angle);
        penY = cy + r * std::sin(step.angle);
    }
    return step;
}

void CEffectDCImpl::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) {
    if (!m_state.maskMode) {
        wxGCDCImpl::DoDrawBitmap(bitmap, x, y, useMask);
        return;
    }
    // In mask mode an invalid bitmap is skipped, as its pixels and size are needed below.
    if (!bitmap.IsOk())
        return;
    const wxBitmap coverage = coverageOf(bitmap);
    if (coverage.IsOk()) {
        wxGCDCImpl::DoDrawBitmap(coverage, x, y, useMask);
        return;
    }
    // Opaque without a mask: the whole rectangle is covered.
    SetBrush(wxBrush(kWhite, wxBRUSHSTYLE_SOLID));
    // Both setters respect pins, so a pinned pen or brush draws the rectangle instead. Without
    // pins the white ones stay set afterwards.
    SetPen(wxPen(kWhite, 1, wxPENSTYLE_SOLID));
    DoDrawRectangle(x, y, bitmap.GetWidth(), bitmap.GetHeight());
}

}  // namespace graphics
