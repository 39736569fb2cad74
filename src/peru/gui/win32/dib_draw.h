// peru/gui/win32/dib_draw.h: drawing into an off-screen 32-bit DIB section
// whose pixels are also an RGBA image, with the alpha channel kept exact.
// The pooled double buffers of window painting are in double_buffer.h.
#pragma once

#include <vector>

#include "peru/gui/format/rgba_image.h"
#include "peru/gui/i_image_draw.h"
#include "peru/gui/win32/dc_draw_base.h"
#include "peru/gui/win32/win32_bitmap.h"
#include "peru/size.h"

namespace peru::gui::win32 {

/// A memory DC over its own top-down 32-bit DIB section, which `getImage`
/// shows as a `CRGBAImage` (the same pixels). GDI draws only while the image
/// is flagged opaque and the opacity is full (the alpha of what it touched
/// is then set to 255); otherwise the drawing blends the current colour into
/// the pixels itself, and ellipses and text go through a scratch DIB of the
/// same size whose GDI output is turned into alpha. Starts cleared to opaque
/// black. Made with `newObject`; GUI thread only. The constructor raises
/// `CError` "Error creating a GDI object of type '%TYPE%'." when the memory
/// DC or the DIB section cannot be made, leaving no GDI object behind.
class PERU_GUI_WIN32_EXPORT CDIBDraw : public CDCDrawBase, public virtual IImageDraw {
public:
    explicit CDIBDraw(const CSize& size);
    ~CDIBDraw() override;

    P<IRGBAImage> getImage() override { return m_image; }
    /// The DIB section's owner.
    const P<CWin32Bitmap>& getBitmap() const { return m_bitmap; }
    CSize getSize() const { return CSize{m_width, m_height}; }

    void drawImage(const CPoint& point, IImage* image, const CRect* source) override;
    void drawImageScaled(const CRect& target, IImage* image, const CRect* source) override;

protected:
    void drawPixelBlended(const CPoint& point) override;
    void drawLineBlended(const CPoint& from, const CPoint& to) override;
    void drawRectBlended(const CRect& rect) override;
    void fillRectBlended(const CRect& rect) override;
    void drawEllipseBlended(const CRect& rect, int32_t width) override;
    void fillEllipseBlended(const CRect& rect) override;
    void drawTextBlended(const CPoint& point, const String& text) override;
    bool canDrawDirect(const CRect& area) override;
    void areaDrawn(const CRect& area) override;

    CRGBAImage& image() { return *m_image; }

private:
    enum class EScratchShape { outline, filled, text };

    /// The device rectangle of a logical one, inside the clip and the DIB.
    CRect visibleDeviceRect(const CRect& logical) const;
    /// Draws through the scratch DIB: `draw` paints the shape with GDI on it
    /// (logical coordinates, current colour and font) inside `logical`.
    template <class TDraw>
    void drawThroughScratch(const CRect& logical, EScratchShape shape, TDraw&& draw);

    P<CWin32Bitmap> m_bitmap;
    win32ui::HGDIOBJ m_previousBitmap = nullptr;
    P<CRGBAImage> m_image;
    int32_t m_width = 0;
    int32_t m_height = 0;
    P<CDIBDraw> m_scratch;
    P<IDrawState> m_scratchState;     // the scratch as made, restored before each use
    std::vector<uint32_t> m_covered;  // the pixels under a scratch shape, before it
};

/// A drawing over a new DIB of `size` cleared to transparent black: what the
/// window system's `createImageDraw` hands out, and the memory drawing that
/// `CDCDraw` sends translucent drawing to. Raises as `CDIBDraw`.
PERU_GUI_WIN32_EXPORT P<IImageDraw> createImageDraw(const CSize& size);

}  // namespace peru::gui::win32
