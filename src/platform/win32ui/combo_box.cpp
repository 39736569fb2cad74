// win32ui/combo_box.cpp: the "COMBOBOX" model: a list of strings, the
// selection and the text shown, with CBN_SELCHANGE and CBN_EDITCHANGE to the
// parent. The window is as tall as it is made, its list included; only the
// closed box (one line) is painted, and a click on it picks the next item.
#include <algorithm>
#include <string>
#include <vector>

#include "value_controls.h"
#include "win32ui_value_controls.h"

namespace win32ui {
namespace {

struct SComboBox {
    std::vector<std::wstring> items;
    int selection = -1;
};

bool isEditableCombo(HWND window) {
    DWORD kind = DWORD(GetWindowLongW(window, GWL_STYLE)) & 3;
    return kind == CBS_SIMPLE || kind == CBS_DROPDOWN;
}

/// The text of the box follows the selection, without WM_SETTEXT's
/// notifications.
void showComboSelection(HWND window, SComboBox& box) {
    const wchar_t* text = box.selection >= 0 ? box.items[size_t(box.selection)].c_str() : L"";
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    InvalidateRect(window, nullptr, TRUE);
}

int comboVisibleHeight(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    return std::min(int(client.bottom), fontLineHeight(window, dc) + 6);
}

void paintComboBox(HWND window) {
    paintControl(window, [&](HDC dc, const RECT& client) {
        RECT box{0, 0, client.right, comboVisibleHeight(window, dc)};
        FillRect(dc, &box, reinterpret_cast<HBRUSH>(intptr_t(COLOR_WINDOW + 1)));
        RECT arrow{std::max(0, int(box.right) - 16), 0, box.right, box.bottom};
        FillRect(dc, &arrow, reinterpret_cast<HBRUSH>(intptr_t(COLOR_BTNFACE + 1)));
        FrameRect(dc, &box, reinterpret_cast<HBRUSH>(intptr_t(COLOR_WINDOWTEXT + 1)));
        int middle = (arrow.left + arrow.right) / 2;
        for (int row = 0; row < 4; ++row) {
            MoveToEx(dc, middle - 3 + row, box.bottom / 2 - 2 + row, nullptr);
            LineTo(dc, middle + 4 - row, box.bottom / 2 - 2 + row);
        }
        std::wstring text(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
        int length = GetWindowTextW(window, text.data(), int(text.size()));
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        TextOutW(dc, 3, 3, text.c_str(), length);
        SelectObject(dc, previous);
    });
}

LRESULT copyComboItem(const SComboBox& box, WPARAM index, LPARAM buffer) {
    if (index >= box.items.size())
        return CB_ERR;
    const std::wstring& item = box.items[index];
    if (buffer)
        std::copy(item.c_str(), item.c_str() + item.size() + 1, reinterpret_cast<wchar_t*>(buffer));
    return LRESULT(item.size());
}

}  // namespace

LRESULT comboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToRecord<SComboBox>(
        window, message, wParam, lParam, [&](SComboBox& record) -> LRESULT {
            SComboBox* box = &record;
            auto count = int(box->items.size());
            switch (message) {
            case CB_ADDSTRING:
            case CB_INSERTSTRING: {
                int index = message == CB_ADDSTRING ? -1 : int(wParam);
                if (index == -1)
                    index = count;
                if (index < 0 || index > count)
                    return CB_ERR;
                auto text = reinterpret_cast<LPCWSTR>(lParam);
                box->items.insert(box->items.begin() + index, text ? text : L"");
                if (box->selection >= index)
                    ++box->selection;
                InvalidateRect(window, nullptr, TRUE);
                return index;
            }
            case CB_DELETESTRING: {
                auto index = int(wParam);
                if (index < 0 || index >= count)
                    return CB_ERR;
                box->items.erase(box->items.begin() + index);
                if (box->selection == index) {
                    box->selection = -1;
                    showComboSelection(window, *box);
                } else if (box->selection > index) {
                    --box->selection;
                }
                return LRESULT(box->items.size());
            }
            case CB_RESETCONTENT:
                box->items.clear();
                box->selection = -1;
                showComboSelection(window, *box);
                return 0;
            case CB_GETCOUNT:
                return count;
            case CB_GETCURSEL:
                return box->selection;
            case CB_SETCURSEL: {
                auto index = int(wParam);
                box->selection = index >= 0 && index < count ? index : -1;
                showComboSelection(window, *box);
                return box->selection >= 0 ? box->selection : CB_ERR;
            }
            case CB_GETLBTEXT:
                return copyComboItem(*box, wParam, lParam);
            case CB_GETLBTEXTLEN:
                return copyComboItem(*box, wParam, 0);
            case WM_PAINT:
                paintComboBox(window);
                return 0;
            case WM_LBUTTONDOWN:
                if (count > 0)
                    test::chooseComboBoxItem(window, (box->selection + 1) % count);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
            }
        });
}

namespace test {

bool chooseComboBoxItem(HWND comboBox, int index) {
    auto* box = findControlRecord<SComboBox>(comboBox, WC_COMBOBOXW);
    if (!box || index < 0 || index >= int(box->items.size()))
        return false;
    box->selection = index;
    showComboSelection(comboBox, *box);
    notifyParent(comboBox, CBN_SELCHANGE);
    return true;
}

bool typeComboBoxText(HWND comboBox, const std::wstring& text) {
    auto* box = findControlRecord<SComboBox>(comboBox, WC_COMBOBOXW);
    if (!box || !isEditableCombo(comboBox))
        return false;
    DefWindowProcW(comboBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(comboBox, nullptr, TRUE);
    notifyParent(comboBox, CBN_EDITCHANGE);
    return true;
}

int getComboBoxVisibleHeight(HWND comboBox) {
    if (!findControlRecord<SComboBox>(comboBox, WC_COMBOBOXW))
        return 0;
    HDC dc = GetDC(comboBox);
    int height = dc ? comboVisibleHeight(comboBox, dc) : 0;
    if (dc)
        ReleaseDC(comboBox, dc);
    return height;
}

}  // namespace test
}  // namespace win32ui
