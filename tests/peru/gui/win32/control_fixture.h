// The simple controls' fixture: a visible top-level test window, owners
// added to it as children, and the top-level backing surface for pixel
// checks.
#pragma once

#include <string>

#include "control_owners.h"
#include "core_window_fixture.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "win32ui_host.h"

namespace peru::gui::win32::testing {

class CControlFixture : public CCoreWindowFixture {
protected:
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        top = newObject<CTestWindow>(system.get());
        top->style = win32ui::WS_POPUP | win32ui::WS_VISIBLE;
        top->initialRect = win32ui::RECT{0, 0, 400, 400};
        top->realizeTopLevel();
    }
    void TearDown() override {
        top = nullptr;
        CCoreWindowFixture::TearDown();
    }

    /// Adds `owner` to the top-level window (which realises it) at `rect`.
    template <class TOwner>
    P<TOwner> add(const P<TOwner>& owner, const CRect& rect = CRect{0, 0, 100, 30}) {
        top->addChildWindow(owner.get(), nullptr);
        owner->setRect(rect);
        return owner;
    }
    /// The top-level surface's pixel at a client point, as a COLORREF.
    uint32_t pixel(int x, int y) {
        win32ui::SBackingSurface surface;
        EXPECT_TRUE(win32ui::getBackingSurface(top->hwnd, &surface));
        uint32_t bgra = surface.pixels[y * surface.stride / 4 + x];
        return win32ui::RGB(int(bgra >> 16), int(bgra >> 8), int(bgra));
    }
    /// Paints `hwnd`'s client area in `colour`, so that what a paint leaves
    /// out shows.
    static void fillClient(win32ui::HWND hwnd, uint32_t colour) {
        win32ui::HDC dc = win32ui::GetDC(hwnd);
        win32ui::HBRUSH brush = win32ui::CreateSolidBrush(colour);
        win32ui::RECT client;
        win32ui::GetClientRect(hwnd, &client);
        win32ui::FillRect(dc, &client, brush);
        win32ui::DeleteObject(brush);
        win32ui::ReleaseDC(hwnd, dc);
    }
    static std::wstring nativeText(win32ui::HWND hwnd) {
        wchar_t buffer[512] = {};
        win32ui::GetWindowTextW(hwnd, buffer, 512);
        return buffer;
    }
    /// A one-colour image of the DIB's byte order; `alpha` 1.0 is opaque.
    static P<CRGBAImage> solidImage(int32_t width, int32_t height, uint32_t colour,
                                    double alpha = 1.0) {
        static const CRGBAPixelFormat format(32, 8, 16, 8, 8, 8, 0, 8, 24);
        P<CRGBAImage> image = newObject<CRGBAImage>(SImageSize{width, height}, format);
        image->fill(colour, alpha);
        image->setOpaque(alpha >= 1.0);
        return image;
    }

    P<CTestWindow> top;
};

}  // namespace peru::gui::win32::testing
