// Titles, subtitles and credits drawn by the engine, judged by ImageMagick against the
// same documents drawn by the graphic documents' own renderers and laid over the same
// photo frame; credits as their page stores them, scrolling over their whole duration at
// their page's scale; and documents the filters refuse.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/colour_functions.h"
#include "graphics/credit_frames.h"
#include "graphics/document_renderer.h"
#include "graphics/encode_base64.h"
#include "graphics/graphic_bitmap_tiling.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "graphics/matrix_stack.h"
#include "graphics/simple_figures.h"
#include "graphics/text_fit.h"
#include "platform/moviedisc/graphics/document_film.h"

namespace quorvanetest {
namespace {

using graphics::CGraphicDocument;
using graphics::SPoint;
using graphics::SRect;
using peru::P;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
const char* const kFilterFolder = "/opt/lumivista/filter/";

std::string pluginPath(const char* folderAndFile) {
    return kFilterFolder + std::string(folderAndFile);
}

void addText(CGraphicDocument& document, const wxString& text, SPoint centre, SPoint size) {
    auto element = peru::newObject<graphics::CGraphicText>();
    wxRichTextBuffer buffer;
    buffer.AddParagraph(text);
    element->setRichTextBuffer(&buffer);
    element->setCenter(centre);
    element->setSize(size);
    document.add(element);
}

void addBox(CGraphicDocument& document, const SRect& box, const wxColour& colour) {
    document.add(
        peru::newObject<graphics::CGraphicRectangle>(box, wxPen(*wxWHITE, 3), wxBrush(colour)));
}

/// A title on a box, in a quarter-size content box (drawn twice as large).
P<CGraphicDocument> titleDocument() {
    P<CGraphicDocument> document = CGraphicDocument::create();
    addBox(*document, SRect(30, 55, 260, 70), wxColour(180, 30, 40));
    addText(*document, "Summer in Lumivista", SPoint(160, 90), SPoint(240, 40));
    document->setContentBox(SRect(0, 0, 320, 180));
    return document;
}

/// A subtitle line at the bottom of a double-size content box.
P<CGraphicDocument> subtitleDocument() {
    P<CGraphicDocument> document = CGraphicDocument::create();
    addText(*document, "The lake at dawn", SPoint(640, 640), SPoint(900, 80));
    document->setContentBox(SRect(0, 0, 1280, 720));
    return document;
}

/// Credits taller than four frames.
P<CGraphicDocument> creditsDocument() {
    P<CGraphicDocument> document = CGraphicDocument::create();
    for (int line = 0; line < 12; ++line) {
        addBox(*document, SRect(120, 40 + line * 110, 400, 70),
               wxColour(40 + line * 15, 90, 200 - line * 10));
        addText(*document, wxString::Format("Role %d ....... A. Person", line),
                SPoint(320, 75 + line * 110), SPoint(380, 40));
    }
    document->setContentBox(SRect(0, 0, 640, 1400));
    return document;
}

/// A credit page: one coloured box and a line.
P<CGraphicDocument> creditPage(const wxColour& colour, const wxString& text) {
    P<CGraphicDocument> document = CGraphicDocument::create();
    addBox(*document, SRect(40, 40, 240, 100), colour);
    addText(*document, text, SPoint(160, 90), SPoint(200, 40));
    document->setContentBox(SRect(0, 0, 320, 180));
    return document;
}

std::string photo(const std::string& folder) {
    const std::string path = folder + "/photo.png";
    EXPECT_EQ(0,
              run("convert -size 640x360 gradient:'#2a5d8f'-'#e8c46a' -swirl 120 '" + path + "'"));
    return path;
}

std::string creditsFilter(double duration, const std::string& background, const std::string& type,
                          const std::vector<std::string>& pages, const std::string& extra = "",
                          const std::string& direction = "cd_bottomToTop") {
    std::string parameters = stringParam("backgroundtype", background) +
                             stringParam("direction", direction) + stringParam("type", type) +
                             stringParam("color", "#203040") + extra;
    for (size_t i = 0; i < pages.size(); ++i)
        parameters += passthrough("plugindata_" + std::to_string(i), pages[i]);
    return filter(pluginPath("creditsfilter/filter_credits.filter"), duration, parameters);
}

class DocumentFiltersTest : public CDocumentFilmTest {};

TEST_F(DocumentFiltersTest, FramesMatchTheDocumentsOwnRenderingOverThePhoto) {
    const std::string folder = tempFolder();
    const std::string picture = photo(folder);
    P<CGraphicDocument> title = titleDocument();
    P<CGraphicDocument> subtitle = subtitleDocument();
    P<CGraphicDocument> credits = creditsDocument();
    const std::string fade = pluginPath("fade/filter_fade.filter");
    const std::string photoTrack = track(0, 8, -100000000, pictureFilter(picture, 8));
    const std::string film = videoInfile(
        8,
        photoTrack +
            track(0.5, 1.5, 10,
                  filter(pluginPath("graphicdocument/filter_graphicdocument.filter"), 1.5,
                         stringParam("graphicdocument", documentText(*title)))) +
            track(2.5, 2, 10000000,
                  filter(pluginPath("subtitlefilter/filter_subtitle.filter"), 2,
                         passthrough("plugindata", documentText(*subtitle)))) +
            track(2.5, 0.5, 10000001,
                  filter(fade, 0.5,
                         stringParam("fadein", "true") + stringParam("alphafade", "true"))) +
            track(4, 0.5, 10000001,
                  filter(fade, 0.5,
                         stringParam("fadein", "false") + stringParam("alphafade", "true"))) +
            track(5.5, 2.5, 9999999,
                  creditsFilter(2.5, "bt_singlecolor", "ct_scrolling", {documentText(*credits)})));
    const std::vector<double> times = {1, 3, 5, 7};
    std::vector<Frame> frames = renderAt(film, kWidth, kHeight, times);
    std::vector<Frame> photoFrames = renderAt(videoInfile(8, photoTrack), kWidth, kHeight, times);
    ASSERT_EQ(frames.size(), times.size());
    ASSERT_EQ(photoFrames.size(), times.size());

    // A document's content box onto the frame, drawn through the matrix renderer as the
    // slide editor draws it over a frame.
    auto overPhoto = [&](CGraphicDocument& document, const std::string& name,
                         const std::string& photoFrame) {
        const SRect box = document.getContentBox();
        graphics::CMatrixStack placement;
        placement.pushTransform(
            graphics::SMatrix::makeScale(kWidth / box.width, kHeight / box.height));
        placement.pushTransform(graphics::SMatrix::makeTranslation(-box.x, -box.y));
        saveBitmap(graphics::renderDocumentThroughMatrix(kWidth, kHeight, placement.getCurrent(),
                                                         &document, 0, true),
                   folder + "/" + name + ".png");
        const std::string reference = folder + "/" + name + "_reference.png";
        EXPECT_EQ(0, run("composite '" + folder + "/" + name + ".png' '" + photoFrame + "' '" +
                         reference + "'"));
        return reference;
    };
    std::vector<std::string> references;
    for (size_t i = 0; i < times.size(); ++i) {
        saveFrame(frames[i], folder + "/frame" + std::to_string(i) + ".png");
        saveFrame(photoFrames[i], folder + "/photo" + std::to_string(i) + ".png");
    }
    references.push_back(overPhoto(*title, "title", folder + "/photo0.png"));
    references.push_back(overPhoto(*subtitle, "subtitle", folder + "/photo1.png"));
    references.push_back(folder + "/photo2.png");
    {
        // Scrolling credits through the tile cache, in the engine's tile geometry.
        const SRect content = credits->getContentBox();
        graphics::CGraphicBitmapTiling tiling(credits.get(), wxSize(kWidth, 256),
                                              SPoint(content.width, content.width * 256 / kWidth),
                                              100);
        wxImage plain(kWidth, kHeight);
        plain.SetRGB(wxRect(0, 0, kWidth, kHeight), 0x20, 0x30, 0x40);
        const wxBitmap background(plain, 24);
        std::unique_ptr<wxBitmap> frame(graphics::renderTiledBitmap(
            &tiling, kWidth, kHeight, 2.5, &background, content,
            SPoint(content.width, content.width * kHeight / kWidth), 7 - 5.5));
        references.push_back(folder + "/credits_reference.png");
        saveBitmap(*frame, references.back());
    }
    for (size_t i = 0; i < times.size(); ++i) {
        const double db = psnr(folder + "/frame" + std::to_string(i) + ".png", references[i]);
        EXPECT_GE(db, 40.0) << "t=" << times[i] << " in " << folder;
    }
    // Nothing moves at 5 s: the photo alone, exactly.
    EXPECT_TRUE(std::isinf(psnr(folder + "/frame2.png", references[2])));
    // The texts are there: the title frame is not the photo.
    EXPECT_LT(psnr(folder + "/frame0.png", folder + "/photo0.png"), 30.0);
}

TEST_F(DocumentFiltersTest, ABlackTextShowsOverTheBarsBesideAPortrait) {
    // Two hundred characters in the new texts' black, in a box as wide as the frame,
    // over a 1:3 portrait: the letters lie over the picture and over the black bars
    // beside it, where they show by their halo. A disc-menu page is a picture of its
    // own: its black stays.
    const std::string folder = tempFolder();
    const std::string portrait = folder + "/portrait.png";
    ASSERT_EQ(0, run("convert -size 400x1200 xc:'#d8c890' '" + portrait + "'"));
    P<CGraphicDocument> document = CGraphicDocument::create();
    wxRichTextBuffer buffer;
    wxRichTextAttr black;
    black.SetTextColour(*wxBLACK);
    black.SetFontSize(36);
    buffer.AddParagraph("Two hundred characters typed as one subtitle: the summer at the lake, "
                        "the boat, the jetty, the swims at dawn, the storms at night and the "
                        "long evenings on the porch with our friends, and all the rest.",
                        &black);
    auto element = peru::newObject<graphics::CGraphicText>();
    element->setRichTextBuffer(&buffer);
    element->setCenter(SPoint(kWidth / 2.0, kHeight / 2.0));
    element->setSize(SPoint(kWidth, 120));
    document->add(element);
    document->setContentBox(SRect(0, 0, kWidth, kHeight));
    const int barWidth = (kWidth - kHeight / 3) / 2;
    const struct {
        const char* filter;
        bool shows;
    } cases[] = {{"subtitlefilter/filter_subtitle.filter", true},
                 {"graphicdocument/filter_graphicdocument.filter", true},
                 {"authoringfilter/filter_authoring.filter", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const std::string film = videoInfile(
            2, track(0, 2, -100000, pictureFilter(portrait, 2)) +
                   track(0, 2, 10000000,
                         filter(pluginPath(c.filter), 2,
                                passthrough("plugindata", documentText(*document)))));
        const std::vector<Frame> frames = renderAt(film, kWidth, kHeight, {1});
        ASSERT_EQ(frames.size(), 1u);
        const Frame& frame = frames[0];
        // Light pixels in the text's rows of either bar, from the frame's edges on.
        int left = kWidth, right = -1, lightInBars = 0;
        for (int y = kHeight / 2 - 60; y < kHeight / 2 + 60; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgb p = frame.at(x, y);
                if ((x >= barWidth && x < kWidth - barWidth) || p[0] + p[1] + p[2] < 3 * 160)
                    continue;
                ++lightInBars;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (!c.shows) {
            EXPECT_EQ(lightInBars, 0);
            continue;
        }
        EXPECT_GT(lightInBars, 200);
        EXPECT_LT(left, barWidth / 4) << "the text starts over the left bar";
        EXPECT_GT(right, kWidth - barWidth * 3 / 4) << "and reaches far over the right one";
        // Over the picture the letters stay black.
        int dark = 0;
        for (int y = kHeight / 2 - 60; y < kHeight / 2 + 60; ++y)
            for (int x = barWidth; x < kWidth - barWidth; ++x) {
                const Rgb p = frame.at(x, y);
                dark += p[0] + p[1] + p[2] < 3 * 60;
            }
        EXPECT_GT(dark, 50);
    }
}

/// The columns and rows of a frame whose colour differs from the background's.
struct SInk {
    int left = -1, right = -1, top = -1, bottom = -1;
};
SInk inkOf(const Frame& frame, const Rgb& background) {
    SInk ink;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const Rgb c = frame.at(x, y);
            if (std::abs(c[0] - background[0]) + std::abs(c[1] - background[1]) +
                    std::abs(c[2] - background[2]) <
                60)
                continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = ink.top < 0 ? y : std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST_F(DocumentFiltersTest, ACentredSubtitleLandsInItsBoxInA1080pProduction) {
    // Subtitles centred in their boxes at the bottom of content boxes of several
    // sizes: a 1080p production draws them 1.5 to 3 times as large as their
    // documents, and they land where the editor shows them.
    const struct {
        double width;  // of the content box; its height keeps 16:9
        int points;    // of the text
    } cases[] = {{640, 0}, {662, 24}, {1280, 24}, {720, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.points << " pt");
        const double scale = 1920.0 / c.width;
        const double height = c.width * 9 / 16;
        P<CGraphicDocument> document = CGraphicDocument::create();
        auto element = peru::newObject<graphics::CGraphicText>();
        wxRichTextBuffer buffer;
        wxRichTextAttr centred;
        centred.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
        if (c.points)
            centred.SetFontSize(c.points);
        buffer.AddParagraph("The lake at dawn", &centred);
        element->setRichTextBuffer(&buffer);
        const SRect box(c.width * 0.1, height * 0.75, c.width * 0.8, height * 0.2);
        element->setCenter(SPoint(box.x + box.width / 2, box.y + box.height / 2));
        element->setSize(SPoint(box.width, box.height));
        document->add(element);
        document->setContentBox(SRect(0, 0, c.width, height));

        const std::string film =
            videoInfile(2, track(0, 2, -100000000, blank(2, "#204060")) +
                               track(0, 2, 10000000,
                                     filter(pluginPath("subtitlefilter/filter_subtitle.filter"), 2,
                                            passthrough("plugindata", documentText(*document)))));
        const std::vector<Frame> frames = renderAt(film, 1920, 1080, {1});
        ASSERT_EQ(frames.size(), 1u);
        const SInk ink = inkOf(frames[0], frames[0].at(5, 5));
        ASSERT_GE(ink.left, 0) << "no subtitle drawn";
        // The box in the frame; the text's middle is the box's middle, within a
        // few pixels of the glyphs' own side bearings.
        EXPECT_GE(ink.left, box.x * scale);
        EXPECT_LE(ink.right, (box.x + box.width) * scale);
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 960.0, 12.0) << ink.left << "-" << ink.right;
        EXPECT_GE(ink.top, box.y * scale - 1);
        EXPECT_LE(ink.bottom, (box.y + box.height) * scale + 1);
        // Drawn at the production's scale: as much wider than the same line in a
        // frame of the content box's own size.
        const std::vector<Frame> small = renderAt(film, int(c.width), int(height), {1});
        const SInk smallInk = inkOf(small[0], small[0].at(5, 5));
        EXPECT_NEAR(double(ink.right - ink.left), scale * (smallInk.right - smallInk.left),
                    0.15 * (ink.right - ink.left));
        // The document's own drawing at that scale, as the editor's canvas makes
        // it, covers the same pixels.
        graphics::CMatrixStack placement;
        placement.pushTransform(graphics::SMatrix::makeScale(scale, scale));
        const wxImage own = graphics::renderDocumentThroughMatrix(
                                1920, 1080, placement.getCurrent(), document.get(), 0)
                                .ConvertToImage();
        SInk ownInk;
        for (int y = 0; y < own.GetHeight(); ++y)
            for (int x = 0; x < own.GetWidth(); ++x)
                if (own.HasAlpha() ? own.GetAlpha(x, y) > 128
                                   : own.GetRed(x, y) + own.GetGreen(x, y) + own.GetBlue(x, y))
                    ownInk = {ownInk.left < 0 ? x : std::min(ownInk.left, x),
                              std::max(ownInk.right, x), ownInk.top < 0 ? y : ownInk.top,
                              std::max(ownInk.bottom, y)};
        EXPECT_NEAR(ownInk.left, ink.left, 2);
        EXPECT_NEAR(ownInk.right, ink.right, 2);
        EXPECT_NEAR(ownInk.top, ink.top, 2);
        EXPECT_NEAR(ownInk.bottom, ink.bottom, 2);
    }
}

TEST_F(DocumentFiltersTest, FadingCreditsMatchTheFadingFrames) {
    const std::string folder = tempFolder();
    const std::string picture = photo(folder);
    std::vector<P<CGraphicDocument>> pages = {creditPage(wxColour(200, 40, 40), "Directed by"),
                                              creditPage(wxColour(40, 160, 60), "Music by"),
                                              creditPage(wxColour(60, 60, 200), "Thank you")};
    std::vector<std::string> texts;
    for (const auto& page : pages)
        texts.push_back(documentText(*page));
    // Three slots of 2 s with fades of 0.2 s: middles, inside a fade, on a boundary (frame
    // times at 25 frames per second).
    struct SCase {
        const char* background;
        double position;
    };
    const SCase cases[] = {{"bt_image", 1.0},    {"bt_image", 2.08},      {"bt_gradient", 3.0},
                           {"bt_gradient", 4.0}, {"bt_transparent", 5.0}, {"bt_transparent", 0.12}};
    const std::string imageUri = "file://" + picture;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        const std::string background = c.background;
        const std::string film = videoInfile(
            6, track(0, 6, 0,
                     creditsFilter(6, background, "ct_fading", texts,
                                   background == "bt_image" ? param("uri", "imagepath", imageUri)
                                                            : "")));
        std::vector<Frame> frame = renderAt(film, kWidth, kHeight, {c.position});
        ASSERT_EQ(frame.size(), 1u) << i;
        const std::string engine = folder + "/fading" + std::to_string(i) + ".png";
        saveFrame(frame[0], engine);

        graphics::SFadingFrameParameters parameters;
        parameters.documents = pages;
        parameters.backgroundType = c.background;
        parameters.duration = 6;
        parameters.width = kWidth;
        parameters.height = kHeight;
        parameters.position = c.position;
        // The background as the engine draws a picture or a gradient blank.
        std::unique_ptr<wxBitmap> backgroundBitmap;
        std::string backgroundFilm;
        if (background == "bt_image")
            backgroundFilm = videoInfile(6, track(0, 6, 0, pictureFilter(picture, 6)));
        else if (background == "bt_gradient")
            backgroundFilm = videoInfile(6, track(0, 6, 0, blank(6, "#203040", "bt_gradient")));
        if (!backgroundFilm.empty()) {
            std::vector<Frame> back = renderAt(backgroundFilm, kWidth, kHeight, {c.position});
            ASSERT_EQ(back.size(), 1u);
            const std::string path = folder + "/background" + std::to_string(i) + ".png";
            saveFrame(back[0], path);
            wxImage image;
            ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(path)));
            backgroundBitmap = std::make_unique<wxBitmap>(image, 24);
            parameters.background = backgroundBitmap.get();
        }
        std::unique_ptr<wxBitmap> reference(graphics::renderFadingFrame(parameters));
        ASSERT_TRUE(reference) << i;
        const std::string referencePath = folder + "/fading_reference" + std::to_string(i) + ".png";
        saveBitmap(*reference, referencePath);
        // The engine's frames are opaque over black.
        EXPECT_EQ(0, run("convert '" + referencePath + "' -background black -flatten '" +
                         referencePath + "'"));
        EXPECT_GE(psnr(engine, referencePath), 40.0) << c.background << " at " << c.position;
    }
}

TEST_F(DocumentFiltersTest, CreditsScrollTopToBottomAsBottomToTopBackwards) {
    const std::string folder = tempFolder();
    const std::string credits = documentText(*creditsDocument());
    auto film = [&](const char* direction) {
        return videoInfile(
            4, track(0, 4, 0,
                     creditsFilter(4, "bt_singlecolor", "ct_scrolling", {credits}, "", direction)));
    };
    const std::string down = film("cd_topToBottom");
    const std::vector<Frame> up = renderAt(film("cd_bottomToTop"), kWidth, kHeight, {1.0, 2.6});
    const std::vector<Frame> downFrames = renderAt(down, kWidth, kHeight, {3.0, 1.4});
    ASSERT_EQ(up.size(), 2u);
    ASSERT_EQ(downFrames.size(), 2u);
    for (size_t i = 0; i < up.size(); ++i) {
        saveFrame(up[i], folder + "/up" + std::to_string(i) + ".png");
        saveFrame(downFrames[i], folder + "/down" + std::to_string(i) + ".png");
        EXPECT_GE(psnr(folder + "/up" + std::to_string(i) + ".png",
                       folder + "/down" + std::to_string(i) + ".png"),
                  40.0)
            << i;
    }
    // And the credits do move.
    EXPECT_LT(psnr(folder + "/up0.png", folder + "/up1.png"), 30.0);
}

TEST_F(DocumentFiltersTest, PagesCreditsScrollAcrossTheFrameOverTheirWholeDuration) {
    // Credits as their page stores them: no content box, the page 100 units wide, each
    // line in a text box of the editor's default height, far taller than the line. The
    // frame shows the page's width; the first line enters from below as the credits start
    // and the last one leaves at the top as they end.
    constexpr double kLeft = 20, kBoxWidth = 60, kBoxHeight = 20, kSpacing = 8;
    constexpr double kScale = kWidth / 100.0;
    constexpr double kWindow = 100.0 * kHeight / kWidth;
    const struct {
        int lines;
        double duration;
    } cases[] = {{1, 2}, {1, 120}, {60, 2}, {60, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines over " << c.duration << " s");
        P<CGraphicDocument> document = CGraphicDocument::create();
        wxRichTextAttr white;
        white.SetTextColour(*wxWHITE);
        double lineHeight = 0;
        for (int line = 0; line < c.lines; ++line) {
            wxRichTextBuffer buffer;
            buffer.AddParagraph(wxString::Format("Photos: Anna Berg %d", line), &white);
            auto element = peru::newObject<graphics::CGraphicText>();
            element->setRichTextBuffer(&buffer);
            lineHeight = graphics::laidOutTextHeight(*element->getRichTextBuffer(), kBoxWidth);
            element->setSize(SPoint(kBoxWidth, kBoxHeight));
            element->setTopLeft(SPoint(kLeft, line * kSpacing));
            document->add(element);
        }
        ASSERT_GT(lineHeight, 1);
        ASSERT_LT(lineHeight, kSpacing);
        const double travel = (c.lines - 1) * kSpacing + lineHeight + kWindow;
        // The first line whole just above the frame's bottom; the last one just below its
        // top.
        const double entered = c.duration * lineHeight / travel;
        const double leaving = c.duration - entered;
        const std::string film = videoInfile(
            c.duration, track(0, c.duration, 0,
                              creditsFilter(c.duration, "bt_singlecolor", "ct_scrolling",
                                            {documentText(*document)})));
        const std::vector<Frame> frames =
            renderAt(film, kWidth, kHeight, {0, entered, c.duration / 2, leaving}, 250);
        ASSERT_EQ(frames.size(), 4u);
        const Rgb ground = frames[0].at(kWidth - 1, kHeight - 1);
        EXPECT_LT(inkOf(frames[0], ground).left, 0) << "a line shows before the credits began";
        const double line = lineHeight * kScale;
        const SInk first = inkOf(frames[1], ground);
        ASSERT_GE(first.left, 0) << "the first line has not come in";
        EXPECT_GE(first.top, kHeight - line - 4);
        const SInk last = inkOf(frames[3], ground);
        ASSERT_GE(last.left, 0) << "the last line has left before the credits' end";
        EXPECT_LE(last.bottom, line + 4);
        // At the page's scale and place: the box's left edge, a few pixels of side bearing.
        for (const SInk& ink : {first, last, inkOf(frames[2], ground)}) {
            EXPECT_NEAR(ink.left, kLeft * kScale, 4);
            EXPECT_LE(ink.right, (kLeft + kBoxWidth) * kScale);
        }
    }
}

/// A document picture (inline, as JPEG) whose header claims 65500 x 65500 pixels.
std::string hugePictureDocument() {
    P<CGraphicDocument> document = CGraphicDocument::create();
    wxImage small(8, 8);
    document->add(peru::newObject<graphics::CGraphicImage>(SRect(0, 0, 50, 50), wxBitmap(small)));
    document->setContentBox(SRect(0, 0, 100, 100));
    P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    std::string text = graphics::writeGraphicDocumentText(*document, "graphicdocument", *store, 1);
    // A baseline JPEG header: SOI, then SOF0 with height and width 0xFFDC.
    const unsigned char header[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF,
                                    0xDC, 0xFF, 0xDC, 0x03, 0x01, 0x22, 0x00, 0x02,
                                    0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
    std::unique_ptr<char[]> encoded(graphics::encodeBase64(header, sizeof(header)));
    const size_t open = text.find("<![CDATA[");
    const size_t close = text.find("]]>", open);
    EXPECT_NE(open, std::string::npos);
    return text.substr(0, open + 9) + encoded.get() + text.substr(close);
}

// A page in CDATA sections, as the editor writes a text with blanks to keep (a section
// ending inside each "]]>" of the text): the subtitle filter reads the whole page and
// draws the frame of the plain form.
TEST_F(DocumentFiltersTest, APageInCDataSectionsDrawsAsThePlainPage) {
    const std::string page = "  " + documentText(*subtitleDocument()) + " ";
    ASSERT_NE(page.find("]]>"), std::string::npos) << "no CDATA in the page to split";
    std::string sections = "<![CDATA[";
    for (size_t at = 0; at < page.size(); ++at) {
        if (page.compare(at, 3, "]]>") == 0) {
            sections += "]]]]><![CDATA[>";
            at += 2;
        } else {
            sections += page[at];
        }
    }
    sections += "]]>";
    auto film = [](const std::string& parameter) {
        return videoInfile(2, track(0, 2, -100000000, blank(2, "#204060")) +
                                  track(0, 2, 10000000,
                                        filter(pluginPath("subtitlefilter/filter_subtitle.filter"),
                                               2, parameter)));
    };
    const std::vector<Frame> plain =
        renderAt(film(passthrough("plugindata", page)), 1280, 720, {1});
    const std::vector<Frame> split = renderAt(
        film("<passthrough name=\"plugindata\">" + sections + "</passthrough>"), 1280, 720, {1});
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_NE(inkOf(plain[0], plain[0].at(5, 5)).left, -1) << "no subtitle drawn";
    EXPECT_EQ(split[0].bytes, plain[0].bytes);
}

TEST_F(DocumentFiltersTest, BadDocumentsFailNamingTheFilter) {
    const std::string good = documentText(*titleDocument());
    std::string unknown = good;
    const size_t rectangle = unknown.find("rectangle");
    ASSERT_NE(rectangle, std::string::npos) << good;
    unknown.replace(rectangle, 9, "no-such-element");
    struct SCase {
        const char* name;
        std::string document;
        std::string attachments;
        const char* reason;  // a part of the error text
        int width = 160;
    };
    const SCase cases[] = {
        {"cut", good.substr(0, good.size() / 2), "", "does not read"},
        {"unknown", unknown, "", "does not read"},
        {"missing zip", good, "file:///nonexistent/authed00000000tmp.zip", "attachments"},
        {"huge picture", hugePictureDocument(), "", "picture budget"},
        {"huge frame", good, "", "pixels a side", 9000},
    };
    for (const SCase& c : cases) {
        std::string parameters = passthrough("plugindata", c.document);
        if (!c.attachments.empty())
            parameters += stringParam("attachments", c.attachments);
        const std::string film =
            videoInfile(2, track(0, 2, 0, blank(2, "#ffffff")) +
                               track(0, 2, 5,
                                     "<filter id=\"page7\" duration=\"2\" src=\"" +
                                         pluginPath("authoringfilter/filter_authoring.filter") +
                                         "\">" + parameters + "</filter>"));
        auto p = paramsOf(film, c.width, 90, 25, 1);
        quorvane_extractor* x =
            MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
        ASSERT_TRUE(x) << c.name;
        x->vtbl->play(x);
        EXPECT_EQ(0, x->vtbl->advance(x)) << c.name;
        const std::string error = lastErrorText();
        EXPECT_NE(error.find("\"page7\""), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        x->vtbl->release(x);
    }
}

}  // namespace
}  // namespace quorvanetest
