// med/recordings_folder.cpp: the editor's own recordings folders beside a
// project, marked with a file so that a user's folder of the same name is
// never removed.
#include "med/recordings_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "med/error.h"
#include "med/recording_manager.h"
#include "med/uri_functions.h"
#include "peru/exception.h"
#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Existing folders are recognised by this exact name. Changing it would turn every folder marked
// so far into a foreign one that is no longer replaced or removed.
const char* const kRecordingsFolderMarker = ".lumivista-recordings";

namespace {

std::filesystem::path fsPath(const wxFileName& folder) {
    // `GetPath` leaves out a file name part, so folders must come in directory form: "/p/song/"
    // gives "/p/song", but a name parsed from "/p/song" would give "/p".
    return std::filesystem::path(folder.GetPath().utf8_string());
}

void makeMarkedFolder(const wxFileName& folder) {
    const std::filesystem::path path = fsPath(folder);
    std::error_code error;
    // Only one level is made, so the project's folder must exist already. A directory that is
    // there already is no error.
    std::filesystem::create_directory(path, error);
    if (error || !std::filesystem::is_directory(path))
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not create the folder '%s' (%s)", folder.GetPath(),
                                      wxString::FromUTF8(error ? error.message()
                                                               : std::string("not a folder"))));
    // Opening the stream creates the file, and its presence is all that is tested later; nothing
    // is written into it.
    std::ofstream marker(path / kRecordingsFolderMarker);
    if (!marker)
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not write into the folder '%s'", folder.GetPath()));
}

}  // namespace

wxFileName recordingsFolderOf(const wxFileName& projectFile) {
    wxFileName folder = wxFileName::DirName(projectFile.GetPath());
    // "/p/song.v2.ext" gives "/p/song.v2/", because only the last extension is cut off.
    folder.AppendDir(projectFile.GetName());
    return folder;
}

bool isEditorMadeRecordingsFolder(const wxFileName& folder) {
    const std::filesystem::path path = fsPath(folder);
    std::error_code error;
    // A link is refused before its target is looked at, so a link to a marked folder does not
    // count as ours. A missing folder fails at the marker.
    if (std::filesystem::is_symlink(path, error) ||
        !std::filesystem::is_regular_file(path / kRecordingsFolderMarker, error))
        return false;
    // A single subfolder or link is enough to refuse the folder, since the removal takes
    // everything in it.
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        if (entry.is_symlink(error) || !entry.is_regular_file(error))
            return false;
    // A folder that cannot be listed gives an empty loop with the error set, which must not pass
    // for a folder of plain files.
    return !error;
}

namespace {

/// True for an editor-made folder whose files are only the marker and WAV
/// recordings (what the recorder writes).
bool holdsOnlyRecordings(const wxFileName& folder) {
    if (!isEditorMadeRecordingsFolder(folder))
        return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fsPath(folder), error)) {
        const wxFileName file(wxString::FromUTF8(entry.path().string()));
        // The extension is compared in lower case: "take1.WAV" passes, "notes.txt" makes the whole
        // folder ineligible for permanent removal.
        if (file.GetFullName() != kRecordingsFolderMarker &&
            file.GetExt().Lower() != "wav")
            return false;
    }
    return !error;
}

}  // namespace

wxString removeEditorRecordingsFolder(const wxFileName& folder) {
    if (!isEditorMadeRecordingsFolder(folder))
        return wxString();
    wxString refusal;
    try {
        peru::getSystem()->recycleFolder(folderToUri(folder).get());
    } catch (const peru::CException& error) {
        // The exception's text is only kept for the message; whether the folder went is decided by
        // looking at the disk below.
        refusal = wxutil::toWxString(error.getText());
    }
    std::error_code error;
    // When the folder is gone the answer is empty, even if the trash reported something.
    if (!std::filesystem::exists(fsPath(folder), error))
        return wxString();
    if (refusal.empty())
        refusal = "the trash did not take it";
    // Without a trash (no desktop session) only a folder of nothing but our
    // marker and recordings goes for good; anything else stays where it is.
    if (!holdsOnlyRecordings(folder))
        return wxString::Format("The folder '%s' was left in place: %s", folder.GetPath(), refusal);
    // This is reached only after the trash left the folder in place and its content was checked a
    // second time, more strictly.
    std::filesystem::remove_all(fsPath(folder), error);
    if (error)
        return wxString::Format("The folder '%s' was left in place: %s (%s)", folder.GetPath(),
                                refusal, wxString::FromUTF8(error.message()));
    // A text comes back here although the folder is gone. Callers must test the disk, not the
    // text, to learn whether it was removed, as `fillRecordingsFolder` does.
    return wxString::Format("The folder '%s' was removed, not trashed: %s", folder.GetPath(),
                            refusal);
}

wxString fillRecordingsFolder(const wxFileName& folder, const CRecordingManager& recordings) {
    wxString note;
    std::error_code error;
    // Four cases follow: an editor-made folder, none, something that is not a folder, and a
    // foreign folder. The last matches no branch, so it gets the copies but no marker.
    const bool exists = std::filesystem::exists(fsPath(folder), error);
    if (exists && isEditorMadeRecordingsFolder(folder)) {
        note = removeEditorRecordingsFolder(folder);
        // `copyRecordingsTo` skips names that are taken, so old copies in a folder that stayed
        // would otherwise survive in place of the current recordings.
        if (std::filesystem::exists(fsPath(folder), error)) {
            // Left in place: our earlier copies under the recordings' names
            // give way to the current recordings.
            for (int i = 0; i < recordings.getCount(); ++i) {
                const wxFileName copy(folder.GetPath(),
                                      recordings.getItem(i)->getFile().GetFullName());
                const std::filesystem::path path(copy.GetFullPath().utf8_string());
                // The source is compared with the copy because a recording may live in this very
                // folder; removing the "copy" would then delete the recording itself.
                const std::filesystem::path source(
                    recordings.getItem(i)->getFile().GetFullPath().utf8_string());
                // A copy whose recording is gone stays: it may be the last one.
                if (std::filesystem::is_regular_file(source, error) &&
                    std::filesystem::is_regular_file(path, error) &&
                    !std::filesystem::is_symlink(path, error) &&
                    !std::filesystem::equivalent(source, path, error))
                    std::filesystem::remove(path, error);
            }
        } else {
            makeMarkedFolder(folder);
        }
    } else if (!exists) {
        makeMarkedFolder(folder);
    } else if (!std::filesystem::is_directory(fsPath(folder), error)) {
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not create the folder '%s' (a file of that name "
                                      "is in the way)",
                                      folder.GetPath()));
    }
    recordings.copyRecordingsTo(folder.GetPath());
    // `copyRecordingsTo` only logs its failures, so the result is checked here. All copies have
    // been tried by then, and an error leaves the successful ones in place.
    for (int i = 0; i < recordings.getCount(); ++i) {
        const wxFileName copy(folder.GetPath(), recordings.getItem(i)->getFile().GetFullName());
        if (!copy.FileExists())
            throw CError(kFileNotReadable,
                         wxString::Format("The recording '%s' could not be copied to '%s'",
                                          recordings.getItem(i)->getFile().GetFullPath(),
                                          folder.GetPath()));
    }
    return note;
}

}  // namespace med
