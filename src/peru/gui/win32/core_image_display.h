// peru/gui/win32/core_image_display.h: `CCoreImageDisplay`, a child window
// showing one image at its own size or scaled with its aspect ratio kept,
// centred on a background fill; and its factory.
#pragma once

#include "peru/gui/i_core_control_factories.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory); held by its owner. An image with a
/// side of 0 counts as none. The background is RGB 192, 192, 192 unless a
/// colour is set. Unless `freeSize`, the layout's size shrinks to the fitted
/// image. GUI thread only. Creation raises as `createControlWindow`.
class PERU_GUI_WIN32_EXPORT CCoreImageDisplay : public CCoreWindow,
                                                public virtual ICoreImageDisplay {
public:
    CCoreImageDisplay(IImageDisplay* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);
    ~CCoreImageDisplay() override;

    static P<CCoreImageDisplay> create(IImageDisplay* owner, IWin32WindowSystem* windowSystem);

    // ICoreImageDisplay
    void setScaled(bool scaled) override { m_scaled = scaled; }
    void setFreeSize(bool freeSize) override { m_freeSize = freeSize; }
    void setImage(const P<IImage>& image) override { m_image = image; }
    P<IImage> getImage() override { return m_image; }

    // ICoreWindow
    SLayoutSize computeSizeRequest(int32_t kind) override;
    bool hasLayoutPreference() override { return !m_freeSize; }
    void adjustSize(CSize& size) override;

    /// The size the image takes in `available`: its own when not scaled,
    /// else fitted with one side equal to the available one (the other
    /// rounded half up); 0 x 0 without an image.
    CSize fittedSize(const CSize& available);

protected:
    bool handleMessage(win32ui::LRESULT& result, win32ui::UINT message, win32ui::WPARAM wParam,
                       win32ui::LPARAM lParam) override;
    bool onEraseBackground(win32ui::LRESULT& result, win32ui::HDC dc) override;

private:
    /// The image, or null for none or one without area.
    IImage* shownImage() const;
    void onPaint();

    P<IImage> m_image;
    bool m_scaled;
    bool m_freeSize;
};

/// Registered as "peru.gui.CoreImageDisplayFactory".
class PERU_GUI_WIN32_EXPORT CCoreImageDisplayFactory : public CObject,
                                                       public virtual ICoreImageDisplayFactory {
public:
    explicit CCoreImageDisplayFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreImageDisplay> create(IImageDisplay* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
