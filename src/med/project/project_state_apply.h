// med/project/project_state_apply.h: the main thread's half of opening a project: the
// parts of a read `SProjectState` that need the toolkit are made first (credits,
// subtitle documents, fonts, transitions, music); only when all of them are made
// does the editor's content get replaced, inside one update of the timeline. So a
// project that fails leaves the open one as it was.
#pragma once

#include <functional>
#include <vector>

#include <wx/filename.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/string.h>

#include "graphics/skin_manager.h"
#include "med/project/project_settings.h"
#include "med/project/project_state.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CAnimationItem;
class CMusicItem;
class CMusicManager;
class CRecordingManager;
class CTextEffect;
class CTrackListBox;

/// What a project is applied to; borrowed for the call. Main thread.
struct SProjectTargets {
    CTrackListBox* trackList = nullptr;
    CMusicManager* musicList = nullptr;
    /// Receives the recordings and `recordingCopyFolder` as the open
    /// project's folder; may be null.
    CRecordingManager* recordings = nullptr;
    CTextEffect* textEffect = nullptr;
    /// The folder the recordings are copied into: a new one for this project
    /// (`CRecordingManager::makeProjectFolder`), so that no copy of another
    /// project's recording of the same name can stand in for one of its own.
    wxFileName recordingCopyFolder;
    /// The catalogue's transition of a text id; null when not installed.
    std::function<peru::P<CAnimationItem>(const wxString& textId)> findTransition;
    /// A music item of a file; one of length 0 is dropped.
    std::function<peru::P<CMusicItem>(const wxFileName& file, double volume)> makeMusicItem;
    /// The factory of the subtitles' rich texts; null: the document store's own.
    peru::P<graphics::ICreateRichTextBufferFactory> textFactory;
};

/// What the caller applies itself once the content is in place.
struct SAppliedProject {
    SProjectSettings settings;
    bool hasSubtitleFont = false;
    wxRichTextAttr subtitleFont;
    int aspectRatio = 1;
    int videoNorm = 1;
    /// The reader's title, or the default title when it is empty (then ask).
    wxString title;
    bool askForTitle = false;
    std::vector<wxString> missingPictures;
};

/// Replaces the timeline's and the music list's content with the project's and
/// sets the text effect. Raises `CError` (12 for a broken credits or subtitle
/// document, 0 for a recording that cannot be copied) or the engine's error of
/// a clip it cannot probe, always before anything changed.
MED_EXPORT SAppliedProject applyProjectState(const SProjectState& state,
                                             SProjectTargets& targets);

}  // namespace med
