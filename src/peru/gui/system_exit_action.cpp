// peru/gui/system_exit_action.cpp: quitting the held or the global system.
#include "peru/gui/system_exit_action.h"

#include "peru/system.h"

namespace peru {

CSystemExitAction::CSystemExitAction(ISystem* system) : m_system(system) {}

CSystemExitAction::~CSystemExitAction() = default;

void CSystemExitAction::run() {
    // The global one is looked up now, not when the action was made: the
    // system object current at exit is the one to quit.
    ISystem* system = m_system ? m_system.get() : getSystem().get();
    system->quit();
}

P<IAction> createSystemExitAction() { return newObject<CSystemExitAction>(); }

}  // namespace peru
