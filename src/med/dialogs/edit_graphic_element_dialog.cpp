// med/dialogs/edit_graphic_element_dialog.cpp: the subtitle timing dialog.
#include "med/dialogs/edit_graphic_element_dialog.h"

#include <algorithm>
#include <cmath>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "med/shell/movie_editor_app.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Halves round up.
int toTenths(double seconds) {
    // For example 2.25 gives floor(22.5 + 0.5) = 23, and -0.25 gives floor(-2.5 + 0.5) = -2.
    return static_cast<int>(std::floor(seconds * 10.0 + 0.5));
}

}  // namespace

CEditGraphicElementDialog::CEditGraphicElementDialog(wxWindow* parent)
    : CEditGraphicElementDialog(parent, *getSkinManager()) {}

// The duration slider starts in whole seconds, with the range set in the layout. It changes to
// tenths only when `setMaxDuration` is called.
CEditGraphicElementDialog::CEditGraphicElementDialog(wxWindow* parent, CSkinManager& skins) {
    wxXmlResource::Get()->LoadDialog(this, parent, "med.EditGraphicElementDialog");
    setDialogHeader(*this, skins,
                    wxutil::localizeWx(u"med.CEditGraphicElementDialog.editsubtitle",
                                       u"Subtitle element"),
                    wxutil::localizeWx(u"med.CEditGraphicElementDialog.editsubtitle.description",
                                       u"In this dialog you can edit the display times of a "
                                       u"subtitle element."),
                    "32x32_edit_graphical_element.png");
    m_durationSlider = XRCCTRL(*this, "DurationSlider", wxSlider);
    m_fadeSlider = XRCCTRL(*this, "FadeInOutSlider", wxSlider);
    // One tick for every 10 slider steps: ten seconds apart at first, one second apart once the
    // slider counts tenths.
    m_durationSlider->SetTickFreq(10);
    // This label stays right after the change to tenths, since a minimum of 1 second becomes 10
    // tenths, the same time.
    setLabel("MinDurationLabel", wxString::Format("%ds", m_durationSlider->GetMin()));
    setLabel("MaxDurationLabel", formatSeconds(m_durationSlider->GetMax()));
    setLabel("MinFadeInOutLabel", wxString::Format("%ds", m_fadeSlider->GetMin()));
    setLabel("MaxFadeInOutLabel", wxString::Format("%ds", m_fadeSlider->GetMax()));
    // Every scroll event a slider sends.
    for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                             wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                             wxEVT_SCROLL_CHANGED}) {
        m_durationSlider->Bind(type, &CEditGraphicElementDialog::onDurationScroll, this);
        m_fadeSlider->Bind(type, &CEditGraphicElementDialog::onFadeScroll, this);
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_ABORT); }, XRCID("AbortButton"));
    Bind(wxEVT_BUTTON,
         [](wxCommandEvent&) { getMovieEditorApp()->showHelp("med_CEditGraphicElementDialog"); },
         XRCID("HelpButton"));
    Layout();
    GetSizer()->Fit(this);
}

// Call this before `edit`, which converts the duration by the unit in force at that moment. With a
// layout minimum of 1, a length of 12.34 gives the range 10 to 123 and the label "12.3s", while
// 0.5 is raised to 10 and shown as "1.0s".
void CEditGraphicElementDialog::setMaxDuration(double seconds) {
    // The minimum turns into tenths once; a second call keeps it.
    const int minimum =
        m_durationInTenths ? m_durationSlider->GetMin() : m_durationSlider->GetMin() * 10;
    m_durationInTenths = true;
    // A maximum below the minimum would make an empty range.
    const int maximum = std::max(minimum, toTenths(seconds));
    m_durationSlider->SetRange(minimum, maximum);
    setLabel("MaxDurationLabel", wxString::Format("%1.1fs", maximum / 10.0));
}

