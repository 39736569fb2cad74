// win32ui_dialogs.h: the common dialogs (GetOpenFileNameW, GetSaveFileNameW,
// SHBrowseForFolderW, MessageBoxW) behind one responder seam. The wx host
// answers with GTK dialogs; tests install the scripted responder. Without a
// responder every dialog fails as on a system without one. Main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32ui.h"

namespace win32ui {

struct OPENFILENAMEW {
    DWORD lStructSize = sizeof(OPENFILENAMEW);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    LPCWSTR lpstrFilter = nullptr;
    LPWSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    LPWSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPWSTR lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCWSTR lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    void* lpfnHook = nullptr;
    LPCWSTR lpTemplateName = nullptr;
    void* pvReserved = nullptr;
    DWORD dwReserved = 0;
    DWORD FlagsEx = 0;
};

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
// CommDlgExtendedError codes.
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

/// An item ID list in the shell's layout (see peru/win32/item_id_list.h),
/// in a block of the process heap that the caller frees with free().
using PIDLIST_ABSOLUTE = uint8_t*;
using PCIDLIST_ABSOLUTE = const uint8_t*;
using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFOW {
    HWND hwndOwner = nullptr;
    PCIDLIST_ABSOLUTE pidlRoot = nullptr;
    LPWSTR pszDisplayName = nullptr;
    LPCWSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SETSELECTIONW = WM_USER + 103;
constexpr int MAX_PATH = 260;

constexpr UINT MB_OK = 0x00;
constexpr UINT MB_OKCANCEL = 0x01;
constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
constexpr UINT MB_YESNOCANCEL = 0x03;
constexpr UINT MB_YESNO = 0x04;
constexpr UINT MB_RETRYCANCEL = 0x05;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_TYPEMASK = 0x0F;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// FALSE for a cancel (CommDlgExtendedError 0) or a failure: no responder
/// (CDERR_DIALOGFAILURE), a choice that does not fit nMaxFile
/// (FNERR_BUFFERTOOSMALL) or a name that is no UTF-8 text without NUL
/// (FNERR_INVALIDFILENAME). On success the buffer holds one path, or with
/// OFN_ALLOWMULTISELECT and several names the folder, a NUL, each name with
/// its NUL and one more NUL; nFileOffset and nFilterIndex are set. Save As
/// completes a chosen name with lpstrDefExt (see `withDefaultExtension`).
WIN32UI_EXPORT BOOL GetOpenFileNameW(OPENFILENAMEW* request);
WIN32UI_EXPORT BOOL GetSaveFileNameW(OPENFILENAMEW* request);
/// The code of the last failure of the two calls above; 0 after a cancel.
WIN32UI_EXPORT DWORD CommDlgExtendedError();
/// The callback gets BFFM_INITIALIZED first; a BFFM_SETSELECTIONW it sends
/// (wParam TRUE, lParam the path) names the start folder. Null for a
/// cancel, a failure or a path the namespace cannot name; else a new list.
WIN32UI_EXPORT PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* request);
/// The bytes of a list, its terminator included.
WIN32UI_EXPORT UINT ILGetSize(PCIDLIST_ABSOLUTE list);
/// The button id pressed; 0 when the box cannot be shown.
WIN32UI_EXPORT int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

/// What a file dialog is asked, as the caller set it.
struct SFileDialogRequest {
    bool save = false;
    HWND owner = nullptr;
    DWORD flags = 0;
    /// lpstrFilter with its NULs: pairs of description and patterns, each
    /// with its NUL, then one more NUL; empty without filters.
    std::wstring filter;
    bool hasFilter = false;
    DWORD filterIndex = 0;
    std::optional<std::wstring> initialFolder;
    /// The buffer's text up to its first NUL.
    std::wstring initialFile;
    std::optional<std::wstring> title;
    DWORD maxFile = 0;
    /// Save As's non-empty lpstrDefExt, without a dot.
    std::optional<std::wstring> defaultExtension;
};
/// A responder's choice: local paths in the file-name encoding (UTF-8
/// expected), all in one folder, and the one-based filter index.
struct SFileDialogAnswer {
    bool chosen = false;
    std::vector<std::string> paths;
    DWORD filterIndex = 0;
};
struct SFolderDialogRequest {
    HWND owner = nullptr;
    std::wstring title;
    UINT flags = 0;
    /// The path the callback selected with BFFM_SETSELECTIONW.
    std::optional<std::wstring> startFolder;
};
struct SMessageBoxRequest {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
};

/// `path` (file-name bytes) as Save As completes it: a name without a dot
/// gets "." and `extension` (UTF-8). A responder that asks before replacing
/// a file asks about this path.
WIN32UI_EXPORT std::string withDefaultExtension(const std::string& path,
                                                const std::wstring& extension);

/// Shows the dialogs; called on the main thread with no lock held.
class WIN32UI_EXPORT IDialogResponder {
public:
    virtual ~IDialogResponder() = default;
    virtual SFileDialogAnswer answerFileDialog(const SFileDialogRequest& request) = 0;
    /// The chosen folder's path (file-name encoding), nothing for a cancel.
    virtual std::optional<std::string> answerFolderDialog(const SFolderDialogRequest& request) = 0;
    /// A button id, 0 for a failure.
    virtual int answerMessageBox(const SMessageBoxRequest& request) = 0;
};

/// Installs the responder (null: none). It must outlive its installation.
WIN32UI_EXPORT void setDialogResponder(IDialogResponder* responder);
WIN32UI_EXPORT IDialogResponder* getDialogResponder();

namespace test {

/// Records every request and answers from queues, oldest first; an empty
/// queue answers a cancel (button 0 for message boxes: a failure).
class WIN32UI_EXPORT CScriptedDialogResponder : public IDialogResponder {
public:
    SFileDialogAnswer answerFileDialog(const SFileDialogRequest& request) override;
    std::optional<std::string> answerFolderDialog(const SFolderDialogRequest& request) override;
    int answerMessageBox(const SMessageBoxRequest& request) override;

    std::vector<SFileDialogAnswer> fileAnswers;
    std::vector<std::optional<std::string>> folderAnswers;
    std::vector<int> messageBoxAnswers;
    std::vector<SFileDialogRequest> fileRequests;
    std::vector<SFolderDialogRequest> folderRequests;
    std::vector<SMessageBoxRequest> messageBoxRequests;
};

}  // namespace test
}  // namespace win32ui
