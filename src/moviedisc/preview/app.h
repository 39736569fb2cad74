// moviedisc/preview/app.h: the preview's application object: its four texts and its engine
// handler. The panel, skin and controls live beside it.
#pragma once

#include "moviedisc_preview_export.h"

#include <map>

#include <wx/string.h>

#include "moviedisc/preview/moviedisc_handler.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// Made on its first request by getApp and kept in the global-object registry until the
/// process ends. Its table never changes after construction, so any thread may use it. Needs
/// no COM-style set-up on this system.
class MOVIEDISC_PREVIEW_EXPORT CApp : public peru::CObject {
public:
    CApp();
    ~CApp() override;

    /// The text of key; "untranslated!" for a key that is not in the table.
    wxString translate(const wxString& key) const;
    /// A new reference to the preview's engine handler.
    peru::P<CMoviediscHandler> getHandler() const { return m_handler; }
    /// Hands the window the engine draws for (an opaque handle, may be null) to the
    /// process's engine binding; raises peru::CError when the engine cannot be loaded.
    void setFocusWindow(void* window);

private:
    std::map<wxString, wxString> m_texts;
    peru::P<CMoviediscHandler> m_handler;
};

/// The process's preview application object, made on first request.
MOVIEDISC_PREVIEW_EXPORT peru::P<CApp> getApp();

}  // namespace moviedisc::wx::preview
