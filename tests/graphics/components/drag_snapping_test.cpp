// The snapping search of drag infos over element edges and centres, the
// page and guide lines: ties, nearer targets, the threshold, page targets
// only with a content box, selected elements left out.
#include "graphics/components/drag_infos.h"

#include "graphics/components/drag_fixture.h"

namespace graphics::components::test {
namespace {

// The tests call the infos directly, with no controller, pointer or keys in between. A search
// takes a mask that picks the kinds of target, a point or rectangle and a threshold in document
// units; it gives back the shift to apply in dx and dy and a list of the matches. The elements and
// guide lines set up here serve as targets in every test, and a test's own additions come after
// them in the document.
class DragSnappingTest : public CDragTest {
protected:
    void SetUp() override {
        CDragTest::SetUp();
        add(SRect(10, 10, 20, 20));  // edges x 10 and 30, centre 20
        add(SRect(50, 10, 20, 20));  // edges x 50 and 70, centre 60
        // A line created with 0 is a target in y, here 77, and one created with 1 is a target in
        // x, here 120.
        auto vertical = CGuideLine::create(0), horizontal = CGuideLine::create(1);
        vertical->setPosition(SPoint(0, 77));
        horizontal->setPosition(SPoint(120, 0));
        m_editor.guideLines = {vertical, horizontal};
    }
};

TEST_F(DragSnappingTest, SnapPointTable) {
    // dx and dy are the shift from the point to the target: x 31 is pulled to the edge at 30 by
    // -1. In the tie, 40.00002 is 10.00002 from the edge at 30 and 9.99998 from the one at 50.
    // These differ by less than 1e-4, so both are reported, with the shift of the nearer.
    const struct {
        const char* name;
        int32_t mask;
        SPoint point;
        double threshold;
        bool matched;
        double dx, dy;
        int results;
    } cases[] = {
        {"element edge", 0x0001, {31, 50}, 4, true, -1, 0, 1},
        {"beyond the threshold", 0x0001, {36, 50}, 4, false, 0, 0, 0},
        {"tie within 1e-4: both", 0x0001, {40.00002, 50}, 12, true, 9.99998, 0, 2},
        {"element centre", 0x0100, {21, 50}, 4, true, -1, 0, 2},  // one per reference point
        {"page edge", 0x1000, {198, 50}, 4, true, 2, 0, 1},
        {"page centre", 0x0C00, {101, 48}, 4, true, -1, 2, 2},
        {"guide lines", 0xC000, {118, 75}, 4, true, 2, 2, 2},
        {"no mask bit", 0x0010, {31, 50}, 4, false, 0, 0, 0},
    };
    auto infos = infosOf({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start values of 7 show that the search sets both shifts itself, to 0 where an axis
        // has no match.
        double dx = 7, dy = 7;
        TDragResults results;
        EXPECT_EQ(infos->snapPoint(c.mask, c.point, c.threshold, dx, dy, results), c.matched);
        EXPECT_NEAR(dx, c.dx, 1e-9);
        EXPECT_NEAR(dy, c.dy, 1e-9);
        EXPECT_EQ(int(results.size()), c.results);
    }
}

TEST_F(DragSnappingTest, ANearerLaterTargetDropsTheTies) {
    add(SRect(41, 60, 5, 5));  // its left edge at 41, after the two above
    auto infos = infosOf({});
    double dx = 0, dy = 0;
    TDragResults results;
    // The edges at 30 and 50 are both 10 away and form a tie until the edge at 41 is reached. At a
    // distance of 1 it must replace them and not join the list.
    ASSERT_TRUE(infos->snapPoint(0x0001, SPoint(40, 0), 12, dx, dy, results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->getTargetPoint().x, 41);
    // Only x matched, so the snapped point keeps the y it was given.
    EXPECT_EQ(results[0]->getSnappedPoint(), SPoint(41, 0));
    EXPECT_EQ(dx, 1);
}

TEST_F(DragSnappingTest, SnapRectSearchesOriginFarCornerAndCentre) {
    auto infos = infosOf({});
    double dx = 0, dy = 0;
    TDragResults results;
    // The origin's x is 3.5 from 50, the far corner's 1.5 from 70, which
    // wins; the origin's y is 2 from the tops at 10.
    ASSERT_TRUE(infos->snapRect(0x0003, SRect(53.5, 12, 15, 25), 4, dx, dy, results));
    // The far corner's x is 53.5 + 15 = 68.5.
    EXPECT_DOUBLE_EQ(dx, 70 - 68.5);
    EXPECT_DOUBLE_EQ(dy, 10 - 12);
    for (size_t i = 1; i < results.size(); ++i)  // x matches first, then y
        EXPECT_FALSE(isSnapAxisX(results[i]->getType()) && !isSnapAxisX(results[i - 1]->getType()));
}

TEST_F(DragSnappingTest, PageTargetsNeedAContentBoxAndSelectedElementsStayOut) {
    auto selected = add(SRect(150, 60, 10, 10), true);
    auto infos = infosOf({});
    double dx = 0, dy = 0;
    TDragResults results;
    // The infos were given no dragged element, so it is the selected flag alone that keeps this
    // one out.
    EXPECT_FALSE(infos->snapPoint(0x0001, SPoint(151, 0), 4, dx, dy, results));
    infos->setIncludeSelected(true);
    EXPECT_TRUE(infos->snapPoint(0x0001, SPoint(151, 0), 4, dx, dy, results));
    EXPECT_EQ(results[0]->getElement().get(), selected.get());

    EXPECT_TRUE(infos->hasTargets(0x3C00));
    auto bare = CGraphicDocument::create();
    // The second document has an element but no content box, so it offers element targets and no
    // page targets.
    bare->add(rectangleAt(SRect(0, 0, 5, 5)));
    infos->setDocument(bare);
    EXPECT_FALSE(infos->hasTargets(0x3C00));
    EXPECT_TRUE(infos->hasTargets(0x0303));
}

TEST_F(DragSnappingTest, InfosTrackBoundsRotationAndGuideLines) {
    auto a = add(SRect(10, 10, 20, 20)), b = add(SRect(50, 40, 10, 10));
    a->setRotation(30);
    b->setRotation(30);
    auto infos = infosOf({a, b});
    EXPECT_EQ(infos->getCommonRotation(), 30);
    EXPECT_TRUE(infos->isOffRightAngle());
    b->setRotation(90);
    auto mixed = infosOf({a, b});
    // Elements with different angles have no common rotation and count as 0, which is no longer
    // off the right angle although a is still turned by 30.
    EXPECT_EQ(mixed->getCommonRotation(), 0);
    EXPECT_FALSE(mixed->isOffRightAngle());

    const int before = infos->getTargetCount();
    peru::P<CGuideLine> line = m_editor.guideLines[0];
    infos->removeGuideLine(line);
    EXPECT_EQ(infos->getTargetCount(), before - 1);
    infos->removeGuideLine(line);  // absent: nothing
    EXPECT_EQ(infos->getTargetCount(), before - 1);
    infos->addGuideLine(CGuideLine::create(1));
    EXPECT_EQ(infos->getTargetCount(), before);
}

}  // namespace
}  // namespace graphics::components::test
