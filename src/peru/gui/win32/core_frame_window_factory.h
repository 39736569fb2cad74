// peru/gui/win32/core_frame_window_factory.h: the maker of core frame
// windows that the Win32 window system registers under
// "peru.gui.CoreFrameWindowFactory".
#pragma once

#include "peru/gui/i_core_frame_window_factory.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made with `newObject`; GUI thread only. A new window belongs to the
/// frame's effective window system. Creation raises `CError` "Error creating
/// window." when the native window cannot be made; nothing stays behind.
class PERU_GUI_WIN32_EXPORT CCoreFrameWindowFactory : public CObject,
                                                      public virtual ICoreFrameWindowFactory {
public:
    /// The native class of frame windows.
    static constexpr const wchar_t* kClassName = L"peru.gui.win32.CCoreFrameWindowFactory.Class";

    P<ICoreFrameWindow> createCoreFrameWindow(IFrameWindow* frame, IValueList* resources,
                                              bool noResources) override;
    /// Wraps `handle` without a window system and without owning it.
    P<ICoreFrameWindow> createCoreFrameWindowForHandle(IFrameWindow* frame,
                                                       peru::win32::HWND handle) override;
};

}  // namespace peru::gui::win32
