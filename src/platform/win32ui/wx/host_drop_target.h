// win32ui/wx/host_drop_target.h: files dragged from other programs onto a
// top-level window's frame, handed to the stand-in as WM_DROPFILES for the
// window under the pointer that accepts them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dnd.h>

#include "win32ui.h"
#include "win32ui_wx_export.h"

namespace win32ui::wx {

/// The local paths of a "text/uri-list" block, as UTF-16 code units: "file"
/// URIs of this host only; comment lines, other URIs and lines that are no
/// URI are left out.
WIN32UI_WX_EXPORT std::vector<std::u16string> localPathsOfUriList(const std::string& list);

/// The drop target of one frame's client panel; the panel owns it. It offers
/// to take files only where a window accepts them (`DragAcceptFiles`), so the
/// source shows a refusal elsewhere. Main thread.
class CHostDropTarget : public wxDropTarget {
public:
    /// `window` answers the frame's window, null once it is gone.
    explicit CHostDropTarget(std::function<HWND()> window);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
    /// The screen point of a client point of the frame; false without a window.
    bool screenPointOf(wxCoord x, wxCoord y, POINT* screen) const;
    bool acceptsAt(wxCoord x, wxCoord y) const;

    std::function<HWND()> m_window;
    wxCustomDataObject* m_uris;  // owned by the base class
};

}  // namespace win32ui::wx
