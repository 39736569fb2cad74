// med/transitions/adjust_slide_duration_dialog.cpp: the slide duration dialog:
// construction, the run with its write-back, the modes and their labels,
// transitions with their preview, and the background colour.
#include "med/transitions/adjust_slide_duration_dialog.h"

#include <algorithm>
#include <utility>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "med/core/durations.h"
#include "med/core/localize.h"
#include "med/effects/ken_burns.h"
#include "med/effects/plugin_manager.h"
#include "med/music/music_manager.h"
#include "med/music/slideshow_select_music_dialog.h"
#include "med/shell/movie_editor_app.h"
#include "med/transitions/select_random_transitions_dialog.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/help_key.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/window_geometry.h"
#include "med/widgets/xrc_controls.h"
#include "moviedisc/preview/overlay_preview_panel.h"

namespace med {

namespace {

constexpr const char* kSlideDurationLayout = "med.AdjustSlideDurationDialog";
// Sliders hold tenths of a second, the proportion slider hundredths.
constexpr double kSliderScale = 10.0;
constexpr double kProportionScale = 100.0;
constexpr int kDurationTickFrequency = 10;
// Bounds both the filling of the Ken Burns combo box and the clamp in `run`. The row number is
// stored as the effect type, so rows and types must keep the same order.
constexpr int kKenBurnsLabelCount = 4;

/// "mm:ss" of whole minutes and seconds, each at least two digits.
wxString minutesAndSeconds(double seconds) {
    const auto twoDigits = [](int value) {
        wxString text = wxString::Format("%i", value);
        return text.length() < 2 ? "0" + text : text;
    };
    // Fractions are cut off, not rounded: 125.7 s gives "02:05". There is no hour field, so 6000 s
    // gives "100:00".
    return wxString::Format("%s:%s", twoDigits(static_cast<int>(seconds / 60)),
                            twoDigits(static_cast<int>(seconds) % 60));
}

wxString oneDecimal(double value) { return wxString::Format("%1.1f", value); }

}  // namespace

// Builds the controls and the handlers; the values from the settings come later, in `run`.
// `m_services` is declared before `m_app`, so the moved services are already in place when `m_app`
// picks between them and the global application object. A music manager's total duration takes
// precedence over `musicLength`.
CAdjustSlideDurationDialog::CAdjustSlideDurationDialog(wxWindow* parent,
                                                       const peru::P<CMusicManager>& musicManager,
                                                       double musicLength, int slideCount,
                                                       SSlideDurationDialogServices services)
    : m_services(std::move(services)),
      m_app(m_services.app ? *m_services.app : *getMovieEditorApp()), m_musicManager(musicManager),
      m_musicLength(
          static_cast<float>(musicManager ? musicManager->getTotalDuration() : musicLength)),
      m_slideCount(slideCount) {
    // Must come before the preview, the transition list and the header below, which all read these
    // services.
    m_services.preview = withEditorDefaults(m_services.preview);
    // Calling an empty `std::function` throws, so the default is put in before `switchToAutomatic`
    // can reach it.
    if (!m_services.selectMusic)
        m_services.selectMusic = &runSlideshowSelectMusicDialog;
    // The controls exist once the layout is loaded, and everything after `findControls` uses its
    // pointers unchecked.
    loadXrcDialog(*this, parent, kSlideDurationLayout);
    findControls();

    m_generateColourRadio->SetValue(true);
    m_kenBurnsBox->Hide();
    m_kenBurnsCombo->Clear();
    // Appending in order of type makes the row number equal to the effect type, which `run` and
    // `writeBack` rely on.
    for (int type = 0; type < kKenBurnsLabelCount; ++type)
        m_kenBurnsCombo->Append(kenBurnsTypeLabel(type));
    m_kenBurnsCombo->SetSelection(0);
    m_autoRadio->SetLabel(
        localizeToWx("med.CAdjustSlideDurationDialog.AutoLengthLabel", "Adapt to music length"));
    bindHelpKey(*this, XRCID("HelpButton"));

    // The preview works on this dialog's window and its timer events arrive here, to be passed on
    // by `onPreviewTimer`. The dialog also hands itself over as the overlay listener, which
    // `onPaintOverlay` implements.
    m_preview = std::make_unique<CTransitionPreview>(*this, m_services.preview);
    m_preview->createPanel(requireControl<wxPanel>(*this, kSlideDurationLayout, "PreviewPanel"),
                           this);
    fillTransitionList();

    requireControl<wxStaticText>(*this, kSlideDurationLayout, "StaticTransitionRangeMin")
        ->SetLabel(wxString::Format("%1.0f", 0.0));
    requireControl<wxStaticText>(*this, kSlideDurationLayout, "StaticTransitionRangeMax")
        ->SetLabel(wxString::Format("%1.0f", 5.0));
    requireControl<wxStaticText>(*this, kSlideDurationLayout, "StaticPictureRangeMin")
        ->SetLabel(wxString::Format("%1.0f", 1.0));
    requireControl<wxStaticText>(*this, kSlideDurationLayout, "StaticPictureRangeMax")
        ->SetLabel(wxString::Format("%1.0f", 10.0));
    m_transitionSlider->SetTickFreq(kDurationTickFrequency);
    // 0 to 50 tenths is 0.0 to 5.0 s, in step with the two range labels above. The picture slider
    // gets its 10 to 100 in `run`, matching the labels 1 and 10.
    m_transitionSlider->SetRange(0, 50);

    setDialogHeader(*this, *m_services.preview.skins,
                    localizeToWx("med.CAdjustSlideDurationDialog.title1", "Transition settings"),
                    localizeToWx("med.CAdjustSlideDurationDialog.title2",
                                 "Specify the durations manually or let the program "
                                 "automatically adapt them to the length of the music."),
                    "32x32_slideshow_settings.png");

    Bind(wxEVT_TIMER, &CAdjustSlideDurationDialog::onPreviewTimer, this,
         CTransitionPreview::kTimerId);
    Bind(wxEVT_BUTTON, &CAdjustSlideDurationDialog::onOk, this, XRCID("OKButton"));
    // `run` takes a result other than `wxID_OK` as not confirmed, so `wxID_ABORT` leaves out the
    // write-back.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_ABORT); }, XRCID("CancelButton"));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_app.showHelp("med_CAdjustSlideDurationDialog"); },
        XRCID("HelpButton"));
    Bind(wxEVT_BUTTON, &CAdjustSlideDurationDialog::onSelectRandomTransitions, this,
         XRCID("SelectRandomTransitionButton"));
    Bind(wxEVT_BUTTON, &CAdjustSlideDurationDialog::onSelectColour, this,
         XRCID("SelectColorButton"));
    // The three sliders share one handler, which tells them apart by the event's object.
    for (wxSlider* slider : {m_transitionSlider, m_pictureSlider, m_proportionSlider})
        slider->Bind(wxEVT_SLIDER, &CAdjustSlideDurationDialog::onSlider, this);
    m_randomBox->Bind(wxEVT_CHECKBOX, &CAdjustSlideDurationDialog::onRandomTransition, this);
    // Automatic mode has conditions, so this handler leaves it to `switchToAutomatic` to set
    // `m_automatic` or to go back to the manual button. Manual mode has none and is set directly.
    m_autoRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { switchToAutomatic(); });
    m_manualRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_automatic = false;
        enablePanelsFor(false);
    });
    // One flag stands for the pair of buttons, so both handlers read the same button. `writeBack`
    // stores the flag inverted.
    for (wxRadioButton* radio : {m_changeAllRadio, m_changeUnmodifiedRadio})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            m_allExceptModified = m_changeUnmodifiedRadio->GetValue();
        });
    m_loopSpin->Bind(wxEVT_SPINCTRL, &CAdjustSlideDurationDialog::onLoopCount, this);
    m_transitionList->Bind(wxEVT_LISTBOX, &CAdjustSlideDurationDialog::onTransitionSelected, this);
    // `Skip` lets the default size handling run as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        event.Skip();
    });

    // Which controls can be used follows the random and background choices.
    const auto whileFixedTransition = [this](wxUpdateUIEvent& event) {
        event.Enable(!m_randomBox->GetValue());
    };
    for (const char* name : {"TransitionListbox", "TransitionLabel", "PreviewLabel"})
        Bind(wxEVT_UPDATE_UI, whileFixedTransition, XRCID(name));
    // The reverse of the condition above: the set of random transitions can be edited just while
    // the random box is checked.
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_randomBox->GetValue()); },
        XRCID("SelectRandomTransitionButton"));
    for (const char* name :
         {"GenerateColorRadioButton", "SelectColorRadioButton", "EnableShadowsCheckBox"})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) { event.Enable(m_backgroundBox->GetValue()); },
            XRCID(name));
    // Needs both choices: a slide background at all, and a colour picked by hand rather than
    // generated.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            event.Enable(m_backgroundBox->GetValue() && m_selectColourRadio->GetValue());
        },
        XRCID("SelectColorButton"));

    // Comes after the labels are set, because their texts decide the fitted size, and before
    // centring, which needs the final size.
    Layout();
    GetSizer()->Fit(this);
    if (parent)
        centreOver(parent, this);
}

