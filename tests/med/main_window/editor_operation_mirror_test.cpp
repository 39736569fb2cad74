// The clip editor's element operations mirrored into the timeline's subtitle
// items: new elements (global, 10-s default and theme-made durations, cut at
// the show's end), their undo and redo, deletion and its undo, front and back,
// and stacks.
#include "med/main_window/editor_operation_mirror.h"

#include <gtest/gtest.h>

#include "graphics/components/operation_element_list.h"
#include "med/theme/theme.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using graphics::CGraphicElement;
using graphics::components::COperationDeleteElement;
using graphics::components::COperationFrontBack;
using graphics::components::COperationNewElement;
using graphics::components::COperationStack;

class EditorOperationMirrorTest : public test::CTrackListBoxTest {
protected:
    void SetUp() override {
        CTrackListBoxTest::SetUp();
        layOutSlides(5);  // 24 s: the plain timeline lays transitions between the slides
        m_mirror = std::make_unique<CEditorOperationMirror>(
            *m_box, *m_app, [this] { ++m_modified; }, [this] { return m_time; });
    }

    peru::P<COperationNewElement> newElements(int count) {
        auto operation = peru::newObject<COperationNewElement>(m_document.get(), "new");
        for (int i = 0; i < count; ++i)
            operation->addElement(test::textElement());
        return operation;
    }
    int subtitleCount() const { return m_box->getSubtitleRow().getItemCount(); }
    peru::P<CTrackListBoxSubtitleItem> subtitle(int index) const {
        return m_box->getSubtitleRow().getSubtitleItem(index);
    }

    std::unique_ptr<CEditorOperationMirror> m_mirror;
    peru::P<graphics::CGraphicDocument> m_document = graphics::CGraphicDocument::create();
    double m_time = 2;
    int m_modified = 0;
};

TEST_F(EditorOperationMirrorTest, NewElementsUndoAndRedo) {
    ASSERT_DOUBLE_EQ(m_box->getTotalDuration(), 24);
    m_app->setGlobalElementDuration(0);
    m_app->setGlobalFadeInOutDuration(0.75);
    auto operation = newElements(2);
    EXPECT_TRUE(m_mirror->mirror(operation.get(), false, false, nullptr));
    ASSERT_EQ(subtitleCount(), 1);
    peru::P<CTrackListBoxSubtitleItem> item = subtitle(0);
    EXPECT_DOUBLE_EQ(item->getFrom(), 2);
    EXPECT_DOUBLE_EQ(item->getTo(), 12);  // the 10-s default
    EXPECT_EQ(item->getElementCount(), 2);
    EXPECT_DOUBLE_EQ(item->getFadeDuration(), 0.75);
    EXPECT_EQ(item->getSpecialUse(), 0);
    EXPECT_EQ(m_modified, 1);

    // Undo takes both elements; the empty item leaves the row. Redo puts both back.
    m_mirror->mirror(operation.get(), true, false, nullptr);
    EXPECT_EQ(subtitleCount(), 0);
    EXPECT_EQ(item->getElementCount(), 0);
    m_mirror->mirror(operation.get(), false, true, nullptr);
    ASSERT_EQ(subtitleCount(), 1);
    EXPECT_EQ(subtitle(0).get(), item.get());
    EXPECT_EQ(item->getElementCount(), 2);
    EXPECT_EQ(m_modified, 3);
}

TEST_F(EditorOperationMirrorTest, DurationsOfSettingsAndThemesAndTheShowsEnd) {
    m_app->setGlobalElementDuration(3);
    m_mirror->mirror(newElements(1).get(), false, false, nullptr);
    ASSERT_EQ(subtitleCount(), 1);
    EXPECT_DOUBLE_EQ(subtitle(0)->getTo(), 5);

    // Near the end the item ends with the show.
    m_time = 22;
    m_mirror->mirror(newElements(1).get(), false, false, nullptr);
    ASSERT_EQ(subtitleCount(), 2);
    EXPECT_DOUBLE_EQ(subtitle(1)->getTo(), 24);

    // Theme-made elements take the theme's durations when a theme is given.
    lumi_test::CTempFolder folder;
    auto theme = peru::newObject<theme::CTheme>();
    theme->setDuration(6);
    theme->setFadeDuration(0.5);
    theme->save(wxFileName(folder.path("t.medtheme")));
    m_time = 4;
    auto themed = newElements(1);
    themed->getElement(0)->addTag("med.theme");
    m_mirror->mirror(themed.get(), false, false, theme.get());
    ASSERT_EQ(subtitleCount(), 3);
    peru::P<CTrackListBoxSubtitleItem> item = m_mirror->findOwner(themed->getElement(0).get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->getTo(), 10);
    EXPECT_DOUBLE_EQ(item->getFadeDuration(), 0.5);
    EXPECT_EQ(item->getSpecialUse(), 1);
    EXPECT_EQ(theme->getUseCount(), 0);  // locked for the call only

    // Without a theme the tag alone changes nothing.
    auto tagged = newElements(1);
    tagged->getElement(0)->addTag("med.theme");
    m_mirror->mirror(tagged.get(), false, false, nullptr);
    item = m_mirror->findOwner(tagged->getElement(0).get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->getTo(), 7);
    EXPECT_EQ(item->getSpecialUse(), 0);
}

