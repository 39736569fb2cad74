// common/components/wx/files_folders_list_ctrl_commands.cpp: the file list's
// commands that change the file system: new folder and rename through the
// label editor, the context menu that offers them, and their messages.
// Typed names never leave the shown folder, and nothing is ever replaced.
#include "common/components/wx/files_folders_list_ctrl.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "common/components/wx/icon_bitmaps.h"
#include "peru/array.h"
#include "peru/exception.h"
#include "peru/i_icon.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::IURI;
using peru::P;
using peru::String;

namespace {

// The two command numbers tie the menu items made in onRightDown to the handlers bound in
// bindCommands, so both places must use the same constants.
constexpr int kNewFolderCommand = 6150;
constexpr int kRenameCommand = 6149;
// Bounds the search in freeFolderName, so that a folder full of numbered names ends in an
// exception rather than an endless loop.
constexpr int kMaxFolderNameTries = 10000;
// Standard icons of the icon factory.
constexpr int32_t kClosedFolderStandardIcon = 3;
constexpr int32_t kRenameStandardIcon = 8;
constexpr int32_t kNewFolderStandardIcon = 11;

// Registered on first use, as the list is made.
wxEventTypeTag<wxCommandEvent> newFolderAgainEventType() {
    // The static makes each later call return the same event type. A new number per call would
    // leave queued events without a matching handler.
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<wxCommandEvent>(type);
}

// Works like newFolderAgainEventType, with its own number so that the two retries reach different
// handlers.
wxEventTypeTag<wxCommandEvent> renameAgainEventType() {
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<wxCommandEvent>(type);
}

std::string utf8Of(const wxString& text) { return text.utf8_string(); }

/// The "file" URI of `name` inside the local folder `folder`.
P<IURI> childOf(const IURI* folder, const wxString& name, bool isFolder) {
    // Adds the separator only where the path lacks one: "/data" and "New" give "/data/New", while
    // a root that already ends in "/" gets no second one. The name is joined unchecked, so typed
    // text must pass isSafeEntryName first.
    std::string path = peru::win32::toLocalPath(folder);
    if (path.empty() || path.back() != '/')
        path += '/';
    return peru::win32::toFileURI(path + utf8Of(name), isFolder);
}

// Asks both questions, so a name counts as taken whether a file or a folder holds it.
bool entryExists(const IURI* uri) {
    const P<peru::ISystem>& system = peru::getSystem();
    return system->exists(uri) || system->isFolder(uri);
}

/// The part of a file name from its last "." (empty for none).
wxString extensionOfName(const wxString& name) {
    // Searches from the end: "a.tar.gz" gives ".gz". The test for 0 or less covers both no dot
    // (-1) and a name that starts with its only dot, so ".profile" has no extension.
    const int dot = name.Find('.', true);
    return dot <= 0 ? wxString() : name.Mid(dot);
}

// The URI comes from the global icon factory, the picture from the factory passed in. A null
// factory, a null URI or an exception all end as null, which callers must expect.
P<peru::IIcon> loadStandardIcon(peru::IIconFactory* factory, int32_t number) {
    try {
        P<IURI> uri = peru::getIconFactory()->getStandardIconURI(number);
        return uri && factory ? factory->loadIcon(uri.get()) : nullptr;
    } catch (const peru::CException&) {
        // The menu item or row goes without its picture.
        return nullptr;
    }
}

}  // namespace

bool CFilesFoldersListCtrl::isSafeEntryName(const wxString& name) {
    // Since childOf joins the name to the folder path as text, "a/b" or ".." would otherwise lead
    // to another folder.
    return !name.empty() && name != "." && name != ".." && name.Find('/') == wxNOT_FOUND &&
           name.Find(wxUniChar(0)) == wxNOT_FOUND;
}

// Only proposes a name and reserves nothing, so createFolder has to check again when the user
// confirms.
wxString CFilesFoldersListCtrl::freeFolderName(const IURI* folder, const wxString& base) {
    if (!peru::getSystem()->isFolder(childOf(folder, base, true).get()))
        return base;
    // Gaps are filled from the lowest number: with "New folder" and "New folder (1)" present, the
    // loop returns "New folder (2)".
    for (int number = 1; number <= kMaxFolderNameTries; ++number) {
        const wxString name = wxString::Format("%s (%d)", base, number);
        if (!peru::getSystem()->isFolder(childOf(folder, name, true).get()))
            return name;
    }
    throw peru::CError(String(u"could not create foldername for uri ") +
                       childOf(folder, base, true)->getDescription());
}

