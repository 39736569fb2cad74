// win32ui/wx/host_dialogs.cpp: the common dialogs as GTK dialogs. Chosen
// names are read from GTK as file-name bytes, so that the stand-in can
// refuse a name that is no UTF-8 text instead of guessing at it.
#include "host_dialogs.h"

#include <gtk/gtk.h>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "host.h"

namespace win32ui::wx {
namespace {

/// The frame of the owner's top-level window; null without one.
wxWindow* frameOf(HWND owner) {
    HWND top = owner;
    // GetParent also answers the owner of a popup, so the WS_CHILD test is what ends the climb at
    // the top-level window. For a button in an owned dialog this stops at the dialog, not at the
    // dialog's owner.
    while (top && GetParent(top) && (GetWindowLongW(top, GWL_STYLE) & WS_CHILD))
        top = GetParent(top);
    wxWindow* client = top ? getHostWindow(top) : nullptr;
    // The host hands out the client panel; a dialog has to be modal to the frame around it. Null
    // here means the dialog opens without a parent.
    return client ? wxGetTopLevelParent(client) : nullptr;
}

/// The chosen paths as GTK gives them (file-name bytes).
std::vector<std::string> chosenPaths(wxWindow& dialog, bool multiple) {
    std::vector<std::string> paths;
    GtkWidget* widget = dialog.GetHandle();
    if (widget && GTK_IS_FILE_CHOOSER(widget)) {
        // GTK gives the caller both the list and its strings. The names are copied out, and
        // leaving the loop after the first one still reaches the call that frees them all.
        GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(widget));
        for (GSList* at = names; at; at = at->next) {
            paths.emplace_back(static_cast<const char*>(at->data));
            if (!multiple)
                break;
        }
        g_slist_free_full(names, g_free);
    }
    return paths;
}

/// "description|patterns|..." from the Win32 filter pairs.
wxString wildcardOf(const std::wstring& filter) {
    wxString wildcard;
    size_t at = 0;
    // Tells which half of a pair comes next. It flips with each piece, so it is true again only
    // after whole pairs.
    bool description = true;
    // An empty piece ends the list, as the double zero of a Win32 filter does. "Text", "*.txt",
    // "All", "*.*", each closed by a zero, become "Text|*.txt|All|*.*".
    while (at < filter.size() && filter[at] != L'\0') {
        size_t end = filter.find(L'\0', at);
        if (end == std::wstring::npos)
            end = filter.size();
        if (!wildcard.empty())
            wildcard += "|";
        wildcard += wxString(filter.substr(at, end - at));
        description = !description;
        at = end + 1;
    }
    // An odd number of pieces leaves a description without patterns, which wx could not pair up.
    // The empty result makes the caller use the default wildcard.
    return description ? wildcard : wxString();
}

}  // namespace

