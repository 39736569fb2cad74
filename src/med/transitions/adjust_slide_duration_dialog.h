// med/transitions/adjust_slide_duration_dialog.h: the "Transition settings" dialog: slide
// and transition durations by hand or fitted to the music (played a number
// of times), the transition or the set of random ones with a looping
// preview, the default Ken Burns effect, video fading and the slide
// background; layout "med.AdjustSlideDurationDialog" of med.xrc.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/dialog.h>

#include "med/effects/plugin_item.h"
#include "med/timeline/slide_duration.h"
#include "med/transitions/transition_preview.h"
#include "moviedisc/preview/i_overlay_painter_listener.h"
#include "peru/p.h"
#include "med_export.h"

class wxCheckBox;
class wxComboBox;
class wxCommandEvent;
class wxListBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxScrollEvent;
class wxSlider;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticBitmap;
class wxStaticText;
class wxTimerEvent;
class wxUpdateUIEvent;

namespace med {

class CMovieEditorApp;
class CMusicManager;

/// Opens the slideshow music dialog over `parent` for the manager, the
/// settings, the music length and the slide count; true when confirmed.
using TSelectMusicDialogRunner =
    std::function<bool(wxWindow* parent, const peru::P<CMusicManager>& manager,
                       CSlideDuration& settings, double musicLength, int slideCount)>;

/// What the dialog uses besides its window; an empty member takes the
/// editor's own (the application object; the preview's defaults; the
/// slideshow music dialog for the offer to add music).
struct SSlideDurationDialogServices {
    STransitionPreviewServices preview;
    CMovieEditorApp* app = nullptr;
    TSelectMusicDialogRunner selectMusic;
};

/// Made by the main window (with its music manager) or by the music dialog
/// (with the summed length of its titles), `run` once, then destroyed.
/// Changes the settings on OK only, except that `run` clears their
/// automatic length when it starts without two slides and music. Main
/// thread only. Construction raises `CError` kMissingResource when the
/// layout is missing.
class MED_EXPORT CAdjustSlideDurationDialog
    : public wxDialog,
      public moviedisc::wx::preview::IOverlayPainterListener {
public:
    static constexpr int kMinLoopCount = 1;
    static constexpr int kMaxLoopCount = 500;

    /// `musicLength` (seconds) counts only without a manager.
    CAdjustSlideDurationDialog(
        wxWindow* parent, const peru::P<CMusicManager>& musicManager, double musicLength,
        int slideCount, SSlideDurationDialogServices services = SSlideDurationDialogServices());
    ~CAdjustSlideDurationDialog() override;

    /// Fills the dialog from `settings`, shows page `page` of the notebook,
    /// runs modally and on OK writes the settings back; true when confirmed.
    bool run(CSlideDuration& settings, int page);

    /// Draws the chosen transition's icon in the lower right corner.
    void onPaintOverlay(wxDC& dc, const wxRect& area, bool onWindow) override;

    /// The transition OK would store: null while random is checked.
    peru::P<CPluginItem> getChosenTransition();
    CTransitionPreview* getPreview() const { return m_preview.get(); }
    double getMusicLength() const { return m_musicLength; }

private:
    void findControls();
    void fillTransitionList();
    void enablePanelsFor(bool automatic);
    void updateAutomaticLabels();
    void selectSettingsTransition();
    void previewTransition(const peru::P<CPluginItem>& transition);
    void paintColourSwatch();
    bool validate();
    void writeBack();
    void switchToAutomatic();

    void onOk(wxCommandEvent& event);
    void onSelectRandomTransitions(wxCommandEvent& event);
    void onSlider(wxCommandEvent& event);
    void onRandomTransition(wxCommandEvent& event);
    void onSelectColour(wxCommandEvent& event);
    void onTransitionSelected(wxCommandEvent& event);
    void onLoopCount(wxSpinEvent& event);
    void onPreviewTimer(wxTimerEvent& event);

    SSlideDurationDialogServices m_services;
    CMovieEditorApp& m_app;
    peru::P<CMusicManager> m_musicManager;
    float m_musicLength = 0;
    int m_slideCount = 0;
    CSlideDuration* m_settings = nullptr;  // during `run`
    double m_pictureDuration = 0;
    double m_transitionDuration = 0;
    double m_proportion = 0;
    bool m_automatic = false;
    int m_loopCount = 1;
    bool m_allExceptModified = true;
    std::vector<peru::P<CPluginItem>> m_randomTransitions;
    std::vector<peru::P<CPluginItem>> m_listItems;  // parallel to the list's rows
    const wxBitmap* m_icon = nullptr;               // the chosen transition's own
    wxColour m_backgroundColour = *wxBLACK;
    std::unique_ptr<CTransitionPreview> m_preview;

    // Controls of the layout (children of the dialog).
    wxNotebook* m_notebook = nullptr;
    wxPanel* m_durationPanel = nullptr;
    wxPanel* m_proportionPanel = nullptr;
    wxPanel* m_applyToPanel = nullptr;
    wxSlider* m_transitionSlider = nullptr;
    wxSlider* m_pictureSlider = nullptr;
    wxSlider* m_proportionSlider = nullptr;
    wxStaticText* m_transitionText = nullptr;
    wxStaticText* m_pictureText = nullptr;
    wxStaticText* m_pictureValueLabel = nullptr;
    wxStaticText* m_transitionValueLabel = nullptr;
    wxCheckBox* m_randomBox = nullptr;
    wxRadioButton* m_autoRadio = nullptr;
    wxRadioButton* m_manualRadio = nullptr;
    wxRadioButton* m_changeAllRadio = nullptr;
    wxRadioButton* m_changeUnmodifiedRadio = nullptr;
    wxSpinCtrl* m_loopSpin = nullptr;
    wxListBox* m_transitionList = nullptr;
    wxCheckBox* m_kenBurnsBox = nullptr;
    wxComboBox* m_kenBurnsCombo = nullptr;
    wxCheckBox* m_fadeBox = nullptr;
    wxCheckBox* m_backgroundBox = nullptr;
    wxRadioButton* m_generateColourRadio = nullptr;
    wxRadioButton* m_selectColourRadio = nullptr;
    wxCheckBox* m_shadowsBox = nullptr;
    wxStaticBitmap* m_colourImage = nullptr;
};

}  // namespace med
