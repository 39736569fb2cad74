// med/shell/settings_dialog.cpp: building the settings dialog, its two runs and
// the handlers of its controls.
#include "med/shell/settings_dialog.h"

#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/color_combo_box.h"
#include "med/core/localize.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/help_key.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/owner_centring.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Loads the settings dialog from its layout resource, fills it from the application object and
// writes the values back once the user confirms. The constructor sets texts, binds handlers and
// adds the channel page; one of the two run methods then hides what it does not use, loads the
// controls and shows the dialog modally. While it is open, handlers change just the controls and
// m_fontData, so leaving without OK discards everything. The font row exists only in the run for
// the common settings, and its helpers rely on that run having built it first.
constexpr wxWindowID kFontButtonId = 0;
constexpr wxWindowID kColourComboBoxId = 1;
// Lower limit in pixels: fitFontButton widens the button beyond it for a long label and returns to
// it for a short one.
constexpr int kFontButtonWidth = 150;

// Gives 5 as "5s", for both the ends of a slider and its current value.
wxString secondsText(int seconds) { return wxString::Format("%ds", seconds); }

// Searches the window's children by their layout name. Callers use the result without a null
// check, so each name has to exist in the layout with the type asked for.
template <class T>
T* control(wxWindow& dialog, const char* name) {
    return XRCCTRL(dialog, name, T);
}

// A slider reports keys, clicks, dragging and release as separate event types. Binding the whole
// list keeps the value label in step however the slider is moved.
const wxEventTypeTag<wxScrollEvent> kScrollEvents[] = {
    wxEVT_SCROLL_TOP,      wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
    wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
    wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,
};

}  // namespace

// Dereferences the application pointer at once, so the application object must exist before this
// constructor is used.
CSettingsDialog::CSettingsDialog(wxWindow* parent)
    : CSettingsDialog(parent, *getMovieEditorApp()) {}

CSettingsDialog::CSettingsDialog(wxWindow* parent, CMovieEditorApp& app) : m_app(app) {
    // Creates the window behind this object, so it has to come before any lookup, layout or child
    // creation below.
    wxXmlResource::Get()->LoadDialog(this, parent, "med.SettingsDialog");
    // Each prefix yields three control names: "Fade" gives FadeSlider, MinFadeLabel and
    // MaxFadeLabel. The limits shown are read from the slider, so changing its range in the layout
    // changes the labels too.
    for (const char* prefix : {"Duration", "Fade", "Picture"}) {
        auto* slider = control<wxSlider>(*this, (wxString(prefix) + "Slider").c_str());
        control<wxStaticText>(*this, (wxString("Min") + prefix + "Label").c_str())
            ->SetLabel(secondsText(slider->GetMin()));
        control<wxStaticText>(*this, (wxString("Max") + prefix + "Label").c_str())
            ->SetLabel(secondsText(slider->GetMax()));
    }
    control<wxStaticText>(*this, "FirstTextLabel")
        ->SetLabel(localizeToWx("med.CSettingsDialog.title1", "Settings"));
    auto* second = control<wxStaticText>(*this, "SecondTextLabel");
    second->SetLabel(localizeToWx(
        "med.CSettingsDialog.title2",
        "In this window you can modify the default durations for the graphical elements like "
        "subtitles or images. These settings are only default values for creating a new "
        "element."));
    // The panel has its real width only after this layout, and the wrapping below depends on it: a
    // panel 500 pixels wide wraps the text at 460.
    Layout();
    second->Wrap(control<wxPanel>(*this, "TopStatusPanel")->GetSize().x - 40);

    // The translated sentence is split around the minutes field, so a translation can place the
    // number where its grammar needs it.
    const wxString sentence = localizeToWx("med.CSettingsDialog.autosaveeveryminute",
                                            "Autosave every %MINUTES% minutes");
    auto* every = control<wxStaticText>(*this, "AutoSaveEveryLabel");
    auto* minutes = control<wxStaticText>(*this, "AutoSaveMinutesLabel");
    const int placeholder = sentence.Find("%MINUTES%");
    // A translation without the placeholder is shown whole in the first label, and the second
    // stays empty.
    if (placeholder == wxNOT_FOUND) {
        every->SetLabel(sentence);
        minutes->SetLabel(wxEmptyString);
    } else {
        every->SetLabel(sentence.Left(placeholder));
        // 9 is the length of "%MINUTES%". In the English text the placeholder starts at 15, so the
        // left label gets "Autosave every " and the right one the text from 24 on, " minutes".
        minutes->SetLabel(sentence.Mid(placeholder + 9));
    }
    every->GetParent()->Layout();

    control<wxStaticBitmap>(*this, "TopLeftIcon")
        ->SetBitmap(*getSkinManager()->getBitmap("32x32_movieeditor_settings.png")->getBitmap());
    buildServiceChannelPage();

    Bind(wxEVT_BUTTON, &CSettingsDialog::onOk, this, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, &CSettingsDialog::onAbort, this, XRCID("AbortButton"));
    Bind(wxEVT_BUTTON, &CSettingsDialog::onHelp, this, XRCID("HelpButton"));
    bindHelpKey(*this, XRCID("HelpButton"));
    Bind(wxEVT_BUTTON, &CSettingsDialog::onSafeZoneHelp, this, XRCID("SafeZoneLabel"));
    // The field and both texts beside it share one handler, so they are enabled and greyed
    // together.
    for (const char* name : {"AutosaveMinutesEdit", "m_staticText831", "m_staticText130"})
        Bind(wxEVT_UPDATE_UI, &CSettingsDialog::onUpdateAutosaveControls, this, XRCID(name));
    for (const wxEventTypeTag<wxScrollEvent>& type : kScrollEvents) {
        Bind(type, &CSettingsDialog::onDurationScroll, this, XRCID("DurationSlider"));
        Bind(type, &CSettingsDialog::onFadeScroll, this, XRCID("FadeSlider"));
        Bind(type, &CSettingsDialog::onPictureScroll, this, XRCID("PictureSlider"));
    }
    // The font button and colour box do not exist yet. Binding by id on the dialog works because
    // their command events travel up from the panel once buildFontRow has made them.
    Bind(wxEVT_BUTTON, &CSettingsDialog::onFontButton, this, kFontButtonId);
    Bind(wxEVT_COMBOBOX, &CSettingsDialog::onColourSelected, this, kColourComboBoxId);
}

