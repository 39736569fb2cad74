// peru/gui/win32/core_modal_frame_window_factory.h: the maker of core modal
// frame windows, registered under "peru.gui.CoreModalFrameWindowFactory".
#pragma once

#include "peru/gui/i_core_modal_frame_window_factory.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made with `newObject`; GUI thread only. Frame style 0 gives an
/// overlapped window, any other a bare pop-up without system menu. Raises
/// `CError` "Error creating window." as the frame window factory does.
class PERU_GUI_WIN32_EXPORT CCoreModalFrameWindowFactory
    : public CObject,
      public virtual ICoreModalFrameWindowFactory {
public:
    static constexpr const wchar_t* kClassName =
        L"peru.gui.win32.CCoreModalFrameWindowFactory.Class";

    P<ICoreModalFrameWindow> createCoreModalFrameWindow(IModalFrameWindow* frame,
                                                        IValueList* resources,
                                                        bool noResources) override;
};

}  // namespace peru::gui::win32