// Both steps of a new folder ask here, since m_folder may be a shell item. On null, startNewFolder
// shows the no-access message and finishNewFolder ends quietly.
P<IURI> CFilesFoldersListCtrl::localFolder() const {
    if (!m_folder)
        return nullptr;
    P<IURI> folder = m_folder;
    if (folder->getScheme()->compareIgnoreCase(u"shellid") == 0) {
        try {
            folder = peru::win32::toFileURI(folder.get());
        } catch (const peru::CException&) {
            // A shell item without a path: no folder can be made in it.
            return nullptr;
        }
    }
    // The scheme is tested after the conversion, so a converted shell item and a folder that was
    // local from the start pass the same check.
    return folder && folder->isScheme(u"file") ? folder : nullptr;
}

void CFilesFoldersListCtrl::showError(const char16_t* key, const char16_t* caption,
                                      const char16_t* message) {
    // One key yields two text keys: "foldererror" becomes
    // "...CFilesFoldersListCtrl.foldererror.message" and "...foldererror.caption". The English
    // texts go along with them.
    const String base = String(u"common.components.wx.CFilesFoldersListCtrl.") + key;
    showMessage(wxutil::localizeWx(base + u".message", String(message)),
                wxutil::localizeWx(base + u".caption", String(caption)), wxOK | wxICON_ERROR);
}

void CFilesFoldersListCtrl::bindCommands() {
    Bind(wxEVT_RIGHT_DOWN, &CFilesFoldersListCtrl::onRightDown, this);
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &CFilesFoldersListCtrl::onBeginLabelEdit, this, GetId());
    Bind(wxEVT_LIST_END_LABEL_EDIT, &CFilesFoldersListCtrl::onEndLabelEdit, this, GetId());
    // The two retry events are queued by the list to itself, so a new editor opens only after the
    // handler that reported the failure has returned.
    Bind(newFolderAgainEventType(), &CFilesFoldersListCtrl::onNewFolderAgain, this);
    Bind(renameAgainEventType(), &CFilesFoldersListCtrl::onRenameAgain, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { newFolder(); }, kNewFolderCommand);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { startRename(); }, kRenameCommand);
}

// ---- New folder ----

void CFilesFoldersListCtrl::startNewFolder(const wxString& name) {
    // The edit fields describe a single edit, so a second one may not start before the first has
    // been finished and cleared.
    if (!m_folder || isEditing())
        return;
    P<IURI> folder = localFolder();
    bool writable = false;
    wxString chosen = name;
    if (folder) {
        try {
            // A name passed in is kept as it is, which brings the user's own text back after a
            // failed try. Only an empty one is replaced by a free name.
            if (chosen.empty())
                chosen = freeFolderName(folder.get(), m_newFolderName);
            // The write test: a uniquely named folder made and removed again.
            P<IURI> probe = peru::getSystem()->createUniqueFolder(
                folder.get(), String(u"tlm"), String(u"accesstest"));
            // The flag is set only after the probe has been both made and deleted, so an exception
            // from either step leads to the no-access message.
            peru::getSystem()->deleteFolder(probe.get());
            writable = true;
        } catch (const peru::CException&) {
            // Shown as the no-access message below.
        }
    }
    if (!writable) {
        showError(u"foldercreatenoaccess", u"Could not create folder",
                  u"No folder can be created here.");
        return;
    }
    // The row is provisional and gets no CItemData. finishNewFolder recognises it by that when it
    // removes it.
    const long row = InsertItem(GetItemCount(), chosen, newFolderImage());
    EnsureVisible(row);
    // The state is set before EditLabel because that call raises the begin-edit event at once, and
    // onBeginLabelEdit vetoes an edit while m_programEdit is false.
    m_creatingFolder = true;
    m_proposedName = chosen;
    m_enterPressed = false;
    m_editRow = row;
    m_programEdit = true;
    m_editControl = EditLabel(row);
    m_programEdit = false;
    // No editor opens when the edit was vetoed, for example because m_labelEditAllowed is false.
    // The provisional row and the edit state must then go, or isEditing would block later
    // commands.
    if (!m_editControl) {
        DeleteItem(row);
        clearEditState();
        return;
    }
    m_editControl->Bind(wxEVT_KEY_DOWN, &CFilesFoldersListCtrl::onEditorKeyDown, this);
}

