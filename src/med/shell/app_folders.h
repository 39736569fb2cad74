// med/shell/app_folders.h: where the editor's files live: the program's data
// folders beside the executable, the private temporary folder, the per-user
// folders, and the files named after them.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "peru/mersenne_twister_random_number_generator.h"
#include "med_export.h"

namespace med {

/// The folders the layout is built from.
struct SAppFolderRoots {
    /// The executable's folder.
    wxString program;
    /// The user's private temporary folder (0700).
    wxString privateTemp;
    /// The application-data, music, pictures and videos folders of the user.
    wxString appData;
    wxString music;
    wxString pictures;
    wxString videos;
};

/// The folder layout of the application object. Made once at its
/// construction, fixed afterwards; every getter returns a copy. Main thread
/// (`getUniqueTempPath` from any one thread at a time). Raises `CError` 8
/// "FileNotReadable" naming the full path of a missing program folder or of
/// a temporary folder that cannot be made, and `CError` 19
/// "CouldNotCreateDirectory" when a private folder is not private (a
/// symbolic link, another owner) or a unique one cannot be made.
class MED_EXPORT CAppFolders {
public:
    /// The product's name in per-user folders.
    static constexpr const char* kProductFolderName = "Tolmerra Lumivista 3";

    /// Checks the program's data folders (skins/default, animations,
    /// profile, filter, lang, themes, skins/graphics, skins/wxpreview), makes
    /// "tlm_tmp" private inside the temporary folder and the user, user
    /// themes and autosave folders.
    explicit CAppFolders(const SAppFolderRoots& roots);

    /// The roots of this process: the executable's folder, the private
    /// temporary folder, the XDG data folder and the XDG music, pictures and
    /// videos folders (each below the home folder when the user has none).
    static SAppFolderRoots systemRoots();

    wxFileName getProgramFolder() const { return m_program; }
    wxFileName getSkinFolder() const { return m_skin; }
    wxFileName getAnimationsFolder() const { return m_animations; }
    wxFileName getFilterFolder() const { return m_filter; }
    wxFileName getLanguageFolder() const { return m_language; }
    wxFileName getProfileFolder() const { return m_profile; }
    wxFileName getThemesFolder() const { return m_themes; }
    wxFileName getMenuThemesFolder() const;
    wxFileName getSimpleMenuThemePath() const;
    wxFileName getBdjJarPath() const;
    wxFileName getBdjCertificatePath() const;
    wxFileName getTempFolder() const { return m_temp; }
    /// The temporary folder with the file `name`; nothing is created.
    wxFileName getTempFilePath(const wxString& name) const;
    /// A new, empty, private folder inside the temporary folder, named by the
    /// next number of `random` in hexadecimal; the temporary folder is made
    /// again when it went.
    wxFileName getUniqueTempPath(peru::CMersenneTwisterRandomNumberGenerator& random) const;
    wxFileName getUserFolder() const { return m_user; }
    wxFileName getUserThemesFolder() const { return m_userThemes; }
    /// The product folders below Music and Pictures, made when missing.
    wxFileName getUserMusicFolder() const;
    wxFileName getUserPicturesFolder() const;
    /// The product folder below Videos; nothing is made.
    wxFileName getUserVideosFolder() const;
    /// The user's own Music and Pictures folders, without the product folder.
    wxFileName getMusicRoot() const { return wxFileName::DirName(m_musicRoot); }
    wxFileName getPicturesRoot() const { return wxFileName::DirName(m_picturesRoot); }
    wxFileName getAutosavePath() const;
    wxFileName getCrashLogPath() const;

    /// The production profiles file: the first of the profile folder's files
    /// (recursive, sorted by name ignoring case), skipping names that begin
    /// with "." (editor backups); empty when there is none.
    wxString findProfileFile() const;

private:
    wxFileName m_program, m_skin, m_animations, m_filter, m_language, m_profile, m_themes;
    wxFileName m_temp, m_user, m_userThemes, m_autosave;
    wxString m_musicRoot, m_picturesRoot, m_videosRoot;
};

}  // namespace med
