// graphics/effect_dc.cpp: the effect device contexts over their targets.
#include "graphics/effect_dc.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

namespace graphics {
namespace {

// The graphics context that draws on `dc`'s surface. On GTK 3 the memory and
// window DCs hand out their own Cairo context: the new graphics context
// references it, saves its state and restores it when deleted.
wxGraphicsContext* createContextOn(wxDC* dc) {
    // A null DC gives no context, and this also covers a null surface met while unwrapping below.
    if (!dc)
        return nullptr;
    // An effect DC is neither a memory nor a window DC, so it is unwrapped first. Contexts may be
    // stacked: an effect DC over an effect DC over a memory DC recurses twice and then draws on
    // the memory DC.
    if (auto* effect = dynamic_cast<CEffectDC*>(dc))
        return createContextOn(effect->surfaceDC());
    if (auto* memory = dynamic_cast<wxMemoryDC*>(dc))
        return wxGraphicsContext::Create(*memory);
    // Also takes the paint DC made by the window constructor, since wxPaintDC derives from
    // wxWindowDC.
    if (auto* window = dynamic_cast<wxWindowDC*>(dc))
        return wxGraphicsContext::Create(*window);
    // Other DCs that draw through a graphics context, such as a wxGCDC, share it by wrapping the
    // native handle in a second context object.
    if (wxGraphicsContext* context = dc->GetGraphicsContext())
        return wxGraphicsContext::CreateFromNative(context->GetNativeContext());
    return nullptr;
}

}  // namespace

// Bases are built in declaration order, so SEffectTarget already holds its DC when the wxDC base
// asks for a context on it. Swapping the two bases in the class would read `dc` before it is set.
CEffectDC::CEffectDC(wxBitmap& bitmap)
    : detail::SEffectTarget(new wxMemoryDC(bitmap)),
      wxDC(new CEffectDCImpl(this, createContextOn(detail::SEffectTarget::dc))) {}

// The target is borrowed: `owned` stays empty, so the target is not deleted here and must outlive
// this context.
CEffectDC::CEffectDC(wxDC& target)
    : detail::SEffectTarget(target),
      wxDC(new CEffectDCImpl(this, createContextOn(detail::SEffectTarget::dc))) {}

CEffectDC::CEffectDC(wxWindow* window)
    : detail::SEffectTarget(new wxPaintDC(window)),
      wxDC(new CEffectDCImpl(this, createContextOn(detail::SEffectTarget::dc))) {}

// The wxDC base deletes the impl and with it the graphics context before the
// memory or paint DC it draws on goes.
CEffectDC::~CEffectDC() = default;

// Each constructor installs a CEffectDCImpl, so the static cast holds. Dropping const lets the
// const getters and the setters share this one path.
CEffectDCImpl* CEffectDC::effects() const {
    return static_cast<CEffectDCImpl*>(const_cast<CEffectDC*>(this)->GetImpl());
}

bool CEffectDC::hasFixedBrush() const { return effects()->state().brushFixed; }
bool CEffectDC::hasFixedPen() const { return effects()->state().penFixed; }
void CEffectDC::setFixedBrush(const wxBrush* brush) { effects()->setFixedBrush(brush); }
// While a pin holds this is the pinned brush, as given. Otherwise it is the last brush set, after
// any mask mode or greyscale conversion.
const wxBrush& CEffectDC::getBrush() const { return GetBrush(); }
void CEffectDC::setFixedPen(const wxPen* pen) { effects()->setFixedPen(pen); }
const wxPen& CEffectDC::getPen() const { return GetPen(); }
void CEffectDC::setMaskMode(bool on) { effects()->setMaskMode(on); }
bool CEffectDC::isMaskMode() const { return effects()->state().maskMode; }

void CEffectDC::setFontCaching(bool on) { effects()->setFontCaching(on); }
bool CEffectDC::isFontCaching() const { return effects()->state().fontCaching; }
void CEffectDC::setGreyscale(bool on) { effects()->state().greyscale = on; }
bool CEffectDC::isGreyscale() const { return effects()->state().greyscale; }

void CEffectDC::setCircleText(bool on, int direction) {
    SEffectState& state = effects()->state();
    state.circleText = on;
    state.circleDirection = direction;
    // With direction 1 the next step measures the inset afresh; with another direction the zero
    // stays and the text sits on the radius itself.
    state.circleInset = 0;
    // DoDrawText drops all circular text while this flag is set, so a new pass has to clear it.
    state.circleFull = false;
}

bool CEffectDC::isCircleText() const { return effects()->state().circleText; }
void CEffectDC::setCircleAngle(double radians) { effects()->state().circleAngle = radians; }
double CEffectDC::getCircleAngle() const { return effects()->state().circleAngle; }
void CEffectDC::setCircleRadius(double pixels) { effects()->state().circleRadius = pixels; }
double CEffectDC::getCircleRadius() const { return effects()->state().circleRadius; }
void CEffectDC::setCircleCentre(SPoint centre) { effects()->state().circleCentre = centre; }
SPoint CEffectDC::getCircleCentre() const { return effects()->state().circleCentre; }

void CEffectDC::drawCircleText(const wxString& text, int cx, int cy, double radius, double angle) {
    // The returned step is dropped, so a second call does not continue where the first ended. The
    // direction still comes from the last setCircleText.
    effects()->drawCircleTextStep(text, cx, cy, radius, angle, 0, 0);
}

SCircleStep CEffectDC::drawCircleTextStep(const wxString& text, int cx, int cy, double radius,
                                          double angle, double angleSum, double inset) {
    return effects()->drawCircleTextStep(text, cx, cy, radius, angle, angleSum, inset);
}

void CEffectDC::drawOutlinedText(const wxString& text, int x, int y, wxColour textColour,
                                 wxColour outlineColour) {
    SetTextForeground(outlineColour);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            drawTextLines(*this, text, x + dx, y + dy);
    SetTextForeground(textColour);
    drawTextLines(*this, text, x, y);
}

void CEffectDC::setHaloText(bool on) { effects()->state().haloText = on; }
bool CEffectDC::isHaloText() const { return effects()->state().haloText; }

void CEffectDC::setBackgroundColour(const wxColour& colour) {
    effects()->state().backgroundColour = colour;
}

bool CEffectDC::isCircleFull() const { return effects()->state().circleFull; }

void CEffectDC::adoptEffects(wxDC& outer) {
    IEffectDC* effect = findEffectDC(&outer);
    if (!effect)
        return;
    // Greyscale, halo and circular text are not carried over. Turning mask mode on also sets a
    // white pen and brush, which the pins below then replace.
    setMaskMode(effect->isMaskMode());
    if (effect->hasFixedPen())
        setFixedPen(&effect->getPen());
    if (effect->hasFixedBrush())
        setFixedBrush(&effect->getBrush());
}

// A cross-cast between sibling bases, which needs the run-time type. A null DC gives null, so
// callers need no check of their own.
IEffectDC* findEffectDC(wxDC* dc) { return dynamic_cast<IEffectDC*>(dc); }

CEffectDC* findEffectContext(wxDC* dc) { return dynamic_cast<CEffectDC*>(dc); }

bool isMaskModeDC(wxDC* dc) {
    IEffectDC* effect = findEffectDC(dc);
    return effect && effect->isMaskMode();
}

void drawTextLines(wxDC& dc, const wxString& text, int x, int y) {
    size_t start = 0;
    // The bound includes the length itself, so empty text passes once and draws nothing. For
    // "a\n\nb" the runs are "a", an empty one and "b"; the empty run does not move y, so "b" lands
    // directly under "a".
    while (start <= text.length()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        if (end > start) {
            const wxString line = text.substr(start, end - start);
            dc.DrawText(line, x, y);
            y += dc.GetTextExtent(line).y;
        }
        // After the last run `end` is the text length, so `start` passes it and the loop ends.
        start = end + 1;
    }
}

}  // namespace graphics
