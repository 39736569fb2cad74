// win32ui/wx/key_codes.cpp: the keys the toolkit reads, by table.
#include "key_codes.h"

#include <wx/defs.h>

namespace win32ui::wx {
namespace {

struct SKey {
    int wxCode;
    int virtualKey;
};

constexpr SKey kKeys[] = {
    {WXK_BACK, 0x08},     {WXK_TAB, 0x09},      {WXK_RETURN, 0x0D},   {WXK_SHIFT, 0x10},
    {WXK_CONTROL, 0x11},  {WXK_ALT, 0x12},      {WXK_ESCAPE, 0x1B},   {WXK_SPACE, 0x20},
    {WXK_PAGEUP, 0x21},   {WXK_PAGEDOWN, 0x22}, {WXK_END, 0x23},      {WXK_HOME, 0x24},
    {WXK_LEFT, 0x25},     {WXK_UP, 0x26},       {WXK_RIGHT, 0x27},    {WXK_DOWN, 0x28},
    {WXK_INSERT, 0x2D},   {WXK_DELETE, 0x2E},   {WXK_F1, 0x70},       {WXK_F2, 0x71},
    {WXK_F3, 0x72},       {WXK_F4, 0x73},       {WXK_F5, 0x74},       {WXK_F6, 0x75},
    {WXK_F7, 0x76},       {WXK_F8, 0x77},       {WXK_F9, 0x78},       {WXK_F10, 0x79},
    {WXK_F11, 0x7A},      {WXK_F12, 0x7B},
};

}  // namespace

int virtualKeyOf(int wxKeyCode) {
    // Letters and digits are their own virtual keys (capitals for letters).
    if ((wxKeyCode >= '0' && wxKeyCode <= '9') || (wxKeyCode >= 'A' && wxKeyCode <= 'Z'))
        return wxKeyCode;
    if (wxKeyCode >= 'a' && wxKeyCode <= 'z')
        return wxKeyCode - 'a' + 'A';
    for (const SKey& key : kKeys)
        if (key.wxCode == wxKeyCode)
            return key.virtualKey;
    return 0;
}

}  // namespace win32ui::wx