TEST_F(EditorOperationMirrorTest, DeleteAndItsUndoFindItemsOfTheRow) {
    // Items the timeline already held (a loaded project), two elements in one.
    peru::P<CGraphicElement> first = test::textElement();
    peru::P<CGraphicElement> second = test::textElement();
    peru::P<CTrackListBoxSubtitleItem> item = m_box->addSubtitleElements({first, second}, 1, 3, false);
    ASSERT_EQ(subtitleCount(), 1);

    auto removeFirst = peru::newObject<COperationDeleteElement>(m_document.get(), "delete");
    removeFirst->addElement(first);
    m_mirror->mirror(removeFirst.get(), false, false, nullptr);
    EXPECT_EQ(item->getElementCount(), 1);
    EXPECT_EQ(subtitleCount(), 1);

    auto removeSecond = peru::newObject<COperationDeleteElement>(m_document.get(), "delete");
    removeSecond->addElement(second);
    m_mirror->mirror(removeSecond.get(), false, false, nullptr);
    EXPECT_EQ(subtitleCount(), 0);

    // Undo in reverse order: the item rejoins the row with both elements.
    m_mirror->mirror(removeSecond.get(), true, false, nullptr);
    m_mirror->mirror(removeFirst.get(), true, false, nullptr);
    ASSERT_EQ(subtitleCount(), 1);
    EXPECT_EQ(subtitle(0).get(), item.get());
    EXPECT_EQ(item->getElementCount(), 2);
    // Redo deletes again.
    m_mirror->mirror(removeFirst.get(), false, true, nullptr);
    m_mirror->mirror(removeSecond.get(), false, true, nullptr);
    EXPECT_EQ(subtitleCount(), 0);
    EXPECT_EQ(m_modified, 6);
}

TEST_F(EditorOperationMirrorTest, FrontAndBackAndStacks) {
    peru::P<CGraphicElement> a = test::textElement();
    peru::P<CGraphicElement> b = test::textElement();
    auto itemA = m_box->addSubtitleElements({a}, 1, 3, false);
    auto itemB = m_box->addSubtitleElements({b}, 1, 3, false);
    ASSERT_EQ(subtitle(0).get(), itemA.get());

    // To the front: the item goes last in the row, which paints it on top.
    auto toFront = peru::newObject<COperationFrontBack>(m_document.get(), "front", true);
    toFront->addElement(a);
    m_mirror->mirror(toFront.get(), false, false, nullptr);
    EXPECT_EQ(subtitle(1).get(), itemA.get());
    m_mirror->mirror(toFront.get(), true, false, nullptr);
    EXPECT_EQ(subtitle(0).get(), itemA.get());

    // A stack mirrors each of its operations in order.
    auto stack = peru::newObject<COperationStack>("stack");
    auto created = newElements(1);
    auto removed = peru::newObject<COperationDeleteElement>(m_document.get(), "delete");
    removed->addElement(b);
    stack->add(created);
    stack->add(removed);
    m_mirror->mirror(stack.get(), false, false, nullptr);
    EXPECT_EQ(subtitleCount(), 2);
    EXPECT_TRUE(m_mirror->findOwner(created->getElement(0).get()));
    EXPECT_EQ(itemB->getElementCount(), 0);
    m_mirror->mirror(stack.get(), true, false, nullptr);
    EXPECT_EQ(itemB->getElementCount(), 1);
    EXPECT_EQ(subtitleCount(), 2);

    // Other kinds and null change nothing but answer true.
    EXPECT_TRUE(m_mirror->mirror(nullptr, false, false, nullptr));
}

}  // namespace
}  // namespace med
