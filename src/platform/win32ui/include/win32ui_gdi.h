// win32ui_gdi.h: the GDI subset that the toolkit's Win32 half draws with, on
// 32-bit top-down BGRA memory: memory DCs over DIB sections and window DCs
// over the top-level window's backing surface. Primitives write blue, green
// and red and leave the alpha byte as it is (0 on fresh memory), as GDI
// does. Regions are pixman regions. Every object kind has its own handle
// table: a stale or wrong-kind handle fails the call. A DC belongs to the
// thread that uses it; objects may be made on any thread. README.md beside
// this file lists what each call does here.
#pragma once

#include "win32ui.h"

namespace win32ui {

struct SDeviceContextHandle;
using HDC = SDeviceContextHandle*;
struct SBitmapHandle;
using HBITMAP = SBitmapHandle*;
struct SPenHandle;
using HPEN = SPenHandle*;
using HMODULE = HINSTANCE;
using WCHAR = wchar_t;

constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr int GDI_ERROR = -1;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[32] = {};
};

/// What WM_DRAWITEM asks an owner-drawn control to draw.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    UINT_PTR itemData = 0;
};

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0;  // negative: rows top-down
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

constexpr int LF_FACESIZE = 32;
struct LOGFONTW {
    LONG lfHeight = 0;  // negative: character height; positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    WCHAR lfFaceName[LF_FACESIZE] = {};
};
struct TEXTMETRICW {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    LONG tmOverhang = 0;
    LONG tmDigitizedAspectX = 0;
    LONG tmDigitizedAspectY = 0;
    WCHAR tmFirstChar = 0;
    WCHAR tmLastChar = 0;
    WCHAR tmDefaultChar = 0;
    WCHAR tmBreakChar = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
};
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

struct RGNDATAHEADER {
    DWORD dwSize = sizeof(RGNDATAHEADER);
    DWORD iType = 0;
    DWORD nCount = 0;
    DWORD nRgnSize = 0;
    RECT rcBound;
};
struct RGNDATA {
    RGNDATAHEADER rdh;
    char Buffer[1];
};
constexpr DWORD RDH_RECTANGLES = 1;
struct XFORM;

struct BLENDFUNCTION {
    BYTE BlendOp = 0;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0;
};
constexpr BYTE AC_SRC_OVER = 0x00;
constexpr BYTE AC_SRC_ALPHA = 0x01;
/// AlphaBlend as Win32 code finds it: GetProcAddress(LoadLibraryW(L"msimg32.dll"),
/// "AlphaBlend"). Premultiplied source; sizes may differ (nearest pixel).
using AlphaBlendFunction = BOOL (*)(HDC target, int x, int y, int width, int height,
                                    HDC source, int sourceX, int sourceY, int sourceWidth,
                                    int sourceHeight, BLENDFUNCTION blend);

// Raster operations, background modes, map modes, pens, stock objects.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int MM_TEXT = 1;
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_DC = 3;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;
constexpr UINT OBJ_REGION = 8;
constexpr UINT OBJ_MEMDC = 10;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr UINT DI_NORMAL = 0x0003;

// DrawTextW formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// Device contexts.
WIN32UI_EXPORT HDC GetDC(HWND window);
WIN32UI_EXPORT HDC GetWindowDC(HWND window);
WIN32UI_EXPORT int ReleaseDC(HWND window, HDC dc);
WIN32UI_EXPORT HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
WIN32UI_EXPORT BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
WIN32UI_EXPORT HDC CreateCompatibleDC(HDC dc);
WIN32UI_EXPORT BOOL DeleteDC(HDC dc);
WIN32UI_EXPORT HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
WIN32UI_EXPORT HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
WIN32UI_EXPORT BOOL DeleteObject(HGDIOBJ object);
WIN32UI_EXPORT HGDIOBJ GetStockObject(int index);
/// BITMAP for bitmaps, LOGFONTW for fonts; the bytes written, 0 on failure.
WIN32UI_EXPORT int GetObjectW(HGDIOBJ object, int size, void* buffer);
WIN32UI_EXPORT int GetDeviceCaps(HDC dc, int index);
WIN32UI_EXPORT int SetBkMode(HDC dc, int mode);
WIN32UI_EXPORT int GetBkMode(HDC dc);
WIN32UI_EXPORT COLORREF SetBkColor(HDC dc, COLORREF colour);
WIN32UI_EXPORT COLORREF SetTextColor(HDC dc, COLORREF colour);
WIN32UI_EXPORT COLORREF GetTextColor(HDC dc);
WIN32UI_EXPORT int SetMapMode(HDC dc, int mode);
WIN32UI_EXPORT BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous);
WIN32UI_EXPORT BOOL GetWindowOrgEx(HDC dc, POINT* origin);

