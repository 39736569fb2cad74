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
#include "peru/i_system.h"
#include "peru/system.h"

namespace med {

const char* const kRecordingsFolderMarker = ".lumivista-recordings";

namespace {

std::filesystem::path fsPath(const wxFileName& folder) {
    return std::filesystem::path(folder.GetPath().utf8_string());
}

void makeMarkedFolder(const wxFileName& folder) {
    const std::filesystem::path path = fsPath(folder);
    std::error_code error;
    std::filesystem::create_directory(path, error);
    if (error || !std::filesystem::is_directory(path))
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not create the folder '%s' (%s)", folder.GetPath(),
                                      wxString::FromUTF8(error ? error.message()
                                                               : std::string("not a folder"))));
    std::ofstream marker(path / kRecordingsFolderMarker);
    if (!marker)
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not write into the folder '%s'", folder.GetPath()));
}

}  // namespace

wxFileName recordingsFolderOf(const wxFileName& projectFile) {
    wxFileName folder = wxFileName::DirName(projectFile.GetPath());
    folder.AppendDir(projectFile.GetName());
    return folder;
}

bool isEditorMadeRecordingsFolder(const wxFileName& folder) {
    const std::filesystem::path path = fsPath(folder);
    std::error_code error;
    if (std::filesystem::is_symlink(path, error) ||
        !std::filesystem::is_regular_file(path / kRecordingsFolderMarker, error))
        return false;
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        if (entry.is_symlink(error) || !entry.is_regular_file(error))
            return false;
    return !error;
}

void removeEditorRecordingsFolder(const wxFileName& folder) {
    if (!isEditorMadeRecordingsFolder(folder))
        return;
    if (!peru::getSystem()->deleteFolder(folderToUri(folder).get()))
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not move the folder '%s' to the trash",
                                      folder.GetPath()));
}

void fillRecordingsFolder(const wxFileName& folder, const CRecordingManager& recordings) {
    std::error_code error;
    const bool exists = std::filesystem::exists(fsPath(folder), error);
    if (exists && isEditorMadeRecordingsFolder(folder)) {
        removeEditorRecordingsFolder(folder);
        makeMarkedFolder(folder);
    } else if (!exists) {
        makeMarkedFolder(folder);
    } else if (!std::filesystem::is_directory(fsPath(folder), error)) {
        throw CError(kCouldNotCreateDirectory,
                     wxString::Format("Could not create the folder '%s' (a file of that name "
                                      "is in the way)",
                                      folder.GetPath()));
    }
    recordings.copyRecordingsTo(folder.GetPath());
    for (int i = 0; i < recordings.getCount(); ++i) {
        const wxFileName copy(folder.GetPath(), recordings.getItem(i)->getFile().GetFullName());
        if (!copy.FileExists())
            throw CError(kFileNotReadable,
                         wxString::Format("The recording '%s' could not be copied to '%s'",
                                          recordings.getItem(i)->getFile().GetFullPath(),
                                          folder.GetPath()));
    }
}

}  // namespace med
