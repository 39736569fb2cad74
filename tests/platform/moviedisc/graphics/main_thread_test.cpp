// The rule that documents are drawn once, on the main thread: a render pulled again draws
// nothing new, and the same render pulled from another thread, while the main loop runs,
// gives the same bytes.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"
#include "platform/moviedisc/graphics/document_film.h"
#include "support/main_loop.h"

namespace quorvanetest {
namespace {

using graphics::CGraphicDocument;
using graphics::SPoint;
using graphics::SRect;
using peru::P;

P<CGraphicDocument> linesDocument(int lines, double height) {
    P<CGraphicDocument> document = CGraphicDocument::create();
    for (int line = 0; line < lines; ++line) {
        document->add(peru::newObject<graphics::CGraphicRectangle>(
            SRect(20, 20 + line * 60, 280, 40), *wxWHITE_PEN, wxBrush(wxColour(90, 40 * line % 255, 160))));
        auto text = peru::newObject<graphics::CGraphicText>();
        wxRichTextBuffer buffer;
        buffer.AddParagraph(wxString::Format("Line %d", line));
        text->setRichTextBuffer(&buffer);
        text->setCenter(SPoint(160, 40 + line * 60));
        text->setSize(SPoint(200, 30));
        document->add(text);
    }
    document->setContentBox(SRect(0, 0, 320, height));
    return document;
}

/// Four seconds: a blank, a subtitle from 0.5 s, scrolling credits from 2 s.
std::string film() {
    const std::string subtitle = documentText(*linesDocument(1, 180));
    const std::string credits = documentText(*linesDocument(10, 620));
    return videoInfile(
        4, track(0, 4, 0, blank(4, "#406080")) +
               track(0.5, 2.5, 10000000,
                     filter("subtitlefilter/filter_subtitle.filter", 2.5,
                            passthrough("plugindata", subtitle))) +
               track(2, 2, 9999999,
                     filter("creditsfilter/filter_credits.filter", 2,
                            stringParam("backgroundtype", "bt_transparent") +
                                stringParam("type", "ct_scrolling") +
                                passthrough("plugindata_0", credits))));
}

class MainThreadTest : public CDocumentFilmTest {};

TEST_F(MainThreadTest, DocumentsAreDrawnOncePerRender) {
    const std::string text = film();
    auto p = paramsOf(text, 320, 180, 25, 1);
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    ASSERT_TRUE(x) << lastErrorText();
    x->vtbl->play(x);
    auto pullAll = [&] {
        int frames = 0;
        while (x->vtbl->advance(x))
            ++frames;
        return frames;
    };
    // The bridge counts from its loading, which may come with this render.
    auto count = [] { return std::max(0L, bridgeDrawnCount()); };
    const long before = count();
    EXPECT_EQ(pullAll(), 100) << lastErrorText();
    const long drawn = count() - before;
    // The subtitle once, and each credits tile once (a handful, not one per frame).
    EXPECT_GE(drawn, 2);
    EXPECT_LT(drawn, 20);
    x->vtbl->rewind(x);
    EXPECT_EQ(pullAll(), 100);
    EXPECT_EQ(count() - before, drawn);
    x->vtbl->release(x);
}

TEST_F(MainThreadTest, AnotherThreadGetsTheSameBytes) {
    const std::string text = film();
    const std::vector<Frame> here = renderAll(text, 320, 180);
    ASSERT_EQ(here.size(), 100u);
    std::vector<Frame> there;
    std::atomic<bool> done{false};
    std::thread other([&] {
        there = renderAll(text, 320, 180);
        done = true;
    });
    const bool finished =
        peru::testing::runMainLoopUntil([&] { return done.load(); }, std::chrono::seconds(120));
    other.join();
    ASSERT_TRUE(finished);
    ASSERT_EQ(there.size(), here.size());
    EXPECT_EQ(hashFrames(there), hashFrames(here));
}

}  // namespace
}  // namespace quorvanetest