// Both arguments are input and output, in seconds. The slider range limits what is shown, so a
// duration beyond the maximum comes back as the maximum even if the user changes nothing.
bool CEditGraphicElementDialog::edit(double& duration, double& fade) {
    // In whole seconds the integer division drops the remaining tenths: 7.9 becomes 79 and then 7,
    // but 7.96 rounds to 80 first and gives 8.
    const int durationValue = m_durationInTenths ? toTenths(duration) : toTenths(duration) / 10;
    m_durationSlider->SetValue(
        std::clamp(durationValue, m_durationSlider->GetMin(), m_durationSlider->GetMax()));
    // Fractions of the fade are dropped, so 2.9 becomes 2. Clamping happens while the value is
    // still a double, because converting an infinite, NaN or very large double to int is
    // undefined. Values that are not finite select the minimum.
    const double wholeFade = std::trunc(fade);
    const int fadeValue =
        std::isfinite(wholeFade)
            ? static_cast<int>(std::clamp<double>(wholeFade, m_fadeSlider->GetMin(),
                                                  m_fadeSlider->GetMax()))
            : m_fadeSlider->GetMin();
    m_fadeSlider->SetValue(fadeValue);
    // Setting a slider from code sends no scroll event, so the labels are brought up to date here.
    showDuration();
    showFade();
    // A cancel overwrites both arguments with -1, so a caller that still needs the old times must
    // keep its own copy or check the answer first.
    if (ShowModal() != wxID_OK) {
        duration = -1;
        fade = -1;
        return false;
    }
    // At the right end this gives the maximum as an ordinary number of seconds, although the label
    // reads "Until end of video".
    duration = m_durationInTenths ? m_durationSlider->GetValue() / 10.0
                                  : double(m_durationSlider->GetValue());
    fade = m_fadeSlider->GetValue();
    return true;
}

// Seconds below a minute keep the unit, longer times become minutes and padded seconds: 59 gives
// "59s", 60 gives "1:00" and 125 gives "2:05".
wxString CEditGraphicElementDialog::formatSeconds(int seconds) {
    if (seconds < 60)
        return wxString::Format("%ds", seconds);
    const int rest = seconds % 60;
    return wxString::Format("%d:%s", seconds / 60,
                            wxString::Format(rest < 10 ? "0%d" : "%d", rest));
}

void CEditGraphicElementDialog::onDurationScroll(wxScrollEvent& event) {
    // Skipping lets the event go on to other handlers and the slider's default processing.
    event.Skip();
    showDuration();
}

void CEditGraphicElementDialog::onFadeScroll(wxScrollEvent& event) {
    event.Skip();
    showFade();
}

void CEditGraphicElementDialog::showDuration() {
    const int value = m_durationSlider->GetValue();
    // The slider's maximum stands for the rest of the video, whatever its number. Other positions
    // show one decimal: 45 reads "4.5s" in tenths and "45.0s" in whole seconds.
    if (value != m_durationSlider->GetMax()) {
        const double seconds = m_durationInTenths ? value / 10.0 : double(value);
        setLabel("CurDurationLabel", wxString::Format("%1.1fs", seconds));
    } else {
        setLabel("CurDurationLabel",
                 wxutil::localizeWx(u"med.CEditGraphicElementDialog.untilendofvideo",
                                    u"Until end of video"));
    }
    layoutLabels();
}

// The slider's lowest position is shown as no fading. The fade always counts whole seconds and is
// not affected by `setMaxDuration`.
void CEditGraphicElementDialog::showFade() {
    const int value = m_fadeSlider->GetValue();
    setLabel("CurFadeInOutLabel",
             value == m_fadeSlider->GetMin()
                 ? wxutil::localizeWx(u"med.CEditGraphicElementDialog.nofade", u"no fading")
                 : formatSeconds(value));
    layoutLabels();
}

void CEditGraphicElementDialog::setLabel(const char* name, const wxString& text) {
    // A name that is absent from the layout, or belongs to another kind of control, is silently
    // ignored.
    if (auto* label = wxDynamicCast(FindWindow(XRCID(name)), wxStaticText))
        label->SetLabel(text);
}

// A new text can change a label's width, so the panel holding the labels is laid out again.
// Without that panel or its sizer nothing happens.
void CEditGraphicElementDialog::layoutLabels() {
    if (wxWindow* panel = FindWindow(XRCID("m_panel25")))
        if (wxSizer* sizer = panel->GetSizer())
            sizer->Layout();
}

}  // namespace med
