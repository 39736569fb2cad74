// win32ui.h: the Win32 windowing subset that the toolkit's Win32 half calls,
// over our own window records on the platform message queue. Names, numbers
// and layouts are Win32's, so that code written against Win32 reads the same;
// results follow Win32 too (null, FALSE or 0 with a per-thread GetLastError),
// and no exception leaves a function of this header. Windows belong to the
// thread that made them; only PostMessageW and IsWindow may be called from
// another thread. README.md beside this file lists what each call does here.
#pragma once

#include <cstdint>

#include "peru/win32/win32_types.h"
#include "win32ui_export.h"

namespace win32ui {

using peru::win32::HICON;
using peru::win32::HINSTANCE;
using peru::win32::HMENU;
using peru::win32::HWND;
using peru::win32::LPARAM;
using peru::win32::LRESULT;
using peru::win32::MSG;
using peru::win32::WPARAM;
// The message ids and input flags the platform layer already names.
using peru::win32::WM_QUIT;
using peru::win32::WM_TIMER;
using peru::win32::WM_USER;
using peru::win32::WM_KEYDOWN;
using peru::win32::WM_KEYUP;
using peru::win32::WM_MOUSEMOVE;
using peru::win32::WM_LBUTTONDOWN;
using peru::win32::WM_LBUTTONUP;
using peru::win32::WM_LBUTTONDBLCLK;
using peru::win32::WM_RBUTTONDOWN;
using peru::win32::WM_RBUTTONUP;
using peru::win32::WM_RBUTTONDBLCLK;
using peru::win32::WM_MBUTTONDOWN;
using peru::win32::WM_MBUTTONUP;
using peru::win32::WM_MBUTTONDBLCLK;
using peru::win32::WM_MOUSEWHEEL;
using peru::win32::WM_XBUTTONDOWN;
using peru::win32::WM_XBUTTONUP;
using peru::win32::WM_XBUTTONDBLCLK;
using peru::win32::WM_DROPFILES;
using peru::win32::WM_MOUSELEAVE;
using peru::win32::MK_LBUTTON;
using peru::win32::MK_RBUTTON;
using peru::win32::MK_SHIFT;
using peru::win32::MK_CONTROL;
using peru::win32::MK_MBUTTON;
using peru::win32::MK_XBUTTON1;
using peru::win32::MK_XBUTTON2;
using peru::win32::XBUTTON1;
using peru::win32::XBUTTON2;
using peru::win32::WHEEL_DELTA;

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using UINT = uint32_t;
using DWORD = uint32_t;
using LONG = int32_t;
using SHORT = int16_t;
using ATOM = uint16_t;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using COLORREF = uint32_t;
using HANDLE = void*;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;

// These handle structs are only declared, so that each handle kind is its own pointer type and the
// compiler rejects a brush where a cursor is expected. HGDIOBJ is a plain void pointer, so it
// accepts them without a cast but needs one on the way back.
struct SBrushHandle;
using HBRUSH = SBrushHandle*;
struct SCursorHandle;
using HCURSOR = SCursorHandle*;
struct SFontHandle;
using HFONT = SFontHandle*;
struct SRegionHandle;
using HRGN = SRegionHandle*;
using HGDIOBJ = void*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Macros, as GLib's headers define them with the same values.
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
// BOOL is an int, so test results against FALSE or for non-zero; a true value need not equal 1.
#define TRUE 1
#endif

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
// Right and bottom lie just outside the area, as in Win32: left 10 and right 30 make a width of
// 20, and equal edges make an empty rectangle.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct WNDCLASSEXW {
    // The initialiser fills in the size that Win32 structures carry for checking. Clearing the
    // object with memset would wipe it out, so rely on the member defaults instead.
    UINT cbSize = sizeof(WNDCLASSEXW);
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    // Win32 code may put a system colour index plus one here in place of a real brush, for example
    // COLOR_WINDOW + 1, which is 6. Such a value must not be treated as a pointer.
    HBRUSH hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
    HICON hIconSm = nullptr;
};

// The members run in reverse of the CreateWindowExW arguments, so cy comes before cx and y before
// x. Keep this order, because it is the Win32 layout, and take care with positional initialisers.
struct CREATESTRUCTW {
    // Carries the last argument of CreateWindowExW, which is how a window procedure gets at its
    // owning object during WM_NCCREATE or WM_CREATE.
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCWSTR lpszName = nullptr;
    LPCWSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// In Win32, lParam of WM_WINDOWPOSCHANGING points to one of these and the procedure may edit it to
// alter the move. In WM_WINDOWPOSCHANGED it reports what was done.
struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    // Holds SWP_ bits. Look at SWP_NOMOVE and SWP_NOSIZE before using x, y, cx or cy, which carry
    // no request when those bits are set.
    UINT flags = 0;
};

