// med/media/media_file_collection.cpp
#include "med/media/media_file_collection.h"

#include <wx/msgdlg.h>

#include "common/dialog/wx/file_collector.h"
#include "med/core/localize.h"
#include "med/core/uri_functions.h"
#include "med/shell/movie_editor_app.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_uri.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Turns a mixed choice of files and folders into a list of files and keeps the folders that could
// not be read apart from it. `collectMediaFiles` logs those folders but shows no box for them; a
// caller passes the list to `reportUnreadableFolders` for that. A search that throws is instead
// logged and shown at once, under the same caption. Log and message name a folder through the same
// helper, so both show it alike.
wxString caption() { return localizeToWx("med.openfiles.error.title", "Error while opening"); }

/// A folder as the person knows it: its path, or the address where it has none.
wxString shownFolder(peru::IURI* folder) {
    wxString path = wxutil::toWxString(peru::uriToPathViaSystem(folder, 0));
    return path.empty() ? wxutil::toWxString(folder->toUTF8String()) : path;
}

}  // namespace

SCollectedMediaFiles collectMediaFiles(wxWindow* parent, peru::IArray* entries,
                                       const wxArrayString& extensions, CMovieEditorApp& app) {
    // Has to come before the search, which receives these same entries.
    markFolderUris(entries);
    SCollectedMediaFiles collected;
    // Made before the `try`, so the caller gets a list object even when the search throws.
    peru::newArray(collected.files);
    common::dialog::wx::CFileCollector collector(parent);
    try {
        collector.collect(entries, extensions, collected.files.get());
        // Reached just when `collect` returns normally; the handler below supplies a fresh list
        // otherwise, so the loop after it can run on both paths.
        collected.unreadableFolders = collector.getUnreadableFolders();
    } catch (const peru::CException& error) {
        // The search could not run at all: nothing was collected, and the person is told.
        peru::newArray(collected.unreadableFolders);
        const wxString text = wxutil::toWxString(error.getText());
        app.writeLog("media files not collected: " + text);
        wxMessageBox(text, caption(), wxOK | wxICON_ERROR, parent);
    }
    for (int32_t i = 0; i < collected.unreadableFolders->getCount(); ++i)
        app.writeLog("folder not readable: " +
                     shownFolder(peru::cast<peru::IURI>(collected.unreadableFolders->get(i))));
    return collected;
}

wxString formatUnreadableFoldersMessage(peru::IArray* folders) {
    wxString text = localizeToWx("med.openfolders.error.message",
                                 "Following folders couldn't be read: you may not open them, "
                                 "or they are gone. The files found in the other folders were "
                                 "added.\n\n");
    // Each folder ends with its own line break, so two folders add two lines below the
    // introduction.
    for (int32_t i = 0; i < folders->getCount(); ++i)
        text << shownFolder(peru::cast<peru::IURI>(folders->get(i))) << "\n";
    return text;
}

void reportUnreadableFolders(wxWindow* parent, peru::IArray* folders) {
    // A null list counts as no folders, and no box appears.
    if (folders && folders->getCount() > 0)
        wxMessageBox(formatUnreadableFoldersMessage(folders), caption(), wxOK | wxICON_INFORMATION,
                     parent);
}

}  // namespace med
