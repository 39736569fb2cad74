// Element operations on real documents: do, undo and redo.
#include <string>

#include <gtest/gtest.h>

#include "graphics/components/operation_element_list.h"
#include "graphics/components/operation_geometry.h"
#include "graphics/components/operation_groups.h"
#include "graphics/components/operation_history.h"
#include "graphics/graphic_container.h"
#include "graphics/small_elements.h"

namespace graphics::components {
namespace {

// Every test starts from a document holding the elements a to e, all 10 by 20 in size and centred
// on (50, 50), and an empty history. An operation is given its elements and parameters first and
// is then handed to the history, which runs it and keeps it as an undo step only if it succeeds.
// order() spells the names from index 0 upwards, so a change of stacking shows as a changed
// string. After an undo the tests compare with the state before, including values that differed
// between elements.
class ElementOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = CGraphicDocument::create();
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            peru::P<CGraphicDummy> element;
            CGraphicDummy::create(element);
            element->setName(name);
            element->setSize(SPoint(10, 20));
            element->setCenter(SPoint(50, 50));
            m_document->add(element);
        }
    }
    peru::P<CGraphicElement> at(int index) const { return m_document->getElement(index); }
    std::string order() const {
        std::string names;
        for (int i = 0; i < m_document->getCount(); ++i)
            names += at(i)->getName().ToStdString();
        return names;
    }
    // Indices are looked up now, against the current order, and the operation receives the
    // elements in the order listed.
    template <class TOperation> void add(TOperation& operation, std::initializer_list<int> indices) {
        for (int i : indices)
            operation.addElement(at(i));
    }

    peru::P<CGraphicDocument> m_document;
    peru::P<COperationHistory> m_history = peru::newObject<COperationHistory>();
};

TEST_F(ElementOperationsTest, DeleteRestoresPositionsWhateverTheListOrder) {
    auto remove = peru::newObject<COperationDeleteElement>(m_document, "Delete");
    // Listed as d, b against their document order. Undo can't just put them back in that order:
    // into "ace", d at 3 and then b at 1 would give "abced".
    add(*remove, {3, 1});
    EXPECT_EQ(remove->getType(), kOperationDeleteElements);
    ASSERT_TRUE(m_history->execute(remove));
    EXPECT_EQ(order(), "ace");
    m_history->undo();
    EXPECT_EQ(order(), "abcde");
    m_history->redo();
    EXPECT_EQ(order(), "ace");
}

TEST_F(ElementOperationsTest, NewElementsAreAppendedAndRemovedAgain) {
    peru::P<CGraphicDummy> extra;
    CGraphicDummy::create(extra);
    extra->setName("x");
    auto insert = peru::newObject<COperationNewElement>(m_document, "Add");
    insert->addElement(extra);
    ASSERT_TRUE(m_history->execute(insert));
    EXPECT_EQ(order(), "abcdex");
    m_history->undo();
    EXPECT_EQ(order(), "abcde");
}

TEST_F(ElementOperationsTest, FrontAndBackKeepTheListOrderAndUndoExactly) {
    auto front = peru::newObject<COperationFrontBack>(m_document, "Front", true);
    add(*front, {0, 2});  // (A, C): C ends on top
    ASSERT_TRUE(m_history->execute(front));
    // a goes to the end first, giving bcdea, then c, giving bdeac.
    EXPECT_EQ(order(), "bdeac");
    m_history->undo();
    EXPECT_EQ(order(), "abcde");
    auto back = peru::newObject<COperationFrontBack>(m_document, "Back", false);
    add(*back, {4, 1});
    ASSERT_TRUE(m_history->execute(back));
    // e goes to index 0 first, giving eabcd, then b, giving beacd: the last one listed ends at the
    // very bottom.
    EXPECT_EQ(order(), "beacd");
    m_history->undo();
    EXPECT_EQ(order(), "abcde");
}

