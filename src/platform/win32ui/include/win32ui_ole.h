// win32ui_ole.h: the OLE drag-and-drop subset the toolkit's Win32 half uses:
// COM-shaped abstract classes of our own (IUnknown, IDataObject,
// IEnumFORMATETC, IDropSource, IDropTarget) with Win32's HRESULT values, the
// FORMATETC/STGMEDIUM/DROPFILES records, Global memory blocks, registered
// clipboard formats, drop-target registration per window and the HDROP
// readers. Drags stay inside this process. README.md beside this file lists
// what each call does here.
#pragma once

#include <string>
#include <vector>

#include "win32ui.h"

namespace win32ui {

using HRESULT = int32_t;
using ULONG = uint32_t;
using CLIPFORMAT = uint16_t;
using SIZE_T = size_t;

struct SGlobalHandle;
using HGLOBAL = SGlobalHandle*;
struct SDropHandle;
/// An HGLOBAL that holds a DROPFILES block; the same handle value.
using HDROP = SDropHandle*;

/// Interface ids: our own values, compared by content.
struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};
};
using IID = GUID;
using REFIID = const IID&;
inline bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
constexpr IID IID_IUnknown{0x6c756d01, 0x0001, 0x0000, {0x4c, 0x56, 0x4f, 0x4c, 0, 0, 0, 1}};
constexpr IID IID_IDataObject{0x6c756d01, 0x0002, 0x0000, {0x4c, 0x56, 0x4f, 0x4c, 0, 0, 0, 2}};
constexpr IID IID_IEnumFORMATETC{0x6c756d01, 0x0003, 0x0000, {0x4c, 0x56, 0x4f, 0x4c, 0, 0, 0, 3}};
constexpr IID IID_IDropSource{0x6c756d01, 0x0004, 0x0000, {0x4c, 0x56, 0x4f, 0x4c, 0, 0, 0, 4}};
constexpr IID IID_IDropTarget{0x6c756d01, 0x0005, 0x0000, {0x4c, 0x56, 0x4f, 0x4c, 0, 0, 0, 5}};

// Results.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = int32_t(0x80004001u);
constexpr HRESULT E_NOINTERFACE = int32_t(0x80004002u);
constexpr HRESULT E_POINTER = int32_t(0x80004003u);
constexpr HRESULT E_FAIL = int32_t(0x80004005u);
constexpr HRESULT E_UNEXPECTED = int32_t(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = int32_t(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = int32_t(0x80070057u);
constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = int32_t(0x80040003u);
constexpr HRESULT DV_E_FORMATETC = int32_t(0x80040064u);
constexpr HRESULT DV_E_TYMED = int32_t(0x80040069u);
constexpr HRESULT STG_E_MEDIUMFULL = int32_t(0x80030070u);
constexpr HRESULT DATA_S_SAMEFORMATETC = 0x00040130;
constexpr HRESULT DRAGDROP_E_NOTREGISTERED = int32_t(0x80040100u);
constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = int32_t(0x80040101u);
constexpr HRESULT DRAGDROP_E_INVALIDHWND = int32_t(0x80040102u);
constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;
inline bool SUCCEEDED(HRESULT result) { return result >= 0; }
inline bool FAILED(HRESULT result) { return result < 0; }

constexpr DWORD ERROR_NOT_LOCKED = 158;

// Storage media, aspects and directions.
constexpr DWORD TYMED_NULL = 0;
constexpr DWORD TYMED_HGLOBAL = 1;
constexpr DWORD TYMED_FILE = 2;
constexpr DWORD TYMED_ISTREAM = 4;
constexpr DWORD TYMED_ISTORAGE = 8;
constexpr DWORD DVASPECT_CONTENT = 1;
constexpr DWORD DATADIR_GET = 1;
constexpr DWORD DATADIR_SET = 2;

// Drop effects.
constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;
constexpr DWORD DROPEFFECT_LINK = 4;
constexpr DWORD DROPEFFECT_SCROLL = 0x80000000u;

// Global memory flags: every block is zeroed and never moves here.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Clipboard formats: system ones below 0xC000, registered ones from there.
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_HDROP = 15;

struct POINTL {
    LONG x = 0;
    LONG y = 0;
};

/// A target device: tdSize bytes from tdSize on.
struct DVTARGETDEVICE {
    DWORD tdSize = 0;
    WORD tdDriverNameOffset = 0;
    WORD tdDeviceNameOffset = 0;
    WORD tdPortNameOffset = 0;
    WORD tdExtDevmodeOffset = 0;
    BYTE tdData[1] = {};
};

struct FORMATETC {
    CLIPFORMAT cfFormat = 0;
    DVTARGETDEVICE* ptd = nullptr;
    DWORD dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};

class IUnknown;
/// Only TYMED_HGLOBAL is stood in; the other pointers stay null.
struct STGMEDIUM {
    DWORD tymed = TYMED_NULL;
    HGLOBAL hGlobal = nullptr;
    IUnknown* pUnkForRelease = nullptr;
};

/// The head of a CF_HDROP block; the paths start pFiles bytes from its start.
struct DROPFILES {
    DWORD pFiles = 0;
    POINT pt;
    BOOL fNC = FALSE;
    BOOL fWide = FALSE;
};
static_assert(sizeof(DROPFILES) == 20, "DROPFILES is a 20-byte record in CF_HDROP blocks");

// COM-shaped interfaces: abstract classes whose reference count the
// implementer keeps. Methods are called on the GUI thread.
class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IAdviseSink;
class IEnumSTATDATA;

class IEnumFORMATETC : public IUnknown {
public:
    virtual HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumFORMATETC** copy) = 0;

protected:
    ~IEnumFORMATETC() = default;
};

class IDataObject : public IUnknown {
public:
    virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;
    virtual HRESULT GetDataHere(FORMATETC* format, STGMEDIUM* medium) = 0;
    virtual HRESULT QueryGetData(FORMATETC* format) = 0;
    virtual HRESULT GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) = 0;
    virtual HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) = 0;
    virtual HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) = 0;
    virtual HRESULT DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                            DWORD* connection) = 0;
    virtual HRESULT DUnadvise(DWORD connection) = 0;
    virtual HRESULT EnumDAdvise(IEnumSTATDATA** advises) = 0;

