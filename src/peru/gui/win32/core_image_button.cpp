// peru/gui/win32/core_image_button.cpp: the image button's drawing, theme
// and hover, and its size request.
#include "peru/gui/win32/core_image_button.h"

#include <algorithm>
#include <string>

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/dc_draw.h"
#include "peru/gui/win32/dib_draw.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/gui/win32/window_system.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

// The "Button" theme's push-button part and its states.
constexpr int BP_PUSHBUTTON = 1;
constexpr int PBS_NORMAL = 1;
constexpr int PBS_HOT = 2;
constexpr int PBS_PRESSED = 3;
constexpr int PBS_DISABLED = 4;
constexpr int PBS_DEFAULTED = 5;

CRect toRect(const RECT& rect) {
    return CRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

CCoreImageButton::CCoreImageButton(IImageButton* owner, IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreButton(owner, windowSystem, hwnd), m_owner(owner), m_image(owner->getImage()) {
    openTheme();
}

CCoreImageButton::~CCoreImageButton() { closeTheme(); }

P<CCoreImageButton> CCoreImageButton::create(IImageButton* owner,
                                             IWin32WindowSystem* windowSystem) {
    HWND hwnd =
        createControlWindow(owner, 0, WC_BUTTONW, WS_CHILD | WS_CLIPSIBLINGS | BS_OWNERDRAW);
    return newObject<CCoreImageButton>(owner, windowSystem, hwnd);
}

CWindowSystem* CCoreImageButton::themes() {
    auto* system = query<CWindowSystem>(getWindowSystem());
    return system && system->hasThemes() ? system : nullptr;
}

void CCoreImageButton::openTheme() {
    if (CWindowSystem* system = themes())
        m_theme = system->openThemeData(getHWND(), L"Button");
}

void CCoreImageButton::closeTheme() {
    if (!m_theme)
        return;
    if (CWindowSystem* system = themes())
        system->closeThemeData(m_theme);
    m_theme = nullptr;
}

bool CCoreImageButton::onDestroy(LRESULT& result) {
    closeTheme();
    return CCoreWindow::onDestroy(result);
}

bool CCoreImageButton::onThemeChanged(LRESULT& result) {
    closeTheme();
    openTheme();
    result = 0;
    return true;
}

int CCoreImageButton::themeState(UINT itemState) const {
    if (itemState & ODS_DISABLED)
        return PBS_DISABLED;
    if (itemState & ODS_SELECTED)
        return PBS_PRESSED;
    if ((itemState & ODS_HOTLIGHT) || m_hover)
        return PBS_HOT;
    if (itemState & ODS_DEFAULT)
        return PBS_DEFAULTED;
    return PBS_NORMAL;
}

bool CCoreImageButton::drawItem(LRESULT& result, LPARAM drawItem) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    HDC dc = item->hDC;
    P<CDCDraw> draw = newObject<CDCDraw>(dc, false, &createImageDraw);
    uint32_t colour = 0;
    if (m_owner->getBackgroundColour(colour)) {
        draw->setColour(colour);
        draw->fillRect(toRect(item->rcItem));
    }
    CWindowSystem* system = m_theme ? themes() : nullptr;
    int state = themeState(item->itemState);
    RECT frame = item->rcItem;
    RECT content;
    if (system) {
        system->drawThemeBackground(m_theme, dc, BP_PUSHBUTTON, state, &frame, nullptr);
        system->getThemeBackgroundContentRect(m_theme, dc, BP_PUSHBUTTON, state, &frame, &content);
    } else {
        UINT flags = DFCS_BUTTONPUSH;
        if (item->itemState & ODS_DISABLED)
            flags |= DFCS_INACTIVE;
        else if (item->itemState & ODS_SELECTED)
            flags |= DFCS_PUSHED;
        else if ((item->itemState & ODS_HOTLIGHT) || m_hover)
            flags |= DFCS_HOT;
        DrawFrameControl(dc, &frame, DFC_BUTTON, flags);
        int edgeX = GetSystemMetrics(SM_CXEDGE) + 1;
        int edgeY = GetSystemMetrics(SM_CYEDGE) + 1;
        content =
            RECT{frame.left + edgeX, frame.top + edgeY, frame.right - edgeX, frame.bottom - edgeY};
    }
    SImageSize image = m_image ? m_image->getSize() : SImageSize{};
    std::wstring text = toWide(getText());
    if (!text.empty()) {
        HGDIOBJ previousFont = SelectObject(dc, getHFONT());
        uint32_t textColour = 0;
        bool coloured = m_owner->getTextColour(textColour);
        COLORREF previousColour = coloured ? SetTextColor(dc, textColour) : 0;
        // The face is drawn already; the text goes over it.
        int previousMode = SetBkMode(dc, TRANSPARENT);
        RECT textRect = content;
        if (m_image)
            textRect.left += image.width + 2;
        UINT format = m_image ? DT_VCENTER : (DT_CENTER | DT_VCENTER);
        if (system)
            system->drawThemeText(m_theme, dc, BP_PUSHBUTTON, state, text.c_str(), int(text.size()),
                                  format, 0, &textRect);
        else
            DrawTextW(dc, text.c_str(), int(text.size()), &textRect, format);
        SetBkMode(dc, previousMode);
        if (coloured)
            SetTextColor(dc, previousColour);
        SelectObject(dc, previousFont);
    }
    if (m_image) {
        CRect area = toRect(content);
        draw->pushClip(area);
        int32_t x = area.x + (text.empty() ? (area.width - image.width) / 2 : 0);
        int32_t y = area.y + (area.height - image.height) / 2;
        draw->drawImage(CPoint{x, y}, m_image.get(), nullptr);
        draw->popClip();
    }
    draw->flush();
    result = 1;
    return true;
}

bool CCoreImageButton::onMouseMove(LRESULT& result, uint32_t keyState, const CPoint& point) {
    if (m_theme && !m_hover && getWindowSystem() && getWindowSystem()->trackMouseLeave(getHWND())) {
        m_hover = true;
        redraw(nullptr, true);
    }
    return CCoreWindow::onMouseMove(result, keyState, point);
}

void CCoreImageButton::setMouseInside(bool inside) {
    if (!inside && m_hover) {
        m_hover = false;
        redraw(nullptr, true);
    }
    CCoreWindow::setMouseInside(inside);
}

SLayoutSize CCoreImageButton::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    CSize size = measureOwnText();
    if (m_image) {
        SImageSize image = m_image->getSize();
        size.width += image.width + 2;
        size.height = std::max(size.height, image.height);
    }
    size = clientToWindowSize(size);
    return SLayoutSize{size.width, size.height, true, true};
}

CSize CCoreImageButton::clientToWindowSize(const CSize& size) {
    CWindowSystem* system = m_theme ? themes() : nullptr;
    if (!system)
        return CSize{size.width + 2 * GetSystemMetrics(SM_CXEDGE) + 8,
                     size.height + 2 * GetSystemMetrics(SM_CYEDGE) + 3};
    CSize result = size;
    RECT content{0, 0, size.width, size.height};
    for (int state : {PBS_DEFAULTED, PBS_DISABLED, PBS_HOT, PBS_NORMAL, PBS_PRESSED}) {
        RECT extent;
        if (system->getThemeBackgroundExtent(m_theme, nullptr, BP_PUSHBUTTON, state, &content,
                                             &extent) == 0) {
            result.width = std::max<int32_t>(result.width, extent.right - extent.left);
            result.height = std::max<int32_t>(result.height, extent.bottom - extent.top);
        }
    }
    return result;
}

P<ICoreImageButton> CCoreImageButtonFactory::create(IImageButton* peer, IValueList*) {
    return CCoreImageButton::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
