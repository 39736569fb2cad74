// med/project/recordings_folder.cpp: the editor's own recordings folders beside a
// project, marked with a file so that a user's folder of the same name is
// never removed, and filled complete beside the old one before they replace it.
#include "med/project/recordings_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "med/core/error.h"
#include "med/core/uri_functions.h"
#include "med/recording/recording_manager.h"
#include "peru/exception.h"
#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

const char* const kRecordingsFolderMarker = ".lumivista-recordings";

namespace {

std::filesystem::path fsPath(const wxFileName& folder) {
    return std::filesystem::path(folder.GetPath().utf8_string());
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

namespace {

/// True for an editor-made folder whose files are only the marker and WAV
/// recordings (what the recorder writes).
bool holdsOnlyRecordings(const wxFileName& folder) {
    if (!isEditorMadeRecordingsFolder(folder))
        return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fsPath(folder), error)) {
        const wxFileName file(wxString::FromUTF8(entry.path().string()));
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
        refusal = wxutil::toWxString(error.getText());
    }
    std::error_code error;
    if (!std::filesystem::exists(fsPath(folder), error))
        return wxString();
    if (refusal.empty())
        refusal = "the trash did not take it";
    // Without a trash (no desktop session) only a folder of nothing but our
    // marker and recordings goes for good; anything else stays where it is.
    if (!holdsOnlyRecordings(folder))
        return wxString::Format("The folder '%s' was left in place: %s", folder.GetPath(), refusal);
    std::filesystem::remove_all(fsPath(folder), error);
    if (error)
        return wxString::Format("The folder '%s' was left in place: %s (%s)", folder.GetPath(),
                                refusal, wxString::FromUTF8(error.message()));
    return wxString::Format("The folder '%s' was removed, not trashed: %s", folder.GetPath(),
                            refusal);
}

namespace {

/// The recordings' files with the names they get in the folder. Raises
/// `CError` (kFileNotReadable) for a recording whose file is gone or whose
/// name would leave the folder, before anything on disk changed.
std::vector<std::pair<std::filesystem::path, std::string>>
recordingSources(const CRecordingManager& recordings) {
    std::vector<std::pair<std::filesystem::path, std::string>> sources;
    for (int i = 0; i < recordings.getCount(); ++i) {
        const wxFileName file = recordings.getItem(i)->getFile();
        const std::string name = file.GetFullName().utf8_string();
        const std::filesystem::path source(file.GetFullPath().utf8_string());
        std::error_code error;
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
            throw CError(kFileNotReadable,
                         wxString::Format("The recording '%s' has no usable file name",
                                          file.GetFullPath()));
        if (!std::filesystem::is_regular_file(source, error))
            throw CError(kFileNotReadable,
                         wxString::Format("The recording '%s' is missing", file.GetFullPath()));
        sources.emplace_back(source, name);
    }
    return sources;
}

wxString fsError(const std::error_code& error) { return wxString::FromUTF8(error.message()); }

/// A new hidden folder beside `folder`: ".<name>.<purpose>-<8 hex digits>".
std::filesystem::path besideFolder(const wxFileName& folder, const char* purpose) {
    const std::filesystem::path path = fsPath(folder);
    const std::string name = path.filename().string();
    std::random_device entropy;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08X", unsigned(entropy()));
        const std::filesystem::path candidate =
            path.parent_path() / ("." + name + "." + purpose + "-" + digits);
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error))
            return candidate;
        if (error && error != std::errc::file_exists)
            throw CError(kCouldNotCreateDirectory,
                         wxString::Format("Could not create a folder beside '%s' (%s)",
                                          folder.GetPath(), fsError(error)));
    }
    throw CError(kCouldNotCreateDirectory,
                 wxString::Format("Could not create a folder beside '%s'", folder.GetPath()));
}

/// The recordings copied into a new marked folder beside `folder`; nothing
/// of it stays when a copy fails (a full disk).
std::filesystem::path fillStagingFolder(
    const wxFileName& folder,
    const std::vector<std::pair<std::filesystem::path, std::string>>& sources) {
    const std::filesystem::path staging = besideFolder(folder, "saving");
    std::error_code error;
    try {
        std::ofstream marker(staging / kRecordingsFolderMarker);
        if (!marker.flush())
            throw CError(kCouldNotCreateDirectory,
                         wxString::Format("Could not write into the folder '%s'",
                                          wxString::FromUTF8(staging.string())));
        for (const auto& [source, name] : sources) {
            // Of two recordings of one name the first is kept, as before.
            std::filesystem::copy_file(source, staging / name,
                                       std::filesystem::copy_options::skip_existing, error);
            if (error)
                throw CError(kFileNotReadable,
                             wxString::Format("The recording '%s' could not be copied to '%s' (%s)",
                                              wxString::FromUTF8(source.string()), folder.GetPath(),
                                              fsError(error)));
        }
    } catch (...) {
        std::filesystem::remove_all(staging, error);
        throw;
    }
    return staging;
}

}  // namespace

wxString fillRecordingsFolder(const wxFileName& folder, const CRecordingManager& recordings) {
    const auto sources = recordingSources(recordings);
    const std::filesystem::path path = fsPath(folder);
    std::error_code error;
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    if (exists && !isEditorMadeRecordingsFolder(folder)) {
        // Someone else's folder (or file) of that name: its files stay, the
        // recordings are added beside them.
        if (!std::filesystem::is_directory(path, error))
            throw CError(kCouldNotCreateDirectory,
                         wxString::Format("Could not create the folder '%s' (a file of that name "
                                          "is in the way)",
                                          folder.GetPath()));
        recordings.copyRecordingsTo(folder.GetPath());
        for (const auto& [source, name] : sources)
            if (!std::filesystem::is_regular_file(path / name, error))
                throw CError(kFileNotReadable,
                             wxString::Format("The recording '%s' could not be copied to '%s'",
                                              wxString::FromUTF8(source.string()),
                                              folder.GetPath()));
        return wxString();
    }
    // Our own folder is replaced only once the new copies are complete: until
    // then the recordings the saved project refers to stay where they are.
    const std::filesystem::path staging = fillStagingFolder(folder, sources);
    const wxString note = exists ? removeEditorRecordingsFolder(folder) : wxString();
    const auto fail = [&](const wxString& text) {
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        return CError(kCouldNotCreateDirectory, text);
    };
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        std::filesystem::rename(staging, path, error);
        if (error)
            throw fail(wxString::Format("Could not create the folder '%s' (%s)", folder.GetPath(),
                                        fsError(error)));
        return note;
    }
    // Left in place (the trash refused it): each new copy takes the place of
    // ours of the same name, the folder's other files stay.
    for (const auto& [source, name] : sources) {
        std::filesystem::rename(staging / name, path / name, error);
        if (error)
            throw fail(wxString::Format("The recording '%s' could not be copied to '%s' (%s)",
                                        wxString::FromUTF8(source.string()), folder.GetPath(),
                                        fsError(error)));
    }
    std::filesystem::remove_all(staging, error);
    return note;
}

}  // namespace med
