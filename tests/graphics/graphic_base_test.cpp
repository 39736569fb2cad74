// Graphic base: rotation, rotated size, transforms, listeners and tags.
#include "graphics/graphic_base.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/geometry_printers.h"
#include "graphics/i_graphic_listener.h"
#include "peru/p.h"

namespace graphics {
namespace {

// Checks CGraphicBase on its own, through its setters and getters: how a rotation is stored, how
// size and rotation give the rotated size and corner points, and which changes reach listeners.
// The recording listener stores the graphic passed with each call and, when given a shared log,
// also appends itself there, so a test can compare the order in which several listeners were
// called. Each test builds its own graphic. The tables run their rows on that one graphic, so
// state carries over from row to row.
class CRecordingListener : public peru::CObject, public IGraphicListener {
public:
    explicit CRecordingListener(std::vector<CRecordingListener*>* log = nullptr) : log(log) {}
    void graphicChanged(CGraphicBase* graphic) override {
        calls.push_back(graphic);
        if (log)
            log->push_back(this);
    }
    std::vector<CGraphicBase*> calls;
    // Borrowed from the test and may be null; a non-null vector has to outlive the notifications.
    std::vector<CRecordingListener*>* log;
};

// The stored angle is a whole number of degrees from 0 to 360. The fraction is cut towards zero
// (-0.5 gives 0), then the remainder by 360 is taken and a negative one is lifted by 360: -725
// leaves -5, hence 355. A positive multiple such as 720 stays 360, while -360 becomes 0. NaN and
// the infinities fall back to 0.
TEST(CGraphicBaseTest, RotationIsNormalised) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double given, stored;
    } cases[] = {
        {720, 360},
        {-360, 0},
        {361, 1},
        {359.9, 359},
        {-0.5, 0},
        {-90, 270},
        {45.7, 45},
        {360, 360},
        {1080, 360},
        {-725, 355},
        {1e300, 360},  // a multiple of 360 in doubles
        {1e15 + 7, std::fmod(1e15 + 7, 360)},
        {std::nan(""), 0},
        {inf, 0},
        {-inf, 0},
    };
    peru::P<CGraphicBase> graphic = peru::newObject<CGraphicBase>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        graphic->setRotation(cases[i].given);
        EXPECT_EQ(graphic->getRotation(), cases[i].stored) << i;
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign is checked apart; inputs such as -0.5
        // and -360 could otherwise leave a negative zero.
        EXPECT_FALSE(std::signbit(graphic->getRotation())) << i;
    }
}

TEST(CGraphicBaseTest, RotatedSizeAndPoints) {
    peru::P<CGraphicBase> graphic = peru::newObject<CGraphicBase>();
    graphic->setCenter({50, 50});
    graphic->setSize({100, 50});
    graphic->setRotation(90);
    // A quarter turn swaps the edges, 100 x 50 to 50 x 100. The sine and cosine of a converted
    // angle are not exact in doubles, hence the tolerance.
    EXPECT_NEAR(graphic->getRotatedSize().x, 50, 1e-9);
    EXPECT_NEAR(graphic->getRotatedSize().y, 100, 1e-9);

    // At a multiple of 90 the requested size is turned back.
    graphic->setRotatedSize({100, 50});
    // The setter works backwards: to look 100 x 50 at 90 degrees, the unrotated graphic has to be
    // 50 x 100.
    EXPECT_NEAR(graphic->getSize().x, 50, 1e-9);
    EXPECT_NEAR(graphic->getSize().y, 100, 1e-9);

    graphic->setSize({20, 20});
    graphic->setRotation(45);
    const SRectPoints box = graphic->getRectPoints();
    const SRectPoints corners = graphic->getRotatedRectPoints();
    // Half the diagonal of the 20 x 20 square, about 14.14. At 45 degrees the enclosing box starts
    // at 50 - 14.14 = 35.86 on both axes, while corner (40, 40) turns to (50, 35.86).
    const double half = 10 * std::sqrt(2.0);
    EXPECT_NEAR(box.getPoint(0).x, 50 - half, 1e-9);  // corner of the enclosing box
    EXPECT_NEAR(box.getPoint(0).y, 50 - half, 1e-9);
    EXPECT_NEAR(corners.getPoint(0).x, 50, 1e-9);  // the rotated corner itself
    EXPECT_NEAR(corners.getPoint(0).y, 50 - half, 1e-9);

    // Elsewhere edges never shrink below 1.
    graphic->setRotation(30);
    graphic->setRotatedSize({0.01, 0.01});
    // At 30 degrees the size is scaled from the old one; a request of 0.01 would give edges far
    // below 1, so both are held at 1. A zero size has no ratio to scale by and ends at the same
    // minimum.
    EXPECT_EQ(graphic->getSize(), SPoint(1, 1));
    graphic->setSize({0, 0});
    graphic->setRotatedSize({10, 10});  // nothing to scale from
    EXPECT_EQ(graphic->getSize(), SPoint(1, 1));
}

