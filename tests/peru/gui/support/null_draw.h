// A drawing that draws nothing and remembers nothing: the base of test
// doubles that watch only a few of the drawing's operations.
#pragma once

#include "peru/gui/i_draw.h"
#include "peru/gui/i_font.h"
#include "peru/object.h"

namespace peru::gui::testing {

class CNullDraw : public peru::CObject, public virtual IDraw {
public:
    void setColour(uint32_t) override {}
    uint32_t getColour() override { return 0; }
    void setOpacity(double) override {}
    double getOpacity() override { return 1.0; }
    void multiplyOpacity(double) override {}
    void setFont(IFont*) override {}
    P<IFont> getFont() override { return nullptr; }
    void translate(const CPoint&) override {}
    void pushClip(const CRect&) override {}
    void popClip() override {}
    void setClip(const CRect&) override {}
    CRect getClip() override { return CRect{}; }
    P<IDrawState> saveState() override { return nullptr; }
    void restoreState(IDrawState*) override {}
    int32_t getTextWidth(const String&) override { return 0; }
    CSize getTextExtent(const String&) override { return CSize{}; }
    void drawPixel(const CPoint&) override {}
    void drawLine(const CPoint&, const CPoint&) override {}
    void drawRect(const CRect&) override {}
    void fillRect(const CRect&) override {}
    void drawEllipse(const CRect&, int32_t) override {}
    void fillEllipse(const CRect&) override {}
    void drawText(const CPoint&, const String&) override {}
    void drawTextInRect(const CRect&, const String&, double, double, bool) override {}
    void drawImage(const CPoint&, IImage*, const CRect*) override {}
    void drawImageScaled(const CRect&, IImage*, const CRect*) override {}
    void drawIcon(const CPoint&, IIcon*) override {}
    void flush() override {}
};

}  // namespace peru::gui::testing