CAdjustSlideDurationDialog::~CAdjustSlideDurationDialog() {
    // The panel is a child window and goes after this; stop our sample first.
    if (m_preview)
        m_preview->stop();
}

// Looks up each control once and keeps plain pointers; the dialog, as parent window, owns the
// controls. A renamed control in the layout has to be renamed here too.
void CAdjustSlideDurationDialog::findControls() {
    m_notebook = requireControl<wxNotebook>(*this, kSlideDurationLayout, "m_notebook1");
    m_durationPanel = requireControl<wxPanel>(*this, kSlideDurationLayout, "PanelDuration");
    m_proportionPanel = requireControl<wxPanel>(*this, kSlideDurationLayout, "PanelProportion");
    m_applyToPanel = requireControl<wxPanel>(*this, kSlideDurationLayout, "ApplyToPanel");
    m_transitionSlider =
        requireControl<wxSlider>(*this, kSlideDurationLayout, "TransitionLengthSlider");
    m_pictureSlider = requireControl<wxSlider>(*this, kSlideDurationLayout, "PictureLengthSlider");
    m_proportionSlider = requireControl<wxSlider>(*this, kSlideDurationLayout, "ProportionSlider");
    m_transitionText =
        requireControl<wxStaticText>(*this, kSlideDurationLayout, "TransitionLengthStaticText");
    m_pictureText =
        requireControl<wxStaticText>(*this, kSlideDurationLayout, "PictureLengthStaticText");
    m_pictureValueLabel =
        requireControl<wxStaticText>(*this, kSlideDurationLayout, "PictureLengthValueLabel");
    m_transitionValueLabel =
        requireControl<wxStaticText>(*this, kSlideDurationLayout, "TransitionLengthValueLabel");
    m_randomBox =
        requireControl<wxCheckBox>(*this, kSlideDurationLayout, "RandomTransitionCheckbox");
    m_autoRadio = requireControl<wxRadioButton>(*this, kSlideDurationLayout, "CheckBoxAutoLength");
    m_manualRadio = requireControl<wxRadioButton>(*this, kSlideDurationLayout, "ManuellDuration");
    m_changeAllRadio = requireControl<wxRadioButton>(*this, kSlideDurationLayout, "ChangeAll");
    m_changeUnmodifiedRadio =
        requireControl<wxRadioButton>(*this, kSlideDurationLayout, "ChangeAllExceptModified");
    m_loopSpin = requireControl<wxSpinCtrl>(*this, kSlideDurationLayout, "MusicLoopSpinCtrl");
    m_transitionList = requireControl<wxListBox>(*this, kSlideDurationLayout, "TransitionListbox");
    m_kenBurnsBox = requireControl<wxCheckBox>(*this, kSlideDurationLayout, "CheckBoxKenBurns");
    m_kenBurnsCombo = requireControl<wxComboBox>(*this, kSlideDurationLayout, "KenBurnsComboBox");
    m_fadeBox = requireControl<wxCheckBox>(*this, kSlideDurationLayout, "CheckBoxVideoFadeInOut");
    m_backgroundBox = requireControl<wxCheckBox>(*this, kSlideDurationLayout, "CheckBoxBackground");
    m_generateColourRadio =
        requireControl<wxRadioButton>(*this, kSlideDurationLayout, "GenerateColorRadioButton");
    m_selectColourRadio =
        requireControl<wxRadioButton>(*this, kSlideDurationLayout, "SelectColorRadioButton");
    m_shadowsBox = requireControl<wxCheckBox>(*this, kSlideDurationLayout, "EnableShadowsCheckBox");
    m_colourImage =
        requireControl<wxStaticBitmap>(*this, kSlideDurationLayout, "SelectedColorImage");
    // No pointer is kept for these buttons. Their handlers are bound by id, and `Bind` would
    // accept an id that no control has, so the lookup here is what demands that the buttons exist.
    for (const char* name : {"OKButton", "CancelButton", "HelpButton",
                             "SelectRandomTransitionButton", "SelectColorButton"})
        requireControl<wxButton>(*this, kSlideDurationLayout, name);
}

