// common/dialog/wx/file_folders_ctrl_dialog_result.cpp: OK, the listeners
// and the result, with folders expanded through the file collector.
#include "common/dialog/wx/file_folders_ctrl_dialog.h"

#include <wx/arrstr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/components/wx/files_folders_tree_ctrl.h"
#include "common/dialog/wx/file_collector.h"
#include "images/smart_uri.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/win32/shell_namespace.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

namespace {

// Turns a click on OK into a list of URIs, offers it to the listeners and closes the dialog if it
// is accepted. A typed name is looked at first and may lead to a folder or replace the choice; a
// chosen folder may then be opened instead of returned. Otherwise the choice is gathered, expanded
// when a collect flag is set, and rid of shell items before the listeners see it. m_typedFile
// outlives the clearing of m_chosenURIs, so getSelectedURIs can still return a file typed by name.
peru::IURI* uriAt(peru::IArray* uris, int32_t index) {
    return peru::cast<peru::IURI>(uris->get(index));
}

// Compares descriptions, not pointers, so two objects for the same URI count as one.
bool containsURI(peru::IArray* uris, peru::IURI* uri) {
    for (int32_t i = 0; i < uris->getCount(); ++i)
        if (uriAt(uris, i)->getDescription() == uri->getDescription())
            return true;
    return false;
}

}  // namespace

void CFileFoldersCtrlDialog::onOkClick(wxCommandEvent&) {
    const wxString typed = m_fileName->GetValue();
    // Reset on each click, or a name typed for an earlier one could come back through
    // getSelectedURIs.
    m_typedFile = nullptr;
    if (!typed.empty()) {
        peru::P<peru::IURI> entry = resolveTypedEntry(typed);
        if (entry && entry->isFolder()) {
            typedText(typed);
            return;
        }
        // A file typed by name is the choice, also one the filter keeps out of the list.
        if (entry && !containsURI(m_chosenURIs.get(), entry.get())) {
            // The typed file replaces the whole choice: with a and b chosen and c typed, only c is
            // left. Typing a would keep both.
            m_chosenURIs->clear();
            m_chosenURIs->add(entry.get());
            m_typedFile = entry;
        }
    }
    // Only the first entry is tested; if it is a folder, this click ends without a result.
    if (m_openFolderOnOk && m_chosenURIs->getCount() > 0) {
        try {
            peru::IURI* first = uriAt(m_chosenURIs.get(), 0);
            if (first->isFolder()) {
                m_fileList->folderSelected(first);
                m_fileTree->folderEntered(first);
                return;
            }
        } catch (const peru::CException&) {
            // Opening the folder failed: OK goes on with the choice as it is.
        }
    }

    peru::P<peru::IArray> result;
    // getSelectedURIs expands by itself, so only the other branch calls expand.
    if (m_listChecks || m_treeChecks) {
        result = getSelectedURIs();
    } else {
        // A copy, because resolveShellURIs edits its array in place.
        peru::newArray(result);
        result->addArray(m_chosenURIs.get());
        if (m_flags & (kFileDialogCollectFiles | kFileDialogCollectNonFileURIs))
            result = expand(result.get());
    }
    resolveShellURIs(result.get());

    // These defaults stand when there are no listeners, so the dialog then simply closes.
    bool accept = true;
    bool uncheck = false;
    if (!m_listeners.empty()) {
        wxWindowDisabler disabled;
        // Looping over a copy keeps the iteration valid if a listener changes m_listeners during
        // its call.
        for (const SListener& entry : std::vector<SListener>(m_listeners))
            entry.listener->filesChosen(result.get(), accept, uncheck);
    }
    // Presetting an empty choice would check nothing and uncheck nothing.
    if (uncheck)
        m_fileTree->uncheckAll();
    // Cleared on refusal too, so the next click does not start from the refused choice.
    m_chosenURIs->clear();
    if (accept)
        EndModal(kEndOk);
}

void CFileFoldersCtrlDialog::resolveShellURIs(peru::IArray* uris) {
    // Runs backwards because removeAt shifts later entries down: after dropping index 1 of 3, the
    // old entry 2 sits at 1 and has already been handled.
    for (int32_t i = uris->getCount() - 1; i >= 0; --i) {
        peru::IURI* uri = uriAt(uris, i);
        if (!uri->isScheme(peru::String(u"shellid")))
            continue;
        try {
            peru::P<peru::IURI> file = peru::win32::toFileURI(uri);
            uris->set(i, file.get());
        } catch (const peru::CException&) {
            // A shell item without a path cannot be handed on: it is dropped.
            uris->removeAt(i);
        }
    }
}

peru::P<peru::IArray> CFileFoldersCtrlDialog::getSelectedURIs() {
    peru::P<peru::IArray> chosen;
    // The first source that applies wins: the explicit choice, the typed file, the tree's checks,
    // then the list's selection.
    if (m_chosenURIs->getCount() > 0) {
        peru::newArray(chosen);
        chosen->addArray(m_chosenURIs.get());
    } else if (m_typedFile) {
        peru::newArray(chosen);
        chosen->add(m_typedFile.get());
    } else if (m_treeChecks) {
        chosen = m_fileTree->getCheckedURIs();
    } else {
        chosen = m_fileList->getSelectedURIs();
    }
    if (!(m_flags & (kFileDialogCollectFiles | kFileDialogCollectNonFileURIs)))
        return chosen;
    return expand(chosen.get());
}

// Passed entries are appended after the collected ones, so the input order can change. Without
// kFileDialogCollectNonFileURIs, everything goes to the collector.
peru::P<peru::IArray> CFileFoldersCtrlDialog::expand(peru::IArray* uris) {
    peru::P<peru::IArray> toCollect;
    peru::P<peru::IArray> passed;
    peru::newArray(toCollect);
    peru::newArray(passed);
    for (int32_t i = 0; i < uris->getCount(); ++i) {
        peru::P<peru::IURI> uri = uriAt(uris, i);
        // Resolved before the scheme test below, so a smart URI that leads to a file is sorted as
        // a file.
        if (uri->isScheme(peru::String(u"smart")))
            uri = images::resolveSmartURI(uri.get());
        if ((m_flags & kFileDialogCollectNonFileURIs) && uri->isScheme(peru::String(u"file")))
            passed->add(uri.get());
        else
            toCollect->add(uri.get());
    }
    peru::P<peru::IArray> result;
    peru::newArray(result);
    if (toCollect->getCount() > 0) {
        wxArrayString extensions;
        if (CExtension* filter = filterInForce()) {
            for (const peru::String& extension : filter->extensions) {
                const wxString text = wxutil::toWxString(extension);
                // The wildcard is left out: ".JPG" and ".*" give just ".jpg", and ".*" alone gives
                // the same empty list as no filter.
                if (text != ".*")
                    extensions.Add(text.Lower());
            }
        }
        CFileCollector collector(this);
        collector.collect(toCollect.get(), extensions, result.get());
    }
    result->addArray(passed.get());
    return result;
}

}  // namespace common::dialog::wx
