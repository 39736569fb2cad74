// med/project/project_state.h: a read project file as plain values: every item with its
// checked numbers and resolved paths, the settings entries, the text effect, the
// default subtitle font and the display system. Made on the load thread by
// `CSettingsReader::loadState`; the parts that need the toolkit (credits pages,
// subtitle documents, fonts, named colours) stay XML until the main thread
// applies the state.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "med/effects/ken_burns_params.h"
#include "med/project/project_settings.h"
#include "med/timeline/i_tracklist_writer.h"
#include "peru/p.h"

namespace med {

/// One child of "tracks", in document order.
struct SProjectTrack {
    enum EKind { kPicture, kVideo, kTransition, kCredits, kBlank };
    EKind kind = kPicture;
    /// Local path of a picture or clip (the file's real path even when missing).
    wxString path;
    /// A picture whose file is missing (only with missing pictures replaced).
    bool missing = false;
    double duration = 0.0;
    double rotation = 0.0;
    /// Start within a clip's file.
    double startTime = 0.0;
    bool autoresizable = true;
    bool manualTransition = false;
    /// A picture's own Ken Burns movement; null when it has none.
    peru::P<CKenBurnsParams> kenBurns;
    ITracklistWriter::CutList cuts;
    /// A transition's catalogue text id.
    wxString transitionId;
    /// A blank item's colour text and kind.
    wxString colourText;
    int blankKind = 0;
    /// A copy of the "credits" element, read on the main thread.
    std::shared_ptr<const wxXmlNode> credits;
};

struct SProjectMusic {
    wxString path;
    double volume = -1.0;
};

struct SProjectMusicEffect {
    wxString path;
    double start = 0.0;
    double duration = 0.0;
    wxString textId;
    wxString originalText;
};

/// A recording found in the project's recordings folder.
struct SProjectRecording {
    /// Its path beside the project; copied into the temporary folder on apply.
    wxString path;
    double volume = -1.0;
    double start = 0.0;
    double duration = 0.0;
};

/// One subtitle in the order in which it is made.
struct SProjectSubtitle {
    double start = 0.0;
    double duration = 0.0;
    double fade = -1.0;
    int specialUse = 0;
    /// A copy of "documentdata"; null when the element has none.
    std::shared_ptr<const wxXmlNode> document;
};

/// The "effects" entry as stored.
struct SProjectTextEffect {
    bool shown = false, date = false, filename = false, dimensions = false;
    int position = 8;
    wxString colourText;
    wxString font;
    int fontFamily = 70, fontStyle = 90, fontWeight = 90;
    bool fontUnderlined = false;
    int pointSize = 12;
};

/// "defaultSubtitleFont" as stored.
struct SProjectSubtitleFont {
    wxString colourText;
    wxString face = "Arial";
    int style = 90, weight = 90;
    bool underlined = false;
    int size = 12;
};

/// Everything `loadState` read. A plain value; moved to the main thread once the
/// load thread finished.
struct SProjectState {
    int version = 0;
    wxString title;
    wxString defaultTitle;
    /// 1 16:9, 2 4:3; 1 PAL, 2 NTSC.
    int aspectRatio = 1;
    int videoNorm = 1;
    SProjectSettingTables settings;
    bool hasTextEffect = false;
    SProjectTextEffect textEffect;
    bool hasSubtitleFont = false;
    SProjectSubtitleFont subtitleFont;
    std::vector<SProjectTrack> tracks;
    std::vector<SProjectMusic> music;
    std::vector<SProjectMusicEffect> musicEffects;
    std::vector<SProjectRecording> recordings;
    std::vector<SProjectSubtitle> subtitles;
    /// Pictures replaced by missing-picture items, by their real paths.
    std::vector<wxString> missingPictures;
};

}  // namespace med
