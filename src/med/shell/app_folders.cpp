// med/shell/app_folders.cpp: the folder layout, its checks and the private folders.
#include "med/shell/app_folders.h"

#include <algorithm>
#include <vector>

#include <wx/dir.h>

#include "med/core/error.h"
#include "peru/exception.h"
#include "peru/win32/os/executable_path.h"
#include "peru/win32/os/temp_file.h"
#include "peru/win32/os/user_folders.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

wxFileName subFolder(const wxFileName& folder, std::initializer_list<const char*> names) {
    wxFileName result = folder;
    for (const char* name : names)
        result.AppendDir(name);
    return result;
}

wxFileName folderOf(const wxString& path) {
    return wxFileName::DirName(path);
}

void checkFolderExists(const wxFileName& folder) {
    if (!folder.DirExists())
        throw CError(kFileNotReadable,
                     wxString::Format("directory \"%s\" does not exist", folder.GetFullPath()));
}

/// Makes a private folder (raises the editor's error on refusal); false when
/// `mustBeNew` and the name is taken.
bool makePrivate(const wxFileName& folder, bool mustBeNew) {
    std::string path(folder.GetPath().utf8_str().data());
    try {
        return peru::win32::os::makePrivateFolder(path, mustBeNew);
    } catch (const peru::CException& error) {
        throw CError(kCouldNotCreateDirectory,
                     wxutil::toWxString(error.getText()) + " (\"" + folder.GetFullPath() + "\")");
    }
}

/// A temporary folder that cannot be made counts as missing (`CError` 8);
/// one that exists but is not private is refused (`CError` 19).
void makeTempFolder(const wxFileName& folder) {
    if (!folder.DirExists()) {
        try {
            makePrivate(folder, false);
        } catch (const CError&) {
            // The check below names the folder that could not be made.
        }
    }
    checkFolderExists(folder);
    makePrivate(folder, false);
}

/// Per-user folders are the user's own; failures surface when files are
/// written there.
void makeUserFolder(const wxFileName& folder) {
    if (!folder.DirExists())
        folder.Mkdir(0700, wxPATH_MKDIR_FULL);
}

wxString userFolderOrBelowHome(const char* key, const char* fallback) {
    for (const peru::win32::os::SUserFolder& folder : peru::win32::os::listUserFolders()) {
        if (folder.key == key)
            return wxString::FromUTF8(folder.path.c_str());
    }
    return wxString::FromUTF8(peru::win32::os::homeFolder().c_str()) + "/" + fallback;
}

}  // namespace

CAppFolders::CAppFolders(const SAppFolderRoots& roots) {
    m_program = folderOf(roots.program);
    m_skin = subFolder(m_program, {"skins", "default"});
    checkFolderExists(m_skin);
    m_animations = subFolder(m_program, {"animations"});
    checkFolderExists(m_animations);
    m_temp = subFolder(folderOf(roots.privateTemp), {"tlm_tmp"});
    makeTempFolder(m_temp);
    m_profile = subFolder(m_program, {"profile"});
    m_filter = subFolder(m_program, {"filter"});
    m_language = subFolder(m_program, {"lang"});
    m_themes = subFolder(m_program, {"themes"});
    for (const wxFileName& folder : {m_profile, m_filter, m_language, m_themes,
                                     subFolder(m_program, {"skins", "graphics"}),
                                     subFolder(m_program, {"skins", "wxpreview"})})
        checkFolderExists(folder);
    m_musicRoot = roots.music;
    m_picturesRoot = roots.pictures;
    m_videosRoot = roots.videos;
    m_user = subFolder(folderOf(roots.appData), {kProductFolderName});
    makeUserFolder(m_user);
    m_userThemes = subFolder(m_user, {"themes"});
    makeUserFolder(m_userThemes);
    m_autosave = subFolder(m_user, {"autosave"});
    makeUserFolder(m_autosave);
}