// Fills the list box and `m_listItems` in step, so that a row number indexes both. Sorting the
// list box or adding to one of the two alone would break `getChosenTransition`.
void CAdjustSlideDurationDialog::fillTransitionList() {
    m_transitionList->Clear();
    m_listItems.clear();
    CPluginManager* plugins = m_services.preview.plugins;
    // Without a plug-in manager the list stays empty and `getChosenTransition` finds no row to
    // return.
    if (!plugins)
        return;
    for (int i = 0; i < plugins->getItemCount(); ++i) {
        peru::P<CPluginItem> item = plugins->getItemAt(i);
        // Skipped plug-ins make the row number differ from `i`. If items 0 and 2 are offered and 1
        // is not, item 2 sits in row 1.
        if (!isOfferedTransition(*item))
            continue;
        m_transitionList->Append(plugins->getItemName(i));
        m_listItems.push_back(item);
    }
}

// Copies the settings into members and controls, shows the dialog, and copies back on OK. The
// handlers work on the members in between, so cancelling needs no undo. `settings` must stay alive
// for the whole call, since `m_settings` points to it.
bool CAdjustSlideDurationDialog::run(CSlideDuration& settings, int page) {
    m_settings = &settings;
    // A page number outside the notebook, such as -1, leaves the current page showing.
    if (page >= 0 && page < static_cast<int>(m_notebook->GetPageCount()))
        m_notebook->SetSelection(static_cast<size_t>(page));

    m_pictureDuration = settings.getPictureDuration();
    m_transitionDuration = settings.getUsedTransitionDuration();
    m_proportion = settings.getTransitionProportion();
    // Fitting to music needs at least two slides and a positive music length. The negated
    // comparison also turns down a length that is not a number. This goes straight into the
    // settings, before the user has confirmed anything.
    if (m_slideCount <= 1 || !(m_musicLength > 0))
        settings.setAutoLengthEnabled(false);
    m_automatic = settings.isAutoLengthEnabled();
    m_loopCount = settings.getMusicLoopCount();

    m_backgroundBox->SetValue(settings.isBackgroundEnabled());
    m_generateColourRadio->SetValue(settings.isBackgroundAutomaticColour());
    m_selectColourRadio->SetValue(!settings.isBackgroundAutomaticColour());
    m_shadowsBox->SetValue(settings.isBackgroundCastShadows());
    m_backgroundColour = settings.getBackgroundColour();
    paintColourSwatch();

    // The apply-to choice is not read from the settings: each run starts with slides that were
    // modified by hand left out.
    m_changeAllRadio->SetValue(false);
    m_changeUnmodifiedRadio->SetValue(true);
    m_allExceptModified = true;

    m_manualRadio->SetValue(!m_automatic);
    m_autoRadio->SetValue(m_automatic);
    m_pictureSlider->SetTickFreq(kDurationTickFrequency);
    // The range comes before the value, so that the slider can take a position up to 100.
    m_pictureSlider->SetRange(10, 100);
    m_transitionSlider->SetValue(static_cast<int>(m_transitionDuration * kSliderScale));
    m_pictureSlider->SetValue(static_cast<int>(m_pictureDuration * kSliderScale));
    // Setting the radio buttons from code sends no event, so the panels are switched here
    // explicitly.
    enablePanelsFor(m_automatic);

    // Both durations are read back from their sliders, so that the stored value is the one the
    // label shows. A picture duration of 7.25 s becomes position 72 and comes back as 7.2 s; OK
    // then stores 7.2 even if the slider was never touched.
    m_transitionDuration = m_transitionSlider->GetValue() / kSliderScale;
    m_loopSpin->SetValue(m_loopCount);
    m_transitionText->SetLabel(oneDecimal(m_transitionDuration));
    m_pictureDuration = m_pictureSlider->GetValue() / kSliderScale;
    m_pictureText->SetLabel(oneDecimal(m_pictureDuration));

    m_proportionSlider->SetTickFreq(kDurationTickFrequency);
    m_proportionSlider->SetRange(0, 100);
    // `m_proportion` is not read back: 0.333 shows as position 33, but 0.333 is kept until the
    // slider is moved.
    m_proportionSlider->SetValue(static_cast<int>(m_proportion * kProportionScale));
    // Reads the proportion slider, the loop count and `m_settings`, so it has to follow the lines
    // that set them.
    updateAutomaticLabels();

    m_kenBurnsBox->SetValue(settings.isKenBurnsEnabled());
    // A type outside the four rows would be no valid selection. Type 7 is shown as row 3, and OK
    // then stores 3.
    m_kenBurnsCombo->SetSelection(
        std::clamp(settings.getKenBurnsEffectType(), 0, kKenBurnsLabelCount - 1));
    m_fadeBox->SetValue(settings.isGlobalFadeInOut());

    // Needs the filled list and `m_settings`, and may already start the preview before the dialog
    // is shown.
    selectSettingsTransition();
    m_randomTransitions = settings.getRandomPlugins();

    // Blocks until a button ends the dialog; the event handlers run inside this call.
    const bool confirmed = ShowModal() == wxID_OK;
    if (confirmed)
        writeBack();
    // The sample must not go on playing after the dialog has closed, whichever way it ended. The
    // settings pointer is dropped because the caller's object need not outlive this call.
    m_preview->stop();
    m_settings = nullptr;
    return confirmed;
}

