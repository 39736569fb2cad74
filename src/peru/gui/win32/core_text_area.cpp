// peru/gui/win32/core_text_area.cpp: the text area's alignment, its line
// count for a width and the size-request cache.
#include "peru/gui/win32/core_text_area.h"

#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/wide_text.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// Text widths on the window DC with one font selected throughout.
class CTextMeasure {
public:
    CTextMeasure(HWND hwnd, HFONT font) : m_hwnd(hwnd), m_dc(GetWindowDC(hwnd)) {
        if (m_dc)
            m_previous = SelectObject(m_dc, font);
    }
    ~CTextMeasure() {
        if (!m_dc)
            return;
        SelectObject(m_dc, m_previous);
        ReleaseDC(m_hwnd, m_dc);
    }
    int32_t width(const wchar_t* text, size_t length) {
        SIZE extent;
        if (!m_dc || !GetTextExtentPoint32W(m_dc, text, int(length), &extent))
            return 0;
        return extent.cx;
    }

private:
    HWND m_hwnd;
    HDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

bool isHardBreak(wchar_t character) { return character == L'\n' || character == L'\r'; }

/// Where the next line starts after the characters it takes.
size_t afterBreak(const std::wstring& text, size_t at) {
    if (at >= text.size())
        return text.size() + 1;  // the string end itself was the break
    return (text[at] == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n') ? at + 2 : at + 1;
}

/// The start of the line after the one that begins at `start`.
size_t nextLineStart(const std::wstring& text, size_t start, int32_t width, CTextMeasure& measure) {
    size_t hard = start;
    while (hard < text.size() && !isHardBreak(text[hard]))
        ++hard;
    // Widths grow with the characters taken, so a segment that fits whole
    // ends at its hard break; this saves measuring at every space.
    if (measure.width(text.data() + start, hard - start) <= width)
        return afterBreak(text, hard);
    size_t accepted = 0;
    bool found = false;
    for (size_t at = start; at <= hard; ++at) {
        wchar_t character = at < text.size() ? text[at] : L'\0';
        if (character != L'\0' && character != L'\t' && character != L' ' && !isHardBreak(character))
            continue;
        if (measure.width(text.data() + start, at - start) > width && found)
            return accepted;
        found = true;
        accepted = afterBreak(text, at);
        if (character == L'\0' || isHardBreak(character))
            return accepted;
    }
    return accepted;
}

}  // namespace

CCoreTextArea::CCoreTextArea(ITextField* owner, IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreWindow(owner, windowSystem, hwnd, true) {
    for (SLayoutSize& entry : m_entries)
        entry = SLayoutSize{0, 0, true, true};
    setAlignment(owner->getAlignment());
}

P<CCoreTextArea> CCoreTextArea::create(ITextField* owner, IWin32WindowSystem* windowSystem) {
    HWND hwnd = createControlWindow(owner, 0, WC_STATICW,
                                    WS_CHILD | WS_CLIPSIBLINGS | SS_NOPREFIX | SS_NOTIFY);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    return newObject<CCoreTextArea>(owner, windowSystem, hwnd);
}

void CCoreTextArea::setAlignment(int32_t alignment) {
    DWORD style = DWORD(GetWindowLongW(getHWND(), GWL_STYLE)) & ~DWORD(0x3);
    style |= alignment == 1 ? SS_CENTER : alignment == 2 ? SS_RIGHT : SS_LEFT;
    SetWindowLongW(getHWND(), GWL_STYLE, LONG(style));
}

int32_t CCoreTextArea::getAlignment() {
    DWORD style = DWORD(GetWindowLongW(getHWND(), GWL_STYLE));
    return (style & SS_CENTER) ? 1 : (style & SS_RIGHT) ? 2 : 0;
}

int32_t CCoreTextArea::countLines(const std::wstring& text, int32_t width, HFONT font) {
    if (width < 1 || text.empty())
        return 1;
    CTextMeasure measure(getHWND(), font);
    int32_t lines = 0;
    for (size_t start = 0; start < text.size(); ++lines)
        start = nextLineStart(text, start, width, measure);
    return lines;
}

SLayoutSize CCoreTextArea::computeSizeRequest(int32_t kind) {
    if (kind < 0 || kind > 1)
        return SLayoutSize{-1, -1, true, true};
    if (!m_valid[kind]) {
        HFONT font = getHFONT();
        int32_t lines = countLines(toWide(getText()), getSizeRequest().width, font);
        m_entries[kind].height = lines * getLineHeight(font, nullptr);
        m_valid[kind] = true;
    }
    return m_entries[kind];
}

void CCoreTextArea::invalidateSizeRequest() {
    CCoreWindow::invalidateSizeRequest();
    for (int kind = 0; kind < 3; ++kind) {
        m_entries[kind].widthSet = true;
        m_entries[kind].heightSet = false;
        m_valid[kind] = false;
    }
    m_lastWidth = -1;
}

bool CCoreTextArea::updateLayout(bool force) {
    bool again = CCoreWindow::updateLayout(force);
    const SLayoutSize& assigned = getSizeRequest();
    if (assigned.width != m_lastWidth) {
        m_valid[0] = m_valid[1] = m_valid[2] = false;
        m_lastWidth = assigned.width;
    }
    if (!assigned.widthSet)
        return again;
    for (int kind = 0; kind < 2; ++kind) {
        if (!m_entries[kind].heightSet) {
            m_entries[kind].heightSet = true;
            again = true;
        }
    }
    return again;
}

P<ICoreTextArea> CCoreTextAreaFactory::create(ITextField* peer, IValueList*) {
    return CCoreTextArea::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
