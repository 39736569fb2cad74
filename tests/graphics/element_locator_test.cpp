// Neighbours for remote-control navigation: the 45 degree cone, nearest
// wins, and elements outside the container.
#include "graphics/element_locator.h"

#include <cmath>

#include <gtest/gtest.h>

#include "graphics/document_fixture.h"

namespace graphics::test {
namespace {

// Places small rectangles at chosen angles and distances and asks a relative locator for the
// neighbour in a direction. Each test fills a document first and then builds the locator on it.
// Results are compared by pointer, so an equal rectangle elsewhere would not pass.
class ElementLocatorTest : public CDocumentTest {};

/// A 2 x 2 rectangle centred on (x, y).
peru::P<CGraphicRectangle> centredAt(double x, double y) {
    // The corner lies half the size of 2 before the centre, so (0, 0) gives a rectangle from -1 to
    // 1.
    return rectangleAt(x - 1, y - 1, 2, 2);
}

TEST_F(ElementLocatorTest, OneElementHasNoNeighbours) {
    auto document = CGraphicDocument::create();
    auto only = centredAt(0, 0);
    document->add(only);
    CGraphicElementRelativeLocator locator(document);
    EXPECT_FALSE(locator.getLeft(only));
    EXPECT_FALSE(locator.getRight(only));
    EXPECT_FALSE(locator.getUp(only));
    EXPECT_FALSE(locator.getDown(only));
}

TEST_F(ElementLocatorTest, ConeOfFortyFiveDegreesIsOpen) {
    const double radians = M_PI / 180;
    struct SCase {
        double degrees;
        bool found;
    };
    // Exactly 45 degrees is outside the cone, and 44 passes on both sides of the axis.
    for (SCase c : {SCase{45, false}, SCase{44, true}, SCase{-44, true}, SCase{46, false}}) {
        auto document = CGraphicDocument::create();
        auto origin = centredAt(0, 0);
        auto other = centredAt(100 * std::cos(c.degrees * radians),
                               100 * std::sin(c.degrees * radians));
        document->add(origin);
        document->add(other);
        CGraphicElementRelativeLocator locator(document);
        // One comparison serves both outcomes: when nothing may be found, the pointers must
        // differ.
        EXPECT_EQ(locator.getRight(origin).get() == other.get(), c.found) << c.degrees;
    }
}

TEST_F(ElementLocatorTest, TwoButtonsOnARowAndANearerOneOffTheAxis) {
    auto document = CGraphicDocument::create();
    auto left = centredAt(0, 0), right = centredAt(50, 0);
    document->add(left);
    document->add(right);
    {
        CGraphicElementRelativeLocator locator(document);
        EXPECT_EQ(locator.getRight(left).get(), right.get());
        EXPECT_EQ(locator.getLeft(right).get(), left.get());
        EXPECT_FALSE(locator.getUp(left));
        EXPECT_FALSE(locator.getDown(right));
    }
    // 20 away at 30 degrees beats 50 away straight on.
    auto nearer = centredAt(20 * std::cos(M_PI / 6), 20 * std::sin(M_PI / 6));
    document->add(nearer);
    // A new locator is built after the third element is added, so the result does not depend on an
    // older one noticing the change.
    CGraphicElementRelativeLocator locator(document);
    EXPECT_EQ(locator.getRight(left).get(), nearer.get());
    // This rectangle has the same position as the left one but was never added, so membership
    // counts and not the coordinates.
    EXPECT_FALSE(locator.getRight(centredAt(0, 0))) << "not in the container";
}

}  // namespace
}  // namespace graphics::test