// Runs after the modal loop has ended but while the window still exists, so the check boxes can
// still be read. `m_settings` must still be set.
void CAdjustSlideDurationDialog::writeBack() {
    CSlideDuration& settings = *m_settings;
    settings.setPictureDuration(m_pictureDuration);
    settings.setTransitionDuration(m_transitionDuration);
    settings.setTransitionProportion(m_proportion);
    settings.setAutoLengthEnabled(m_automatic);
    // The member means "leave modified slides alone", the setting means "change them too", hence
    // the negation.
    settings.setChangeModifiedSlides(!m_allExceptModified);
    settings.setMusicLoopCount(m_loopCount);
    // Null while the random box is checked. `selectSettingsTransition` reads null back as random,
    // so the choice survives the next run.
    settings.setTransition(getChosenTransition());
    settings.setRandomPlugins(m_randomTransitions);
    settings.setKenBurnsEffectType(m_kenBurnsCombo->GetSelection());
    settings.setKenBurnsEnabled(m_kenBurnsBox->GetValue());
    settings.setGlobalFadeInOut(m_fadeBox->GetValue());
    // With the background off, shadows are stored as off and the colour as black, whatever the
    // controls show. The automatic colour choice is stored either way.
    const bool background = m_backgroundBox->GetValue();
    settings.setBackgroundEnabled(background);
    settings.setBackgroundAutomaticColour(m_generateColourRadio->GetValue());
    settings.setBackgroundCastShadows(background && m_shadowsBox->GetValue());
    settings.setBackgroundColour(background ? m_backgroundColour : *wxBLACK);

    // From here on the choices go to the application object rather than to the settings of this
    // slideshow.
    m_app.setLastKenBurns(m_kenBurnsBox->GetValue());
    m_app.setLastFadeInOut(m_fadeBox->GetValue());
    // In automatic mode the duration panel is disabled, so its values are not something the user
    // has just chosen and are not remembered.
    if (!m_automatic) {
        m_app.setSinglePictureDuration(m_pictureDuration);
        m_app.setSingleTransitionDuration(m_transitionDuration);
    }
    // The random set is remembered by display name rather than by plug-in object. An empty set
    // stores an empty list.
    wxArrayString names;
    for (const peru::P<CPluginItem>& item : m_randomTransitions)
        names.Add(item->getDisplayName());
    m_app.setLastRandomPlugins(names);
}

