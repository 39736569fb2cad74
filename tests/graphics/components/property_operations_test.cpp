// Element operations on properties: assign, clear and the circle type,
// with a wrong element class refused before anything changes.
#include "graphics/components/operation_properties.h"

#include "graphics/components/operation_history.h"
#include "graphics/components/view_fixture.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/small_elements.h"
#include "peru/object_error.h"

namespace graphics::components::test {
namespace {

// Each test hands an operation to a history, which runs it on the elements added beforehand, and
// then checks the elements both after execution and after undo. An operation gets its elements and
// its settings before it is executed. The view fixture is the base because it supplies the running
// environment and the shape helper.
class PropertyOperationsTest : public CViewTest {};

TEST_F(PropertyOperationsTest, AssignKeepsTheSelectedStateAfterUndo) {
    auto history = peru::newObject<COperationHistory>();
    auto element = peru::newObject<CGraphicDummy>();
    element->setSize(SPoint(10, 10));
    element->setSelected(true);
    auto source = peru::newObject<CGraphicDummy>();
    source->setSize(SPoint(30, 40));
    source->setSelected(true);  // a dialog's copy of the selected element
    // The operation takes its new values from `source`, so the target must still show 10 by 10
    // after undo although the source keeps 30 by 40.
    auto assign = peru::newObject<COperationAssignElement>(nullptr, "Assign", source);
    assign->addElement(element);
    // A failed execute ends the test here, since undo would have nothing to take back and the
    // later checks would mislead.
    ASSERT_TRUE(history->execute(assign));
    EXPECT_TRUE(element->getSize().isNear(SPoint(30, 40)));
    EXPECT_TRUE(element->isModified());
    history->undo();
    EXPECT_TRUE(element->getSize().isNear(SPoint(10, 10)));
    EXPECT_TRUE(element->isSelected());
}

TEST_F(PropertyOperationsTest, ClearDropsTheContentAndUndoBringsItBack) {
    auto history = peru::newObject<COperationHistory>();
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText("Words", false);
    auto clear = peru::newObject<COperationClearElement>(nullptr, "Clear");
    clear->addElement(text);
    ASSERT_TRUE(history->execute(clear));
    EXPECT_TRUE(text->isEmpty());
    history->undo();
    EXPECT_EQ(text->getPlainText(), "Words");
}

TEST_F(PropertyOperationsTest, CircleTypeRefusesOtherClassesBeforeChangingAny) {
    auto history = peru::newObject<COperationHistory>();
    auto circle = peru::newObject<CGraphicTextCircle>();
    // Starts at 0 so that the change to 1 and the return to 0 are both visible.
    circle->setCircleData(0);
    auto setType = peru::newObject<COperationSetCircleType>(nullptr, "Circle");
    setType->setCircleType(1);
    setType->addElement(circle);
    ASSERT_TRUE(history->execute(setType));
    EXPECT_EQ(circle->getCircleData(), 1);
    history->undo();
    EXPECT_EQ(circle->getCircleData(), 0);

    auto wrong = peru::newObject<COperationSetCircleType>(nullptr, "Circle");
    wrong->setCircleType(1);
    // The matching circle is added before the wrong shape on purpose: an operation that cast and
    // changed one element at a time would have set the circle to 1 before failing on the
    // rectangle.
    wrong->addElement(circle);
    wrong->addElement(rectangleAt(SRect(0, 0, 1, 1)));  // a shape, not a circular text
    EXPECT_THROW(history->execute(wrong), peru::CCastError);
    EXPECT_EQ(circle->getCircleData(), 0);
    // The undo above left `setType` ready for redo, and a refused operation must not drop it.
    EXPECT_EQ(history->getRedoOperation().get(), setType.get());  // the history is as it was
}

}  // namespace
}  // namespace graphics::components::test
