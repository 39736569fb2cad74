// med/theme/theme.h: an editor theme, a ZIP archive ("*.medtheme") whose
// entry "theme.xml" describes two formats of decoration with their
// thumbnails, and whose other entries hold the pictures. Thumbnails are
// drawn by thumbnail_creator.h; listing and applying themes is the main
// window's.
#pragma once

#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/theme/theme_format.h"
#include "med_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxInputStream;

namespace med::theme {

/// Made with `peru::newObject` (both formats empty) or `createSettingsCopy`.
/// Main thread only. Loading refuses a damaged archive with `med::CError`
/// (id 7) and keeps its values; `save` raises `med::CError` and keeps the
/// old archive and file name when the archive cannot be written whole.
class MED_EXPORT CTheme : public peru::CObject {
public:
    /// Most bytes of "theme.xml" read.
    static constexpr size_t kMaxThemeXmlBytes = size_t(64) << 20;

    CTheme();
    ~CTheme() override;

    /// Takes the file and reads settings and summaries; true.
    bool loadSettingsFrom(const wxFileName& file);
    /// Settings with the summaries (true) or with the documents (false).
    void load(bool settingsOnly);
    /// Reads the documents for the first user.
    void lock();
    /// The last user's unlock drops the documents to empty ones.
    void unlock();
    int getUseCount() const { return m_useCount; }
    /// Writes the archive and takes `file` as the theme's file.
    void save(const wxFileName& file);
    /// A new theme on the same file with settings and summaries.
    peru::P<CTheme> createSettingsCopy() const;

    wxFileName getFile() const { return m_file; }
    wxString getName() const;
    wxString getDisplayName() const;
    int getFormatCount() const { return static_cast<int>(m_formats.size()); }
    /// `index` 0 (4:3) or 1 (16:9).
    peru::P<CThemeFormat> getFormatAt(int index) const;

    double getDuration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    double getFadeDuration() const { return m_fadeDuration; }
    void setFadeDuration(double seconds) { m_fadeDuration = seconds; }
    int getCategory() const { return m_category; }
    void setCategory(int category) { m_category = category; }

    /// `load` from an archive held in a stream (the fuzz target's way in).
    void loadFrom(wxInputStream& in, bool settingsOnly);

private:
    wxFileName m_file;
    std::vector<peru::P<CThemeFormat>> m_formats;
    int m_category = 0;
    int m_useCount = 0;
    double m_duration = 30.0;
    double m_fadeDuration = 1.0;
};

}  // namespace med::theme
