// peru/gui/win32/win32_bitmap.h: the owner of a DIB section's HBITMAP, which
// the menus take as an item bitmap. Its pixels are read through the DIB
// drawing's image (dib_draw.h), not through this object.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/win32/i_win32_bitmap.h"
#include "peru/object.h"

namespace peru::gui::win32 {

/// Deletes its bitmap when the last reference goes (made with `newObject`).
/// Any thread may release it; the bitmap must not be selected into a DC
/// then. The image operations are not implemented: each raises
/// `CException` "Not implemented".
class PERU_GUI_WIN32_EXPORT CWin32Bitmap : public CObject,
                                           public virtual IWin32Bitmap,
                                           public virtual IImage {
public:
    explicit CWin32Bitmap(win32ui::HBITMAP bitmap);
    ~CWin32Bitmap() override;

    win32ui::HBITMAP getHandle() override { return m_bitmap; }

    SImageSize getSize() const override;
    bool isOpaque() const override;
    P<IPixelFormat> getPixelFormat() override;
    P<IImageScan> tryCreateScan(IPixelFormat* format, const SIntRect* region,
                                IImageScanConverterFactory* factory) override;
    P<IImageScan> createScan(IPixelFormat* format, const SIntRect* region,
                             IImageScanConverterFactory* factory) override;
    void setUserObject(IBase* object) override;
    P<IBase> getUserObject() override;
    void setUserReference(IBase* object) override;
    P<IBase> getUserReference() override;

private:
    win32ui::HBITMAP m_bitmap;
};

/// A bitmap with `image`'s pixels: drawn at (0, 0) into a cleared DIB
/// drawing of its size. Raises as `CDIBDraw`'s constructor.
PERU_GUI_WIN32_EXPORT P<CWin32Bitmap> createWin32Bitmap(IImage* image);

}  // namespace peru::gui::win32
