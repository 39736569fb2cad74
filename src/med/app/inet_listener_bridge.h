// med/app/inet_listener_bridge.h: the test button of LUMI_TEST_THROW. The
// internet-services listener is the main window's
// (med/frame/slideshow_movie_editor_frame_tlm_inet_listener_bridge.h).
#pragma once

#include <wx/frame.h>
#include <wx/string.h>

#include "med_app_export.h"

namespace med {

/// With LUMI_TEST_THROW set, `frame` shows only a button "Throw <family>"
/// that throws `throwTestException`; nothing otherwise.
MED_APP_EXPORT void addTestThrowButton(wxFrame& frame);

/// Throws an error of the family named by `family` ("med-error-<code>",
/// "peru", "std", "int") or, for "fault", dies writing to address 0: what the
/// test button of LUMI_TEST_THROW raises. An unknown name throws nothing.
MED_APP_EXPORT void throwTestException(const wxString& family);

}  // namespace med
