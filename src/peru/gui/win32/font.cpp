#include "peru/gui/win32/font.h"

#include <vector>

#include "peru/exception.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/localize.h"

namespace peru::gui::win32 {

namespace {

constexpr win32ui::BYTE kNonAntialiasedQuality = 3;
constexpr win32ui::BYTE kAntialiasedQuality = 4;

int32_t antialiasingOfQuality(win32ui::BYTE quality) {
    if (quality == kAntialiasedQuality)
        return 1;
    return quality == kNonAntialiasedQuality ? 0 : -1;
}

}  // namespace

CFont::CFont(win32ui::HFONT font, win32ui::HDC dc, bool owns)
    : m_font(font), m_dc(dc), m_owns(owns) {
    if (m_font)
        measure(dc);
}

CFont::~CFont() {
    if (m_owns && m_font)
        win32ui::DeleteObject(m_font);
}

void CFont::measure(win32ui::HDC given) {
    win32ui::HDC dc = given ? given : win32ui::GetWindowDC(nullptr);
    if (!dc)
        return;
    win32ui::LOGFONTW logFont;
    win32ui::GetObjectW(m_font, sizeof logFont, &logFont);
    win32ui::HGDIOBJ previous = win32ui::SelectObject(dc, m_font);
    win32ui::TEXTMETRICW metrics;
    win32ui::GetTextMetricsW(dc, &metrics);
    int length = win32ui::GetTextFaceW(dc, 0, nullptr);
    if (length > 0) {
        std::vector<wchar_t> face(size_t(length) + 8, L'\0');
        win32ui::GetTextFaceW(dc, int(face.size()), face.data());
        m_name = fromWide(face.data());
    }
    int dpi = win32ui::GetDeviceCaps(dc, win32ui::LOGPIXELSY);
    win32ui::SelectObject(dc, previous);
    if (!given)
        win32ui::ReleaseDC(nullptr, dc);

    m_style = (metrics.tmWeight >= win32ui::FW_BOLD ? 1 : 0) | (metrics.tmItalic ? 2 : 0) |
              (metrics.tmUnderlined ? 4 : 0) | (metrics.tmStruckOut ? 8 : 0);
    m_antialiasing = antialiasingOfQuality(logFont.lfQuality);
    m_size = dpi > 0 ? int32_t(metrics.tmHeight / (dpi / 96.0)) : metrics.tmHeight;
    m_ascent = metrics.tmAscent;
    m_descent = metrics.tmDescent;
    m_externalLeading = metrics.tmExternalLeading;
}

P<IWin32Font> CFont::createDerivedFont(int32_t size, int32_t style) {
    if (size == -1)
        size = m_size;
    if (style == -1)
        style = m_style;
    win32ui::LOGFONTW logFont;
    win32ui::GetObjectW(m_font, sizeof logFont, &logFont);
    win32ui::HDC screen = win32ui::GetDC(nullptr);
    int dpi = win32ui::GetDeviceCaps(screen, win32ui::LOGPIXELSX);
    win32ui::ReleaseDC(nullptr, screen);

    // Above 96 dpi the height is a character height (negative), at or below
    // it a cell height, as the source font's metrics were measured.
    auto height = win32ui::LONG(dpi * (size / 96.0));
    logFont.lfHeight = dpi > 96 ? -height : height;
    logFont.lfWidth = 0;
    logFont.lfWeight = (style & 1) ? win32ui::FW_BOLD : win32ui::FW_NORMAL;
    logFont.lfItalic = (style & 2) ? 1 : 0;
    logFont.lfUnderline = (style & 4) ? 1 : 0;
    logFont.lfStrikeOut = (style & 8) ? 1 : 0;
    win32ui::HFONT derived = win32ui::CreateFontIndirectW(&logFont);
    if (!derived)
        throw CError(localize(String(u"peru.gui.win32.CFont.createDerivedFont"),
                              String(u"Error creating a derived font from '%NAME%'."))
                         .replace(String(u"%NAME%"), m_name));
    return newObject<CFont>(derived, nullptr, true);
}

}  // namespace peru::gui::win32