// Clipping: regions in device coordinates, rectangles in logical ones.
WIN32UI_EXPORT int GetClipBox(HDC dc, RECT* box);
/// 1 and a copy in `region` when the DC has a clip region, 0 when not, -1 on error.
WIN32UI_EXPORT int GetClipRgn(HDC dc, HRGN region);
/// 1 and a copy when the DC has a meta region; 0 when not (none is ever set here).
WIN32UI_EXPORT int GetMetaRgn(HDC dc, HRGN region);
WIN32UI_EXPORT int SelectClipRgn(HDC dc, HRGN region);
WIN32UI_EXPORT int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

// Regions.
WIN32UI_EXPORT HRGN CreateRectRgn(int left, int top, int right, int bottom);
WIN32UI_EXPORT HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data);
WIN32UI_EXPORT int CombineRgn(HRGN target, HRGN first, HRGN second, int mode);
WIN32UI_EXPORT BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
WIN32UI_EXPORT int OffsetRgn(HRGN region, int dx, int dy);
WIN32UI_EXPORT int GetRgnBox(HRGN region, RECT* box);
WIN32UI_EXPORT BOOL EqualRgn(HRGN first, HRGN second);
WIN32UI_EXPORT BOOL PtInRegion(HRGN region, int x, int y);
/// The region as RGNDATA (banded rectangles, y then x); with a null or short
/// buffer the size it needs.
WIN32UI_EXPORT DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data);
WIN32UI_EXPORT BOOL DeleteRgn(HRGN region);

// Pens, brushes, bitmaps.
WIN32UI_EXPORT HPEN CreatePen(int style, int width, COLORREF colour);
WIN32UI_EXPORT HBRUSH CreateSolidBrush(COLORREF colour);
/// Only 32-bit BI_RGB; null (and no memory taken) for a size of zero, a
/// negative width or more pixels than the picture budget allows.
WIN32UI_EXPORT HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                        HANDLE section, DWORD offset);

// Drawing.
WIN32UI_EXPORT COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
WIN32UI_EXPORT COLORREF GetPixel(HDC dc, int x, int y);
WIN32UI_EXPORT BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
/// To the point, the point itself excluded; the pen's width, PS_NULL draws nothing.
WIN32UI_EXPORT BOOL LineTo(HDC dc, int x, int y);
WIN32UI_EXPORT int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
WIN32UI_EXPORT int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
/// Inside the rectangle: the outline with the pen, the inside with the brush.
WIN32UI_EXPORT BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
/// SRCCOPY (all four bytes), BLACKNESS and WHITENESS.
WIN32UI_EXPORT BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source,
                           int sourceX, int sourceY, DWORD rop);
WIN32UI_EXPORT BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source,
                               int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                               DWORD rop);
/// 32-bit BI_RGB rows; the scan lines startScan .. startScan + lines of the
/// DIB are in `bits`. The number of lines set.
WIN32UI_EXPORT int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height,
                                     int sourceX, int sourceY, UINT startScan, UINT lines,
                                     const void* bits, const BITMAPINFO* info, UINT usage);
WIN32UI_EXPORT BOOL AlphaBlend(HDC target, int x, int y, int width, int height, HDC source,
                               int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                               BLENDFUNCTION blend);
/// The icon's straight-alpha picture blended over the target (width or
/// height 0: the icon's own).
WIN32UI_EXPORT BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height,
                               UINT step, HBRUSH flickerFree, UINT flags);

// Fonts and text (Pango over Cairo; faces resolved by fontconfig).
WIN32UI_EXPORT HFONT CreateFontIndirectW(const LOGFONTW* font);
WIN32UI_EXPORT int GetTextFaceW(HDC dc, int capacity, LPWSTR face);
WIN32UI_EXPORT BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
WIN32UI_EXPORT BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size);
/// At the top-left of the text cell; OPAQUE mode fills the cell with the
/// background colour first. The alpha byte is left alone.
WIN32UI_EXPORT BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length);
/// DT_LEFT/CENTER/RIGHT, DT_TOP/VCENTER/BOTTOM, DT_SINGLELINE, DT_WORDBREAK,
/// DT_NOCLIP, DT_CALCRECT, DT_NOPREFIX; answers the text's height.
WIN32UI_EXPORT int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format);

// Libraries loaded by name: only the stand-in's table ("msimg32.dll",
// "user32.dll"); nothing is ever loaded from a file.
WIN32UI_EXPORT HMODULE LoadLibraryW(LPCWSTR name);
WIN32UI_EXPORT void* GetProcAddress(HMODULE module, const char* name);
WIN32UI_EXPORT BOOL FreeLibrary(HMODULE module);

}  // namespace win32ui
