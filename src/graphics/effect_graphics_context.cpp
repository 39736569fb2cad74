// graphics/effect_graphics_context.cpp: mask-mode conversions of the
// graphics context.
#include "graphics/effect_graphics_context.h"

#include <wx/dc.h>
#include <wx/image.h>

#include "graphics/effect_dc.h"

namespace graphics {
namespace {

// Only the alpha counts: any colour with alpha 128 becomes opaque (128, 128, 128).
wxColour alphaGrey(const wxColour& colour) {
    const unsigned char a = colour.Alpha();
    return wxColour(a, a, a, 255);
}

// White with the source's alpha, or white where the masked source is opaque
// and transparent black elsewhere.
wxImage coverageImage(const wxImage& source) {
    wxImage image(source.GetWidth(), source.GetHeight());
    image.InitAlpha();
    for (int y = 0; y < source.GetHeight(); ++y)
        for (int x = 0; x < source.GetWidth(); ++x) {
            unsigned char alpha = 0;
            if (source.HasAlpha())
                alpha = source.GetAlpha(x, y);
            else
                alpha = source.IsTransparent(x, y, 128) ? 0 : 255;
            // With an alpha channel every pixel is white and the alpha alone carries the coverage,
            // so alpha 128 gives white at 128. With a mask only, hidden pixels are black at alpha
            // 0.
            const unsigned char v = source.HasAlpha() || alpha ? 255 : 0;
            image.SetRGB(x, y, v, v, v);
            image.SetAlpha(x, y, alpha);
        }
    return image;
}

}  // namespace

// The mask mode is a copy taken at creation, so switching it on the DC later does not reach this
// object.
TEffectGraphicsContext::TEffectGraphicsContext(wxGraphicsContext* context, wxDC* dc, bool maskMode)
    : m_context(context), m_dc(dc), m_maskMode(maskMode) {}

peru::P<TEffectGraphicsContext> TEffectGraphicsContext::create(wxDC& dc) {
    peru::P<TEffectGraphicsContext> result;
    // The context stays the DC's own, so state, clip and transform changed here also affect what
    // the DC draws, and the reverse.
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        result.attach(new TEffectGraphicsContext(context, &dc, isMaskModeDC(&dc)));
    return result;
}

void TEffectGraphicsContext::drawBitmap(const wxBitmap& bitmap, double x, double y, double w,
                                        double h) {
    // An invalid bitmap draws nothing in either mode.
    if (!bitmap.IsOk())
        return;
    if (!m_maskMode) {
        m_context->DrawBitmap(bitmap, x, y, w, h);
        return;
    }
    // Only pictures with transparency need their pixels looked at.
    if (bitmap.HasAlpha() || bitmap.GetMask()) {
        const wxImage source = bitmap.ConvertToImage();
        // Asked again of the converted image because coverageImage reads that one. If it has
        // neither alpha nor mask, the bitmap is treated as opaque below.
        if (source.HasAlpha() || source.HasMask()) {
            m_context->DrawBitmap(wxBitmap(coverageImage(source), 32), x, y, w, h);
            return;
        }
    }
    // Opaque without a mask: the rectangle is covered (one pixel up and left,
    // as the stored masks were drawn).
    m_context->SetBrush(wxBrush(wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID));
    // Set on the context directly, as the colour is already the coverage wanted.
    m_context->SetPen(wxPen(wxColour(255, 255, 255), 1, wxPENSTYLE_SOLID));
    // A bitmap placed at (10, 10) with size 20 by 20 covers a rectangle from (9, 9) of the same
    // size.
    m_context->DrawRectangle(x - 1, y - 1, w, h);
}

wxGraphicsMatrix TEffectGraphicsContext::createMatrix(double a, double b, double c, double d,
                                                      double tx, double ty) {
    return m_context->CreateMatrix(a, b, c, d, tx, ty);
}

wxGraphicsMatrix TEffectGraphicsContext::getTransform() { return m_context->GetTransform(); }
// Each push needs a matching popState, or the DC sharing the context goes on with the changed clip
// and transform.
void TEffectGraphicsContext::pushState() { m_context->PushState(); }
void TEffectGraphicsContext::popState() { m_context->PopState(); }

void TEffectGraphicsContext::setTransform(const wxGraphicsMatrix& matrix) {
    // Replaces the current transform and does not add to it; start from getTransform to build on
    // what is there.
    m_context->SetTransform(matrix);
}

void* TEffectGraphicsContext::getNativeContext() { return m_context->GetNativeContext(); }

void TEffectGraphicsContext::clip(double x, double y, double w, double h) {
    m_context->Clip(x, y, w, h);
}

void TEffectGraphicsContext::resetClip() { m_context->ResetClip(); }

void TEffectGraphicsContext::setBrush(const wxBrush& brush) {
    // An invalid brush has no colour to read, so it is handed on even in mask mode.
    if (!m_maskMode || !brush.IsOk()) {
        m_context->SetBrush(brush);
        return;
    }
    // Unlike the effect DC, which turns each solid brush white in mask mode, this keeps the
    // transparency as a grey level.
    m_context->SetBrush(wxBrush(alphaGrey(brush.GetColour()), brush.GetStyle()));
}

void TEffectGraphicsContext::setPen(const wxPen& pen) {
    if (!m_maskMode || !pen.IsOk()) {
        m_context->SetPen(pen);
        return;
    }
    // Working on a copy leaves the caller's pen unchanged.
    wxPen converted(pen);
    converted.SetColour(alphaGrey(pen.GetColour()));
    m_context->SetPen(converted);
}

void TEffectGraphicsContext::setFont(const wxFont& font, const wxColour& colour) {
    // Alpha matters only in mask mode: with alpha 64 the text is grey 64 there, but fully opaque
    // otherwise.
    m_context->SetFont(font, m_maskMode ? alphaGrey(colour)
                                        : wxColour(colour.Red(), colour.Green(), colour.Blue()));
}

void TEffectGraphicsContext::setInterpolationQuality(wxInterpolationQuality quality) {
    m_context->SetInterpolationQuality(quality);
}

void TEffectGraphicsContext::setAntialiasMode(wxAntialiasMode mode) {
    m_context->SetAntialiasMode(mode);
}

}  // namespace graphics