int CFilesFoldersListCtrl::newFolderImage() {
    const std::string key = "folderimage";
    auto cached = m_iconCache.find(key);
    // The image is added to the list once and then reused by its index. A failed Add (-1) is not
    // stored, so the next call tries again.
    if (cached != m_iconCache.end())
        return cached->second;
    P<peru::IIcon> icon = loadStandardIcon(m_iconFactory.get(), kClosedFolderStandardIcon);
    // Pictures in an image list share one size, so check-box mode needs the 32 wide form here too,
    // although this row shows no check box.
    const int image = m_images->Add(drawIconBitmap(this, icon.get(), m_checkBoxMode ? 32 : 16,
                                                   kNoCheckBox,
                                                   wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    if (image >= 0)
        m_iconCache.emplace(key, image);
    return image;
}

void CFilesFoldersListCtrl::onEditorKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_EXECUTE || key == WXK_NUMPAD_ENTER) {
        // Remembers that Enter ended the edit. onEndLabelEdit needs this to tell a confirmed
        // proposal from a dropped one when the list reports both as cancelled.
        m_enterPressed = true;
        if (m_editControl && m_editControl->GetValue().empty()) {
            // The flag is taken back before the edit ends; otherwise onEndLabelEdit would fall
            // back to m_proposedName and create a folder although the user had emptied the field.
            // The key is not passed on, as the edit is already over.
            m_enterPressed = false;
            m_programEdit = true;
            EndEditLabel(true);
            m_programEdit = false;
            return;
        }
    }
    event.Skip();
}

bool CFilesFoldersListCtrl::createFolder(const IURI* uri) {
    // Checking first gives the precise message without touching the file system.
    if (entryExists(uri)) {
        showError(u"folderexistserror", u"Could not create folder",
                  u"Could not create folder. A folder with this name already exist.");
        return false;
    }
    try {
        // Fails rather than take over a folder that appeared meanwhile.
        peru::getSystem()->createFolder(uri, true);
    } catch (const peru::CException&) {
        // Looks again after the failure: if the name was taken between the first check and the
        // call, the user is told so instead of getting the general message.
        if (entryExists(uri))
            showError(u"folderexistserror", u"Could not create folder",
                      u"Could not create folder. A folder with this name already exist.");
        else
            showError(u"foldererror", u"Could not create folder", u"The folder could not be created.");
        return false;
    }
    // Walks a copy of the list, so a listener that adds or removes listeners during the call does
    // not disturb the loop.
    for (IFilesFoldersListCtrlListener* listener : std::vector(m_listeners))
        listener->folderCreated(const_cast<IURI*>(uri));
    return true;
}

void CFilesFoldersListCtrl::finishNewFolder(const wxString& typed, bool cancelled) {
    // The row number is saved first because clearEditState resets it to -1.
    const long row = m_editRow;
    clearEditState();
    // This runs later than the edit's end, so the rows may have changed meanwhile. The range test
    // and the missing row data keep a real entry from being deleted.
    if (row >= 0 && row < GetItemCount() && !getRowData(row))
        DeleteItem(row);
    wxString text = typed;
    // Trim(false) strips blanks on the left only: "  Reports" becomes "Reports", while trailing
    // blanks stay.
    text.Trim(false);
    if (cancelled || text.empty()) {
        postRefresh();
        return;
    }
    P<IURI> folder = localFolder();
    if (!folder)
        return;
    if (!isSafeEntryName(text)) {
        showError(u"foldererror", u"Could not create folder", u"The folder could not be created.");
    } else if (createFolder(childOf(folder.get(), text, true).get())) {
        // The local reference keeps the URI alive while folderSelected, which is given that same
        // folder, works on m_folder.
        P<IURI> shown = m_folder;
        folderSelected(shown.get());
        return;
    }
    // Reached after an unsafe name and after a failed creation, both already reported. The text
    // travels with the event so that the user can correct it; the queue takes ownership of the
    // event.
    auto* again = new wxCommandEvent(newFolderAgainEventType(), 0);
    again->SetString(text);
    wxQueueEvent(this, again);
}

