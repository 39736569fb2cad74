// peru/gui/system_exit_action.h: the action that ends the system object's
// work loop; a frame window posts it as its close action. It belongs to the
// base library's namespace but lives beside its only users.
#pragma once

#include "peru/i_action.h"
#include "peru/i_system.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru {

/// Quits the system object it was given or, without one, the process-wide
/// system object as it is when the action runs. Made with `newObject` or
/// `createSystemExitAction`; may run any number of times, on the thread
/// that runs posted actions. Raises nothing of its own.
class PERU_GUI_EXPORT CSystemExitAction : public CObject, public virtual IAction {
public:
    explicit CSystemExitAction(ISystem* system = nullptr);
    ~CSystemExitAction() override;

    void run() override;

private:
    P<ISystem> m_system;
};

/// A new exit action without a system object of its own.
PERU_GUI_EXPORT P<IAction> createSystemExitAction();

}  // namespace peru
