// win32ui/wx/host.cpp: the host object and its frames by window.
#include "host.h"

#include <map>

#include <wx/display.h>

#include "host_dialogs.h"
#include "host_frame.h"
#include "host_popup_menu.h"
#include "win32ui_host.h"

namespace win32ui::wx {
namespace {

RECT rectOf(const wxRect& rect) {
    // The right and bottom edges of a wxRect lie on its last pixel, those of a RECT one past it. A
    // screen at 0 that is 1920 wide has GetRight() 1919 and must give right 1920.
    return RECT{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

// Keeps one frame for each top-level window it was told of, keyed by handle. The map holds plain
// pointers: wx deletes the frames after Destroy(), so an entry must leave the map whenever its
// frame is destroyed.
class CHost : public IDisplayHost {
public:
    RECT getScreenRect() override { return rectOf(wxDisplay(0u).GetGeometry()); }
    RECT getWorkArea() override { return rectOf(wxDisplay(0u).GetClientArea()); }
    int getDpi() override { return 96; }

    void onTopLevelChanged(HWND window, EHostChange change) override {
        auto found = m_frames.find(window);
        if (change == EHostChange::created) {
            // A repeated notice for the same window keeps the frame it has; a second one would
            // push the first out of the map, still on screen.
            if (found != m_frames.end())
                return;
            auto* frame =
                new CHostFrame(window, frameStyleOf(DWORD(GetWindowLongW(window, GWL_STYLE)),
                                                    DWORD(GetWindowLongW(window, GWL_EXSTYLE))));
            m_frames[window] = frame;
            // An owned window stays above its owner.
            auto owner = m_frames.find(reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_HWNDPARENT)));
            // The owner is found only if it has a frame here itself; otherwise this frame stays
            // without a transient parent.
            if (owner != m_frames.end())
                frame->setOwnerFrame(owner->second);
            return;
        }
        if (found == m_frames.end())
            return;
        if (change == EHostChange::destroyed) {
            // Destroy() may delete the frame only later, when wx is idle, and events can reach it
            // until then. Detaching first makes its handlers ignore the dead window.
            found->second->detach();
            found->second->Destroy();
            m_frames.erase(found);
            return;
        }
        found->second->apply(change);
    }

    wxWindow* clientOf(HWND window) const {
        auto found = m_frames.find(window);
        return found == m_frames.end() ? nullptr : found->second->getClientPanel();
    }

    void closeAll() {
        for (auto& entry : m_frames) {
            entry.second->detach();
            entry.second->Destroy();
        }
        m_frames.clear();
    }

private:
    std::map<HWND, CHostFrame*> m_frames;
};

CHost& host() {
    static CHost instance;
    return instance;
}

CHostDialogResponder& dialogResponder() {
    static CHostDialogResponder instance;
    return instance;
}

}  // namespace

void startHost() {
    setDisplayHost(&host());
    setPopupMenuShower(showHostPopupMenu);
    setDialogResponder(&dialogResponder());
}

void stopHost() {
    // Unhooks in the reverse order of startHost and closes the frames last, so that closeAll walks
    // the map once the host is no longer installed.
    setDialogResponder(nullptr);
    setPopupMenuShower(nullptr);
    setDisplayHost(nullptr);
    host().closeAll();
}

wxWindow* getHostWindow(HWND window) { return host().clientOf(window); }

}  // namespace win32ui::wx
