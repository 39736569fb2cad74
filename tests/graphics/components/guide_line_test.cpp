// Guide lines: the two kinds, their drawing tools, and adding and removing
// them as undo steps through the editor.
#include "graphics/components/guide_line.h"

#include <gtest/gtest.h>

#include "graphics/components/fake_editor.h"
#include "graphics/components/operation_guide_line.h"
#include "graphics/components/operation_history.h"
#include "graphics/geometry_printers.h"

namespace graphics::components::test {
namespace {

// Creates lines of both kinds, then runs adding and removing them through an undo history against
// a fake editor that just keeps a list. An add or remove operation carries the line itself and
// needs setEditor() before it is executed; the history then calls it for undo and redo without
// further help.
TEST(CGuideLineTest, KindsAndClones) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        peru::P<CGuideLine> line = CGuideLine::create(kind);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getKind(), kind);
        line->setPosition(SPoint(12, 34));
        peru::P<CGuideLine> copy = line->clone();
        EXPECT_NE(copy.get(), line.get());
        EXPECT_EQ(copy->getKind(), kind);
        EXPECT_EQ(copy->getPosition(), SPoint(12, 34));
    }
    // Kinds other than 0 and 1 give null, tried just outside the range on both sides and far above
    // it.
    for (int kind : {-1, 2, 0x4000})
        EXPECT_EQ(CGuideLine::create(kind), nullptr) << kind;
}

TEST(CGuideLineTest, AddAndRemoveAreUndoSteps) {
    CFakeEditor editor;
    auto history = peru::newObject<COperationHistory>();
    peru::P<CGuideLine> line = CGuideLine::create(1);
    auto add = peru::newObject<COperationAddGuideline>("Add Guideline", line);
    add->setEditor(&editor);
    ASSERT_TRUE(history->execute(add));
    ASSERT_EQ(editor.getGuideLineCount(), 1);
    // The editor gets the very object given to the operation, which lets the later removal find it
    // by pointer.
    EXPECT_EQ(editor.guideLines[0].get(), line.get());
    history->undo();
    EXPECT_EQ(editor.getGuideLineCount(), 0);
    history->redo();
    EXPECT_EQ(editor.getGuideLineCount(), 1);

    auto remove = peru::newObject<COperationRemoveGuideline>("Remove Guideline", line);
    remove->setEditor(&editor);
    ASSERT_TRUE(history->execute(remove));
    EXPECT_EQ(editor.getGuideLineCount(), 0);
    history->undo();
    EXPECT_EQ(editor.getGuideLineCount(), 1) << "back once, not twice";
    // The removal is already undone, so this one takes back the adding.
    history->undo();
    EXPECT_EQ(editor.getGuideLineCount(), 0);

    // Not executed by an editor: the step does nothing.
    auto orphan = peru::newObject<COperationAddGuideline>("Add Guideline", line);
    // Without setEditor() execution still counts as a success, yet the editor's list stays empty.
    EXPECT_TRUE(history->execute(orphan));
    EXPECT_EQ(editor.getGuideLineCount(), 0);
}

}  // namespace
}  // namespace graphics::components::test
