// med/app/wx_app.h: the editor's toolkit application and its traits. The
// start-up itself is `StartWxApp`; the sash renderer the traits install is
// movie_editor_renderer.h.
#pragma once

#include <exception>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/string.h>

#include "med_app_export.h"

namespace med {

/// The toolkit's application instance: made by the entry point before the
/// toolkit starts, destroyed by the toolkit's clean-up. An exception leaving
/// an event handler is kept and ends the event loop; `StartWxApp` rethrows
/// it once the main loop has returned, so it never crosses GTK's frames nor
/// the toolkit's own. Main thread only.
class MED_APP_EXPORT CWxApp : public wxApp {
public:
    CWxApp() = default;

    /// The base's start; true whatever it answers.
    bool OnInit() override;
    wxAppTraits* CreateTraits() override;
    /// Keeps the exception being handled and answers false, which ends the
    /// active event loop; the main loop ends too.
    bool OnExceptionInMainLoop() override;
    /// Keeps the exception being handled unless one is kept already (the
    /// first is the one reported); always true, as a later one is dealt with.
    bool StoreCurrentException() override;
    /// Does nothing: the toolkit calls it wherever a loop or a yield returns,
    /// also inside its own destructors (the clipboard's wait for an answer),
    /// where an exception ends the process.
    void RethrowStoredException() override;

    bool hasPendingException() const { return static_cast<bool>(m_pendingException); }
    /// Rethrows the kept exception, if any, and forgets it.
    void rethrowPendingException();

    /// Empty unless the main window stored why the graphics adapter is not
    /// usable; the problem-report offer at start shows it.
    const wxString& getApplicationErrorText() const { return m_applicationErrorText; }
    void setApplicationErrorText(const wxString& text) { m_applicationErrorText = text; }

private:
    wxString m_applicationErrorText;
    std::exception_ptr m_pendingException;
};

/// Installs the editor's renderer; made and owned by the toolkit.
class MED_APP_EXPORT CwxGUIAppTraits : public wxGUIAppTraits {
public:
    wxRendererNative* CreateRenderer() override;
};

}  // namespace med
