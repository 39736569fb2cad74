// med/app/inet_listener_bridge.cpp: the test button.
#include "med/app/inet_listener_bridge.h"

#include <stdexcept>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "med/core/error.h"
#include "peru/exception.h"

namespace med {

namespace {

/// The test button's family, empty outside tests.
wxString testThrowFamily() {
    wxString family;
    return wxGetEnv("LUMI_TEST_THROW", &family) ? family : wxString();
}

}  // namespace

void addTestThrowButton(wxFrame& frame) {
    const wxString family = testThrowFamily();
    // Returns before an item is hidden, so a frame without a sizer keeps its look.
    if (family.empty() || !frame.GetSizer())
        return;
    // The window shows only the button, so that a click anywhere inside
    // presses it.
    for (wxSizerItem* item : frame.GetSizer()->GetChildren())
        item->Show(false);
    auto* button = new wxButton(&frame, wxID_ANY, "Throw " + family);
    // Inserted after the loop, or it would be hidden too; hidden items take no room, so proportion
    // 1 with wxEXPAND gives the button the whole window.
    frame.GetSizer()->Insert(0, button, 1, wxEXPAND);
    frame.Layout();
    // The family is captured by value because the local is gone when the click comes.
    button->Bind(wxEVT_BUTTON, [family](wxCommandEvent&) { throwTestException(family); });
}

void throwTestException(const wxString& family) {
    long code = 0;
    // The prefix has 10 characters, so "med-error-12" throws code 12, while "med-error-x" fails
    // ToLong, matches no later name and returns normally.
    if (family.StartsWith("med-error-") && family.Mid(10).ToLong(&code))
        throw CError(static_cast<int32_t>(code), "thrown by the test button");
    if (family == "peru")
        throw peru::CException(peru::String("thrown by the test button"), peru::String("test"));
    if (family == "std")
        throw std::runtime_error("thrown by the test button");
    if (family == "int")
        throw 7;
    if (family == "fault") {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
}

}  // namespace med
