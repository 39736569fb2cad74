// The rule that documents are drawn once, on the main thread: a render pulled again draws
// nothing new, and the same render pulled from another thread, while the main loop runs,
// gives the same bytes. A production's picture node, which draws its frames ahead on a
// thread of its own, has their documents drawn by the thread that drives its graph: the
// worker's main thread, or the editor's production thread while the main loop runs.
#include <algorithm>
#include <atomic>
#include <chrono>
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

std::string subtitle(double start, double duration) {
    return track(start, duration, 10000000,
                 filter("subtitlefilter/filter_subtitle.filter", duration,
                        passthrough("plugindata", documentText(*linesDocument(1, 180)))));
}

/// Four seconds: a blank, a subtitle from 0.5 s, scrolling credits from 2 s.
std::string film() {
    const std::string credits = documentText(*linesDocument(10, 620));
    return videoInfile(
        4, track(0, 4, 0, blank(4, "#406080")) + subtitle(0.5, 2.5) +
               track(2, 2, 9999999,
                     filter("creditsfilter/filter_credits.filter", 2,
                            stringParam("backgroundtype", "bt_transparent") +
                                stringParam("type", "ct_scrolling") +
                                passthrough("plugindata_0", credits))));
}

class MainThreadTest : public CDocumentFilmTest {};

/// A production's picture node over a description, 320 x 180 at 25 frames a second, into
/// a sink that hashes its frames and, as an encoder does, takes one at a time and drops
/// it in the same work step: the node draws the next frame ahead meanwhile.
class NodeGraph {
public:
    explicit NodeGraph(const std::string& text) : m_text(text) {
        EXPECT_EQ(0, kvr_create(&m_context));
        sink.hashing = true;
        sink.queueLimit = 1;
        kvrtest::registerSink(m_context, &sink);
        m_graph = kvr_newGraph(m_context, 0);
        const kvr_id port = animationNodePort(m_graph, paramsOf(m_text, 320, 180, 25, 1));
        EXPECT_EQ(1, kvr_graphCreateConnection(
                         m_graph, port, kvrtest::nodePort(m_graph, "testsink", "testsink.in")));
    }
    ~NodeGraph() {
        release();
        kvr_destroy(m_context);
    }
    kvr_graph graph() const { return m_graph; }
    std::string log() const { return kvrtest::logText(m_context); }
    /// Frees the graph and its nodes.
    void release() {
        kvr_release(m_graph);
        m_graph = nullptr;
    }

    kvrtest::SinkRecord sink;

private:
    const std::string m_text;
    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
};

TEST_F(MainThreadTest, PictureNodeHasItsDocumentsDrawnByTheGraphsThread) {
    const std::string text = film();
    const uint64_t drawn = hashFrames(renderAll(text, 320, 180));
    for (const bool onMainThread : {true, false}) {
        SCOPED_TRACE(onMainThread ? "graph on the main thread" : "graph on another thread");
        uint64_t hash = 0;
        size_t frames = 0;
        bool ran = false;
        std::string log;
        auto produce = [&] {
            NodeGraph g(text);
            ran = kvrtest::runGraph(g.graph());
            hash = g.sink.hash, frames = g.sink.times.size(), log = g.log();
        };
        if (onMainThread) {
            produce();  // as the worker does, with no main loop running meanwhile
        } else {
            std::atomic<bool> done{false};
            std::thread other([&] {
                produce();
                done = true;
            });
            const bool finished = peru::testing::runMainLoopUntil(
                [&] { return done.load(); }, std::chrono::seconds(120));
            other.join();
            ASSERT_TRUE(finished);
        }
        EXPECT_TRUE(ran) << log;
        EXPECT_EQ(100u, frames);
        EXPECT_EQ(drawn, hash);
    }
}

TEST_F(MainThreadTest, PictureNodeFreedWhileAFrameAheadWaitsForItsDocumentGoesAtOnce) {
    // The subtitle shows from the second frame: once the first work step has sent the
    // first, the drawing thread asks for the subtitle while nothing would draw it, neither
    // the graph's thread nor a main loop.
    const std::string text =
        videoInfile(1, track(0, 1, 0, blank(1, "#406080")) + subtitle(0.04, 0.96));
    auto count = [] { return std::max(0L, bridgeDrawnCount()); };
    NodeGraph g(text);
    ASSERT_TRUE(kvr_graphWork(g.graph())) << g.log();
    // The graph's thread may already have drawn it while it waited for the first frame
    // (frames are drawn a few ahead); after the step nothing may.
    const long before = count();
    const auto start = std::chrono::steady_clock::now();
    g.release();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Waiting for a main loop would last the bridge's two minutes.
    EXPECT_LT(seconds, 30);
    EXPECT_EQ(before, count());
    EXPECT_EQ(1u, g.sink.times.size());
}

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
