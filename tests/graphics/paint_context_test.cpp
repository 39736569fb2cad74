// Paint contexts and matrix stacks.
#include "graphics/paint_context.h"

#include <gtest/gtest.h>

#include "graphics/geometry_printers.h"
#include "graphics/matrix_stack.h"

namespace graphics {
namespace {

// Covers the start values of a paint context, its copy, and the order of stacked transforms. A new
// context's matrix sends points to the origin until another is set. Redraw requests keep the
// shortest delay, which a copy takes along with the paint state while its owner is replaced.
TEST(SPaintContextTest, StartsZeroAndKeepsTheSmallestRedraw) {
    SPaintContext context(nullptr, nullptr);
    EXPECT_EQ(context.matrix.transformPoint({5, 7}), SPoint(0, 0));
    EXPECT_EQ(context.scale, 1.0);
    for (int ms : {40, 10, 25})
        context.requestRedraw(ms);
    EXPECT_EQ(context.nextRedrawDelay, 10);

    int owner = 0;
    context.paintState = 2;
    const SPaintContext copy = context.copyWithDC(nullptr, &owner);
    EXPECT_EQ(copy.owner, &owner);
    EXPECT_EQ(copy.paintState, 2);
    EXPECT_EQ(copy.nextRedrawDelay, 10);
}

TEST(CMatrixStackTest, LaterPushesActFirst) {
    CMatrixStack stack;
    stack.pushTransform(SMatrix::makeTranslation(10, 0));
    stack.pushTransform(SMatrix::makeScale(2, 2));
    // The scale acts first: (1, 1) becomes (2, 2), then (12, 2). The other order would give (22,
    // 2).
    EXPECT_EQ(stack.current.transformPoint({1, 1}), SPoint(12, 2));
    stack.reset();
    EXPECT_EQ(stack.current.transformPoint({1, 1}), SPoint(1, 1));
}

}  // namespace
}  // namespace graphics
