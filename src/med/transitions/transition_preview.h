// med/transitions/transition_preview.h: the looping preview of one transition that the
// transition selection dialogs and the slide duration dialog share: the
// panel inside the dialog, the half-second delay after the last choice, and
// the two-picture sample handed to the panel. The sample's description
// comes from the slideshow writer (transition_preview_writer.h).
#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/timer.h>

#include "med/effects/plugin_item.h"
#include "med/transitions/transition_preview_writer.h"
#include "peru/p.h"
#include "med_export.h"

class wxBitmap;
class wxDC;
class wxWindow;

namespace moviedisc::wx::preview {
class CwxOverlayPreviewPanel;
class CwxPreviewPanel;
class IOverlayPainterListener;
}  // namespace moviedisc::wx::preview

namespace med {

class CPluginManager;
class CSkinManager;

/// What the preview hands the panel's `showEffectPreview`.
struct STransitionEffectPreview {
    wxString videoText;
    wxString audioText;
    wxSize size;
    wxString filterFolder;
    wxString animationsFolder;
    wxString themesFolder;
};

/// What the transition dialogs use besides their windows; an empty member
/// takes the editor's own (the application's catalogue, skin manager and
/// folders, the registered slideshow writer, a new overlay preview panel,
/// the panel's `showEffectPreview`).
struct STransitionPreviewServices {
    CPluginManager* plugins = nullptr;
    CSkinManager* skins = nullptr;
    std::function<STransitionPreviewTexts(const STransitionPreviewSample& sample)> writeSample;
    std::function<moviedisc::wx::preview::CwxOverlayPreviewPanel*(wxWindow* parent)>
        makePreviewPanel;
    std::function<void(moviedisc::wx::preview::CwxPreviewPanel& panel,
                       const STransitionEffectPreview& preview)>
        showEffectPreview;
    /// URI texts of the program's filter, animations and themes folders.
    wxString filterFolder;
    wxString animationsFolder;
    wxString themesFolder;
};

/// Whether the transition dialogs offer `item`: its use only is 0
/// (everywhere) or 2 (transitions).
MED_EXPORT bool isOfferedTransition(const CPluginItem& item);

/// Draws a transition's icon with its mask in the lower right corner of the
/// preview's `area`, 10 pixels in; nothing for a null or empty icon.
MED_EXPORT void drawTransitionIcon(wxDC& dc, const wxRect& area, const wxBitmap* icon);

/// The services with every empty member filled from the editor.
MED_EXPORT STransitionPreviewServices withEditorDefaults(STransitionPreviewServices services);

/// Owned by its dialog, which routes its timer (id `kTimerId`, sent to the
/// dialog) to `onTimer`. Main thread only. A sample the panel cannot play
/// is logged and leaves the panel stopped; nothing is raised.
class MED_EXPORT CTransitionPreview {
public:
    static constexpr int kTimerId = 6202;
    static constexpr int kDelayMs = 500;
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 225;

    CTransitionPreview(wxWindow& owner, const STransitionPreviewServices& services);
    ~CTransitionPreview();

    /// Makes the panel in `placeholder` (looping, border 2, controls always
    /// shown, 16:9, `painter` drawing over it) and adds it to the
    /// placeholder's sizer. Null, with a log line, when no panel can be made
    /// (no sound output); the previews are then skipped.
    moviedisc::wx::preview::CwxOverlayPreviewPanel*
    createPanel(wxWindow* placeholder, moviedisc::wx::preview::IOverlayPainterListener* painter);

    /// Stops the pending and the running preview; with an item, shows it
    /// `kDelayMs` after the last call (so quick choices build one preview).
    void preview(const peru::P<CPluginItem>& item);
    /// Builds the sample for the pending item (the catalogue's special
    /// transition 1 when there is none) and plays it.
    void onTimer();
    /// Stops the timer and the panel.
    void stop();

    moviedisc::wx::preview::CwxOverlayPreviewPanel* getPanel() const { return m_panel; }
    const STransitionPreviewServices& getServices() const { return m_services; }
    bool isPendingForTesting() const { return m_timer.IsRunning(); }

private:
    STransitionPreviewServices m_services;
    wxTimer m_timer;
    peru::P<CPluginItem> m_item;
    moviedisc::wx::preview::CwxOverlayPreviewPanel* m_panel = nullptr;  // child of the dialog
};

}  // namespace med