protected:
    ~IDataObject() = default;
};

class IDropSource : public IUnknown {
public:
    /// S_OK to go on, DRAGDROP_S_DROP to drop, DRAGDROP_S_CANCEL to stop.
    virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) = 0;
    /// DRAGDROP_S_USEDEFAULTCURSORS, or S_OK when the source set the cursor.
    virtual HRESULT GiveFeedback(DWORD effect) = 0;

protected:
    ~IDropSource() = default;
};

class IDropTarget : public IUnknown {
public:
    virtual HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL screen, DWORD* effect) = 0;
    virtual HRESULT DragOver(DWORD keyState, POINTL screen, DWORD* effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* data, DWORD keyState, POINTL screen, DWORD* effect) = 0;

protected:
    ~IDropTarget() = default;
};

constexpr DWORD MK_ALT = 0x20;

/// A modal drag on the calling thread, inside this process: each round takes
/// the thread's messages (input messages are the drag's and are not
/// dispatched), asks the source whether to go on with the buttons and keys
/// held (MK_*, MK_ALT) and whether Escape was pressed, tells the target
/// registered for the window under the cursor (or its nearest ancestor that
/// has one) DragEnter, DragOver or DragLeave, and gives the source the
/// effect. A drop on a target that accepted something calls Drop and answers
/// DRAGDROP_S_DROP with the target's effect; a cancel, or a drop where
/// nothing was accepted, answers DRAGDROP_S_CANCEL with DROPEFFECT_NONE.
/// WM_QUIT ends the drag as a cancel and is posted again.
WIN32UI_EXPORT HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD allowedEffects,
                                  DWORD* effect);

// Global memory: zeroed blocks of a fixed size in a handle table; any thread.
// A stale handle fails with ERROR_INVALID_HANDLE.
WIN32UI_EXPORT HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
/// The block's first byte (valid until GlobalFree); counts a lock.
WIN32UI_EXPORT void* GlobalLock(HGLOBAL memory);
/// TRUE while locks remain; FALSE with ERROR_SUCCESS at the last one,
/// ERROR_NOT_LOCKED when none was taken.
WIN32UI_EXPORT BOOL GlobalUnlock(HGLOBAL memory);
/// The block's size in bytes; 0 for a stale handle.
WIN32UI_EXPORT SIZE_T GlobalSize(HGLOBAL memory);
/// Null when freed; the handle itself when it was not a live block.
WIN32UI_EXPORT HGLOBAL GlobalFree(HGLOBAL memory);
/// Frees an HGLOBAL medium (or releases pUnkForRelease instead) and clears it.
WIN32UI_EXPORT void ReleaseStgMedium(STGMEDIUM* medium);

// Clipboard formats: one id per name, case-insensitively, from 0xC000.
/// 0 with ERROR_INVALID_PARAMETER for a null or empty name.
WIN32UI_EXPORT UINT RegisterClipboardFormatW(LPCWSTR name);
/// Copies at most `capacity` - 1 characters and a zero; answers the number
/// copied, 0 for a system or unknown format.
WIN32UI_EXPORT int GetClipboardFormatNameW(UINT format, LPWSTR name, int capacity);

// Drop targets, per window of the calling thread.
/// Keeps a reference to the target until RevokeDragDrop.
WIN32UI_EXPORT HRESULT RegisterDragDrop(HWND window, IDropTarget* target);
WIN32UI_EXPORT HRESULT RevokeDragDrop(HWND window);

// CF_HDROP blocks (UTF-16 paths, fWide 1). Every read stays inside the
// block: a head that points outside it, or a path without its zero inside
// it, ends the list there.
/// Index 0xFFFFFFFF: the number of paths. A null buffer: the path's length
/// without its zero. Otherwise copies at most `capacity` - 1 characters and
/// a zero, answering the number copied; 0 for a missing path.
WIN32UI_EXPORT UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR path, UINT capacity);
/// The drop point; TRUE when it is in the client area (fNC 0).
WIN32UI_EXPORT BOOL DragQueryPoint(HDROP drop, POINT* point);
/// Frees the block.
WIN32UI_EXPORT void DragFinish(HDROP drop);
/// The UTF-16 paths of a CF_HDROP block of `size` bytes, bounded by it: none
/// when pFiles is below 20 or past the end, or fWide is 0; the list ends at
/// an empty path or at a path whose zero is not inside the block (that path
/// is dropped). Not a Win32 call: the readers of dropped data share it.
WIN32UI_EXPORT std::vector<std::u16string> readDropFilePaths(const void* block, size_t size);
/// A CF_HDROP block of UTF-16 paths (fWide 1, pFiles 20, the drop point
/// `at`, fNC 0) with one more zero at the end. Not a Win32 call: the writers
/// of dropped data share it.
WIN32UI_EXPORT std::vector<uint8_t> writeDropFilePaths(const std::vector<std::u16string>& paths,
                                                       POINT at = POINT{});
/// Sets or clears WS_EX_ACCEPTFILES: the host's file drops go to such windows.
WIN32UI_EXPORT void DragAcceptFiles(HWND window, BOOL accept);

}  // namespace win32ui
