// peru/gui/win32/dc_draw.h: the drawing on a window's paint DC, which sends
// translucent drawing through an off-screen memory drawing.
#pragma once

#include "peru/gui/i_image_draw.h"
#include "peru/gui/win32/dc_draw_base.h"

namespace peru::gui::win32 {

/// Makes the memory drawing that takes translucent drawing: an image drawing
/// of `size` that is also an `IWin32DCDraw` and blends per pixel (the DIB
/// drawing of the window system).
using FMakeMemoryDraw = P<IImageDraw> (*)(const CSize& size);

/// Opaque drawing goes straight to the DC. The first translucent operation
/// copies the DC's area (its clip box when attached) into the memory
/// drawing once; from then on everything is drawn there until `flush`
/// copies it back (the destructor flushes too). Made with `newObject` for one
/// paint; GUI thread only. Raises as `CDCDrawBase`, and passes on what the
/// memory drawing raises (after releasing it).
class PERU_GUI_WIN32_EXPORT CDCDraw : public CDCDrawBase {
public:
    /// A drawing on `dc` (released or deleted with the drawing when `owns`);
    /// `makeMemoryDraw` null: translucent drawing raises `CError`.
    CDCDraw(win32ui::HDC dc, bool owns, FMakeMemoryDraw makeMemoryDraw);
    ~CDCDraw() override;

    void setColour(uint32_t colour) override;
    void setOpacity(double opacity) override;
    void multiplyOpacity(double factor) override;
    void setFont(IFont* font) override;
    void translate(const CPoint& delta) override;
    void drawPixel(const CPoint& point) override;
    void drawLine(const CPoint& from, const CPoint& to) override;
    void drawRect(const CRect& rect) override;
    void fillRect(const CRect& rect) override;
    void drawEllipse(const CRect& rect, int32_t width) override;
    void fillEllipse(const CRect& rect) override;
    void drawText(const CPoint& point, const String& text) override;
    void drawImage(const CPoint& point, IImage* image, const CRect* source) override;
    void drawImageScaled(const CRect& target, IImage* image, const CRect* source) override;
    void drawIcon(const CPoint& point, IIcon* icon) override;
    void flush() override;

    bool isBufferActive() const { return m_bufferActive; }

protected:
    void drawPixelBlended(const CPoint& point) override;
    void drawLineBlended(const CPoint& from, const CPoint& to) override;
    void drawRectBlended(const CRect& rect) override;
    void fillRectBlended(const CRect& rect) override;
    void drawEllipseBlended(const CRect& rect, int32_t width) override;
    void fillEllipseBlended(const CRect& rect) override;
    void drawTextBlended(const CPoint& point, const String& text) override;
    void applyClip(const CRect& clip) override;

private:
    /// Copies the screen into the memory drawing and sends drawing there.
    void activateBuffer();
    IWin32DCDraw& bufferDC();

    FMakeMemoryDraw m_makeMemoryDraw;
    bool m_bufferActive = false;
    P<IImageDraw> m_buffer;
    P<IDrawState> m_bufferState;
    CRect m_bufferArea;
};

}  // namespace peru::gui::win32
