// The exit action quits the system object it holds, or the global one as it
// is when the action runs.
#include "peru/gui/system_exit_action.h"

#include <gtest/gtest.h>

#include "peru/system.h"
#include "peru/win32/system.h"

namespace {

using peru::ISystem;
using peru::newObject;
using peru::P;

/// Puts another object into the global system slot for one test.
class CSwappedGlobalSystem {
public:
    CSwappedGlobalSystem() : m_slot(const_cast<P<ISystem>&>(peru::getSystem())), m_saved(m_slot) {}
    ~CSwappedGlobalSystem() { m_slot = m_saved; }
    void put(ISystem* system) { m_slot = system; }

private:
    P<ISystem>& m_slot;
    P<ISystem> m_saved;
};

TEST(CSystemExitActionTest, QuitsTheGlobalSystemCurrentWhenItRuns) {
    CSwappedGlobalSystem global;
    P<ISystem> atConstruction = newObject<peru::win32::CSystem>();
    P<ISystem> atRun = newObject<peru::win32::CSystem>();
    global.put(atConstruction);
    P<peru::IAction> action = peru::createSystemExitAction();
    global.put(atRun);

    action->run();
    EXPECT_TRUE(atRun->isQuitting());
    EXPECT_FALSE(atConstruction->isQuitting());
}

TEST(CSystemExitActionTest, QuitsItsOwnSystemAndKeepsItAlive) {
    P<ISystem> own = newObject<peru::win32::CSystem>();
    P<peru::IAction> action = newObject<peru::CSystemExitAction>(own.get());
    ISystem* raw = own.get();
    own = nullptr;
    action->run();
    EXPECT_TRUE(raw->isQuitting());
    EXPECT_FALSE(peru::getSystem()->isQuitting());
}

}  // namespace