// Switches the controls only; the callers keep `m_automatic` in step themselves.
void CAdjustSlideDurationDialog::enablePanelsFor(bool automatic) {
    m_durationPanel->Enable(!automatic);
    m_applyToPanel->Enable(!automatic);
    m_proportionPanel->Enable(automatic);
    Layout();
    Refresh();
}

// Reads the proportion from the slider and not from `m_proportion`, so `onSlider` can call it
// before it updates the member.
void CAdjustSlideDurationDialog::updateAutomaticLabels() {
    const double proportion = m_proportionSlider->GetValue() / kProportionScale;
    // Three loops of a 200 s title give 600 s to divide between slides and transitions.
    const double total = m_loopCount * static_cast<double>(m_musicLength);
    const bool withTransitions = !m_settings || m_settings->isTransitionsUsed();
    double slideTime = 0;
    double transitionTime = 0;
    // Transitions lie between slides, so there is one fewer: 10 slides have 9. The last two
    // arguments receive the two times shown in the labels.
    splitTotalDuration(proportion, m_slideCount, m_slideCount - 1, total, withTransitions,
                       slideTime, transitionTime);
    // The time goes in through a placeholder, so a translation can put it anywhere in the
    // sentence.
    wxString picture = localizeToWx("med.CAdjustSlideDurationDialog.adaptMusicPicture",
                                    "Slides (%PICTURETIME% min)");
    picture.Replace("%PICTURETIME%", minutesAndSeconds(slideTime));
    m_pictureValueLabel->SetLabel(picture);
    wxString transition = localizeToWx("med.CAdjustSlideDurationDialog.adaptMusicTransition",
                                       "Transitions (%TRANSITIONTIME% min)");
    transition.Replace("%TRANSITIONTIME%", minutesAndSeconds(transitionTime));
    m_transitionValueLabel->SetLabel(transition);
}

