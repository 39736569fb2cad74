// med/music/slideshow_select_music_dialog.cpp: the slideshow's music dialog.
#include "med/music/slideshow_select_music_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "med/core/error.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/widgets/xrc_controls.h"

namespace med {

namespace {

constexpr const char* kLayout = "med.SelectMusicDialog";
constexpr const char* kAdjustLayout = "med.SlideshowMusicAdjustPanel";
// The page of the durations dialog that fits the durations to the music.
constexpr int kMusicPage = 2;

}  // namespace

CSlideshowSelectMusicDialog::CSlideshowSelectMusicDialog(
    wxWindow* parent, const moviedisc::wx::preview::SPlayerServices* previewServices,
    SSlideDurationDialogServices durationServices)
    : CSelectMusicDialog(parent, previewServices), m_durationServices(std::move(durationServices)) {
    // The slideshow always has its music on; the credits switches stay.
    requireControl<wxCheckBox>(*this, kLayout, "EnableMusicCheckBox")->Hide();
    // The base layout holds this panel as a place for additions; the adjust controls come from a
    // second layout loaded into it.
    auto* host = requireControl<wxPanel>(*this, kLayout, "AdjustToSlideshowPanel");
    wxPanel* adjust = wxXmlResource::Get()->LoadPanel(host, kAdjustLayout);
    if (!adjust)
        throw CError(kMissingResource, kAdjustLayout);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(adjust, 1, wxEXPAND);
    host->SetSizer(sizer);
    // The results are dropped on purpose: these two calls only make a layout without the controls
    // fail here, at construction, and not at the first click.
    requireControl<wxButton>(*this, kAdjustLayout, "AdjustToSlideshowButton");
    requireControl<wxStaticText>(*this, kAdjustLayout, "MusicAdjustLabel");
    Layout();
    // The panel was added after the base constructor had sized the dialog, so the minimum size is
    // worked out again to fit it.
    GetSizer()->SetSizeHints(this);

    // These bindings follow the base constructor's. wxWidgets searches the latest dynamic bindings
    // first, so this handler runs ahead of any the base bound to the same button.
    Bind(wxEVT_BUTTON, &CSlideshowSelectMusicDialog::onHelp, this, XRCID("HelpButton"));
    Bind(wxEVT_BUTTON, &CSlideshowSelectMusicDialog::onAdjustToSlideshow, this,
         XRCID("AdjustToSlideshowButton"));
    Bind(wxEVT_UPDATE_UI, &CSlideshowSelectMusicDialog::onUpdateAdjustControls, this,
         XRCID("AdjustToSlideshowButton"));
    Bind(wxEVT_UPDATE_UI, &CSlideshowSelectMusicDialog::onUpdateAdjustControls, this,
         XRCID("MusicAdjustLabel"));
}

CSlideshowSelectMusicDialog::~CSlideshowSelectMusicDialog() = default;

bool CSlideshowSelectMusicDialog::run(CMusicManager& musicList, CSlideDuration& settings,
                                      int pictureCount) {
    // Settings, picture count and listener must be in place before the base run, since the
    // handlers use them while the dialog is open. The settings are only borrowed, so the pointer
    // is cleared afterwards and cannot outlive the caller's object.
    m_settings = &settings;
    m_pictureCount = pictureCount;
    setRowCountListener(this);
    const bool confirmed = CSelectMusicDialog::run(musicList);
    setRowCountListener(nullptr);
    m_settings = nullptr;
    return confirmed;
}

void CSlideshowSelectMusicDialog::onTrackCountChanged(int32_t count) {
    // Both switches follow the count: 0 greys them out, 1 or more enables them.
    for (const char* name : {"NoMusicStartCreditsCheckBox", "NoMusicEndCreditsCheckBox"})
        requireControl<wxCheckBox>(*this, kLayout, name)->Enable(count > 0);
}

void CSlideshowSelectMusicDialog::onUpdateAdjustControls(wxUpdateUIEvent& event) {
    event.Enable(getRowCount() > 0);
}

void CSlideshowSelectMusicDialog::onAdjustToSlideshow(wxCommandEvent&) {
    stopPreviewIfPlaying();
    // The settings are set only during run, so outside it the button does no more than stop the
    // preview.
    if (!m_settings)
        return;
    // Sums the durations of the rows as they stand now, not of the list the dialog was opened
    // with. Tracks of 180 and 200.5 give 380.5, and a file listed twice counts twice.
    double musicLength = 0.0;
    for (int row = 0; row < getRowCount(); ++row)
        musicLength += getItem(row)->getDuration();
    CAdjustSlideDurationDialog durations(this, nullptr, musicLength, m_pictureCount,
                                         m_durationServices);
    // The answer is not needed: the dialog writes into the settings, and the music
    // command applies them when this dialog ends with OK.
    durations.run(*m_settings, kMusicPage);
}

bool runSlideshowSelectMusicDialog(wxWindow* parent, const peru::P<CMusicManager>& manager,
                                   CSlideDuration& settings, double, int slideCount) {
    // A missing manager gives the same answer as a cancelled dialog, so callers cannot tell the
    // two apart.
    if (!manager)
        return false;
    CSlideshowSelectMusicDialog dialog(parent);
    return dialog.run(*manager, settings, slideCount);
}

void CSlideshowSelectMusicDialog::onHelp(wxCommandEvent&) {
    getMovieEditorApp()->showHelp("med_CSlideshowSelectMusicDialog");
}

}  // namespace med
