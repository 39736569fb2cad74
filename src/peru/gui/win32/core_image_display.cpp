// peru/gui/win32/core_image_display.cpp: the image display's fitting,
// layout answers and paint.
#include "peru/gui/win32/core_image_display.h"

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/dc_draw.h"
#include "peru/gui/win32/dib_draw.h"
#include "peru/gui/win32/window_system.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

constexpr wchar_t kImageDisplayClass[] = L"peru.gui.win32.CCoreImageDisplay.Class";
constexpr uint32_t kDefaultBackground = RGB(192, 192, 192);

}  // namespace

CCoreImageDisplay::CCoreImageDisplay(IImageDisplay* owner, IWin32WindowSystem* windowSystem,
                                     HWND hwnd)
    : CCoreWindow(owner, windowSystem, hwnd, true), m_image(owner->getImage()),
      m_scaled(owner->isScaled()), m_freeSize(owner->isFreeSize()) {}

CCoreImageDisplay::~CCoreImageDisplay() = default;

P<CCoreImageDisplay> CCoreImageDisplay::create(IImageDisplay* owner,
                                               IWin32WindowSystem* windowSystem) {
    registerControlClass(kImageDisplayClass, CS_DBLCLKS, nullptr);
    HWND hwnd = createControlWindow(owner, 0, kImageDisplayClass, WS_CHILD | WS_CLIPSIBLINGS);
    return newObject<CCoreImageDisplay>(owner, windowSystem, hwnd);
}

IImage* CCoreImageDisplay::shownImage() const {
    if (!m_image)
        return nullptr;
    SImageSize size = m_image->getSize();
    return size.width > 0 && size.height > 0 ? m_image.get() : nullptr;
}

CSize CCoreImageDisplay::fittedSize(const CSize& available) {
    IImage* image = shownImage();
    if (!image)
        return CSize{0, 0};
    SImageSize size = image->getSize();
    if (!m_scaled)
        return CSize{size.width, size.height};
    double ratio = double(size.width) / double(size.height);
    if (available.height > 0 && double(available.width) / double(available.height) > ratio)
        return CSize{int32_t(ratio * available.height + 0.5), available.height};
    return CSize{available.width, int32_t(available.width / ratio + 0.5)};
}

SLayoutSize CCoreImageDisplay::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    IImage* image = shownImage();
    if (!image || m_scaled)
        return SLayoutSize{0, 0, true, true};
    SImageSize size = image->getSize();
    return SLayoutSize{size.width, size.height, true, true};
}

void CCoreImageDisplay::adjustSize(CSize& size) {
    if (!m_freeSize)
        size = fittedSize(size);
}

bool CCoreImageDisplay::handleMessage(LRESULT& result, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT)
        return CCoreWindow::handleMessage(result, message, wParam, lParam);
    onPaint();
    result = 0;
    return true;
}

bool CCoreImageDisplay::onEraseBackground(LRESULT&, HDC) {
    return true;  // the paint covers every pixel
}

void CCoreImageDisplay::onPaint() {
    HWND hwnd = getHWND();
    RECT update;
    if (!GetUpdateRect(hwnd, &update, FALSE))
        return;
    CPaintScope scope(hwnd);
    if (!scope.dc())
        return;
    P<CDCDraw> dcDraw = newObject<CDCDraw>(scope.dc(), false, &createImageDraw);
    uint32_t background = kDefaultBackground;
    getBackgroundColour(background);
    CRect client = getClientRect();
    int32_t cw = client.width;
    int32_t ch = client.height;
    IImage* image = shownImage();
    if (!image) {
        dcDraw->setColour(background);
        dcDraw->fillRect(CRect{0, 0, cw, ch});
        dcDraw->flush();
        return;
    }
    CWindowSystem* system = query<CWindowSystem>(getWindowSystem());
    P<CDoubleBuffer> buffer;
    IDraw* draw = dcDraw.get();
    if (!image->isOpaque()) {
        // What shows through the image is the background.
        if (system) {
            buffer = system->getDoubleBuffer(hwnd, dcDraw.get());
            draw = buffer.get();
        }
        draw->setColour(background);
        draw->fillRect(CRect{0, 0, cw, ch});
    }
    CSize fitted = fittedSize(CSize{cw, ch});
    SImageSize natural = image->getSize();
    int32_t x = (cw - fitted.width) / 2;
    int32_t y = (ch - fitted.height) / 2;
    if (fitted.width == natural.width && fitted.height == natural.height)
        draw->drawImage(CPoint{x, y}, image, nullptr);
    else
        draw->drawImageScaled(CRect{x, y, fitted.width, fitted.height}, image, nullptr);
    if (buffer) {
        buffer->commitTo(dcDraw.get());
        system->releaseDoubleBuffer(buffer);
    } else if (image->isOpaque() && (fitted.width != cw || fitted.height != ch)) {
        // Only borders of positive size: an image larger than the window
        // leaves none on the sides it overhangs.
        dcDraw->setColour(background);
        if (x > 0)
            dcDraw->fillRect(CRect{0, 0, x, ch});
        if (y > 0)
            dcDraw->fillRect(CRect{0, 0, cw, y});
        if (cw - x - fitted.width > 0)
            dcDraw->fillRect(CRect{x + fitted.width, 0, cw - x - fitted.width, ch});
        if (ch - y - fitted.height > 0)
            dcDraw->fillRect(CRect{0, y + fitted.height, cw, ch - y - fitted.height});
    }
    dcDraw->flush();
}

P<ICoreImageDisplay> CCoreImageDisplayFactory::create(IImageDisplay* peer, IValueList*) {
    return CCoreImageDisplay::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
