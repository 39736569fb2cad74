// common/dialog/wx/file_folders_ctrl_dialog_filters.cpp: the dialog's file
// types: wildcards, the combo box, typed patterns and the list's filter.
#include "common/dialog/wx/file_folders_ctrl_dialog.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/components/wx/quick_file_system_navigator_panel.h"
#include "peru/i_file_object.h"
#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/uri.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/file_system_paths.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

namespace {

/// The non-empty pieces of `text` between `separator`s.
std::vector<wxString> splitPieces(const wxString& text, wxUniChar separator) {
    std::vector<wxString> pieces;
    // The '\0' escape turns off wxSplit's default backslash escaping, so a separator after a
    // backslash still splits.
    for (const wxString& piece : wxSplit(text, separator, '\0')) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

/// "Pictures (*.jpg;*.png)" -> "Pictures": the pattern list in brackets
/// goes, and the spaces before it.
wxString descriptionWithoutPatterns(wxString description) {
    // Two bracket styles are recognised, "(*.jpg)" and "(.jpg)"; if both occur, the later start is
    // used.
    const size_t star = description.find("(*.");
    const size_t dot = description.find("(.");
    size_t from = wxString::npos;
    if (star != wxString::npos && dot != wxString::npos)
        from = std::max(star, dot);
    else
        from = star != wxString::npos ? star : dot;
    const size_t close = description.find(')');
    // The comparison also keeps the unsigned length from wrapping when the first ')' comes before
    // the pattern. For "Text (*.txt)", `from` is 5 and `close` 11, so 7 characters go and the trim
    // removes the space left behind.
    if (from != wxString::npos && close != wxString::npos && from < close)
        description.erase(from, close - from + 1);
    description.Trim(true);
    return description;
}

}  // namespace

// Appends without looking for duplicates. The order of calls matters: `filterInForce` uses the
// combo position as an index into `m_filters`. The combo itself does not change until
// `fillFileTypes` runs.
void CFileFoldersCtrlDialog::addFilter(const std::vector<peru::String>& extensions,
                                       const peru::String& description) {
    peru::win32::outputDebugText(peru::String(u"BEGIN ADDED EXTENSION\n"));
    for (const peru::String& extension : extensions)
        peru::win32::outputDebugText(extension + peru::String(u"\n"));
    peru::win32::outputDebugText(description + peru::String(u"\n"));
    peru::win32::outputDebugText(peru::String(u"END ADDED EXTENSION\n"));
    auto filter = peru::newObject<CExtension>();
    filter->description = description;
    filter->extensions = extensions;
    m_filters.push_back(filter);
}

// Adds to the filters already there; call `clearFilters` first to replace them. "Images
// (*.jpg;*.png)|*.jpg;*.png" yields the extensions ".jpg" and ".png" and the description "Images
// (.jpg;.png)".
void CFileFoldersCtrlDialog::setWildcard(const peru::String& wildcard) {
    const std::vector<wxString> pieces = splitPieces(wxutil::toWxString(wildcard), '|');
    // Pieces are taken in pairs of description and patterns. A last piece without a partner is
    // ignored, and an empty wildcard adds nothing.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        wxString description = descriptionWithoutPatterns(pieces[i]);
        std::vector<peru::String> extensions;
        wxString shown;
        for (wxString pattern : splitPieces(pieces[i + 1], ';')) {
            // Gives ".jpg" the star that the next step cuts off, so that the dot survives. "*.*"
            // becomes ".*", which `accept` takes as every file.
            if (pattern.StartsWith("."))
                pattern.Prepend("*");
            const wxString extension = pattern.Mid(1);
            extensions.push_back(wxutil::fromWxString(extension));
            shown += (shown.empty() ? "" : ";") + extension;
        }
        // Only one or two extensions are spelled out; a longer list leaves the description bare.
        if (extensions.size() < 3)
            description += " (" + shown + ")";
        addFilter(extensions, wxutil::fromWxString(description));
    }
}

// The combo keeps its old entries until `fillFileTypes`; meanwhile `filterInForce` gives null and
// `accept` lets everything through.
void CFileFoldersCtrlDialog::clearFilters() {
    m_filters.clear();
    m_explicitFilter = nullptr;
}

// The pointer is borrowed: it holds only while the filter stays in `m_filters` or
// `m_explicitFilter`.
CFileFoldersCtrlDialog::CExtension* CFileFoldersCtrlDialog::filterInForce() {
    if (m_explicitFilter)
        return m_explicitFilter.get();
    if (m_filters.empty())
        return nullptr;
    const int selected = m_fileType->GetSelection();
    // No selection (-1), position 0 and a position beyond the filters all fall through to the
    // first filter.
    if (selected > 0 && size_t(selected) < m_filters.size())
        return m_filters[size_t(selected)].get();
    return m_filters.front().get();
}

// Ignores case, so ".JPG" matches ".jpg", but the dot must be present or absent on both sides
// alike.
bool CFileFoldersCtrlDialog::isPreviewExtension(const peru::String& extension) const {
    const wxString wanted = wxutil::toWxString(extension);
    for (const peru::String& known : m_previewExtensions) {
        if (wanted.CmpNoCase(wxutil::toWxString(known)) == 0)
            return true;
    }
    return false;
}