struct WINDOWPLACEMENT {
    // Set by the initialiser so that a default-constructed object can be handed straight to
    // GetWindowPlacement.
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

/// The head of every WM_NOTIFY.
struct NMHDR {
    // A notification with more data puts this head first, so a receiver can read code through an
    // NMHDR pointer and only then cast lParam to the larger type.
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    // Matters only together with TME_HOVER; HOVER_DEFAULT asks for the system's own delay.
    DWORD dwHoverTime = 0;
};

// Last errors.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
constexpr DWORD ERROR_WINDOW_OF_OTHER_THREAD = 1408;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_INVALID_INDEX = 1413;
// Set by findEntryPoint for a name that it does not offer.
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

// Messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
// In Win32 the children still exist during WM_DESTROY, while WM_NCDESTROY is the last message a
// window gets. State attached to the window is therefore freed in WM_NCDESTROY and not here.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
// The length leaves out the terminating null, whereas the capacity passed with WM_GETTEXT includes
// it.
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
// A non-zero result tells the caller that the background has been dealt with.
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_SETICON = 0x0080;
// Comes before WM_CREATE in spite of its larger number, so a procedure that stores its object
// pointer on creation does it here. Returning FALSE makes the creation fail.
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
// The seven WM_CTLCOLOR ids run without a gap from 0x0132 to 0x0138, so a range test catches them
// all. The reply to them is a brush cast to LRESULT.
constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_SIZING = 0x0214;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_ENTERSIZEMOVE = 0x0231;
constexpr UINT WM_EXITSIZEMOVE = 0x0232;
constexpr UINT WM_THEMECHANGED = 0x031A;

// WM_SIZE kinds, WM_SYSCOMMAND commands, WM_SETICON kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
// Win32 uses the low four bits of a WM_SYSCOMMAND wParam internally, so mask before comparing:
// 0xF012 & 0xFFF0 gives 0xF010, which is SC_MOVE.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;
// LoadImageW: the shared-image flag, accepted and without effect here.
constexpr UINT LR_SHARED = 0x00008000;

// Virtual keys.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
// The virtual key numbers of the mouse buttons are codes, not bits, and differ from the MK_ flags
// that arrive in the wParam of mouse messages.
constexpr int VK_XBUTTON1 = 0x05;
constexpr int VK_XBUTTON2 = 0x06;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
// Function keys follow one another, so F5 is VK_F1 + 4, or 0x74.
constexpr int VK_F1 = 0x70;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
// WS_OVERLAPPED is zero and cannot be tested as a bit. A window is overlapped when it has neither
// WS_POPUP nor WS_CHILD.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// This is WS_BORDER and WS_DLGFRAME together. Test it with (style & WS_CAPTION) == WS_CAPTION,
// since a bare non-zero test is also true for a window that has just a border.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// The same bit as WS_GROUP, as WS_MAXIMIZEBOX is the same as WS_TABSTOP. Which one is meant
// depends on the window: boxes for one with a caption, keyboard grouping for a control.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// The sum of WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX: 0xC0 + 0x08
// + 0x04 + 0x02 + 0x01 is 0xCF in the upper half.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
// Extended styles are a separate word that reuses the bits of the plain styles:
// WS_EX_CONTROLPARENT equals WS_TABSTOP. Mixing up the two style arguments therefore compiles and
// sets something else.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
constexpr DWORD WS_EX_LAYERED = 0x00080000;
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
// The smallest int, so that it cannot be confused with a real coordinate, negative ones included.
constexpr int CW_USEDEFAULT = int(0x80000000);

// Window data indices.
constexpr int GWL_WNDPROC = -4;
// The GWL_ and GWLP_ spellings share their numbers. Read and write pointers with the LongPtr
// functions, because LONG has 32 bits and would cut a 64-bit address.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;

// SetWindowPos and ShowWindow.
inline const HWND HWND_TOP = nullptr;
// These are markers for the insertAfter argument and not windows. They are const instead of
// constexpr because a reinterpret_cast is not allowed in a constant expression.
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);
// Most of these flags switch something off, so a flags value of 0 applies position, size and order
// together. To refresh only the frame, pass SWP_NOSIZE, SWP_NOMOVE, SWP_NOZORDER and
// SWP_FRAMECHANGED, which is 0x27. Without SWP_NOZORDER a null insertAfter means HWND_TOP.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOSENDCHANGING = 0x0400;
// The SW_ values are commands to choose one from, not bits to combine.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// Hit testing, messages of the queue, painting.
constexpr UINT CWP_ALL = 0x0000;
// The skip flags combine: 0x0001 | 0x0002 passes over both hidden and disabled children, while
// CWP_ALL, being zero, skips none.
constexpr UINT CWP_SKIPINVISIBLE = 0x0001;
constexpr UINT CWP_SKIPDISABLED = 0x0002;
constexpr UINT CWP_SKIPTRANSPARENT = 0x0004;
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;

