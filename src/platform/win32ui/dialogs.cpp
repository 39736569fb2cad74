// win32ui/dialogs.cpp: the common dialogs over the installed responder; the
// responder's answers are written back in Win32's layouts here, so every
// responder (GTK or scripted) gets the same checks. The scripted responder
// for tests lives here too.
#include "win32ui_dialogs.h"

#include <cstdlib>
#include <cstring>

#include "control_support.h"
#include "peru/exception.h"
#include "peru/utf8_codec.h"
#include "peru/win32/shell_namespace.h"

namespace win32ui {
namespace {

IDialogResponder* g_responder = nullptr;
thread_local DWORD t_dialogError = 0;

/// The class of the folder browser's own window, which hears the
/// callback's BFFM_SETSELECTIONW.
constexpr wchar_t kBrowseClass[] = L"win32ui.FolderBrowser";
thread_local std::optional<std::wstring>* t_browseSelection = nullptr;

/// Strict UTF-8 without NUL to wide text; false for anything else, so that
/// a name is refused rather than cut into another path.
bool decodeName(const std::string& bytes, std::wstring& wide) {
    wide.clear();
    int at = 0;
    const int length = int(bytes.size());
    while (at < length) {
        uint32_t codePoint = 0;
        int next = peru::utf8Decode(codePoint, bytes.data(), length, at);
        if (next < 0 || codePoint == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        wide.push_back(wchar_t(codePoint));
        at = next;
    }
    return true;
}

std::wstring readFilter(LPCWSTR filter) {
    std::wstring text;
    // Pairs of NUL-terminated texts up to an empty one.
    for (LPCWSTR at = filter; *at;) {
        size_t length = std::wcslen(at);
        text.append(at, length + 1);
        at += length + 1;
    }
    text.push_back(L'\0');
    return text;
}

/// Writes the choice into the caller's buffer; 0 or a CommDlgExtendedError
/// code.
DWORD writeFileChoice(OPENFILENAMEW* request, const SFileDialogAnswer& answer) {
    if (answer.paths.empty())
        return FNERR_INVALIDFILENAME;
    std::wstring folder;
    std::vector<std::wstring> names;
    for (const std::string& path : answer.paths) {
        std::wstring wide;
        if (!decodeName(path, wide))
            return FNERR_INVALIDFILENAME;
        size_t slash = wide.rfind(L'/');
        if (slash == std::wstring::npos || slash + 1 == wide.size())
            return FNERR_INVALIDFILENAME;
        std::wstring own = wide.substr(0, slash + 1);
        if (names.empty())
            folder = own;
        else if (own != folder)
            return FNERR_INVALIDFILENAME;
        names.push_back(wide.substr(slash + 1));
    }
    const bool multiple = names.size() > 1;
    if (multiple && !(request->Flags & OFN_ALLOWMULTISELECT))
        return FNERR_INVALIDFILENAME;
    std::wstring buffer;
    WORD offset = 0;
    if (!multiple) {
        buffer = folder + names[0];
        buffer.push_back(L'\0');
        offset = WORD(folder.size());
    } else {
        // The folder without its separator, as Windows writes it (the root
        // keeps its "/").
        std::wstring head = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
        buffer = head;
        buffer.push_back(L'\0');
        offset = WORD(buffer.size());
        for (const std::wstring& name : names) {
            buffer += name;
            buffer.push_back(L'\0');
        }
        buffer.push_back(L'\0');
    }
    if (buffer.size() > request->nMaxFile || buffer.size() > 0xFFFF || !request->lpstrFile)
        return FNERR_BUFFERTOOSMALL;
    std::memcpy(request->lpstrFile, buffer.data(), buffer.size() * sizeof(wchar_t));
    request->nFileOffset = offset;
    size_t dot = names[0].rfind(L'.');
    request->nFileExtension =
        multiple || dot == std::wstring::npos ? 0 : WORD(offset + dot + 1);
    request->nFilterIndex = answer.filterIndex;
    return 0;
}

BOOL runFileDialog(OPENFILENAMEW* request, bool save) {
    t_dialogError = CDERR_DIALOGFAILURE;
    if (!request || !g_responder)
        return FALSE;
    SFileDialogRequest asked;
    asked.save = save;
    asked.owner = request->hwndOwner;
    asked.flags = request->Flags;
    if (request->lpstrFilter) {
        asked.hasFilter = true;
        asked.filter = readFilter(request->lpstrFilter);
    }
    asked.filterIndex = request->nFilterIndex;
    if (request->lpstrInitialDir)
        asked.initialFolder = std::wstring(request->lpstrInitialDir);
    if (request->lpstrFile)
        asked.initialFile.assign(request->lpstrFile,
                                 wcsnlen(request->lpstrFile, request->nMaxFile));
    if (request->lpstrTitle)
        asked.title = std::wstring(request->lpstrTitle);
    asked.maxFile = request->nMaxFile;
    if (save && request->lpstrDefExt && *request->lpstrDefExt)
        asked.defaultExtension = std::wstring(request->lpstrDefExt);
    SFileDialogAnswer answer = g_responder->answerFileDialog(asked);
    if (!answer.chosen) {
        t_dialogError = 0;
        return FALSE;
    }
    // The dialog completes the name, so that what it checked before
    // replacing a file is what the caller writes.
    if (asked.defaultExtension && answer.paths.size() == 1)
        answer.paths[0] = withDefaultExtension(answer.paths[0], *asked.defaultExtension);
    t_dialogError = writeFileChoice(request, answer);
    return t_dialogError == 0 ? TRUE : FALSE;
}

LRESULT browseProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BFFM_SETSELECTIONW && t_browseSelection) {
        // Only a path is stood in; an item ID list (wParam FALSE) is ignored.
        if (wParam && lParam)
            *t_browseSelection = std::wstring(reinterpret_cast<LPCWSTR>(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createBrowseWindow(HWND owner) {
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = browseProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kBrowseClass;
    RegisterClassExW(&windowClass);  // fails harmlessly the second time
    return CreateWindowExW(0, kBrowseClass, L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

/// A copy of the namespace's list of a folder path in a heap block.
PIDLIST_ABSOLUTE listOfPath(const std::string& path) {
    std::wstring checked;
    if (path.empty() || path[0] != '/' || !decodeName(path, checked))
        return nullptr;
    try {
        peru::P<peru::win32::CItemIDList> list = peru::win32::itemIDListFromPath(path, true);
        const auto& raw = list->getRaw();
        auto* block = static_cast<PIDLIST_ABSOLUTE>(std::malloc(raw.size()));
        if (block)
            std::memcpy(block, raw.data(), raw.size());
        return block;
    } catch (const peru::CException&) {
        // A path the namespace cannot name answers as a cancel does.
        return nullptr;
    }
}

}  // namespace

std::string withDefaultExtension(const std::string& path, const std::wstring& extension) {
    size_t slash = path.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    if (extension.empty() || start == path.size() || path.find('.', start) != std::string::npos)
        return path;
    return path + "." + codePageFromWide(extension);
}

BOOL GetOpenFileNameW(OPENFILENAMEW* request) { return runFileDialog(request, false); }

BOOL GetSaveFileNameW(OPENFILENAMEW* request) { return runFileDialog(request, true); }

DWORD CommDlgExtendedError() { return t_dialogError; }

PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* request) {
    if (!request || !g_responder)
        return nullptr;
    SFolderDialogRequest asked;
    asked.owner = request->hwndOwner;
    asked.flags = request->ulFlags;
    if (request->lpszTitle)
        asked.title = request->lpszTitle;
    if (request->lpfn) {
        HWND window = createBrowseWindow(request->hwndOwner);
        if (!window)
            return nullptr;
        t_browseSelection = &asked.startFolder;
        request->lpfn(window, BFFM_INITIALIZED, 0, request->lParam);
        t_browseSelection = nullptr;
        DestroyWindow(window);
    }
    std::optional<std::string> chosen = g_responder->answerFolderDialog(asked);
    if (!chosen)
        return nullptr;
    if (request->pszDisplayName) {
        std::wstring wide;
        if (decodeName(*chosen, wide)) {
            size_t slash = wide.find_last_of(L'/', wide.size() > 1 ? wide.size() - 2 : 0);
            std::wstring name = slash == std::wstring::npos ? wide : wide.substr(slash + 1);
            name = name.substr(0, MAX_PATH - 1);
            std::memcpy(request->pszDisplayName, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
        }
    }
    return listOfPath(*chosen);
}

UINT ILGetSize(PCIDLIST_ABSOLUTE list) {
    if (!list)
        return 0;
    UINT size = 0;
    for (;;) {
        UINT item = UINT(list[size]) | (UINT(list[size + 1]) << 8);
        size += 2;
        if (item == 0)
            return size;
        size += item - 2;
    }
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    if (!g_responder)
        return 0;
    SMessageBoxRequest asked;
    asked.owner = owner;
    if (text)
        asked.text = text;
    if (caption)
        asked.caption = caption;
    asked.type = type;
    return g_responder->answerMessageBox(asked);
}

void setDialogResponder(IDialogResponder* responder) { g_responder = responder; }

IDialogResponder* getDialogResponder() { return g_responder; }

namespace test {

SFileDialogAnswer CScriptedDialogResponder::answerFileDialog(const SFileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty())
        return SFileDialogAnswer();
    SFileDialogAnswer answer = fileAnswers.front();
    fileAnswers.erase(fileAnswers.begin());
    return answer;
}

std::optional<std::string>
CScriptedDialogResponder::answerFolderDialog(const SFolderDialogRequest& request) {
    folderRequests.push_back(request);
    if (folderAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = folderAnswers.front();
    folderAnswers.erase(folderAnswers.begin());
    return answer;
}

int CScriptedDialogResponder::answerMessageBox(const SMessageBoxRequest& request) {
    messageBoxRequests.push_back(request);
    if (messageBoxAnswers.empty())
        return 0;
    int answer = messageBoxAnswers.front();
    messageBoxAnswers.erase(messageBoxAnswers.begin());
    return answer;
}

}  // namespace test
}  // namespace win32ui
