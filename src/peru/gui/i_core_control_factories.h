// peru/gui/i_core_control_factories.h: the factories of the simple controls,
// registered by the platform window system under the keys of
// core_window_factory_keys.h.
#pragma once

#include "peru/gui/i_button.h"
#include "peru/gui/i_canvas_window.h"
#include "peru/gui/i_core_button.h"
#include "peru/gui/i_core_canvas_window.h"
#include "peru/gui/i_core_edit_area.h"
#include "peru/gui/i_core_edit_field.h"
#include "peru/gui/i_core_image_button.h"
#include "peru/gui/i_core_image_display.h"
#include "peru/gui/i_core_text_area.h"
#include "peru/gui/i_core_text_field.h"
#include "peru/gui/i_edit_field.h"
#include "peru/gui/i_image_button.h"
#include "peru/gui/i_image_display.h"
#include "peru/gui/i_text_field.h"
#include "peru/i_value_list.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

// Each `create` makes a new core window for `peer`, read back from it, and
// raises what the control's construction raises. `creation` carries the
// peer's creation flags (may be null: no flag set). GUI thread only.

class PERU_GUI_EXPORT ICoreButtonFactory : public virtual IBase {
public:
    virtual P<ICoreButton> create(IButton* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreImageButtonFactory : public virtual IBase {
public:
    virtual P<ICoreImageButton> create(IImageButton* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreTextFieldFactory : public virtual IBase {
public:
    virtual P<ICoreTextField> create(ITextField* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreTextAreaFactory : public virtual IBase {
public:
    virtual P<ICoreTextArea> create(ITextField* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreEditFieldFactory : public virtual IBase {
public:
    /// The flag "password" of `creation` makes a masked field.
    virtual P<ICoreEditField> create(IEditField* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreEditAreaFactory : public virtual IBase {
public:
    virtual P<ICoreEditArea> create(IEditField* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreCanvasWindowFactory : public virtual IBase {
public:
    /// `peer` must be an `ICanvasWindow` (else `CCastError`).
    virtual P<ICoreCanvasWindow> create(IWindow* peer, IValueList* creation) = 0;
};

class PERU_GUI_EXPORT ICoreImageDisplayFactory : public virtual IBase {
public:
    virtual P<ICoreImageDisplay> create(IImageDisplay* peer, IValueList* creation) = 0;
};

}  // namespace peru::gui