bool CFileFoldersCtrlDialog::isListed(peru::IURI* file) {
    try {
        peru::P<peru::IFileSystem> fileSystem = m_fileList->getFileSystem();
        peru::P<peru::IFileObject> entry = fileSystem ? fileSystem->getFileObject(file) : nullptr;
        // Asking `accept` keeps this answer the same as the filter's own rule. A missing file
        // system or entry counts as not listed.
        return entry && accept(entry.get());
    } catch (const peru::CException&) {
        return false;  // an entry the shown file system cannot describe has no row
    }
}

bool CFileFoldersCtrlDialog::accept(peru::IFileObject* entry) {
    // Folders pass under every filter, so the user can still navigate through them.
    if (entry->isFolder())
        return true;
    CExtension* filter = filterInForce();
    if (!filter || filter->extensions.empty())
        return true;
    wxString extension;
    peru::P<peru::IURI> uri = entry->getURI();
    if (uri && uri->hasExtension()) {
        extension = wxutil::toWxString(uri->getExtension());
    } else {
        const wxString name = wxutil::toWxString(entry->getDisplayName());
        // Searches from the end, so "a.tar.gz" gives ".gz". A name without a dot leaves the
        // extension empty, which ".*" still accepts.
        const int dot = name.Find('.', true);
        if (dot != wxNOT_FOUND)
            extension = wxString::Format(".%s", name.Mid(size_t(dot) + 1));
    }
    for (const peru::String& known : filter->extensions) {
        const wxString text = wxutil::toWxString(known);
        if (text == ".*" || text.CmpNoCase(extension) == 0)
            return true;
    }
    return false;
}

void CFileFoldersCtrlDialog::fillFileTypes() {
    m_explicitFilter = nullptr;
    m_fileType->Clear();
    for (const peru::P<CExtension>& filter : m_filters)
        m_fileType->Append(wxutil::toWxString(filter->description));
    // This entry has no filter behind it; `filterInForce` returns null for an empty `m_filters`
    // before it looks at the combo.
    if (m_filters.empty()) {
        m_fileType->Append(
            wxutil::toWxString(peru::localize(
                peru::String(u"common.components.wx.CFileFoldersCtrlDialog.allfiles"),
                peru::String(u"All files"))) +
            " (*.*)");
    }
    // Selecting from code sends no wxEVT_COMBOBOX, so `onFileTypeSelected` does not run and the
    // list is not reloaded here.
    m_fileType->SetSelection(0);
}

void CFileFoldersCtrlDialog::onFileTypeSelected(wxCommandEvent&) {
    // A typed pattern outranks the combo, so it must go before the reload or the new choice would
    // have no effect.
    m_explicitFilter = nullptr;
    m_fileList->reload();
}

void CFileFoldersCtrlDialog::onFileNameEnter(wxCommandEvent&) { typedText(m_fileName->GetValue()); }

peru::P<peru::IURI> CFileFoldersCtrlDialog::resolveTypedEntry(const wxString& text) {
    using common::components::wx::CQuickFileSystemNavigatorPanel;
    peru::P<peru::IURI> uri = CQuickFileSystemNavigatorPanel::resolveTypedPath(text);
    // A bare name is an entry of the folder the list shows, listed under the filter or not.
    const peru::P<peru::IURI>& shown = m_fileList->getFolder();
    // Restricted to file URIs because the name is joined to the folder's local path: "a.txt" typed
    // while /home/u is shown becomes "/home/u/a.txt".
    if (!uri && !text.StartsWith("/") && !text.Contains("/") && shown &&
        peru::win32::isFileURI(shown.get()))
        uri = CQuickFileSystemNavigatorPanel::resolveTypedPath(
            wxString::FromUTF8(peru::win32::toLocalPath(shown.get())) + "/" + text);
    if (!uri || uri->isFolder())
        return uri;
    try {
        peru::P<peru::IFileSystem> fileSystem = m_fileList->getFileSystem();
        peru::P<peru::IFileObject> entry = fileSystem ? fileSystem->getFileObject(uri.get()) : nullptr;
        // A folder typed without its final slash gets one here, so that `isFolder` holds for the
        // caller and the filter check is passed over.
        if (entry && entry->isFolder())
            return peru::makeURI(uri->getDescription() + peru::String(u"/"));
    } catch (const peru::CException&) {
        // An entry the shown file system cannot describe is taken as a file.
    }
    return uri;
}

void CFileFoldersCtrlDialog::typedText(const wxString& text) {
    if (text.empty())
        return;
    // Dropped before the path is resolved, so `isListed` below judges the file by the combo's
    // filter, not by an earlier typed pattern.
    m_explicitFilter = nullptr;
    if (text.StartsWith("*.")) {
        auto filter = peru::newObject<CExtension>();
        // "*.txt" is stored as ".txt", the form `accept` compares with.
        filter->extensions.push_back(wxutil::fromWxString(text.Mid(1)));
        m_explicitFilter = filter;
        m_fileList->reload();
        return;
    }
    peru::P<peru::IURI> uri = resolveTypedEntry(text);
    if (!uri)
        return;
    // A file the filter keeps out of the list has no row to choose: its name stays in the
    // field, for OK to take.
    if (!uri->isFolder() && !isListed(uri.get()))
        return;
    selectFile(uri.get());
    // ChangeValue, unlike SetValue, sends no text event.
    m_fileName->ChangeValue(wxEmptyString);
}

}  // namespace common::dialog::wx
