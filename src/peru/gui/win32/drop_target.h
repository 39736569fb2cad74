// peru/gui/win32/drop_target.h: the OLE drop target of a toolkit window,
// which turns each drag step into one call of the window's drag-and-drop
// listener and decides the drop effect.
#pragma once

#include "peru/gui/drag_drop_target_event.h"
#include "peru/gui/i_drag_drop_listener.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/p_frail.h"
#include "peru_gui_win32_export.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {

/// Registered for its window's HWND by the core window. Made with
/// `newObject`; AddRef and Release act on the toolkit count and answer 1.
/// Holds the listener only when owning it. Exceptions of the listener pass
/// through. GUI thread.
class PERU_GUI_WIN32_EXPORT CDropTarget : public CObject, public win32ui::IDropTarget {
public:
    /// `window` is the events' source and must outlive the target.
    CDropTarget(IBase* window, win32ui::HWND hwnd, IDragDropListener* listener, bool owned);
    ~CDropTarget() override;

    win32ui::HRESULT QueryInterface(win32ui::REFIID iid, void** object) override;
    win32ui::ULONG AddRef() override;
    win32ui::ULONG Release() override;
    win32ui::HRESULT DragEnter(win32ui::IDataObject* data, win32ui::DWORD keyState,
                               win32ui::POINTL screen, win32ui::DWORD* effect) override;
    win32ui::HRESULT DragOver(win32ui::DWORD keyState, win32ui::POINTL screen,
                              win32ui::DWORD* effect) override;
    win32ui::HRESULT DragLeave() override;
    win32ui::HRESULT Drop(win32ui::IDataObject* data, win32ui::DWORD keyState,
                          win32ui::POINTL screen, win32ui::DWORD* effect) override;

    /// The effect for key state `keyState`, the source's `offered` effects
    /// and the listener's `accepted` ones.
    static win32ui::DWORD decideEffect(win32ui::DWORD keyState, win32ui::DWORD offered,
                                       win32ui::DWORD accepted);

private:
    CPoint clientPoint(win32ui::POINTL screen) const;
    /// Moves the current event to the point, decides its effect, writes it.
    void follow(win32ui::DWORD keyState, win32ui::POINTL screen, win32ui::DWORD* effect);

    IBase* m_window;
    win32ui::HWND m_hwnd;
    PFrail<IDragDropListener> m_listener;
    P<CDragDropTargetEvent> m_currentEvent;
};

}  // namespace peru::gui::win32