// TrackMouseEvent, layered windows, system parameters.
constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
// Combined with the request to be withdrawn: TME_CANCEL | TME_LEAVE, or 0x80000002, ends leave
// tracking.
constexpr DWORD TME_CANCEL = 0x80000000;
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;
constexpr DWORD LWA_COLORKEY = 0x00000001;
// The LWA_ flags say which of the key and alpha arguments count; the other one is ignored in
// Win32.
constexpr DWORD LWA_ALPHA = 0x00000002;
constexpr UINT SPI_GETWORKAREA = 0x0030;
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_COPY = 5;
// The region kinds are results, while the RGN_ values above are modes to pass in. Their numbers
// overlap, so compare a result with the right family.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int ERROR_REGION = 0;

// System metrics and colours (the classic values; see README.md).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
// The metrics are not in numeric order here, so look through the whole list before adding an
// index.
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_CXMAXIMIZED = 61;
constexpr int SM_CYMAXIMIZED = 62;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

// Cursors of LoadCursorW(null, IDC_*): resource numbers as names.
inline LPCWSTR makeIntResource(int id) {
    // The number itself becomes the pointer value: 32512 gives 0x7F00. Such a name must not be
    // read as a string; Win32 tells the two apart by the upper bits, which are zero for a resource
    // number.
    return reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(id));
}
inline const LPCWSTR IDC_ARROW = makeIntResource(32512);
inline const LPCWSTR IDC_IBEAM = makeIntResource(32513);
inline const LPCWSTR IDC_WAIT = makeIntResource(32514);
inline const LPCWSTR IDC_CROSS = makeIntResource(32515);
inline const LPCWSTR IDC_SIZENWSE = makeIntResource(32642);
inline const LPCWSTR IDC_SIZENESW = makeIntResource(32643);
inline const LPCWSTR IDC_SIZEWE = makeIntResource(32644);
inline const LPCWSTR IDC_SIZENS = makeIntResource(32645);
inline const LPCWSTR IDC_SIZEALL = makeIntResource(32646);
inline const LPCWSTR IDC_NO = makeIntResource(32648);
inline const LPCWSTR IDC_HAND = makeIntResource(32649);
inline const LPCWSTR IDC_APPSTARTING = makeIntResource(32650);

