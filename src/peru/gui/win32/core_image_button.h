// peru/gui/win32/core_image_button.h: `CCoreImageButton`, an owner-drawn
// push button with an image beside its text, drawn with the "Button" theme
// when one can be opened and with DrawFrameControl otherwise; and its
// factory.
#pragma once

#include "peru/gui/win32/core_button.h"
#include "peru/gui/win32/window_system_entry_points.h"

namespace peru::gui::win32 {

class CWindowSystem;

/// As `CCoreButton`. The image sits at the left of the content, centred
/// vertically, or centred both ways without a text; the text starts two
/// pixels right of it. Hover is tracked only while a theme is open. GUI
/// thread only.
class PERU_GUI_WIN32_EXPORT CCoreImageButton : public CCoreButton, public virtual ICoreImageButton {
public:
    CCoreImageButton(IImageButton* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);
    ~CCoreImageButton() override;

    static P<CCoreImageButton> create(IImageButton* owner, IWin32WindowSystem* windowSystem);

    // ICoreImageButton
    void setImage(const P<IImage>& image) override { m_image = image; }

    // ICoreWindow, IWin32CoreWindow
    SLayoutSize computeSizeRequest(int32_t kind) override;
    CSize clientToWindowSize(const CSize& size) override;
    void setMouseInside(bool inside) override;

    bool hasThemeForTesting() const { return m_theme != nullptr; }
    bool isHoverForTesting() const { return m_hover; }

protected:
    bool onDestroy(win32ui::LRESULT& result) override;
    bool onThemeChanged(win32ui::LRESULT& result) override;
    bool drawItem(win32ui::LRESULT& result, win32ui::LPARAM drawItem) override;
    bool onMouseMove(win32ui::LRESULT& result, uint32_t keyState, const CPoint& point) override;

private:
    /// The window system's theme functions; null when it has none.
    CWindowSystem* themes();
    void openTheme();
    void closeTheme();
    /// The push-button state of the theme for `itemState` (ODS_*).
    int themeState(win32ui::UINT itemState) const;

    IImageButton* m_owner;  // no reference: the owner holds this button
    P<IImage> m_image;
    bool m_hover = false;
    HTHEME m_theme = nullptr;
};

/// Registered as "peru.gui.CoreImageButtonFactory".
class PERU_GUI_WIN32_EXPORT CCoreImageButtonFactory : public CObject,
                                                      public virtual ICoreImageButtonFactory {
public:
    explicit CCoreImageButtonFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreImageButton> create(IImageButton* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
