// med/dialogs/edit_graphic_element_dialog.h: the dialog that edits how long a
// subtitle element shows and how long it fades; layout
// "med.EditGraphicElementDialog" of med.xrc.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include "med_export.h"

class wxScrollEvent;
class wxSlider;

namespace med {

class CSkinManager;

/// The duration slider counts whole seconds as laid out until
/// `setMaxDuration`, tenths of a second after it; the fade slider counts
/// whole seconds. Made for one use after med.xrc is loaded; main thread.
class MED_EXPORT CEditGraphicElementDialog : public wxDialog {
public:
    /// Over the editor's skin manager.
    explicit CEditGraphicElementDialog(wxWindow* parent);
    CEditGraphicElementDialog(wxWindow* parent, CSkinManager& skins);

    /// The longest display time in seconds; the slider's end stands for "until
    /// the end of the video". Call before `edit`.
    void setMaxDuration(double seconds);
    /// Shows the two values (clamped to the sliders); on OK answers true with
    /// the sliders' values, otherwise false with -1 in both.
    bool edit(double& duration, double& fade);

    /// "%ds" below a minute, else minutes and two-digit seconds ("1:05").
    static wxString formatSeconds(int seconds);

    wxSlider* getDurationSlider() const { return m_durationSlider; }
    wxSlider* getFadeSlider() const { return m_fadeSlider; }

private:
    void onDurationScroll(wxScrollEvent& event);
    void onFadeScroll(wxScrollEvent& event);
    void showDuration();
    void showFade();
    void setLabel(const char* name, const wxString& text);
    void layoutLabels();

    wxSlider* m_durationSlider = nullptr;
    wxSlider* m_fadeSlider = nullptr;
    bool m_durationInTenths = false;
};

}  // namespace med
