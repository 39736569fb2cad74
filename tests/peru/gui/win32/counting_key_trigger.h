// A key trigger for the window tests: one step of one key, counting how often
// it fired.
#pragma once

#include "peru/callback_list.h"
#include "peru/i_key_combination.h"
#include "peru/i_key_trigger.h"
#include "peru/object.h"

namespace peru::gui::win32::testing {

// Stands for a combination of one key: the count is fixed at 1 and getKey ignores its index, so
// whichever index is asked for gives the same key.
class CSingleKey : public CObject, public virtual IKeyCombination {
public:
    explicit CSingleKey(int32_t key) : m_key(key) {}
    int32_t getKeyCount() override { return 1; }
    int32_t getKey(int32_t) override { return m_key; }

private:
    int32_t m_key;
};

class CCountingTrigger : public CObject, public virtual IKeyTrigger {
public:
    explicit CCountingTrigger(int32_t key) : m_step(newObject<CSingleKey>(key)) {
        // The lambda captures nothing and gets its object back from the untyped argument, so
        // argument must point to a CCountingTrigger.
        m_handler.function = [](void* argument, IBase*) {
            ++static_cast<CCountingTrigger*>(argument)->fired;
        };
        m_handler.argument = this;
    }
    bool isActive() override { return true; }
    int32_t getStepCount() override { return 1; }
    P<IKeyCombination> getStep(int32_t) override { return m_step; }
    int64_t getStepTimeout() override { return 1000; }
    // Points into this object, so the node is valid only as long as the trigger lives.
    SCallbackNode* getHandlers() override { return &m_handler; }
    int fired = 0;

private:
    P<IKeyCombination> m_step;
    SCallbackNode m_handler;
};

}  // namespace peru::gui::win32::testing
