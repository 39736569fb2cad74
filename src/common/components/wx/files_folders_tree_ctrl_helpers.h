// common/components/wx/files_folders_tree_ctrl_helpers.h: small pieces the
// file browser's source files share: the log component, the folder form of
// a URI, the list of checked entries of a folder and a busy cursor held for
// a scope. Not part of the library's face.
#pragma once

#include <wx/cursor.h>
#include <wx/textentry.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "peru/i_array.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace common::components::wx {

/// The log component of the file browser's errors.
inline constexpr char16_t kFolderTreeLogComponent[] = u"common_wx_filedialog";

/// The URI's path with a final "/" ("/" without a path): two folders are
/// the same when these are equal.
peru::String folderPathOf(const peru::IURI* uri);
/// The URI with "/" appended to its path when it has none at the end.
peru::P<peru::IURI> folderFormOf(const peru::IURI* uri);

// The checked entries of a folder (`IURI` elements): two entries are the
// same when their local paths are, without a final "/"; other schemes
// compare by their text.
bool containsCheckedEntry(peru::IArray* entries, const peru::IURI* uri);
/// Adds a copy of `uri` unless the entry is there already.
void addCheckedEntry(peru::IArray* entries, const peru::IURI* uri);
/// Removes the first equal entry, when there is one.
void removeCheckedEntry(peru::IArray* entries, const peru::IURI* uri);

/// Ends a busy cursor on every way out of a scope.
class CTreeBusyCursor {
public:
    explicit CTreeBusyCursor(const wxCursor* cursor) { wxBeginBusyCursor(cursor); }
    ~CTreeBusyCursor() { wxEndBusyCursor(); }
    CTreeBusyCursor(const CTreeBusyCursor&) = delete;
    CTreeBusyCursor& operator=(const CTreeBusyCursor&) = delete;
};

/// Gives the keyboard focus back to the text field that had it when made,
/// with its caret and selection: disabling the windows takes the focus
/// away, and the toolkit would select the field's whole text on giving it
/// back. Made before the disabler, so it ends after it.
class CFocusKeeper {
public:
    CFocusKeeper() : m_window(wxWindow::FindFocus()), m_field(dynamic_cast<wxTextEntry*>(m_window)) {
        if (m_field) {
            m_field->GetSelection(&m_from, &m_to);
            m_caret = m_field->GetInsertionPoint();
        }
    }
    ~CFocusKeeper() {
        if (!m_field || wxWindow::FindFocus() == m_window)
            return;
        m_window->SetFocus();
        if (m_from != m_to)
            m_field->SetSelection(m_from, m_to);
        else
            m_field->SetInsertionPoint(m_caret);
    }
    CFocusKeeper(const CFocusKeeper&) = delete;
    CFocusKeeper& operator=(const CFocusKeeper&) = delete;

private:
    wxWindow* m_window;
    wxTextEntry* m_field;
    long m_from = 0, m_to = 0, m_caret = 0;
};

}  // namespace common::components::wx
