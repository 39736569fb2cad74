// med/shell/settings_dialog.h: the editor's program settings dialog, loaded from
// the layout file: durations, safe zone, line wrap, autosave, the default
// subtitle font and colour, hardware support and the news channels of the
// internet-services library.
#pragma once

#include <map>

#include <wx/dialog.h>
#include <wx/fontdata.h>
#include <wx/string.h>

#include "med_export.h"

class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxScrollEvent;
class wxUpdateUIEvent;

namespace graphics::components {
class CColorComboBox;
}

namespace med {

class CMovieEditorApp;

/// Made by the main window with new for one run of `runCommonSettings` or
/// `runDurationSettings`, then destroyed. Values reach the application
/// object only when the user leaves with OK. Main thread only; raises what
/// the layout loader raises.
class MED_EXPORT CSettingsDialog : public wxDialog {
public:
    /// Over the process's application object.
    explicit CSettingsDialog(wxWindow* parent);
    CSettingsDialog(wxWindow* parent, CMovieEditorApp& app);

    /// True, with the values applied, when the user left with OK.
    bool runCommonSettings();
    bool runDurationSettings();

protected:
    /// Shows an information box (tests count them instead).
    virtual void showMessage(const wxString& text, const wxString& caption, long style);

private:
    void buildServiceChannelPage();
    void buildFontRow();
    void setSliderValues(int element, int fade, int picture);
    void updateFontControls();
    void fitFontButton();
    void updateCurrentValueLabels();

    void onOk(wxCommandEvent& event);
    void onAbort(wxCommandEvent& event);
    void onHelp(wxCommandEvent& event);
    /// The "?" beside the safe zone: what the safe zone is, in a message.
    void onSafeZoneHelp(wxCommandEvent& event);
    void onUpdateAutosaveControls(wxUpdateUIEvent& event);
    void onDurationScroll(wxScrollEvent& event);
    void onFadeScroll(wxScrollEvent& event);
    void onPictureScroll(wxScrollEvent& event);
    void onFontButton(wxCommandEvent& event);
    void onColourSelected(wxCommandEvent& event);

    CMovieEditorApp& m_app;
    wxFontData m_fontData;
    wxButton* m_fontButton = nullptr;
    graphics::components::CColorComboBox* m_colourComboBox = nullptr;
    std::map<wxString, wxCheckBox*> m_channelCheckBoxes;
};

}  // namespace med
