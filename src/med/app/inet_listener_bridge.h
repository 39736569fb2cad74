// med/app/inet_listener_bridge.h: the internet-services listener that closes
// the main window, and the test button of LUMI_TEST_THROW.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include "med/inet/tlm_inet_manager.h"
#include "peru/object.h"
#include "med_app_export.h"

namespace med {

/// The internet-services manager's listener: the library's request to close
/// the application closes the main window (when it still exists). Made by
/// `createInetListenerBridge`; the manager holds it while attached.
class MED_APP_EXPORT CInetListenerBridge : public peru::CObject,
                                           public tlm_manager2::CTlmInetManager::IListener {
public:
    explicit CInetListenerBridge(wxFrame* frame) : m_frame(frame) {}
    void onCloseApplication() override;

private:
    wxWeakRef<wxFrame> m_frame;
};

/// With LUMI_TEST_THROW set, `frame` shows only a button "Throw <family>"
/// that throws `throwTestException`; nothing otherwise.
MED_APP_EXPORT void addTestThrowButton(wxFrame& frame);

/// Throws an error of the family named by `family` ("med-error-<code>",
/// "peru", "std", "int") or, for "fault", dies writing to address 0: what the
/// test button of LUMI_TEST_THROW raises. An unknown name throws nothing.
MED_APP_EXPORT void throwTestException(const wxString& family);

}  // namespace med