void CFilesFoldersListCtrl::onNewFolderAgain(wxCommandEvent& event) {
    startNewFolder(event.GetString());
}

// ---- Rename ----

void CFilesFoldersListCtrl::startRename() {
    if (isEditing())
        return;
    // The first selected row is the one renamed, wherever the command came from. A row without
    // data or URI, such as a provisional one, is left alone.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    CItemData* data = row >= 0 ? getRowData(row) : nullptr;
    if (!data || !data->uri)
        return;
    // Deselects the remaining rows, so the selection shows the one entry that the rename applies
    // to.
    for (long other = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); other >= 0;
         other = GetNextItem(other, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        SetItemState(other, 0, wxLIST_STATE_SELECTED);
    EnsureVisible(row);
    m_renaming = true;
    m_editRow = row;
    m_programEdit = true;
    m_editControl = EditLabel(row);
    m_programEdit = false;
    if (!m_editControl) {
        clearEditState();
        return;
    }
    // Preselects the name without its extension: in "report.txt" the dot is at 6, so characters 0
    // to 5 are marked. Folders are left out, since a dot in their names starts no extension.
    if (!data->uri->isFolder()) {
        const int dot = m_editControl->GetValue().Find('.', true);
        if (dot > 0)
            m_editControl->SetSelection(0, dot);
    }
}

bool CFilesFoldersListCtrl::renameEntry(const IURI* oldURI, const IURI* newURI) {
    const P<peru::ISystem>& system = peru::getSystem();
    if (oldURI->isFolder()) {
        // A folder that is not in "file" form is refused before any file system call, with one
        // text serving as message and caption.
        if (!oldURI->isScheme(u"file")) {
            const wxString text = wxutil::localizeWx(
                u"common.components.wx.CFilesFoldersListCtrl.folderexistserrorrename.caption",
                u"Could not rename folder");
            showMessage(text, text, wxOK | wxICON_ERROR);
            return false;
        }
        const char16_t* exists = u"Could not rename folder. A folder with this name already exist.";
        // Tested before the move for a precise message and again after a failed one, as in
        // createFolder. The file branch below follows the same pattern with its own texts.
        if (entryExists(newURI)) {
            showError(u"folderexistserrorrename", u"Could not rename folder", exists);
            return false;
        }
        try {
            system->moveFolder(oldURI, newURI, false);
        } catch (const peru::CException&) {
            if (entryExists(newURI))
                showError(u"folderexistserrorrename", u"Could not rename folder", exists);
            else
                showError(u"folderrenameerror", u"Could not rename folder",
                          u"The folder could not be renamed.");
            return false;
        }
    } else {
        const char16_t* exists = u"Could not rename file. A file with this name already exist.";
        if (entryExists(newURI)) {
            showError(u"fileexistserrorrename", u"Could not rename file", exists);
            return false;
        }
        try {
            system->moveFile(oldURI, newURI, false);
        } catch (const peru::CException&) {
            if (entryExists(newURI))
                showError(u"fileexistserrorrename", u"Could not rename file", exists);
            else
                showError(u"filerenameerror", u"Could not rename file",
                          u"The file could not be renamed.");
            return false;
        }
    }
    // Reached only after a successful move, so listeners can rely on the new URI being in place.
    for (IFilesFoldersListCtrlListener* listener : std::vector(m_listeners))
        listener->entryRenamed(const_cast<IURI*>(oldURI), const_cast<IURI*>(newURI));
    return true;
}

void CFilesFoldersListCtrl::finishRename(const wxString& typed, bool cancelled) {
    const long row = m_editRow;
    clearEditState();
    // The call was deferred, so the row is checked against the present list before its data is
    // used.
    CItemData* data = row >= 0 && row < GetItemCount() ? getRowData(row) : nullptr;
    if (cancelled || !data || !data->uri)
        return;
    // Message boxes and listeners below may cause the rows to be cleared. This reference keeps the
    // data alive until the method ends.
    P<CItemData> keep(data);
    wxString text = typed;
    text.Trim(false);
    if (text.empty()) {
        postRefresh();
        return;
    }
    P<IURI> oldURI = data->uri;
    const bool isFolder = oldURI->isFolder();
    const wxString fileName = wxutil::toWxString(oldURI->getFileName());
    const wxString shownName = wxutil::toWxString(data->name);
    // A shown name that differs from the file name means that the extension is hidden. For
    // "report.txt" shown as "report", typing "summary" yields "summary.txt".
    const bool extensionHidden = !isFolder && shownName != fileName;
    wxString newName = text;
    if (extensionHidden)
        newName += extensionOfName(fileName);
    P<IURI> parent = oldURI->getParent();
    // The typed text is tested as well as the completed name, because a hidden extension can
    // disguise a bad one: "." with ".txt" becomes "..txt", which would pass alone.
    if (!isSafeEntryName(text) || !isSafeEntryName(newName) || !parent ||
        !oldURI->isScheme(u"file")) {
        if (isFolder)
            showError(u"folderrenameerror", u"Could not rename folder",
                      u"The folder could not be renamed.");
        else
            showError(u"filerenameerror", u"Could not rename file", u"The file could not be renamed.");
        // Unlike the new folder retry, this event carries no text, so the editor starts again from
        // the row's label.
        wxQueueEvent(this, new wxCommandEvent(renameAgainEventType(), 0));
        return;
    }
    P<IURI> newURI = childOf(parent.get(), newName, isFolder);
    // Letter case does not count: "a.TXT" to "a.txt" passes without a question, "a.txt" to "a.md"
    // asks. A hidden extension was appended unchanged above, so it raises no question either.
    const bool extensionChanged =
        !isFolder && extensionOfName(fileName).CmpNoCase(extensionOfName(newName)) != 0;
    if (extensionChanged &&
        showMessage(
            wxutil::localizeWx(u"common.components.wx.CFilesFoldersListCtrl.renameFileExtension."
                               u"message",
                               u"You are trying to change the file extension. If you change it, "
                               u"the file might become unusable.\nAre you sure you want to "
                               u"change it?"),
            wxutil::localizeWx(u"common.components.wx.CFilesFoldersListCtrl.renameFileExtension."
                               u"caption",
                               u"Change file extension?"),
            wxYES_NO | wxICON_QUESTION) == wxNO) {
        postRefresh();
        return;
    }
    // renameEntry has already shown the reason, so only the retry is left to do.
    if (!renameEntry(oldURI.get(), newURI.get())) {
        wxQueueEvent(this, new wxCommandEvent(renameAgainEventType(), 0));
        return;
    }
    // The row is updated in place instead of refilling the list. The stored name keeps the shown
    // form, without the extension if that was hidden, so the next rename detects it again.
    data->uri = newURI;
    data->name = wxutil::fromWxString(extensionHidden ? text : newName);
    SetItemText(row, wxutil::toWxString(data->name));
    // Picture and type text are looked up anew only when the extension changed. The file is
    // already renamed by then, so a failure here must not count as a failed rename.
    if (extensionChanged) {
        try {
            P<peru::IFileObject> object = m_fileSystem ? m_fileSystem->getFileObject(newURI.get())
                                                        : nullptr;
            if (object) {
                P<IURI> iconURI = object->getIconURI(false);
                data->imageIndex = iconImageIndex(iconURI.get(), m_fallbackImage, newURI.get());
                // The checked picture follows the unchecked one: image 4 with check state 1 shows
                // 5. A missing image stays -1, as adding to it would select a wrong picture.
                SetItemImage(row, data->imageIndex < 0 ? -1 : data->imageIndex + data->checkState);
                data->typeName = object->getTypeName();
                SetItem(row, 2, data->typeName->isNull() ? wxString()
                                                         : wxutil::toWxString(data->typeName));
            }
        } catch (const peru::CException&) {
            // The row keeps its old picture and type text.
        }
    }
    // Reports the entry under its new URI, since the one the listeners last heard of no longer
    // names it.
    tellEntrySelected(1, newURI.get());
}

void CFilesFoldersListCtrl::onRenameAgain(wxCommandEvent&) { startRename(); }

// ---- Label editing ----

void CFilesFoldersListCtrl::clearEditState() {
    // The editor goes with its binding when the list ends the edit.
    m_creatingFolder = false;
    m_renaming = false;
    m_editControl = nullptr;
    m_editRow = -1;
}

void CFilesFoldersListCtrl::onBeginLabelEdit(wxListEvent& event) {
    // An edit begun by the list itself, such as by a click on a selected label, lacks the state
    // that startRename sets up. It is refused and requested again through the queue.
    if (!m_programEdit) {
        // Every edit goes through the rename command.
        event.Veto();
        wxQueueEvent(this, new wxCommandEvent(renameAgainEventType(), 0));
        return;
    }
    // This veto also stops the program's own edits; EditLabel then returns null and the caller
    // cleans up.
    if (!m_labelEditAllowed)
        event.Veto();
}

bool CFilesFoldersListCtrl::endEditForClick() {
    if (!m_editControl)
        return false;
    // The text is read before EndEditLabel, which removes the editor. A click elsewhere accepts
    // text as Enter does, while an empty field cancels the edit.
    const bool empty = m_editControl->GetValue().empty();
    m_enterPressed = !empty;
    m_programEdit = true;
    EndEditLabel(empty);
    m_programEdit = false;
    return true;
}

void CFilesFoldersListCtrl::onEndLabelEdit(wxListEvent& event) {
    // The list changes its rows itself, after the editor has gone.
    event.Veto();
    // Ignores an end event without a running editor, including a second one for the same edit,
    // because m_editControl is cleared just below.
    if (!m_editControl || !isEditing())
        return;
    const bool cancelled = event.IsEditCancelled();
    // Only the editor pointer goes now. The creating or renaming flag stays until the deferred
    // call runs, so isEditing still keeps a new edit from starting in between.
    m_editControl = nullptr;
    if (m_creatingFolder) {
        // Enter with an edit reported as cancelled confirms m_proposedName; Escape leaves
        // m_enterPressed false and drops the folder; a normal end takes the label from the event.
        const bool confirmed = !cancelled || m_enterPressed;
        const wxString text = cancelled ? m_proposedName : event.GetLabel();
        // Deferred until the list has finished with its editor, because finishNewFolder deletes
        // rows and may show message boxes. The text is captured by value, as the event is gone by
        // then.
        CallAfter([this, text, confirmed] { finishNewFolder(text, !confirmed); });
    } else {
        const wxString text = event.GetLabel();
        CallAfter([this, text, cancelled] { finishRename(text, cancelled); });
    }
}

// ---- Context menu ----

void CFilesFoldersListCtrl::onRightDown(wxMouseEvent& event) {
    if (m_editControl)
        return;
    int flags = 0;
    const long hit = HitTest(event.GetPosition(), flags);
    // A right click selects the row under it only when nothing was selected, so an existing
    // selection survives.
    if (GetSelectedItemCount() == 0 && hit >= 0)
        SetItemState(hit, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    P<peru::IArray> selected;
    peru::newArray(selected);
    const long next = GetNextItem(hit, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (CItemData* data = next >= 0 ? getRowData(next) : nullptr)
        selected->add(data->uri.get());
    // The first listener that refuses ends the handling, and no menu appears.
    for (IFilesFoldersListCtrlListener* listener : std::vector(m_listeners)) {
        if (!listener->allowContextMenu(event.GetX(), event.GetY(), selected.get()))
            return;
    }
    if (!m_fileSystem)
        return;
    wxMenu menu;
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    auto addItem = [&](int id, const wxString& text, int32_t icon) {
        // The picture is set before the item is appended; from then on the menu owns the item and
        // deletes it.
        auto* item = new wxMenuItem(&menu, id, text);
        P<peru::IIcon> picture = loadStandardIcon(m_iconFactory.get(), icon);
        if (picture)
            item->SetBitmap(drawIconBitmap(this, picture.get(), 16, kNoCheckBox, background));
        menu.Append(item);
    };
    // m_newFolderName serves both as the menu text and as the base of the proposed folder name.
    if (m_folder)
        addItem(kNewFolderCommand, m_newFolderName, kNewFolderStandardIcon);
    // Rename needs a click on a row and exactly one selected row, because startRename acts on the
    // selection and not on the clicked row.
    if (hit >= 0 && GetSelectedItemCount() == 1) {
        if (menu.GetMenuItemCount() > 0)
            menu.AppendSeparator();
        addItem(kRenameCommand,
                wxutil::localizeWx(u"common.components.wx.CFilesFoldersListCtrl.rename",
                                   u"Rename"),
                kRenameStandardIcon);
    }
    // PopupMenu returns only once the menu has closed, so the menu can live on the stack.
    if (menu.GetMenuItemCount() > 0)
        PopupMenu(&menu, event.GetPosition());
}

}  // namespace common::components::wx
