// Casts through wrappers, the line angle, the right angle test and the
// measurement system of the environment's locale.
#include "graphics/element_casts.h"

#include <cmath>
#include <cstdlib>

#include "graphics/document_fixture.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text.h"
#include "peru/object_error.h"
#include "support/measurement_locale.h"

namespace graphics::test {
namespace {

// Checks the casts between element types, the two angle functions and the measurement system
// lookup, with no painting. For the casts, CWrapper answers every type query by naming its inner
// object, either as a delegate or as a candidate, and the tests compare which of the two routes
// each cast follows. The remaining tests feed plain values or a temporary locale to free
// functions.
class ElementCastsTest : public CDocumentTest {};

/// Stands in for a wrapped object, or offers it as a candidate.
class CWrapper : public peru::CObject {
public:
    // Keeps a raw pointer, so the inner object must outlive the wrapper; the test declares the
    // circle first and it is therefore released last.
    CWrapper(peru::IBase* inner, bool wrap) : m_inner(inner), m_wrap(wrap) {}
    bool queryCast(const std::type_info&, peru::IBase*& delegate,
                   peru::SCastCandidate*& candidates) override {
        if (m_wrap) {
            delegate = m_inner;
        } else {
            // The node is a member because the caller reads the candidate list after this call has
            // returned.
            m_node.candidate = m_inner;
            candidates = &m_node;
        }
        return true;
    }

private:
    peru::IBase* m_inner;
    bool m_wrap;
    peru::SCastCandidate m_node;
};

TEST_F(ElementCastsTest, SearchingCastsFollowWrappersAndCandidates) {
    auto circle = peru::newObject<CGraphicCircle>();
    auto wrapping = peru::newObject<CWrapper>(circle.get(), true);
    auto offering = peru::newObject<CWrapper>(circle.get(), false);
    EXPECT_EQ(toGraphicCircle(wrapping, true), circle.get());
    // Only the delegate route depends on the flag; the candidate below is found even with false.
    EXPECT_EQ(toGraphicCircle(wrapping, false), nullptr) << "the wrapper itself is no circle";
    EXPECT_EQ(toGraphicCircle(offering, false), circle.get());
    EXPECT_EQ(toGraphicShape(circle, true), nullptr);
    EXPECT_EQ(toGraphicElement(nullptr, true), nullptr);

    // Null passes through as null, whereas a live object of the wrong type throws.
    EXPECT_EQ(CGraphicShape::castFrom(nullptr), nullptr);
    auto text = peru::newObject<CGraphicText>();
    EXPECT_THROW(CGraphicShape::castFrom(text), peru::CCastError);
    EXPECT_EQ(CGraphicCircle::castFrom(wrapping), circle.get());

    peru::P<CGraphicRectangle> rectangle;
    CGraphicRectangle::create(rectangle, SRect(1, 2, 3, 4), *wxBLACK_PEN, *wxBLACK_BRUSH);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->getSize(), SPoint(3, 4));
}

TEST_F(ElementCastsTest, LineAnglesAndRightAngles) {
    EXPECT_DOUBLE_EQ(lineAngle({0, 0}, {0, 10}), M_PI / 2);
    // Angles run from 0 up to a full turn, so the opposite direction gives 3π/2 and not -π/2.
    EXPECT_DOUBLE_EQ(lineAngle({0, 10}, {0, 0}), 3 * M_PI / 2);
    EXPECT_DOUBLE_EQ(lineAngle({0, 0}, {-5, 0}), M_PI);
    EXPECT_EQ(lineAngle({3, 3}, {3, 3}), 0);
    // The cases fit a test on whole degrees with the fraction dropped: 90.7 counts as 90 and 360.2
    // as 360, but 89.9 counts as 89.
    for (double yes : {90.7, -90.0, 0.0, 360.2})
        EXPECT_TRUE(isRightAngle(yes)) << yes;
    for (double no : {45.0, 89.9, double(NAN)})
        EXPECT_FALSE(isRightAngle(no)) << no;
}

TEST_F(ElementCastsTest, MeasurementSystemComesFromTheEnvironment) {
    {
        lumi_test::CMeasurementLocale locale("en_US.UTF-8");
        EXPECT_EQ(getMeasurementSystem(), 2);
    }
    {
        lumi_test::CMeasurementLocale locale("de_DE.UTF-8");
        EXPECT_EQ(getMeasurementSystem(), 1);
    }
    {
        // A locale name that matches no real region gives 0, distinct from both known systems.
        lumi_test::CMeasurementLocale locale("xx_NOWHERE.UTF-8");
        EXPECT_EQ(getMeasurementSystem(), 0);
    }
}

}  // namespace
}  // namespace graphics::test
