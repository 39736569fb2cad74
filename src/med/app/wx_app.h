// med/app/wx_app.h: the editor's toolkit application and its traits. The
// start-up itself is `StartWxApp`; the sash renderer the traits install is
// movie_editor_renderer.h.
#pragma once

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/string.h>

#include "med_app_export.h"

namespace med {

/// The toolkit's application instance: made by the entry point before the
/// toolkit starts, destroyed by the toolkit's clean-up. An exception leaving
/// an event handler is stored and ends the event loop; `StartWxApp` rethrows
/// it once the loop has returned, so it never crosses GTK's frames. Main
/// thread only.
class MED_APP_EXPORT CWxApp : public wxApp {
public:
    CWxApp() = default;

    /// The base's start; true whatever it answers.
    bool OnInit() override;
    wxAppTraits* CreateTraits() override;
    /// Stores the exception being handled and answers false, which ends the
    /// active event loop.
    bool OnExceptionInMainLoop() override;

    /// Empty unless the main window stored why the graphics adapter is not
    /// usable; the problem-report offer at start shows it.
    const wxString& getApplicationErrorText() const { return m_applicationErrorText; }
    void setApplicationErrorText(const wxString& text) { m_applicationErrorText = text; }

private:
    wxString m_applicationErrorText;
};

/// Installs the editor's renderer; made and owned by the toolkit.
class MED_APP_EXPORT CwxGUIAppTraits : public wxGUIAppTraits {
public:
    wxRendererNative* CreateRenderer() override;
};

}  // namespace med
