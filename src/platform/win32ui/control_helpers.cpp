// win32ui/control_helpers.cpp: what the built-in controls share: telling the
// parent, measuring text in the control's font, code page conversions.
#include "control_support.h"
#include "peru/utf8_codec.h"

namespace win32ui {

// SendMessageW returns after the parent has handled the message, so the header may live on the
// caller's stack, and the caller can read what the parent wrote into it.
LRESULT notifyParent(HWND control, UINT code, NMHDR* header) {
    header->hwndFrom = control;
    header->idFrom = UINT_PTR(GetWindowLongPtrW(control, GWLP_ID));
    header->code = code;
    HWND parent = GetParent(control);
    if (!parent)
        return 0;
    return SendMessageW(parent, WM_NOTIFY, WPARAM(header->idFrom),
                        reinterpret_cast<LPARAM>(header));
}

HGDIOBJ selectControlFont(HWND control, HDC dc) {
    auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
    // SelectObject changes nothing for a null object, so a control without a font needs the stock
    // one.
    return SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
}

int controlTextWidth(HWND control, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return 0;
    HGDIOBJ old = selectControlFont(control, dc);
    SIZE extent;
    BOOL measured = GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    // The old font goes back before the DC is deleted, so the control's font is not left selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    return measured ? extent.cx : 0;
}

std::wstring wideFromCodePage(const char* text) {
    std::wstring wide;
    int length = int(std::char_traits<char>::length(text));
    for (int position = 0; position < length;) {
        uint32_t code = 0;
        int next = peru::utf8Decode(code, text, length, position);
        // A negative answer costs one byte and yields U+FFFD, so the loop moves on even through
        // malformed text.
        if (next < 0) {
            code = 0xFFFD;
            next = position + 1;
        }
        wide.push_back(wchar_t(code));
        position = next;
    }
    return wide;
}

std::string codePageFromWide(const std::wstring& text) {
    // UTF-8 needs at most four bytes for a code point: three units reserve 12 bytes, and the
    // resize below cuts the string to those used.
    std::string bytes(text.size() * 4, '\0');
    int used = 0;
    for (wchar_t unit : text)
        used = peru::utf8Encode(uint32_t(unit), bytes.data(), int(bytes.size()), used);
    bytes.resize(size_t(used));
    return bytes;
}

}  // namespace win32ui