// Checks the conditions for automatic mode and sets `m_automatic` as the last step, so an early
// return leaves the mode as it was. A single slide without music skips the offer of the music
// dialog and goes straight to the notice about two pictures, since music alone would not help.
void CAdjustSlideDurationDialog::switchToAutomatic() {
    const wxString caption = localizeToWx("med.CAdjustSlideDurationDialog.adjustnotpossible.title",
                                          "Could not enable automatic adaption");
    if (!(m_musicLength > 0) && m_slideCount >= 2) {
        const wxString question = localizeToWx(
            "med.CAdjustSlideDurationDialog.adjustnotpossible.message.addmusic",
            "Please add at least a music title to enable the auto adjustment.\nDo you want to "
            "start the music selection dialog?");
        if (showMessageBox(question, caption, wxYES_NO | wxICON_QUESTION, this) == wxYES) {
            // The conditions are tested in order: the music dialog opens only with settings at
            // hand, and the length is read again only after it was confirmed and if there is a
            // manager to ask.
            if (m_settings &&
                m_services.selectMusic(this, m_musicManager, *m_settings, m_musicLength,
                                       m_slideCount) &&
                m_musicManager)
                m_musicLength = static_cast<float>(m_musicManager->getTotalDuration());
        }
        // Answering no, cancelling the music dialog and confirming it without any music all end up
        // here.
        if (!(m_musicLength > 0)) {
            // The click has already moved the radio button, so it is put back. The panels have not
            // been switched yet and need no change.
            m_manualRadio->SetValue(true);
            return;
        }
    }
    if (m_slideCount < 2) {
        showMessageBox(localizeToWx("med.CAdjustSlideDurationDialog.adjustnotpossible.message",
                                    "Please add at least two pictures and a music title to "
                                    "enable the auto adjustment."),
                       caption, wxOK | wxICON_INFORMATION, this);
        m_manualRadio->SetValue(true);
        return;
    }
    enablePanelsFor(true);
    updateAutomaticLabels();
    m_automatic = true;
}

