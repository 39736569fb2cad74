// peru/gui/win32/drag_drop_operation.h: the source side of an OLE drag: runs
// the modal drag loop once and tells its listeners of feedback and the end.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "peru/frail_array.h"
#include "peru/gui/i_drag_drop_operation.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {

/// Made by the window system for the data, the dragging button (0 left,
/// 1 right, 2 middle) and the allowed effects. AddRef and Release act on the
/// toolkit count and answer 1. `start` raises `CError` on a second call.
/// Effect, finished flag and listeners are guarded by m_lock; listeners are
/// called without it.
class PERU_GUI_WIN32_EXPORT CDragDropOperation : public CObject,
                                                 public virtual IDragDropOperation,
                                                 public win32ui::IDropSource {
public:
    CDragDropOperation(IMultiFormatData* data, int32_t mouseButton, int32_t allowedEffects);
    ~CDragDropOperation() override;

    void start() override;
    bool hasBegun() override;
    bool isFinished() override;
    P<IMultiFormatData> getData() override;
    int32_t getAllowedEffects() override;
    int32_t getEffect() override;
    void setContext(const P<IBase>& context) override;
    P<IBase> getContext() override;
    void addListener(IDragDropSourceListener* listener) override;
    void addOwningListener(IDragDropSourceListener* listener) override;
    void removeListener(IDragDropSourceListener* listener) override;

    win32ui::HRESULT QueryInterface(win32ui::REFIID iid, void** object) override;
    win32ui::ULONG AddRef() override;
    win32ui::ULONG Release() override;
    win32ui::HRESULT QueryContinueDrag(win32ui::BOOL escapePressed,
                                       win32ui::DWORD keyState) override;
    win32ui::HRESULT GiveFeedback(win32ui::DWORD effect) override;

private:
    /// Strong references to the listeners of the moment, first added first;
    /// m_lock held. Listeners are called without it, last added first.
    std::vector<P<IDragDropSourceListener>> heldListeners() const;

    bool m_begun = false;
    bool m_finished = false;  // guarded by m_lock
    int32_t m_allowedEffects;
    int32_t m_effect = 0;  // guarded by m_lock
    int32_t m_mouseButton;
    P<IMultiFormatData> m_data;
    P<IBase> m_context;
    TFrailArray<IDragDropSourceListener> m_listeners;  // guarded by m_lock
    std::mutex m_lock;
};

}  // namespace peru::gui::win32
