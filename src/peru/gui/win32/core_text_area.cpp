// peru/gui/win32/core_text_area.cpp: the text area's alignment, its line
// count for a width and the size-request cache.
#include "peru/gui/win32/core_text_area.h"

#include <algorithm>
#include <vector>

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

bool isCandidate(wchar_t character) {
    return character == L'\0' || character == L'\t' || character == L' ' || isHardBreak(character);
}

/// The start of the line after the one that begins at `start`: it ends at
/// the last break candidate (space, tab, line break, text end) before
/// which the text fits `width`, at least at the first one, and at the first
/// line break in any case. Widths grow with the characters taken, so the
/// candidates are probed at doubling counts and the last fitting one is
/// found by bisection: long texts cost a few measures per line, not one per
/// space.
size_t nextLineStart(const std::wstring& text, size_t start, int32_t width, CTextMeasure& measure) {
    auto fits = [&](size_t at) { return measure.width(text.data() + start, at - start) <= width; };
    std::vector<size_t> candidates;
    long fitting = -1;  // index of the last candidate known to fit
    long over = -1;     // index of the first candidate known not to
    size_t nextProbe = 1;
    for (size_t at = start;; ++at) {
        wchar_t character = at < text.size() ? text[at] : L'\0';
        if (!isCandidate(character))
            continue;
        candidates.push_back(at);
        bool last = character == L'\0' || isHardBreak(character);
        if (candidates.size() != nextProbe && !last)
            continue;
        nextProbe *= 2;
        if (!fits(at)) {
            over = long(candidates.size()) - 1;
            break;
        }
        fitting = long(candidates.size()) - 1;
        if (last)
            return afterBreak(text, at);
    }
    while (over - fitting > 1) {
        long middle = (fitting + over) / 2;
        if (fits(candidates[size_t(middle)]))
            fitting = middle;
        else
            over = middle;
    }
    // A first word wider than the width stays whole on its line.
    return afterBreak(text, candidates[size_t(std::max(fitting, 0L))]);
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