TEST(CGraphicBaseTest, ApplyTransformMovesAndScales) {
    peru::P<CGraphicBase> graphic = peru::newObject<CGraphicBase>();
    graphic->setCenter({10, 10});
    graphic->setSize({4, 2});
    // The right-hand matrix acts first: centre x is 10 * 2 + 100 = 120 and y is 10 * 3 = 30. The
    // other order would give x = 220. The size takes the scale alone, 4 * 2 by 2 * 3, and the top
    // left follows as 120 - 4 and 30 - 3.
    graphic->applyTransform(
        SMatrix::multiply(SMatrix::makeTranslation(100, 0), SMatrix::makeScale(2, 3)));
    EXPECT_EQ(graphic->getCenter(), SPoint(120, 30));
    EXPECT_EQ(graphic->getSize(), SPoint(8, 6));
    EXPECT_EQ(graphic->getTopLeft(), SPoint(116, 27));
}

TEST(CGraphicBaseTest, NotifiesOnGeometryAndVisibilityOnly) {
    peru::P<CGraphicBase> graphic = peru::newObject<CGraphicBase>();
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    graphic->addListener(listener.get());
    const struct {
        const char* change;
        void (*apply)(CGraphicBase&);
        bool notifies;
    } cases[] = {
        {"centre",
         [](CGraphicBase& g) {
             g.setCenter({1, 1});
         },
         true},
        {"size",
         [](CGraphicBase& g) {
             g.setSize({1, 1});
         },
         true},
        {"rotation", [](CGraphicBase& g) { g.setRotation(10); }, true},
        {"visible", [](CGraphicBase& g) { g.setVisible(false); }, true},
        {"top left",
         [](CGraphicBase& g) {
             // Moves the centre by way of the size, yet must count as one change and not two.
             g.setTopLeft({0, 0});
         },
         true},
        {"name", [](CGraphicBase& g) { g.setName("n"); }, false},
        {"mirror", [](CGraphicBase& g) { g.setMirror(1, true); }, false},
        {"state", [](CGraphicBase& g) { g.setStateFlags(0x30); }, false},
        {"selected", [](CGraphicBase& g) { g.setSelected(true); }, false},
        {"tag", [](CGraphicBase& g) { g.addTag("t"); }, false},
    };
    for (const auto& c : cases) {
        // The listener serves all rows, so earlier calls are dropped before the next change.
        listener->calls.clear();
        c.apply(*graphic);
        EXPECT_EQ(listener->calls.size(), c.notifies ? 1u : 0u) << c.change;
    }
    // 0x30 comes from the state row; setSelected(true), which runs after it, adds bit 0x2.
    // Swapping those two rows could change the result.
    EXPECT_EQ(graphic->getStateFlags(), 0x32u);
    EXPECT_EQ(graphic->getCursor(), -1);
}

TEST(CGraphicBaseTest, ListenersInOrderAndRemovedEverywhere) {
    peru::P<CGraphicBase> graphic = peru::newObject<CGraphicBase>();
    std::vector<CRecordingListener*> log;
    peru::P<CRecordingListener> first = peru::newObject<CRecordingListener>(&log);
    peru::P<CRecordingListener> second = peru::newObject<CRecordingListener>(&log);
    graphic->addListener(first.get());
    graphic->addListener(second.get());
    graphic->addListener(first.get());  // duplicates are kept
    graphic->notifyListeners();
    EXPECT_EQ(log, (std::vector<CRecordingListener*>{first.get(), second.get(), first.get()}));
    EXPECT_EQ(first->calls.front(), graphic.get());
    // The first listener is registered twice, and one removal has to take out both entries while
    // leaving the second listener in place.
    graphic->removeListener(first.get());
    EXPECT_FALSE(graphic->hasListener(first.get()));
    EXPECT_TRUE(graphic->hasListener(second.get()));
}

TEST(CGraphicBaseTest, TagsInMapOrder) {
    peru::P<CGraphicBase> graphic = peru::newObject<CGraphicBase>();
    EXPECT_FALSE(graphic->hasTag("x"));  // leaves a false entry
    graphic->addTag("b");
    graphic->addTag("a");
    graphic->addTag("B");
    // Upper case sorts before lower case, so "B" leads. "x" was only asked about, and its false
    // entry must not show up in the text.
    EXPECT_EQ(graphic->getTagsText(), "B,a,b");
    graphic->removeTag("a");
    EXPECT_EQ(graphic->getTagsText(), "B,b");
    EXPECT_TRUE(graphic->hasTag("b"));
}

}  // namespace
}  // namespace graphics
