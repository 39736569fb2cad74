// The undo history and the composite operation.
#include "graphics/components/operation_history.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace graphics::components {
namespace {

/// Notes its do and undo calls; counts live instances.
class CNotedOperation : public COperation {
public:
    CNotedOperation(std::string name, std::vector<std::string>* log, bool succeeds = true)
        : COperation(wxString::FromUTF8(name)), m_name(std::move(name)), m_log(log),
          m_succeeds(succeeds) {
        ++alive;
    }
    ~CNotedOperation() override { --alive; }
    bool doOperation() override {
        if (throws)
            throw std::runtime_error("cannot");
        if (m_log)
            m_log->push_back("do " + m_name);
        return m_succeeds;
    }
    void undoOperation() override {
        if (m_log)
            m_log->push_back("undo " + m_name);
    }
    static int alive;
    bool throws = false;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
    bool m_succeeds;
};
int CNotedOperation::alive = 0;

peru::P<CNotedOperation> noted(const std::string& name, std::vector<std::string>* log = nullptr,
                               bool succeeds = true) {
    return peru::newObject<CNotedOperation>(name, log, succeeds);
}

class COperationHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { CNotedOperation::alive = 0; }
};

TEST_F(COperationHistoryTest, KeepsTheLimitPlusTheNewest) {
    auto history = peru::newObject<COperationHistory>();
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(history->execute(noted("op" + std::to_string(i))));
    EXPECT_EQ(history->getCount(), 11);
    EXPECT_EQ(CNotedOperation::alive, 11);  // the first one went
    int undos = 0;
    while (history->canUndo()) {
        history->undo();
        ++undos;
    }
    EXPECT_EQ(undos, 11);
    EXPECT_EQ(history->getRedoOperation()->getName(), "op1");
}

TEST_F(COperationHistoryTest, ANewStepDropsTheRedoTailButAFailedOneKeepsIt) {
    auto history = peru::newObject<COperationHistory>();
    for (int i = 0; i < 5; ++i)
        history->execute(noted("op" + std::to_string(i)));
    for (int i = 0; i < 3; ++i)
        history->undo();
    EXPECT_FALSE(history->execute(noted("fails", nullptr, false)));
    EXPECT_TRUE(history->canRedo());
    EXPECT_EQ(history->getCount(), 5);

    auto throwing = noted("throws");
    throwing->throws = true;
    EXPECT_THROW(history->execute(throwing), std::runtime_error);
    EXPECT_EQ(history->getCount(), 5);
    EXPECT_EQ(history->getUndoOperation()->getName(), "op1");

    EXPECT_TRUE(history->execute(noted("new")));
    EXPECT_FALSE(history->canRedo());
    EXPECT_EQ(history->getCount(), 3);
    EXPECT_EQ(CNotedOperation::alive, 3 + 1);  // the throwing one is still held here
}

TEST_F(COperationHistoryTest, GettersFollowTheIndex) {
    auto history = peru::newObject<COperationHistory>();
    auto only = noted("only");
    history->execute(only);
    EXPECT_EQ(history->getUndoOperation().get(), only.get());
    EXPECT_FALSE(history->getRedoOperation());
    history->undo();
    EXPECT_FALSE(history->getUndoOperation());
    EXPECT_EQ(history->getRedoOperation().get(), only.get());
    history->redo();
    EXPECT_EQ(history->getUndoOperation().get(), only.get());
    history->clear();
    EXPECT_FALSE(history->canUndo());
    EXPECT_FALSE(history->canRedo());
    EXPECT_FALSE(history->getUndoOperation());
    EXPECT_FALSE(history->getRedoOperation());
    history->undo();  // empty: nothing happens
    history->redo();
}

TEST_F(COperationHistoryTest, CompositeUndoesItsDoneChildrenWhenOneFails) {
    std::vector<std::string> log;
    auto stack = peru::newObject<COperationStack>("All");
    stack->add(noted("a", &log));
    stack->add(noted("b", &log));
    stack->add(noted("c", &log, false));
    stack->add(noted("d", &log));
    EXPECT_EQ(stack->getType(), kOperationComposite);
    auto history = peru::newObject<COperationHistory>();
    EXPECT_FALSE(history->execute(stack));
    EXPECT_EQ(log, (std::vector<std::string>{"do a", "do b", "do c", "undo b", "undo a"}));
    EXPECT_EQ(history->getCount(), 0);

    log.clear();
    auto thrower = noted("t", &log);
    thrower->throws = true;
    auto throwing = peru::newObject<COperationStack>("Throws");
    throwing->add(noted("a", &log));
    throwing->add(thrower);
    EXPECT_THROW(throwing->doOperation(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"do a", "undo a"}));

    EXPECT_TRUE(history->execute(peru::newObject<COperationStack>("Empty")));
    EXPECT_EQ(history->getCount(), 1);
}

TEST_F(COperationHistoryTest, UndoAndRedoCallTheEntriesInTheirState) {
    std::vector<std::string> log;
    auto history = peru::newObject<COperationHistory>();
    history->execute(noted("a", &log));
    history->execute(noted("b", &log));
    history->undo();
    history->undo();
    history->redo();
    EXPECT_EQ(log, (std::vector<std::string>{"do a", "do b", "undo b", "undo a", "do a"}));
}

class CReplacing : public CNotedOperation {
public:
    using CNotedOperation::CNotedOperation;
    bool replacesPrevious(COperation*) override { return true; }
};

TEST_F(COperationHistoryTest, AnOperationMayTakeThePlaceOfTheNewest) {
    auto history = peru::newObject<COperationHistory>();
    history->execute(noted("a"));
    history->execute(noted("b"));
    history->execute(peru::newObject<CReplacing>("c", nullptr));
    EXPECT_EQ(history->getCount(), 2);
    EXPECT_EQ(history->getUndoOperation()->getName(), "c");
}

}  // namespace
}  // namespace graphics::components