inline constexpr LPARAM MAKELPARAM(int low, int high) {
    // Masking keeps a negative low half from spilling into the high half: (-5, 10) gives
    // 0x000AFFFB. The step through uint32_t stops a set top bit from being sign-extended into a
    // 64-bit LPARAM.
    return static_cast<LPARAM>(static_cast<uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
// The cast to SHORT restores the sign: 0xFFFB comes back as -5, where LOWORD would give 65531. Use
// this pair for coordinates, which can be negative.
inline constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<SHORT>(value & 0xFFFF); }
inline constexpr int GET_Y_LPARAM(LPARAM value) {
    return static_cast<SHORT>((value >> 16) & 0xFFFF);
}
inline constexpr WORD LOWORD(uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
// Takes bits 16 to 31, so anything above them in a 64-bit value is dropped. The result is
// unsigned; a wheel distance, for one, needs a cast to SHORT.
inline constexpr WORD HIWORD(uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
inline constexpr COLORREF RGB(int red, int green, int blue) {
    // Red sits in the lowest byte: RGB(255, 128, 0) is 0x000080FF. Components are masked and not
    // clamped, so 256 becomes 0.
    return COLORREF(red & 0xFF) | (COLORREF(green & 0xFF) << 8) | (COLORREF(blue & 0xFF) << 16);
}

// Errors.
WIN32UI_EXPORT DWORD GetLastError();
// Clear the error with this before a call whose 0 may be a proper result, such as SetWindowLongW,
// and read it afterwards to tell the cases apart.
WIN32UI_EXPORT void SetLastError(DWORD error);

// Classes and windows.
WIN32UI_EXPORT ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
WIN32UI_EXPORT BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
WIN32UI_EXPORT HINSTANCE GetModuleHandleW(LPCWSTR moduleName);
// In Win32 messages reach the window procedure before this returns, so the procedure cannot count
// on the caller having stored the handle yet. For a child window the menu argument carries its
// control id.
WIN32UI_EXPORT HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName,
                                    DWORD style, int x, int y, int width, int height,
                                    HWND parent, HMENU menu, HINSTANCE instance, void* param);
WIN32UI_EXPORT BOOL DestroyWindow(HWND window);
// From another thread the answer can be out of date at once, because the owner may destroy the
// window right after.
WIN32UI_EXPORT BOOL IsWindow(HWND window);
WIN32UI_EXPORT LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Meant for subclassing: pass the earlier procedure that SetWindowLongPtrW returned for
// GWLP_WNDPROC, so that unhandled messages go on to it.
WIN32UI_EXPORT LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message,
                                       WPARAM wParam, LPARAM lParam);
// Returns the procedure's result and so can re-enter the caller's window code; PostMessageW only
// queues the message.
WIN32UI_EXPORT LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Window data.
WIN32UI_EXPORT LONG GetWindowLongW(HWND window, int index);
WIN32UI_EXPORT LONG SetWindowLongW(HWND window, int index, LONG value);
WIN32UI_EXPORT LONG_PTR GetWindowLongPtrW(HWND window, int index);
// Returns the previous value, so 0 may be a former value as well as a failure.
WIN32UI_EXPORT LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
WIN32UI_EXPORT BOOL SetPropW(HWND window, LPCWSTR name, HANDLE data);
WIN32UI_EXPORT HANDLE GetPropW(HWND window, LPCWSTR name);
WIN32UI_EXPORT HANDLE RemovePropW(HWND window, LPCWSTR name);
WIN32UI_EXPORT BOOL SetWindowTextW(HWND window, LPCWSTR text);
// Capacity counts wide characters and includes the terminator: a text of 3 needs a buffer of
// GetWindowTextLengthW + 1, which is 4.
WIN32UI_EXPORT int GetWindowTextW(HWND window, LPWSTR buffer, int capacity);
WIN32UI_EXPORT int GetWindowTextLengthW(HWND window);
WIN32UI_EXPORT BOOL SetMenu(HWND window, HMENU menu);
WIN32UI_EXPORT HMENU GetMenu(HWND window);

// Messages and timers: the platform queue of the calling thread.
WIN32UI_EXPORT BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// FALSE means that WM_QUIT was taken and the loop should end. A Win32 error result is -1, so loops
// test for a value above 0.
WIN32UI_EXPORT BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last);
WIN32UI_EXPORT BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Call it before DispatchMessageW, since it is the step that derives WM_CHAR from key messages.
WIN32UI_EXPORT BOOL TranslateMessage(const MSG* message);
WIN32UI_EXPORT LRESULT DispatchMessageW(const MSG* message);
WIN32UI_EXPORT void PostQuitMessage(int exitCode);
WIN32UI_EXPORT UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT intervalMs, void* timerProc);
WIN32UI_EXPORT BOOL KillTimer(HWND window, UINT_PTR id);

// Geometry, state and hierarchy.
WIN32UI_EXPORT BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width,
                                 int height, UINT flags);
// Tells whether the window was visible before, not whether the call succeeded.
WIN32UI_EXPORT BOOL ShowWindow(HWND window, int command);
WIN32UI_EXPORT BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
WIN32UI_EXPORT BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
WIN32UI_EXPORT BOOL GetWindowRect(HWND window, RECT* rect);
// Client coordinates start at 0, 0, so right and bottom are the size. GetWindowRect answers in
// screen coordinates, and the two must not be mixed without ClientToScreen.
WIN32UI_EXPORT BOOL GetClientRect(HWND window, RECT* rect);
WIN32UI_EXPORT BOOL IsWindowVisible(HWND window);
WIN32UI_EXPORT BOOL IsWindowEnabled(HWND window);
WIN32UI_EXPORT BOOL EnableWindow(HWND window, BOOL enable);
WIN32UI_EXPORT BOOL IsIconic(HWND window);
WIN32UI_EXPORT BOOL IsZoomed(HWND window);
WIN32UI_EXPORT HWND SetFocus(HWND window);
WIN32UI_EXPORT HWND GetFocus();
WIN32UI_EXPORT HWND GetParent(HWND window);
WIN32UI_EXPORT HWND GetDesktopWindow();
WIN32UI_EXPORT HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);
WIN32UI_EXPORT BOOL ScreenToClient(HWND window, POINT* point);
WIN32UI_EXPORT BOOL ClientToScreen(HWND window, POINT* point);
// Turns a wanted client rectangle into the window rectangle around it, in place. Left and top may
// become negative, so use the differences as the size.
WIN32UI_EXPORT BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// System values.
WIN32UI_EXPORT int GetSystemMetrics(int index);
WIN32UI_EXPORT COLORREF GetSysColor(int index);
WIN32UI_EXPORT BOOL SystemParametersInfoW(UINT action, UINT uiParam, void* pvParam, UINT winIni);