// Adds a notebook page with one check box for each channel the user may configure. Without an
// internet manager or such a channel there is no page, and m_channelCheckBoxes stays empty.
void CSettingsDialog::buildServiceChannelPage() {
    tlm_manager2::CTlmInetManager* inet = m_app.getInetManager();
    if (!inet)
        return;
    bool anyConfigurable = false;
    // Looks for one configurable channel before creating any window, so that no empty page
    // appears.
    for (int32_t i = 0; i < inet->getChannelCount() && !anyConfigurable; ++i)
        anyConfigurable = inet->isChannelSettingAllowed(inet->getChannelId(i));
    if (!anyConfigurable)
        return;

    auto* notebook = control<wxNotebook>(*this, "SettingsNotebook");
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    for (int32_t i = 0; i < inet->getChannelCount(); ++i) {
        const peru::String id = inet->getChannelId(i);
        const wxString description = wxutil::toWxString(inet->getChannelDescription(id));
        const wxString hint = wxutil::toWxString(inet->getChannelHint(id));
        if (!inet->isChannelSettingAllowed(id))
            continue;
        wxPanel* row = wxXmlResource::Get()->LoadPanel(page, "ServiceChannelPanel");
        if (!row)
            continue;
        // Searched from the row, not the dialog: all rows come from the same layout panel and
        // repeat the same control names.
        auto* box = control<wxCheckBox>(*row, "CheckBox");
        box->SetLabel(description);
        box->SetValue(inet->isChannelEnabled(id));
        auto* hintLabel = control<wxStaticText>(*row, "HintLabel");
        hintLabel->SetLabel(hint);
        hintLabel->Wrap(GetSize().x - 20);
        sizer->Add(row, 0, wxALL | wxEXPAND, 0);
        // Remembers the box under its channel id for runCommonSettings to write back. The row's
        // window owns the box; the map merely points to it.
        m_channelCheckBoxes[wxutil::toWxString(id)] = box;
    }
    page->Layout();
    sizer->Fit(page);
    // The last argument selects the new page, which is why runCommonSettings goes back to page 0
    // before showing the dialog.
    notebook->AddPage(page,
                      localizeToWx("med.CSettingsDialog.servicechannelcaption",
                                    "Service channel settings"),
                      true);
    Fit();
    Layout();
}

