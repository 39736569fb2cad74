// Tests of the key trigger manager: sequences of steps, held keys, firing
// once until the first step is let go, time-outs, inactive triggers, reset,
// and handlers that remove their own trigger.
#include "peru/key_trigger_manager.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace peru {
namespace {

class CKeys : public CObject, public virtual IKeyCombination {
public:
    explicit CKeys(std::vector<int32_t> keys) : m_keys(std::move(keys)) {}
    int32_t getKeyCount() override { return static_cast<int32_t>(m_keys.size()); }
    int32_t getKey(int32_t index) override { return m_keys.at(index); }

private:
    std::vector<int32_t> m_keys;
};

// A trigger with one handler that counts its calls and runs `onFire`.
class CTestTrigger : public CObject, public virtual IKeyTrigger {
public:
    CTestTrigger(std::vector<std::vector<int32_t>> steps, int64_t timeout = 10000)
        : m_timeout(timeout) {
        for (auto& keys : steps)
            m_steps.push_back(newObject<CKeys>(keys));
        m_handler.function = &CTestTrigger::handle;
        m_handler.argument = this;
    }
    bool isActive() override { return m_active; }
    int32_t getStepCount() override { return static_cast<int32_t>(m_steps.size()); }
    P<IKeyCombination> getStep(int32_t index) override { return m_steps.at(index); }
    int64_t getStepTimeout() override { return m_timeout; }
    SCallbackNode* getHandlers() override { return &m_handler; }

    bool m_active = true;
    int m_fired = 0;
    std::function<void()> m_onFire;

private:
    static void handle(void* argument, IBase* source) {
        auto* self = static_cast<CTestTrigger*>(argument);
        EXPECT_EQ(source, static_cast<IBase*>(self));
        ++self->m_fired;
        if (self->m_onFire)
            self->m_onFire();
    }

    std::vector<P<IKeyCombination>> m_steps;
    int64_t m_timeout;
    SCallbackNode m_handler;
};

enum : int32_t { kA = 65, kB = 66, kCtrl = 17 };

class CKeyTriggerManagerTest : public ::testing::Test {
protected:
    P<CKeyTriggerManager> m_manager = newObject<CKeyTriggerManager>(false);
};

TEST_F(CKeyTriggerManagerTest, TwoStepsFireOnceUntilTheFirstStepIsLetGo) {
    P<CTestTrigger> trigger =
        newObject<CTestTrigger>(std::vector<std::vector<int32_t>>{{kCtrl, kA}, {kB}});
    m_manager->addTrigger(trigger);
    m_manager->keyDown(kB);  // out of order: nothing
    m_manager->keyUp(kB);
    m_manager->keyDown(kCtrl);
    m_manager->keyDown(kA);
    EXPECT_EQ(trigger->m_fired, 0);
    m_manager->keyDown(kB);  // Ctrl+A still held
    EXPECT_EQ(trigger->m_fired, 1);
    m_manager->keyUp(kB);
    m_manager->keyDown(kB);
    m_manager->doWork();
    EXPECT_EQ(trigger->m_fired, 1);  // the first step was never let go

    m_manager->keyUp(kB);
    m_manager->keyUp(kA);
    m_manager->keyDown(kA);
    m_manager->keyDown(kB);
    EXPECT_EQ(trigger->m_fired, 2);
}

TEST_F(CKeyTriggerManagerTest, HeldKeysSatisfyRepeatedStepsInOneUpdate) {
    P<CTestTrigger> trigger =
        newObject<CTestTrigger>(std::vector<std::vector<int32_t>>{{kA}, {kA}});
    m_manager->addTrigger(trigger);
    m_manager->keyDown(kA);
    EXPECT_EQ(trigger->m_fired, 1);
    m_manager->keyDown(kA);  // already down: no update
    m_manager->doWork();
    EXPECT_EQ(trigger->m_fired, 1);
}

TEST_F(CKeyTriggerManagerTest, WaitingPastTheStepTimeoutRestartsTheSequence) {
    P<CTestTrigger> trigger =
        newObject<CTestTrigger>(std::vector<std::vector<int32_t>>{{kA}, {kB}}, 5);
    m_manager->addTrigger(trigger);
    m_manager->keyDown(kA);
    m_manager->keyUp(kA);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    m_manager->keyDown(kB);
    EXPECT_EQ(trigger->m_fired, 0);
}

TEST_F(CKeyTriggerManagerTest, InactiveTriggersAndResetForgetProgress) {
    P<CTestTrigger> trigger =
        newObject<CTestTrigger>(std::vector<std::vector<int32_t>>{{kA}, {kB}});
    m_manager->addTrigger(trigger);
    trigger->m_active = false;
    m_manager->keyDown(kA);
    trigger->m_active = true;
    m_manager->keyUp(kA);  // the inactive update dropped step one
    m_manager->keyDown(kB);
    EXPECT_EQ(trigger->m_fired, 0);
    m_manager->keyUp(kB);

    m_manager->keyDown(kA);
    m_manager->reset();  // A is no longer known to be down
    m_manager->keyDown(kB);
    EXPECT_EQ(trigger->m_fired, 0);
    m_manager->keyUp(kB);
    m_manager->keyDown(kA);
    m_manager->keyDown(kB);
    EXPECT_EQ(trigger->m_fired, 1);
}

TEST_F(CKeyTriggerManagerTest, AHandlerMayRemoveItsOwnTrigger) {
    P<CTestTrigger> trigger = newObject<CTestTrigger>(std::vector<std::vector<int32_t>>{{kA}});
    P<CTestTrigger> other = newObject<CTestTrigger>(std::vector<std::vector<int32_t>>{{kA}});
    m_manager->addTrigger(trigger);
    m_manager->addTrigger(other);
    CTestTrigger* raw = trigger.get();
    trigger->m_onFire = [this, raw] { m_manager->removeTrigger(raw); };
    trigger = nullptr;  // the manager's entry holds the last reference
    m_manager->keyDown(kA);
    EXPECT_EQ(other->m_fired, 1);
    m_manager->keyUp(kA);
    m_manager->keyDown(kA);
    EXPECT_EQ(other->m_fired, 2);
}

TEST_F(CKeyTriggerManagerTest, RunsAsAWorkerEvery50Milliseconds) {
    EXPECT_EQ(m_manager->getWorkInterval(), 50);
    const int64_t before = m_manager->getLastWorkTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    m_manager->doWork();
    EXPECT_GT(m_manager->getLastWorkTime(), before);
}

}  // namespace
}  // namespace peru
