// The element list: removal, moving, hit tests with masks and transparent
// hits, the bounding box bracket, tags, replacing and cloning through
// mirrors, fitting, and the document's extra data.
#include "graphics/graphic_container.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include "graphics/document_fixture.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_mirror.h"
#include "graphics/paint_context.h"

namespace graphics::test {
namespace {

// Checks the element list of CGraphicDocument and what hangs on it: order and listeners, hit
// tests, the cached bounding box, mirrors that reflect another document, layers and extra data.
// Elements are shared by reference, so one rectangle can stand in a list twice or in two documents
// at once, and several tests rest on that identity. Order in the list is stacking order, with
// later elements on top. The tests compare element pointers through a snapshot of the list, and
// count box computations through a derived document.
class GraphicContainerTest : public CDocumentTest {};

/// Counts box computations.
class CCountingDocument : public CGraphicDocument {
public:
    // Counts first, then hands over to the real computation, so the boxes stay right while the
    // tests watch how often they are built.
    void computeBoundingBox() override {
        ++computations;
        CGraphicDocument::computeBoundingBox();
    }
    int computations = 0;
};

// Copies the list as raw pointers for comparison by identity. They are borrowed: the container or
// the test has to keep the elements alive while the result is used.
std::vector<CGraphicElement*> order(const CGraphicContainer& container) {
    std::vector<CGraphicElement*> elements;
    for (int i = 0; i < container.getCount(); ++i)
        elements.push_back(container.getElement(i).get());
    return elements;
}

TEST_F(GraphicContainerTest, RemoveTakesTheLastOccurrenceAndMoveShiftsTheOthers) {
    auto a = rectangleAt(0, 0, 1, 1), b = rectangleAt(1, 0, 1, 1), c = rectangleAt(2, 0, 1, 1);
    auto document = CGraphicDocument::create();
    for (CGraphicElement* e : {a.get(), b.get(), a.get(), c.get()})
        document->add(e);
    // The list is a, b, a, c; taking the last a leaves a, b, c. Removing the first one would give
    // b, a, c.
    EXPECT_TRUE(document->removeElement(a));
    EXPECT_EQ(order(*document), (std::vector<CGraphicElement*>{a, b, c}));
    EXPECT_TRUE(a->hasListener(document.get())) << "the first occurrence still listens";
    EXPECT_FALSE(document->removeElement(rectangleAt(0, 0, 1, 1)));

    struct SMove {
        CGraphicElement* element;
        int target;
        std::vector<CGraphicElement*> expected;
    };
    // The rows run on one document, so each starts from the order the row before left. Moving c
    // from 0 to 2 turns c, a, b into a, b, c: the target is the index the element has afterwards,
    // not a gap in the old list.
    const SMove moves[] = {
        {c, 0, {c, a, b}},
        {c, 0, {c, a, b}},  // already there: nothing changes
        {c, 2, {a, b, c}},
        {b, 0, {b, a, c}},
        {rectangleAt(0, 0, 1, 1), 1, {b, a, c}},  // absent
    };
    for (const SMove& move : moves) {
        document->moveElement(move.element, move.target);
        EXPECT_EQ(order(*document), move.expected);
    }
}

TEST_F(GraphicContainerTest, ElementAtHonoursMasksAndTransparentHits) {
    wxBitmap target(40, 40, 32);
    CEffectDC dc(target);
    SPaintContext context(&dc, nullptr);
    // With the identity matrix a point in document units is the same point on the bitmap.
    context.matrix = SMatrix::identity();
    context.scaleMode = 1;

    auto bottom = rectangleAt(0, 0, 20, 20);
    auto top = rectangleAt(0, 0, 20, 20);
    auto document = CGraphicDocument::create();
    document->add(bottom);
    document->add(top);
    // Both rectangles cover (5, 5); the one added later lies on top and wins.
    EXPECT_EQ(document->elementAt(5, 5, context, kStateDefault), top);
    EXPECT_EQ(document->elementAt(5, 5, context, 0x8), nullptr) << "no shared state bit";
    EXPECT_EQ(document->elementAt(25, 5, context, kStateDefault), nullptr);
    // A hidden element is passed over, so the one beneath is found; it is shown again because the
    // checks below need it on top.
    top->setVisible(false);
    EXPECT_EQ(document->elementAt(5, 5, context, kStateDefault), bottom);
    top->setVisible(true);

    // A mirror with nothing to reflect paints nothing: fully transparent.
    auto glass = peru::newObject<CGraphicMirror>();
    glass->setSize({20, 20});
    glass->setCenter({10, 10});
    // The mask compares state bits, so the mirror has to carry the default ones to be considered
    // at all.
    glass->addStateFlags(kStateDefault);
    document->add(glass);
    // Without the tag a transparent element is hit by its area alone. With it, the hit passes
    // through to the next element down.
    EXPECT_EQ(document->elementAt(5, 5, context, kStateDefault), glass);
    glass->addTag("transparent-hit");
    EXPECT_EQ(document->elementAt(5, 5, context, kStateDefault), top);
    // An opaque element tagged the same is still hit.
    top->addTag("transparent-hit");
    EXPECT_EQ(document->elementAt(5, 5, context, kStateDefault), top);
}

TEST_F(GraphicContainerTest, OneBoxComputationPerBracket) {
    auto document = peru::newObject<CCountingDocument>();
    EXPECT_EQ(document->getBoundingBox(), SRect());
    // The read above may have computed a box already, so counting starts from here.
    document->computations = 0;
    document->beginUpdate();
    // Brackets nest: only the outer endUpdate closes the update.
    document->beginUpdate();
    for (int i = 0; i < 10; ++i)
        document->add(rectangleAt(i, -i, 2, 2));
    document->transformAll(SMatrix::makeTranslation(1, 1));
    document->endUpdate();
    document->endUpdate();
    // The ten squares span x from 0 to 11 and y from -9 to 2, which the translation by (1, 1)
    // turns into (1, -8, 11, 11). The second read uses the stored box, so ten additions and one
    // transformation cost a single computation.
    EXPECT_EQ(document->getBoundingBox(), SRect(1, -8, 11, 11));
    EXPECT_EQ(document->getBoundingBox(), SRect(1, -8, 11, 11));
    EXPECT_EQ(document->computations, 1);

    document->setContentBox(SRect(0, 0, 5, 5));
    EXPECT_EQ(document->getContentBox(), SRect(0, 0, 5, 5));
    // Clearing the document also drops a content box that was set by hand.
    document->clear();
    EXPECT_EQ(document->getContentBox(), SRect());
}

TEST_F(GraphicContainerTest, TagsAreSortedAndDistinct) {
    auto document = CGraphicDocument::create();
    for (const char* tag : {"b", "a", "b"}) {
        auto element = rectangleAt(0, 0, 1, 1);
        element->addTag(tag);
        document->add(element);
    }
    EXPECT_EQ(document->getAllTags(), (std::vector<wxString>{"a", "b"}));
    // Both elements tagged "b" go in one call, leaving the one tagged "a".
    EXPECT_TRUE(document->removeElementsWithTag("b"));
    EXPECT_EQ(document->getCount(), 1);
}

TEST_F(GraphicContainerTest, ReplaceReachesIntoMirrorsAndCloneRepointsThem) {
    auto a = rectangleAt(0, 0, 10, 10), b = rectangleAt(10, 0, 10, 10);
    auto mirror = peru::newObject<CGraphicMirror>();
    auto reflected = CGraphicDocument::create();
    reflected->add(a);
    reflected->add(b);
    // The page and the mirror's document now list the very same a and b, not copies.
    mirror->setDocument(reflected);
    auto page = CGraphicDocument::create();
    page->add(a);
    page->add(b);
    page->add(mirror);
    page->getXDatas()->setString("caption", "x");

    peru::P<CGraphicDocument> copy = page->clone();
    ASSERT_EQ(copy->getCount(), 3);
    auto* copiedMirror = dynamic_cast<CGraphicMirror*>(copy->getElement(2).get());
    ASSERT_NE(copiedMirror, nullptr);
    // The copied mirror has to reflect the copies on the new page. If it still pointed at a and b,
    // edits to the copied page would not show in its mirror.
    EXPECT_EQ(order(*copiedMirror->getDocument()),
              (std::vector<CGraphicElement*>{copy->getElement(0), copy->getElement(1)}));
    EXPECT_NE(copy->getElement(0), a);
    // The extra data is copied as well, so the two documents hold the same keys in separate
    // stores.
    EXPECT_NE(copy->getXDatas(), page->getXDatas());
    EXPECT_EQ(copy->getXDatas()->getKeys(), (std::vector<wxString>{"caption"}));

    // Absent from the list, present in the mirror's document.
    auto c = rectangleAt(0, 0, 3, 3);
    page->removeElement(b);
    // With b gone from the page's own list, the replacement has to be made inside the mirror. The
    // reflected document then listens to c and lets go of b.
    page->replaceElement(b, c);
    EXPECT_EQ(order(*reflected), (std::vector<CGraphicElement*>{a, c}));
    EXPECT_TRUE(c->hasListener(reflected.get()));
    EXPECT_FALSE(b->hasListener(reflected.get()));
}

TEST_F(GraphicContainerTest, MirrorLoopsMadeInCodeEndAtTheDepthLimit) {
    auto mirror = peru::newObject<CGraphicMirror>();
    mirror->setSize({10, 10});
    mirror->setCenter({5, 5});
    auto document = CGraphicDocument::create();
    document->add(mirror);
    // Closes the loop: the document holds the mirror and the mirror holds the document. Replacing
    // and painting both walk through mirrors, so each needs a limit to come to an end.
    mirror->setDocument(document);
    // The element sought is in neither place, so the search isn't cut short by a find.
    document->replaceElement(rectangleAt(0, 0, 1, 1), rectangleAt(0, 0, 2, 2));
    wxBitmap target(20, 20, 32);
    {
        CEffectDC dc(target);
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::identity();
        document->paint(context);
    }
    EXPECT_TRUE(CGraphicMirror::reaches(*document, mirror));
    // Both sides hold counted references, so without this neither would be released.
    mirror->setDocument(nullptr);  // break the reference loop
}

TEST_F(GraphicContainerTest, FitToRectScalesEachAxisAndKeepsAFlatOne) {
    auto document = CGraphicDocument::create();
    document->add(rectangleAt(0, 0, 10, 20));
    // The axes scale apart: width 10 to 20 is a factor of 2, height 20 to 20 a factor of 1.
    document->fitToRect(SRect(100, 100, 20, 20));
    EXPECT_EQ(document->getBoundingBox(), SRect(100, 100, 20, 20));

    auto flat = CGraphicDocument::create();
    auto line = peru::newObject<CGraphicLine>();
    line->setPoints({0, 5}, {10, 5});
    flat->add(line);
    // The line has no height, so 20 / 0 gives no factor for y. It is centred there instead, at 0 +
    // 20 / 2 = 10, while x doubles from 10 to 20.
    flat->fitToRect(SRect(0, 0, 20, 20));
    EXPECT_EQ(line->getStart(), SPoint(0, 10));
    EXPECT_EQ(line->getEnd(), SPoint(20, 10));
}

TEST_F(GraphicContainerTest, LayersSplitByKindAndGiveEachMovieItsOwn) {
    CGraphicLayers layers;
    // Neighbours of kind 0 share a layer, while each element of kind 1 gets its own. The last 0
    // opens a new layer instead of joining the first, which keeps it above the elements of kind 1.
    for (int kind : {0, 0, 1, 1, 0})
        layers.getLayerFor(kind)->elements().push_back(rectangleAt(0, 0, 1, 1));
    std::vector<std::pair<int, size_t>> shape;
    for (const auto& layer : layers.getLayers())
        shape.emplace_back(layer->getKind(), layer->elements().size());
    EXPECT_EQ(shape, (std::vector<std::pair<int, size_t>>{{0, 2}, {1, 1}, {1, 1}, {0, 1}}));
}

TEST_F(GraphicContainerTest, ExtraDataDropsEmptyValuesOnly) {
    auto data = CXDatas::create();
    data->setString("empty", "");
    data->setInt("Count", 3);
    data->set("origin", peru::newObject<CRectXData>(SRect(0, 10, 100, 50)));
    data->set("zero", peru::newObject<CRectXData>(SRect()));
    data->setString("caption", "x");
    // The empty string and the empty rectangle leave no key, while "origin" stays although its x
    // is 0. Keys sort with upper case first.
    EXPECT_EQ(data->getKeys(), (std::vector<wxString>{"Count", "caption", "origin"}));
    // Text that is no number reads as 0, the same as a missing key, so a 0 doesn't show whether
    // the key exists.
    EXPECT_EQ(data->getInt("caption"), 0);
    EXPECT_EQ(data->getInt("missing"), 0);
    EXPECT_EQ(data->getInt("Count"), 3);
    EXPECT_EQ(data->clone()->getKeys(), data->getKeys());
    data->remove("caption");
    EXPECT_EQ(data->getKeys(), (std::vector<wxString>{"Count", "origin"}));
}

}  // namespace
}  // namespace graphics::test