// Needs m_fontData filled beforehand, because it ends by showing that font and colour. The panel
// owns the new controls, and the members only point to them.
void CSettingsDialog::buildFontRow() {
    auto* panel = control<wxPanel>(*this, "SubtitleTextEditorPanel");
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY,
                                localizeToWx("med.CSettingsDialog.subtitleTextEditorLabel",
                                              "Default from Subtitle Text Editor")),
               0, wxALL, 5);
    m_fontButton = new wxButton(panel, kFontButtonId, wxEmptyString, wxDefaultPosition,
                                wxSize(kFontButtonWidth, -1), wxBU_LEFT);
    sizer->Add(m_fontButton, 0, wxALL, 5);
    m_colourComboBox = new graphics::components::CColorComboBox(
        panel, kColourComboBoxId, wxDefaultPosition, wxSize(50, -1));
    sizer->Add(m_colourComboBox, 0, wxALL, 5);
    panel->SetSizer(sizer);
    panel->Layout();
    sizer->Fit(panel);
    updateFontControls();
}

// Fills the controls, waits for the user and applies the result. Picture duration is not part of
// this run: its panel is hidden, and its slider is set but not read back.
bool CSettingsDialog::runCommonSettings() {
    control<wxPanel>(*this, "PictureDurationPanel")->Hide();
    SetSize(GetSize().x, 380);
    Layout();
    wxutil::centreOnOwnerOnceShown(*this);

    const wxRichTextAttr attributes = m_app.getDefaultTextAttributes();
    // The text attributes are turned into a font because the font dialog and the button label work
    // with one; the reverse step follows after OK.
    wxFont font(attributes.GetFontSize(), wxFONTFAMILY_DEFAULT, attributes.GetFontStyle(),
                attributes.GetFontWeight(), attributes.GetFontUnderlined(),
                attributes.GetFontFaceName());
    m_fontData.SetInitialFont(font);
    m_fontData.SetColour(attributes.GetTextColour());

    control<wxNotebook>(*this, "SettingsNotebook")->SetSelection(0);
    auto* lineWrap = control<wxCheckBox>(*this, "LineWrapCheckBox");
    control<wxCheckBox>(*this, "SafeZoneCheckBox")->SetValue(m_app.isDisplaySafeZone());
    lineWrap->SetValue(m_app.isTrackListBoxLineWrap());
    // Kept to detect a change after OK, since the restart notice should appear only if the box was
    // really switched.
    const bool lineWrapBefore = lineWrap->GetValue();
    control<wxWindow>(*this, "ApplicationFileDialog")->Hide();
    control<wxWindow>(*this, "AutoReplaceMissingPicture")->Hide();
    buildFontRow();

    setSliderValues(static_cast<int>(m_app.getGlobalElementDuration()),
                    static_cast<int>(m_app.getGlobalFadeInOutDuration()), 0);
    auto* hardware = control<wxCheckBox>(*this, "HardwareSupportCheckBox");
    hardware->SetValue(m_app.isHardwareSupport());
    auto* autosave = control<wxCheckBox>(*this, "AutoSafeCheckbox");
    // An interval of 0 or less means autosave is off. With 10 the box is ticked and the field
    // shows 10; with 0 it is unticked and the field offers 5.
    autosave->SetValue(m_app.getAutosaveInterval() > 0);
    auto* minutes = control<wxTextCtrl>(*this, "AutosaveMinutesEdit");
    wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
    digits.SetCharIncludes("0123456789");
    // The window keeps its own copy of the validator, so the local one may go out of scope.
    minutes->SetValidator(digits);
    minutes->ChangeValue(autosave->GetValue() ? wxString::Format("%d", m_app.getAutosaveInterval())
                                              : wxString("5"));
    updateCurrentValueLabels();

    // Nothing has been written to the application object up to here, so any result other than OK
    // leaves it unchanged.
    if (ShowModal() != wxID_OK)
        return false;
    m_app.setGlobalElementDuration(control<wxSlider>(*this, "DurationSlider")->GetValue());
    m_app.setGlobalFadeInOutDuration(control<wxSlider>(*this, "FadeSlider")->GetValue());
    m_app.setDisplaySafeZone(control<wxCheckBox>(*this, "SafeZoneCheckBox")->GetValue());
    // Switching autosave off is stored as interval 0, whatever number the greyed field still
    // holds.
    m_app.setAutosaveInterval(
        autosave->GetValue() ? static_cast<int>(wxutil::stringToLong(minutes->GetValue(), 0)) : 0);

    const wxFont chosen = m_fontData.GetInitialFont();
    // Starts from the current attributes so that those this dialog does not offer keep their
    // values.
    wxRichTextAttr applied = m_app.getDefaultTextAttributes();
    applied.SetFontFaceName(chosen.GetFaceName());
    applied.SetFontSize(chosen.GetPointSize());
    applied.SetFontStyle(chosen.GetStyle());
    applied.SetFontWeight(chosen.GetWeight());
    applied.SetFontUnderlined(chosen.GetUnderlined());
    applied.SetTextColour(m_fontData.GetColour());
    m_app.setDefaultTextAttributes(applied);

    m_app.setTrackListBoxLineWrap(lineWrap->GetValue());
    if (lineWrap->GetValue() != lineWrapBefore) {
        wxString text = localizeToWx("med.CSettingsDialog.nextTimeActive",
                                      "After restarting the program, the setting %LABELNAME% "
                                      "will be active.");
        text.Replace("%LABELNAME%", lineWrap->GetLabel());
        showMessage(text, localizeToWx("med.error.error", "Error"), wxOK | wxICON_INFORMATION);
    }
    if (tlm_manager2::CTlmInetManager* inet = m_app.getInetManager()) {
        // Only channels that got a check box are in the map; the others are not touched.
        for (const auto& [id, box] : m_channelCheckBoxes)
            inet->enableChannel(wxutil::fromWxString(id), box->GetValue());
    }
    // Has to compare before the setter below runs, or the old value would be gone and the restart
    // notice would never appear.
    if (hardware->GetValue() != m_app.isHardwareSupport()) {
        showMessage(localizeToWx("med.CSettingsDialog.hardware.message",
                                  "In order to apply the graphics hardware settings, you have to "
                                  "restart the program."),
                    localizeToWx("med.CSettingsDialog.hardware.caption", "Information"),
                    wxCENTRE | wxICON_INFORMATION);
    }
    m_app.setHardwareSupport(hardware->GetValue());
    return true;
}

