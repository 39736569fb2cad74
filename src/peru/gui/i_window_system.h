// peru/gui/i_window_system.h: the native window toolkit as the generic layer
// knows it: a registry of core-window factories by key and a worker manager.
// The platform's further operations (cursors, fonts, drag and drop, screen
// metrics) come with the platform window system.
#pragma once

#include "peru/i_base.h"
#include "peru/i_enum.h"
#include "peru/i_worker_manager.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// One window toolkit. Made by the toolkit's creator, which registers it in
/// the window-system registry as "default". Any thread may call these
/// operations; the factories themselves are used on the GUI thread.
class PERU_GUI_EXPORT IWindowSystem : public virtual IWorkerManager {
public:
    /// Appends `factory` to the factories of `key` (core_window_factory_keys.h),
    /// keeping a reference.
    virtual void registerCoreWindowFactory(const String& key, IBase* factory) = 0;
    /// False, and nothing changed, when `factory` is not registered under
    /// `key`.
    virtual bool unregisterCoreWindowFactory(const String& key, IBase* factory) = 0;
    /// The first factory registered under `key` (keys compare exactly);
    /// raises `CNoSuchObjectError` when there is none.
    virtual P<IBase> getCoreWindowFactory(const String& key) = 0;
    /// The same, but null when there is none.
    virtual P<IBase> findCoreWindowFactory(const String& key) = 0;
    /// Every factory of `key` in registration order; empty for an unknown key.
    virtual P<IEnum> getCoreWindowFactories(const String& key) = 0;
};

}  // namespace peru::gui