// Checks the loop count alone; the other numbers come from sliders, which keep to their own
// ranges. Both limits are allowed values: 1 and 500 pass, 0 and 501 do not.
bool CAdjustSlideDurationDialog::validate() {
    if (m_loopCount >= kMinLoopCount && m_loopCount <= kMaxLoopCount)
        return true;
    wxString text = localizeToWx("med.error.loopcount",
                                 "The number of times the music should be looped must be "
                                 "between %LOOPMINVALUE% and %LOOPMAXVALUE%.");
    text.Replace("%LOOPMINVALUE%", wxString::Format("%d", kMinLoopCount));
    text.Replace("%LOOPMAXVALUE%", wxString::Format("%d", kMaxLoopCount));
    showMessageBox(localizeToWx("med.error.wrongvalues", "The following errors were found:") +
                       "\n\n" + text,
                   localizeToWx("med.error.error", "Error"), wxOK | wxICON_ERROR | wxCENTRE, this);
    return false;
}

// After a failed check the dialog stays open with the focus on the loop count, the one field that
// can fail.
void CAdjustSlideDurationDialog::onOk(wxCommandEvent&) {
    if (validate())
        EndModal(wxID_OK);
    else
        m_loopSpin->SetFocus();
}

void CAdjustSlideDurationDialog::onSlider(wxCommandEvent& event) {
    if (event.GetEventObject() == m_transitionSlider) {
        m_transitionDuration = m_transitionSlider->GetValue() / kSliderScale;
        m_transitionText->SetLabel(oneDecimal(m_transitionDuration));
    } else if (event.GetEventObject() == m_pictureSlider) {
        m_pictureDuration = m_pictureSlider->GetValue() / kSliderScale;
        m_pictureText->SetLabel(oneDecimal(m_pictureDuration));
    } else if (event.GetEventObject() == m_proportionSlider && !(m_musicLength < 0)) {
        updateAutomaticLabels();
        m_proportion = m_proportionSlider->GetValue() / kProportionScale;
    }
}

// Takes the value unchecked, so the labels follow at once; the limits are tested when OK is
// pressed.
void CAdjustSlideDurationDialog::onLoopCount(wxSpinEvent&) {
    m_loopCount = m_loopSpin->GetValue();
    updateAutomaticLabels();
}

// Besides returning the plug-in, this sets `m_icon`, which `onPaintOverlay` draws. Callers that
// start a preview thus also bring the icon up to date.
peru::P<CPluginItem> CAdjustSlideDurationDialog::getChosenTransition() {
    if (m_randomBox->GetValue()) {
        m_icon = nullptr;
        return nullptr;
    }
    const int row = m_transitionList->GetSelection();
    // The second test keeps the index inside `m_listItems` should the two lists ever differ in
    // length.
    if (row == wxNOT_FOUND || row >= static_cast<int>(m_listItems.size()))
        return nullptr;
    m_icon = m_listItems[size_t(row)]->getIcon();
    return m_listItems[size_t(row)];
}