// The shorter run: it applies three durations, the safe zone and line wrap. It builds no font row
// and leaves font, autosave, hardware support and channels as they are.
bool CSettingsDialog::runDurationSettings() {
    control<wxWindow>(*this, "ApplicationFileDialog")->Hide();
    control<wxWindow>(*this, "AutoReplaceMissingPicture")->Hide();
    control<wxCheckBox>(*this, "SafeZoneCheckBox")->SetValue(m_app.isDisplaySafeZone());
    control<wxCheckBox>(*this, "LineWrapCheckBox")->SetValue(m_app.isTrackListBoxLineWrap());
    setSliderValues(static_cast<int>(m_app.getGlobalElementDuration()),
                    static_cast<int>(m_app.getGlobalFadeInOutDuration()),
                    static_cast<int>(m_app.getGlobalPictureDuration()));
    updateCurrentValueLabels();
    if (ShowModal() != wxID_OK)
        return false;
    m_app.setDisplaySafeZone(control<wxCheckBox>(*this, "SafeZoneCheckBox")->GetValue());
    m_app.setTrackListBoxLineWrap(control<wxCheckBox>(*this, "LineWrapCheckBox")->GetValue());
    m_app.setGlobalElementDuration(control<wxSlider>(*this, "DurationSlider")->GetValue());
    m_app.setGlobalFadeInOutDuration(control<wxSlider>(*this, "FadeSlider")->GetValue());
    m_app.setGlobalPictureDuration(control<wxSlider>(*this, "PictureSlider")->GetValue());
    return true;
}

// Brings each value into its slider's range first. With a range of 1 to 10, 0 becomes 1 and 15
// becomes 10, and OK then stores the adjusted value.
void CSettingsDialog::setSliderValues(int element, int fade, int picture) {
    const std::pair<const char*, int> values[] = {
        {"DurationSlider", element}, {"FadeSlider", fade}, {"PictureSlider", picture}};
    for (const auto& [name, value] : values) {
        auto* slider = control<wxSlider>(*this, name);
        int clamped = value < slider->GetMin() ? slider->GetMin() : value;
        if (clamped > slider->GetMax())
            clamped = slider->GetMax();
        slider->SetValue(clamped);
    }
}

// Shows m_fontData in the colour box and on the button, for example "Font: Arial, 12, Bold".
// Weight is tested before style, so a bold italic font reads "Bold". Both controls must exist.
void CSettingsDialog::updateFontControls() {
    m_colourComboBox->selectColour(m_fontData.GetColour());
    const wxFont font = m_fontData.GetInitialFont();
    wxString style;
    if (font.GetWeight() == wxFONTWEIGHT_BOLD)
        style = localizeToWx("graphics.CEditTextDialog.Info.Bold", "Bold");
    else if (font.GetStyle() == wxFONTSTYLE_ITALIC)
        style = localizeToWx("graphics.CEditTextDialog.Info.Italic", "Italic");
    else if (font.GetStyle() == wxFONTSTYLE_NORMAL)
        style = localizeToWx("graphics.CEditTextDialog.Info.Normal", "Normal");
    const wxString label =
        localizeToWx("graphics.CEditTextDialog.Info.FontButton", "Font:") + " " +
        wxString::Format("%s, %d, %s", font.GetFaceName(), font.GetPointSize(), style);
    // An unchanged label skips the new layout. The button starts with an empty label, so the first
    // call sets it.
    if (m_fontButton->GetLabel().CmpNoCase(label) != 0) {
        m_fontButton->SetLabel(label);
        fitFontButton();
    }
}