// Input.
WIN32UI_EXPORT HWND SetCapture(HWND window);
WIN32UI_EXPORT BOOL ReleaseCapture();
WIN32UI_EXPORT HWND GetCapture();
// The top bit means the key is down, which makes the SHORT negative; the lowest bit is the toggle
// state. Test for less than 0, not for non-zero.
WIN32UI_EXPORT SHORT GetKeyState(int virtualKey);
WIN32UI_EXPORT BOOL GetCursorPos(POINT* point);
// A request is used up once its message has come, so ask again when the mouse re-enters.
WIN32UI_EXPORT BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
WIN32UI_EXPORT HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
WIN32UI_EXPORT HCURSOR SetCursor(HCURSOR cursor);
WIN32UI_EXPORT BOOL DestroyCursor(HCURSOR cursor);

// Activation: recorded, and passed to the host.
WIN32UI_EXPORT BOOL SetForegroundWindow(HWND window);
WIN32UI_EXPORT HWND GetForegroundWindow();
WIN32UI_EXPORT DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);
WIN32UI_EXPORT DWORD GetCurrentThreadId();
WIN32UI_EXPORT BOOL AttachThreadInput(DWORD attach, DWORD attachTo, BOOL doAttach);

// Painting.
WIN32UI_EXPORT BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// An area left invalid keeps bringing WM_PAINT in Win32, so a paint handler has to validate what
// it has drawn.
WIN32UI_EXPORT BOOL ValidateRect(HWND window, const RECT* rect);
WIN32UI_EXPORT BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
WIN32UI_EXPORT BOOL UpdateWindow(HWND window);
WIN32UI_EXPORT BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);

// Layered and shaped windows; regions are made with the calls of
// win32ui_gdi.h.
WIN32UI_EXPORT BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha,
                                               DWORD flags);
WIN32UI_EXPORT BOOL GetLayeredWindowAttributes(HWND window, COLORREF* key, BYTE* alpha,
                                               DWORD* flags);
/// The window owns the region from then on (null: none).
WIN32UI_EXPORT int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
WIN32UI_EXPORT int GetWindowRgnBox(HWND window, RECT* box);

// Common controls: the tool-tip control "tooltips_class32", which keeps its
// tools and texts (win32ui_test.h reads them) and shows nothing.
struct INITCOMMONCONTROLSEX {
    // The initialiser supplies the size that InitCommonControlsEx checks.
    DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
    DWORD dwICC = 0;
};
struct TOOLINFOW {
    UINT cbSize = sizeof(TOOLINFOW);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    // Holds a window handle when uFlags has TTF_IDISHWND and a number of the caller's choice
    // otherwise. Together with hwnd it identifies the tool, so later messages must repeat both.
    UINT_PTR uId = 0;
    RECT rect;
    HINSTANCE hinst = nullptr;
    LPWSTR lpszText = nullptr;
    LPARAM lParam = 0;
    void* lpReserved = nullptr;
};
constexpr DWORD ICC_TAB_CLASSES = 0x00000008;
constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;
constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_SUBCLASS = 0x0010;
// Ids from WM_USER up belong to the window class, so these mean something else when sent to a
// window that is not a tool tip.
constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;
constexpr UINT TTM_ADDTOOLW = WM_USER + 50;
constexpr UINT TTM_DELTOOLW = WM_USER + 51;
constexpr UINT TTM_UPDATETIPTEXTW = WM_USER + 57;
inline const LPCWSTR TOOLTIPS_CLASSW = L"tooltips_class32";
/// Registers the classes of `controls->dwICC` (ICC_TAB_CLASSES: the tool
/// tip); FALSE for a wrong dwSize.
WIN32UI_EXPORT BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);

/// The functions that Win32 code loads by name, from a const table:
/// "TrackMouseEvent" and "SetLayeredWindowAttributes". Null with
/// ERROR_PROC_NOT_FOUND for every other name (the theme functions among them).
WIN32UI_EXPORT void* findEntryPoint(const char* name);

}  // namespace win32ui