// Turns the stored transition into a list row or the random box. A null transition and the plug-in
// manager's special transition both count as random; without a plug-in manager just null does.
void CAdjustSlideDurationDialog::selectSettingsTransition() {
    const peru::P<CPluginItem> transition = m_settings->getTransition();
    CPluginManager* plugins = m_services.preview.plugins;
    peru::P<CPluginItem> none = plugins ? plugins->getSpecialTransition1() : nullptr;
    if (transition && (!none || transition->getTextId() != none->getTextId())) {
        for (size_t row = 0; row < m_listItems.size(); ++row) {
            // Matching goes by text id, so a different object for the same plug-in still finds its
            // row.
            if (m_listItems[row]->getTextId() == transition->getTextId()) {
                m_transitionList->SetSelection(static_cast<int>(row));
                m_icon = m_listItems[row]->getIcon();
                break;
            }
        }
        m_randomBox->SetValue(false);
    } else {
        m_randomBox->SetValue(true);
    }
    // The special transition is previewed as well, even though it checks the random box.
    if (transition)
        previewTransition(transition);
}

void CAdjustSlideDurationDialog::previewTransition(const peru::P<CPluginItem>& transition) {
    m_preview->preview(transition);
}

// Checking the box drops the icon and stops the sample, as there is no single transition to show.
void CAdjustSlideDurationDialog::onRandomTransition(wxCommandEvent&) {
    if (m_randomBox->GetValue()) {
        m_icon = nullptr;
        m_preview->stop();
        return;
    }
    // Selecting a row from code sends no list box event, so the preview is started explicitly
    // below.
    if (m_transitionList->GetSelection() == wxNOT_FOUND && !m_listItems.empty())
        m_transitionList->SetSelection(0);
    previewTransition(getChosenTransition());
}

void CAdjustSlideDurationDialog::onTransitionSelected(wxCommandEvent&) {
    previewTransition(getChosenTransition());
}

void CAdjustSlideDurationDialog::onSelectRandomTransitions(wxCommandEvent&) {
    // The dialog opened next gets the same preview services, so this dialog's sample is stopped
    // first. It is not restarted here afterwards.
    m_preview->stop();
    CSelectRandomTransitionsDialog dialog(this, m_services.preview);
    dialog.init();
    // Works on the member; the settings get the set in `writeBack`, so cancelling this dialog
    // discards the selection.
    dialog.run(m_randomTransitions);
}

// Starts from the application's custom colours with the current background preselected. Cancelling
// the colour dialog changes nothing; confirming stores the custom colours in the application at
// once, even if this dialog is cancelled later.
void CAdjustSlideDurationDialog::onSelectColour(wxCommandEvent&) {
    wxColourData data = m_app.getCustomColourData();
    data.SetChooseFull(true);
    data.SetColour(m_backgroundColour);
    if (!chooseColour(this, data))
        return;
    m_backgroundColour = data.GetColour();
    paintColourSwatch();
    m_app.storeCustomColourData(data);
}

// Draws a square as high as the colour button, at least 1 pixel, because a bitmap of size zero is
// invalid.
void CAdjustSlideDurationDialog::paintColourSwatch() {
    const int side =
        std::max(1, requireControl<wxButton>(*this, kSlideDurationLayout, "SelectColorButton")
                        ->GetSize()
                        .GetHeight());
    m_colourImage->SetMinSize(wxSize(side, side));
    wxBitmap swatch(side, side);
    {
        // The inner block ends the life of the DC, which releases the bitmap before the control
        // takes it.
        wxMemoryDC dc(swatch);
        dc.SetBrush(wxBrush(m_backgroundColour));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(0, 0, side, side);
    }
    m_colourImage->SetBitmap(swatch);
}

// Draws the icon left by the last choice; `m_icon` is null once random has been checked.
void CAdjustSlideDurationDialog::onPaintOverlay(wxDC& dc, const wxRect& area, bool) {
    drawTransitionIcon(dc, area, m_icon);
}

// The timer belongs to the dialog's event handling, so each tick is passed on to move the sample
// forward.
void CAdjustSlideDurationDialog::onPreviewTimer(wxTimerEvent&) { m_preview->onTimer(); }

}  // namespace med
