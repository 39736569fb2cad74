/*
 * Keeps a GDI bitmap handle alive in a reference-counted object, and renders an image into such a
 * bitmap through a temporary DIB drawing.
 */
#include "peru/gui/win32/win32_bitmap.h"

#include "peru/exception.h"
#include "peru/gui/win32/dib_draw.h"

namespace peru::gui::win32 {

namespace {

// Being noreturn lets the value-returning methods below consist of this call alone, without a
// return statement.
[[noreturn]] void raiseNotImplemented() {
    throw CException(String(u"Not implemented"), String(SNull()));
}

}  // namespace

// Takes ownership of the handle, so the caller must not delete it afterwards.
CWin32Bitmap::CWin32Bitmap(win32ui::HBITMAP bitmap) : m_bitmap(bitmap) {}

CWin32Bitmap::~CWin32Bitmap() { win32ui::DeleteObject(m_bitmap); }

SImageSize CWin32Bitmap::getSize() const { raiseNotImplemented(); }
bool CWin32Bitmap::isOpaque() const { raiseNotImplemented(); }
P<IPixelFormat> CWin32Bitmap::getPixelFormat() { raiseNotImplemented(); }
P<IImageScan> CWin32Bitmap::tryCreateScan(IPixelFormat*, const SIntRect*,
                                          IImageScanConverterFactory*) {
    raiseNotImplemented();
}
P<IImageScan> CWin32Bitmap::createScan(IPixelFormat*, const SIntRect*,
                                       IImageScanConverterFactory*) {
    raiseNotImplemented();
}
void CWin32Bitmap::setUserObject(IBase*) { raiseNotImplemented(); }
P<IBase> CWin32Bitmap::getUserObject() { raiseNotImplemented(); }
void CWin32Bitmap::setUserReference(IBase*) { raiseNotImplemented(); }
P<IBase> CWin32Bitmap::getUserReference() { raiseNotImplemented(); }

P<CWin32Bitmap> createWin32Bitmap(IImage* image) {
    SImageSize size = image->getSize();
    P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{size.width, size.height});
    // Clearing comes before drawing, so pixels the image leaves uncovered have a defined value.
    draw->getImage()->fill(0, 0.0);
    draw->drawImage(CPoint{0, 0}, image, nullptr);
    // The drawing is released on return, while the bitmap lives on through the returned reference.
    return draw->getBitmap();
}

}  // namespace peru::gui::win32