SFileDialogAnswer CHostDialogResponder::answerFileDialog(const SFileDialogRequest& request) {
    SFileDialogAnswer answer;
    // Only an open dialog can return several paths; the flag is ignored when saving.
    const bool multiple = !request.save && (request.flags & OFN_ALLOWMULTISELECT);
    long style = request.save ? wxFD_SAVE : wxFD_OPEN;
    if (multiple)
        style |= wxFD_MULTIPLE;
    if (request.save && (request.flags & OFN_OVERWRITEPROMPT))
        style |= wxFD_OVERWRITE_PROMPT;
    if (request.flags & OFN_FILEMUSTEXIST)
        style |= wxFD_FILE_MUST_EXIST;
    // Without a title the dialog shows the system's own caption.
    wxString title = request.title ? wxString(*request.title)
                                   : wxString(request.save ? "Save As" : "Open");
    wxString folder = request.initialFolder ? wxString(*request.initialFolder) : wxString();
    wxString file(request.initialFile);
    size_t slash = request.initialFile.rfind(L'/');
    // A path in the initial name is split: "/home/docs/a.txt" gives the folder "/home/docs/" and
    // the name "a.txt". A folder set by the request wins over that one, but the name is shortened
    // either way.
    if (slash != std::wstring::npos) {
        if (folder.empty())
            folder = wxString(request.initialFile.substr(0, slash + 1));
        file = wxString(request.initialFile.substr(slash + 1));
    }
    wxString wildcard = request.hasFilter ? wildcardOf(request.filter) : wxString();
    wxFileDialog dialog(frameOf(request.owner), title, folder, file,
                        wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard,
                        style);
    // Win32 counts filters from 1 and wx from 0; an index of 0 leaves wx's own choice.
    if (!wildcard.empty() && request.filterIndex > 0)
        dialog.SetFilterIndex(int(request.filterIndex) - 1);
    for (;;) {
        // Cancelling returns a fresh answer, so that paths read in an earlier round of the loop
        // are not handed back.
        if (dialog.ShowModal() != wxID_OK)
            return SFileDialogAnswer();
        answer.paths = chosenPaths(dialog, multiple);
        // The further question below matters only for a single name, a default extension to add
        // and a caller that wants to be asked before overwriting.
        if (answer.paths.size() != 1 || !request.defaultExtension ||
            !(style & wxFD_OVERWRITE_PROMPT))
            break;
        // GTK asked about the name as typed; the stand-in appends the
        // extension after this, so a file under the completed name needs
        // its own question. No shows the chooser again.
        std::string completed = withDefaultExtension(answer.paths[0], *request.defaultExtension);
        // An unchanged name was covered by GTK's own question, and a name that is not on disk
        // replaces nothing. With "txt" as the extension, a typed "notes" is checked here as
        // "notes.txt".
        if (completed == answer.paths[0] || !g_file_test(completed.c_str(), G_FILE_TEST_EXISTS))
            break;
        // The file name may be bytes in no valid encoding; this makes a UTF-8 form for display
        // only. The string belongs to the caller and is freed once it is copied into the question.
        gchar* name = g_filename_display_basename(completed.c_str());
        SMessageBoxRequest question;
        question.owner = request.owner;
        question.text = L"A file named \u201c" + wxString::FromUTF8(name).ToStdWstring() +
                        L"\u201d already exists. Do you want to replace it?";
        question.caption = L"Confirm Save As";
        question.type = MB_YESNO | MB_ICONWARNING;
        g_free(name);
        if (answerMessageBox(question) == IDYES)
            break;
    }
    // OK can still come with no path, when GTK has no file name for the choice; that counts as
    // nothing chosen.
    answer.chosen = !answer.paths.empty();
    // Back to counting from 1, with 0 when the request had no usable filter.
    answer.filterIndex = wildcard.empty() ? 0 : DWORD(dialog.GetFilterIndex() + 1);
    return answer;
}

std::optional<std::string>
CHostDialogResponder::answerFolderDialog(const SFolderDialogRequest& request) {
    wxString start = request.startFolder ? wxString(*request.startFolder) : wxString();
    wxDirDialog dialog(frameOf(request.owner), wxString(request.title), start,
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    std::vector<std::string> paths = chosenPaths(dialog, false);
    if (paths.empty())
        return std::nullopt;
    return paths[0];
}

int CHostDialogResponder::answerMessageBox(const SMessageBoxRequest& request) {
    long style = 0;
    switch (request.type & MB_ICONMASK) {
    case MB_ICONERROR:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONWARNING:
        style |= wxICON_WARNING;
        break;
    default:
        // Also taken when the request names no icon.
        style |= wxICON_INFORMATION;
        break;
    }
    const UINT buttons = request.type & MB_TYPEMASK;
    switch (buttons) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        style |= wxOK | wxCANCEL;
        break;
    case MB_YESNO:
        style |= wxYES_NO;
        break;
    case MB_YESNOCANCEL:
    // Abort, Retry and Ignore borrow the Yes, No and Cancel buttons, in that order. The labels set
    // below and the results returned at the end must keep the same pairing.
    case MB_ABORTRETRYIGNORE:
        style |= wxYES_NO | wxCANCEL;
        break;
    default:
        style |= wxOK;
        break;
    }
    wxWindow* parent = frameOf(request.owner);
    // Given a null parent alone, wx would pick the application's top window as the parent.
    if (!parent)
        style |= wxDIALOG_NO_PARENT;
    wxMessageDialog dialog(parent, wxString(request.text), wxString(request.caption), style);
    if (buttons == MB_RETRYCANCEL)
        dialog.SetOKCancelLabels("&Retry", "Cancel");
    else if (buttons == MB_ABORTRETRYIGNORE)
        dialog.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
    switch (dialog.ShowModal()) {
    case wxID_OK:
        // The button set decides what a wx result means: wxID_OK is Retry in a Retry/Cancel box
        // and OK in the others.
        return buttons == MB_RETRYCANCEL ? IDRETRY : IDOK;
    case wxID_YES:
        return buttons == MB_ABORTRETRYIGNORE ? IDABORT : IDYES;
    case wxID_NO:
        return buttons == MB_ABORTRETRYIGNORE ? IDRETRY : IDNO;
    case wxID_CANCEL:
        return buttons == MB_ABORTRETRYIGNORE ? IDIGNORE : IDCANCEL;
    default:
        return 0;
    }
}

}  // namespace win32ui::wx