SAppFolderRoots CAppFolders::systemRoots() {
    SAppFolderRoots roots;
    roots.program = wxFileName(wxString::FromUTF8(peru::win32::os::executablePath().c_str())).GetPath();
    roots.privateTemp = wxString::FromUTF8(peru::win32::os::privateTempFolder().c_str());
    roots.appData = wxString::FromUTF8(peru::win32::os::dataHomeFolder().c_str());
    roots.music = userFolderOrBelowHome("MUSIC", "Music");
    roots.pictures = userFolderOrBelowHome("PICTURES", "Pictures");
    roots.videos = userFolderOrBelowHome("VIDEOS", "Videos");
    return roots;
}

wxFileName CAppFolders::getMenuThemesFolder() const {
    return subFolder(m_themes, {"menu"});
}

wxFileName CAppFolders::getSimpleMenuThemePath() const {
    return wxFileName(getMenuThemesFolder().GetPath(), "simplemenu.authedtheme");
}

wxFileName CAppFolders::getBdjJarPath() const {
    return wxFileName(subFolder(m_program, {"bdj"}).GetPath(), "00000.jar");
}

wxFileName CAppFolders::getBdjCertificatePath() const {
    return wxFileName(subFolder(m_program, {"bdj"}).GetPath(), "app.discroot.crt");
}

wxFileName CAppFolders::getTempFilePath(const wxString& name) const {
    // The name's last part only: a name holding a path stays in the folder.
    return wxFileName(m_temp.GetPath(), wxFileName(name).GetFullName());
}

wxFileName CAppFolders::getUniqueTempPath(
    peru::CMersenneTwisterRandomNumberGenerator& random) const {
    // A cleaner of temporary files may have taken the folder, even its
    // private parent, while the editor runs: both are made again.
    if (!m_temp.DirExists()) {
        wxFileName parent = m_temp;
        parent.RemoveLastDir();
        makePrivate(parent, false);
        makePrivate(m_temp, false);
    }
    // A taken name is skipped; mkdir settles races with other processes.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        wxFileName folder = subFolder(m_temp, {});
        folder.AppendDir(wxString::Format("%x", random.next()));
        if (makePrivate(folder, true))
            return folder;
    }
    throw CError(kCouldNotCreateDirectory,
                 wxString::Format("getUniqueTempPath \"%s\"", m_temp.GetFullPath()));
}

wxFileName CAppFolders::getUserMusicFolder() const {
    wxFileName folder = subFolder(folderOf(m_musicRoot), {kProductFolderName});
    makeUserFolder(folder);
    return folder;
}

wxFileName CAppFolders::getUserPicturesFolder() const {
    wxFileName folder = subFolder(folderOf(m_picturesRoot), {kProductFolderName});
    makeUserFolder(folder);
    return folder;
}

wxFileName CAppFolders::getUserVideosFolder() const {
    return subFolder(folderOf(m_videosRoot), {kProductFolderName});
}

wxFileName CAppFolders::getAutosavePath() const {
    return wxFileName(m_autosave.GetPath(), "autosave.tmp");
}

wxFileName CAppFolders::getCrashLogPath() const {
    return getTempFilePath("med_crashlog.log");
}

wxString CAppFolders::findProfileFile() const {
    wxArrayString files;
    wxDir::GetAllFiles(m_profile.GetPath(), &files, wxEmptyString,
                       wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<wxString> candidates;
    for (const wxString& file : files) {
        wxString relative = file.Mid(m_profile.GetPath().length());
        // Hidden files and folders (editor backups) are never the catalogue.
        if (!relative.Contains("/."))
            candidates.push_back(file);
    }
    if (candidates.empty())
        return wxString();
    std::sort(candidates.begin(), candidates.end(), [](const wxString& a, const wxString& b) {
        return a.CmpNoCase(b) < 0;
    });
    return candidates.front();
}

}  // namespace med
