// graphics/components/asked_show.h: a top-level window's shown state kept to
// what its own Show calls asked for.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

namespace graphics::components {

/// The toolkit counts a top-level window as shown whenever the window system
/// reports it mapped, also when that report comes only after the window was
/// hidden again (a modal run that ended at once, on a busy display). Counted as
/// shown, the window would ignore its next Show and stay out of sight while its
/// next run waits. The window tells this of each Show it is asked for and hands
/// it its show events.
class CAskedShow {
public:
    void asked(bool show) { m_shown = show; }
    /// Takes back a shown state nobody asked for; other show events go on to
    /// the window's handlers.
    void onShow(wxWindow& window, wxShowEvent& event) const {
        if (event.IsShown() && !m_shown) {
            window.wxWindowBase::Show(false);
            return;
        }
        event.Skip();
    }

private:
    bool m_shown = false;
};

}  // namespace graphics::components