TEST_F(ElementOperationsTest, MoveResizeRotateAndMirror) {
    auto move = peru::newObject<COperationMove>(m_document, "Move");
    // The refused operation stays usable: it is filled below and run again.
    EXPECT_FALSE(m_history->execute(move));  // nothing to move: not recorded
    EXPECT_EQ(m_history->getCount(), 0);
    add(*move, {0, 1});
    move->setDelta(SPoint(10, -5));
    ASSERT_TRUE(m_history->execute(move));
    EXPECT_TRUE(at(1)->getCenter().isNear(SPoint(60, 45)));
    m_history->undo();
    EXPECT_TRUE(at(0)->getCenter().isNear(SPoint(50, 50)));

    at(2)->setRotation(90);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto resize = peru::newObject<COperationResize>(m_document, "Resize", mode);
        add(*resize, {2});
        // Mode 0 adds the delta to the element's own sides, 10 + 4 by 20 + 2. Mode 1 measures it
        // on the turned box, so x goes to the height and y to the width: 10 + 2 by 20 + 4.
        resize->setDelta(SPoint(4, 2));
        ASSERT_TRUE(m_history->execute(resize));
        // Turned by 90 degrees, the rotated box is the size crosswise.
        EXPECT_TRUE(at(2)->getSize().isNear(mode == 0 ? SPoint(14, 22) : SPoint(12, 24)));
        m_history->undo();
        EXPECT_TRUE(at(2)->getSize().isNear(SPoint(10, 20)));
    }
    auto shrink = peru::newObject<COperationResize>(m_document, "Resize", 0);
    add(*shrink, {3});
    shrink->setDelta(SPoint(-10, -5));  // to zero width: that axis stays
    ASSERT_TRUE(m_history->execute(shrink));
    // 10 - 10 would leave no width, so x is kept at 10, while y still shrinks to 20 - 5 = 15.
    EXPECT_TRUE(at(3)->getSize().isNear(SPoint(10, 15)));
    m_history->undo();
    EXPECT_TRUE(at(3)->getSize().isNear(SPoint(10, 20)));

    auto rotate = peru::newObject<COperationRotate>(m_document, "Rotate", 30);
    add(*rotate, {4});
    ASSERT_TRUE(m_history->execute(rotate));
    EXPECT_EQ(at(4)->getRotation(), 30);
    m_history->undo();
    EXPECT_EQ(at(4)->getRotation(), 0);

    // Set beforehand, so that the checks show axis 0 surviving both the operation and its undo.
    at(0)->setMirror(0, true);
    auto mirror = peru::newObject<COperationMirror>(m_document, "Mirror");
    add(*mirror, {0, 1});
    mirror->setAxis(1, true);
    ASSERT_TRUE(m_history->execute(mirror));
    EXPECT_TRUE(at(0)->isMirror(1));
    EXPECT_TRUE(at(0)->isMirror(0));  // axis 0 left alone
    EXPECT_FALSE(at(1)->isMirror(0));
    m_history->undo();
    EXPECT_FALSE(at(0)->isMirror(1));
    EXPECT_TRUE(at(0)->isMirror(0));
}

TEST_F(ElementOperationsTest, GroupingGivesOneFreshNumberAndUndoRestoresEach) {
    // An earlier group gives undo something to lose: it has to bring back {7} for this element and
    // an empty list for the next.
    at(0)->addToGroup(7);
    auto group = peru::newObject<COperationGroupElements>(m_document, "Group");
    add(*group, {0, 1, 2});
    ASSERT_TRUE(m_history->execute(group));
    const int number = group->getGroup();
    for (int i : {0, 1, 2})
        EXPECT_TRUE(at(i)->isInGroup(number));
    // A second grouping within the same clock tick gets another number.
    auto again = peru::newObject<COperationGroupElements>(m_document, "Group");
    add(*again, {3, 4});
    ASSERT_TRUE(m_history->execute(again));
    EXPECT_NE(again->getGroup(), number);
    // The first undo takes back the grouping of d and e, the second that of a, b and c.
    m_history->undo();
    m_history->undo();
    EXPECT_EQ(at(0)->getGroups(), std::vector<int>{7});
    EXPECT_TRUE(at(1)->getGroups().empty());

    at(1)->addToGroup(3);
    at(1)->addToGroup(4);
    auto ungroup = peru::newObject<COperationUngroupElements>(m_document, "Ungroup");
    add(*ungroup, {1});
    EXPECT_FALSE(m_history->execute(ungroup));  // no numbers: no step
    // Only the numbers added here are taken away, so 4 stays, and undo puts 3 back in front of it.
    ungroup->addGroup(3);
    ASSERT_TRUE(m_history->execute(ungroup));
    EXPECT_EQ(at(1)->getGroups(), std::vector<int>{4});
    m_history->undo();
    EXPECT_EQ(at(1)->getGroups(), (std::vector<int>{3, 4}));
}

TEST_F(ElementOperationsTest, ModifiedFlagAndSharedElementsOfAComposite) {
    // b starts out modified and a doesn't, so undo can't simply clear the flag; it has to restore
    // the old value of each element.
    at(1)->setModified(true);
    auto stack = peru::newObject<COperationStackElement>(m_document, "Edit");
    add(*stack, {0, 1});
    auto modified = peru::newObject<COperationSetModified>(m_document, "Modified", true);
    auto move = peru::newObject<COperationMove>(m_document, "Move");
    move->setDelta(SPoint(1, 1));
    // With true the child works on the composite's elements; neither child was given any of its
    // own.
    stack->add(modified, true);
    stack->add(move, true);
    EXPECT_EQ(stack->getCount(), 2);
    ASSERT_TRUE(m_history->execute(stack));
    EXPECT_TRUE(at(0)->isModified());
    EXPECT_TRUE(at(0)->getCenter().isNear(SPoint(51, 51)));
    m_history->undo();
    EXPECT_FALSE(at(0)->isModified());
    EXPECT_TRUE(at(1)->isModified());
    EXPECT_TRUE(at(0)->getCenter().isNear(SPoint(50, 50)));

    // A failing child (a move without elements) undoes the ones before it.
    auto failing = peru::newObject<COperationStackElement>(m_document, "Edit");
    add(*failing, {2});
    failing->add(peru::newObject<COperationSetModified>(m_document, "Modified", true), true);
    // With false the move keeps its own empty list and fails. It comes second, so the flag is
    // already set on c and must be taken back.
    failing->add(peru::newObject<COperationMove>(m_document, "Move"), false);
    EXPECT_FALSE(m_history->execute(failing));
    EXPECT_FALSE(at(2)->isModified());
}

}  // namespace
}  // namespace graphics::components
