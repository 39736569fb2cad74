// common/dialog/wx/status_layout.cpp
#include "common/dialog/wx/status_layout.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "graphics/components/to_wide_string.h"
#include "peru/mutex_factory.h"

namespace common::dialog::wx {

// Builds and adjusts the controls common to the status dialog and the status frame.
// buildStatusLayout runs first, from the base class constructor, and leaves the gauge visible and
// Abort disabled; applyStatusOptions then sets what the caller asked for. restartGauge can be
// called later, for a new stretch of work.
SStatusControls buildStatusLayout(wxWindow* window) {
    using graphics::components::toWideString;
    window->SetSizeHints(wxDefaultSize, wxDefaultSize);
    window->SetBackgroundColour(wxColour(255, 255, 255));
    SStatusControls controls{};
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    controls.icon = new wxStaticBitmap(window, wxID_ANY, wxNullBitmap);
    textRow->Add(controls.icon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    controls.label = new wxStaticText(window, wxID_ANY, toWideString("$-$StatusLabel"));
    controls.label->Wrap(-1);
    controls.label->SetBackgroundColour(wxColour(255, 255, 255));
    textRow->Add(controls.label, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(textRow, 1, wxEXPAND, 5);

    controls.gauge = new wxGauge(window, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 20),
                                 wxGA_HORIZONTAL);
    controls.gauge->SetValue(0);
    controls.gauge->SetBackgroundColour(wxColour(255, 255, 255));
    main->Add(controls.gauge, 0, wxEXPAND | wxALL, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // Equal stretching spacers on both sides keep the button centred at different widths.
    buttonRow->Add(0, 0, 1, wxEXPAND, 5);
    controls.abortButton = new wxButton(window, wxID_ANY, toWideString("Abort"));
    controls.abortButton->Enable(false);
    buttonRow->Add(controls.abortButton, 0, wxALL, 5);
    buttonRow->Add(0, 0, 1, wxEXPAND, 5);
    main->Add(buttonRow, 1, wxEXPAND, 5);

    window->SetSizer(main);
    window->Layout();
    return controls;
}

peru::P<peru::ISignal> applyStatusOptions(wxWindow* window, const SStatusControls& controls,
                                          bool showProgress, bool abortable) {
    controls.gauge->Show(showProgress);
    controls.abortButton->Enable(abortable);
    controls.abortButton->Show(abortable);
    controls.icon->Hide();
    // Hidden controls take no room in a sizer, so the layout is redone after the visibility
    // changes.
    window->Layout();
    // The null result matches the hidden button: without Abort there is nothing to signal.
    return abortable ? peru::createSignal() : nullptr;
}

// The gauge appears even in a window built without progress, which is why the window needs a new
// layout.
void restartGauge(wxWindow* window, wxGauge* gauge, int range) {
    gauge->SetRange(range);
    gauge->SetValue(0);
    gauge->Show();
    window->Layout();
}

}  // namespace common::dialog::wx
