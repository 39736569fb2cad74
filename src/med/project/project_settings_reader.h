// med/project/project_settings_reader.h: reads a project file's text into a
// `SProjectState` on the load thread. It touches no window, picture or font and
// changes nothing of the open project; the main thread applies the state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/project/i_settings_reader.h"
#include "med/project/project_state.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlNode;

namespace med {

/// One reader per load, made with `newObject` on the main thread and then used
/// by the load thread alone until it finished. `loadState` answers false for a
/// document it refuses (no XML, another root, version 3 or more, another kind,
/// no "title", an unknown display system, a setting without key) and raises
/// `CError` for faults inside a section: 7 for an unknown element, 0 for a
/// missing file, 12 for a value out of range or not a number. Nothing else
/// escapes it.
class MED_EXPORT CSettingsReader : public peru::CObject, public virtual ISettingsReader {
public:
    /// Answers the local path under which a referenced file is used; empty when
    /// the file is missing.
    using FileResolver = std::function<wxString(const wxString& path)>;
    /// Step `current` of `total`; called on the reading thread.
    using ProgressSink = std::function<void(int current, int total)>;

    /// `projectFile` locates the recordings; with `replaceMissingPictures` a
    /// missing picture is kept as a missing-picture item instead of failing.
    CSettingsReader(const wxFileName& projectFile, bool replaceMissingPictures);
    ~CSettingsReader() override;

    void setText(const wxString& text) override;
    /// The file's bytes (UTF-8) instead of a text.
    void setBytes(std::string bytes) { m_bytes = std::move(bytes); }
    bool loadState() override;
    wxString getSetting(const wxString& key) override;
    wxArrayString getSettingList(const wxString& key) const;

    wxString getTitle() const { return m_state.title; }
    wxString getDefaultTitle() const { return m_state.defaultTitle; }
    /// The music, music effect or recording file whose absence stopped the reading.
    wxString getMissingFile() const { return m_missingFile; }
    int32_t getVersion() const { return m_state.version; }
    /// What was read; complete only after `loadState` answered true.
    const SProjectState& getState() const { return m_state; }
    /// Lines for the editor log, written by the main thread.
    const wxArrayString& getLogLines() const { return m_log; }

    /// Existence test and path mapping of referenced files (tests, fuzzing).
    void setFileResolver(FileResolver resolver) { m_resolveFile = std::move(resolver); }
    void setProgress(ProgressSink progress) { m_progress = std::move(progress); }

private:
    bool readDocument(const wxXmlNode* root);
    void readTitle(const wxXmlNode* node);
    bool readDisplaySystem(const wxXmlNode* node);
    bool readSettings(const wxXmlNode* node);
    void readEffects(const wxXmlNode* node);
    void readTracks(const wxXmlNode* node);
    void readPicture(const wxXmlNode* node);
    void readVideo(const wxXmlNode* node);
    void readTransition(const wxXmlNode* node);
    void readCredits(const wxXmlNode* node);
    void readBlank(const wxXmlNode* node);
    void readMusicItems(const wxXmlNode* node);
    void readRecording(const wxXmlNode* node);
    void readSubtitleFont(const wxXmlNode* node);
    void readSubtitles(const wxXmlNode* node);
    /// The local path of a "filename" URI; empty when the file is missing.
    wxString resolveUri(const wxString& uriText, wxString& localPath) const;
    /// The path of a music or music effect file; a missing one is remembered and
    /// raises `CError` 0.
    wxString resolveSoundFile(const wxXmlNode* node);
    void step(int current);

    wxFileName m_projectFile;
    bool m_replaceMissingPictures;
    std::string m_bytes;
    SProjectState m_state;
    wxString m_missingFile;
    wxArrayString m_log;
    FileResolver m_resolveFile;
    ProgressSink m_progress;
};

/// True for a recording name that stays inside its folder: not empty, no
/// separator, not "." or "..".
MED_EXPORT bool isPlainRecordingName(const wxString& name);

}  // namespace med
