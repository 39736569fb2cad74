// The credits editing pages' arithmetic: the typed duration, stacking
// templates on top of and below the scrolling content, the spacer, and the
// movie times behind the text (including the degenerate sizes that would
// divide by zero).
#include "med/credits/credits_edit_layout.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "graphics/small_elements.h"

namespace med {
namespace {

using graphics::CGraphicDocument;
using graphics::CGraphicDummy;
using graphics::SPoint;

peru::P<CGraphicDummy> box(double top, double height) {
    peru::P<CGraphicDummy> element;
    CGraphicDummy::create(element);
    element->setSize(SPoint(100, height));
    element->setTopLeft(SPoint(0, top));
    return element;
}

TEST(CreditsEditLayout, DurationFieldReadsWholeSecondsWithEitherSeparator) {
    const struct {
        const char* text;
        int seconds;
    } cases[] = {{"12,7", 12}, {"12.7", 12}, {" 45", 45}, {"0", 0},      {"-3,9", -3},
                 {"", 30},     {"abc", 30},  {"nan", 30}, {"1e300", INT_MAX}, {"-1e999", INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(parseCreditsDuration(wxString::FromUTF8(c.text)), c.seconds) << c.text;
}

TEST(CreditsEditLayout, StoredDurationsShowAsWholeSecondsEvenOutOfRange) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{12.7, "12"}, {0, "0"}, {-3.9, "-3"}, {1e12, "2147483647"},
                 {-1e300, "-2147483648"}, {std::nan(""), "30"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatCreditsDuration(c.seconds), c.text) << c.seconds;
}

TEST(CreditsEditLayout, TemplateOnTopEndsFiveAboveThenPacksToZero) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    peru::P<CGraphicDummy> spacer = box(-30, 200);
    document->add(spacer.get());
    peru::P<CGraphicDummy> old = box(0, 40);
    document->add(old.get());
    peru::P<CGraphicDocument> module = CGraphicDocument::create();
    module->add(box(0, 20).get());
    module->setContentBox(graphics::SRect(0, 0, 100, 20));

    stackCreditsTemplate(*document, *module, true, spacer.get());
    ASSERT_EQ(document->getCount(), 3);
    EXPECT_DOUBLE_EQ(document->getElement(2)->getTopLeft().y, -25);
    EXPECT_DOUBLE_EQ(module->getElement(0)->getTopLeft().y, 0) << "the catalogue's own template moved";

    packCreditsContent(*document, spacer.get());
    EXPECT_DOUBLE_EQ(document->getElement(2)->getTopLeft().y, 0);
    EXPECT_DOUBLE_EQ(old->getTopLeft().y, 25);
    EXPECT_DOUBLE_EQ(spacer->getTopLeft().y, -5) << "the spacer moves with the content";
    EXPECT_DOUBLE_EQ(creditsContentBottom(*document, spacer.get()), 65);
}

TEST(CreditsEditLayout, TemplateAtTheBottomStartsAtTheContentBottom) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    peru::P<CGraphicDummy> spacer = box(-500, 5000);
    document->add(spacer.get());
    document->add(box(10, 40).get());
    peru::P<CGraphicDocument> module = CGraphicDocument::create();
    module->add(box(0, 20).get());

    stackCreditsTemplate(*document, *module, false, spacer.get());
    EXPECT_DOUBLE_EQ(document->getElement(2)->getTopLeft().y, 50);
}

TEST(CreditsEditLayout, EmptyDocumentKeepsOnlyTheSpacer) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    peru::P<CGraphicDummy> spacer = box(-7, 3);
    document->add(spacer.get());
    packCreditsContent(*document, spacer.get());
    EXPECT_DOUBLE_EQ(spacer->getTopLeft().y, -7) << "nothing to pack";
    const double bottom = creditsContentBottom(*document, spacer.get());
    EXPECT_DOUBLE_EQ(bottom, 0);
    placeCreditsSpacer(*spacer, bottom, 40);
    EXPECT_DOUBLE_EQ(spacer->getTopLeft().x, 0);
    EXPECT_DOUBLE_EQ(spacer->getTopLeft().y, -40);
    EXPECT_DOUBLE_EQ(spacer->getSize().x, 100);
    EXPECT_DOUBLE_EQ(spacer->getSize().y, 80);
}

TEST(CreditsEditLayout, DropAboveTheContentsMiddleGoesOnTopElseToTheBottom) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    peru::P<CGraphicDummy> spacer = box(-30, 200);
    document->add(spacer.get());
    EXPECT_FALSE(creditsDropOnTop(*document, spacer.get(), -100)) << "no content: at the bottom";
    // Content from 10 to 50: its middle is at 30; the spacer does not count.
    document->add(box(10, 15).get());
    document->add(box(35, 15).get());
    const struct {
        double y;
        bool onTop;
    } cases[] = {{-80, true}, {10, true}, {29.9, true}, {30, false}, {45, false}, {500, false}};
    for (const auto& c : cases)
        EXPECT_EQ(creditsDropOnTop(*document, spacer.get(), c.y), c.onTop) << c.y;
}

TEST(CreditsEditLayout, ScrollingBackgroundTime) {
    const double aspect = 16.0 / 9;
    const double frame = 100 / aspect;
    const struct {
        int position;
        double frameTop, spacerHeight, seconds;
    } cases[] = {
        {0, -frame, 4 * frame, 0},                // first line in the frame
        {0, 0, 3 * frame, 20},                    // last line in the frame
        {0, -frame / 2, 3 * frame, 10},           // half way
        {1, -frame / 2, 3 * frame, 50},           // the end credits of a 60-s movie
        {0, 0, 2 * frame, 0},                     // spacer exactly two frames: no NaN
        {0, 0, frame, 0},                         // shorter still
        {1, frame * 1000, 3 * frame, 60},         // held at the movie's end
        {2, 0, 3 * frame, 0},                     // other positions
    };
    for (const auto& c : cases) {
        const double time =
            scrollingBackgroundTime(c.position, 60, 20, c.frameTop, c.spacerHeight, aspect);
        EXPECT_FALSE(std::isnan(time));
        EXPECT_NEAR(time, c.seconds, 1e-9) << c.position << " " << c.frameTop << " " << c.spacerHeight;
    }
}

TEST(CreditsEditLayout, FadingBackgroundTime) {
    const struct {
        int position;
        double movie, credits;
        int pages, selected;
        double seconds;
    } cases[] = {
        {1, 60, 20, 4, 2, 50},   // end credits: the third of four pages
        {1, 50, 20, 4, 2, 40},   // the same in a 50-s movie
        {0, 60, 20, 4, 3, 15},   // beginning
        {0, 60, 20, 4, -1, 0},   // nothing selected: a negative time becomes 0
        {1, 60, 20, 0, -1, 0},   // no pages at all
        {1, 10, 100, 2, 0, 0},   // credits longer than the movie
        {0, 10, 100, 2, 1, 10},  // held at the movie's end
        {3, 60, 20, 4, 2, 0},    // other positions
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fadingBackgroundTime(c.position, c.movie, c.credits, c.pages, c.selected),
                         c.seconds)
            << c.position << " " << c.pages << " " << c.selected;
}

}  // namespace
}  // namespace med