void CSettingsDialog::fitFontButton() {
    // A long face name widens the button, and the dialog with it, rather than
    // being cut off.
    m_fontButton->InvalidateBestSize();
    // A label needing 210 pixels gets 210, one needing 90 gets 150. The cached best size was
    // dropped first, as it could belong to the previous label.
    m_fontButton->SetMinSize(
        wxSize(std::max(kFontButtonWidth, m_fontButton->GetBestSize().x), -1));
    wxWindow* panel = m_fontButton->GetParent();
    panel->GetSizer()->Fit(panel);
    // Refits only when the content has become too wide; otherwise the height set by
    // runCommonSettings is kept.
    if (GetSizer() && GetSizer()->GetMinSize().x > GetClientSize().x)
        Fit();
    Layout();
}

// Setting a slider from code sends no scroll event, so the handlers are called directly. They
// ignore their argument, and an empty event will do.
void CSettingsDialog::updateCurrentValueLabels() {
    wxScrollEvent unused;
    onDurationScroll(unused);
    onFadeScroll(unused);
    onPictureScroll(unused);
}

void CSettingsDialog::showMessage(const wxString& text, const wxString& caption, long style) {
    wxMessageBox(text, caption, style, this);
}

// Both runs accept only this result; the one from onAbort makes them return false.
void CSettingsDialog::onOk(wxCommandEvent&) { EndModal(wxID_OK); }

void CSettingsDialog::onAbort(wxCommandEvent&) { EndModal(wxID_ABORT); }

void CSettingsDialog::onHelp(wxCommandEvent&) { m_app.showHelp("med_CSettingsDialog"); }

void CSettingsDialog::onSafeZoneHelp(wxCommandEvent&) {
    showMessageBox(localizeToWx("med.CSettingsDialog.SafeZoneHelp",
                                "A television cuts off the edges of the picture. With this "
                                "setting the preview marks the TV safe zone, the part of the "
                                "picture every television shows: keep titles and other texts "
                                "inside it."),
                   localizeToWx("med.CSettingsDialog.SafeZoneHelpTitle", "TV safe zone"),
                   wxOK | wxICON_INFORMATION, this);
}

// Called repeatedly by the toolkit for each bound control, so ticking the box needs no handler of
// its own.
void CSettingsDialog::onUpdateAutosaveControls(wxUpdateUIEvent& event) {
    event.Enable(control<wxCheckBox>(*this, "AutoSafeCheckbox")->GetValue());
}

void CSettingsDialog::onDurationScroll(wxScrollEvent&) {
    control<wxStaticText>(*this, "CurDurationLabel")
        ->SetLabel(secondsText(control<wxSlider>(*this, "DurationSlider")->GetValue()));
}

void CSettingsDialog::onFadeScroll(wxScrollEvent&) {
    control<wxStaticText>(*this, "CurFadeLabel")
        ->SetLabel(secondsText(control<wxSlider>(*this, "FadeSlider")->GetValue()));
}

void CSettingsDialog::onPictureScroll(wxScrollEvent&) {
    control<wxStaticText>(*this, "CurPictureLabel")
        ->SetLabel(secondsText(control<wxSlider>(*this, "PictureSlider")->GetValue()));
}

// The chosen font is stored as the initial one, because the label, the next opening of the font
// dialog and runCommonSettings all read it from there. Cancelling leaves font and colour alone.
void CSettingsDialog::onFontButton(wxCommandEvent&) {
    wxFontDialog dialog(this, m_fontData);
    if (dialog.ShowModal() == wxID_OK) {
        m_fontData.SetInitialFont(dialog.GetFontData().GetChosenFont());
        m_fontData.SetColour(dialog.GetFontData().GetColour());
        updateFontControls();
    }
}

void CSettingsDialog::onColourSelected(wxCommandEvent&) {
    const int selection = m_colourComboBox->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    // Entries with no client data, or with data of another type, fail the cast and leave the
    // colour unchanged.
    if (auto* data = dynamic_cast<graphics::components::CColorClientData*>(
            m_colourComboBox->GetClientObject(static_cast<unsigned>(selection)))) {
        if (!data->isPicker())  // the picker entry's colour arrives as a new entry
            m_fontData.SetColour(data->getColour());
    }
}

}  // namespace med
