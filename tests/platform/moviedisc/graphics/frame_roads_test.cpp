// Frames painted straight into bytes look like the same frames composed in layers: a short
// show of every transition (with a direction where it takes one) between photos in Ken
// Burns motion (landscape, portrait, EXIF-turned, turned with a shadow, a gradient blank),
// a colour hidden below the first ones and showing round the cube, a picture placed in a corner over one transition,
// a title with an alpha fade over two transitions and a fade to black over the last one,
// rendered whole on both roads (QUORVANE_LAYERED_FRAMES forces the layered one) and
// compared frame by frame.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"
#include "platform/moviedisc/graphics/document_film.h"

namespace quorvanetest {
namespace {

constexpr int kShowWidth = 480, kShowHeight = 270;

/// Fine detail and sharp edges, which any shift or blur of a road shows.
Rgb detail(int x, int y, int hue) {
    const double w = std::sin(x * 0.37) * std::cos(y * 0.29);
    const bool check = ((x / 23) + (y / 17)) % 2;
    return Rgb{int(127 + 100 * w) ^ (check ? 40 : 0), (x * 3 + y + hue) % 256,
               check ? 220 - hue / 2 : (y * 2 + hue) % 256};
}

std::string kenBurns(const std::string& file, double duration, int slide,
                     const std::string& color = "#000000", double rotation = 0,
                     bool shadow = false) {
    const double s[3] = {0.04 * (slide % 3 - 1), -0.03, 0.02 + 0.01 * slide};
    const double e[3] = {-0.05 * (slide % 2), 0.04, 0.15};
    return pictureFilter(file, duration, color, rotation, s, e, shadow);
}

std::string transitionFilter(const std::string& file, double duration,
                             const std::string& params) {
    return filter("transitions/" + file, duration, params);
}

P<graphics::CGraphicDocument> showTitle() {
    P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(peru::newObject<graphics::CGraphicRectangle>(
        graphics::SRect(40, 60, 240, 60), wxPen(*wxWHITE, 2), wxBrush(wxColour(30, 60, 170))));
    auto text = peru::newObject<graphics::CGraphicText>();
    wxRichTextBuffer buffer;
    buffer.AddParagraph("Both roads alike");
    text->setRichTextBuffer(&buffer);
    text->setCenter(graphics::SPoint(160, 90));
    text->setSize(graphics::SPoint(220, 36));
    document->add(text);
    document->setContentBox(graphics::SRect(0, 0, 320, 180));
    return document;
}

std::vector<Frame> renderShow(const std::string& show, bool layered) {
    if (layered)
        setenv("QUORVANE_LAYERED_FRAMES", "1", 1);
    std::vector<Frame> frames = renderAll(show, kShowWidth, kShowHeight);
    unsetenv("QUORVANE_LAYERED_FRAMES");
    return frames;
}

class FrameRoadsTest : public CDocumentFilmTest {};

TEST_F(FrameRoadsTest, EveryFrameOfAShowMatchesItsLayeredComposition) {
    const std::string folder = tempFolder();
    const std::string landscape = folder + "/landscape.ppm", portrait = folder + "/portrait.ppm";
    writePpm(landscape, 960, 540, [](int x, int y) { return detail(x, y, 0); });
    writePpm(portrait, 360, 640, [](int x, int y) { return detail(x, y, 90); });
    const std::string turned = folder + "/turned.jpg";
    writePpm(folder + "/stored.ppm", 640, 400, [](int x, int y) { return detail(x, y, 170); });
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -i " + folder + "/stored.ppm -q:v 2 " + turned));
    ASSERT_EQ(0, run("exiftool -overwrite_original -n -Orientation=6 " + turned));

    // Slide i from i s for 1.5 s; the transition to the next one in its last half second.
    const std::string transitions[][2] = {
        {"transition_none.seq", ""},
        {"transition_crossfade.seq", ""},
        {"transition_wipe.seq", param("float", "OffsetX", "0") + param("float", "OffsetY", "1")},
        {"transition_push.seq", param("float", "factorX", "1") + param("float", "factorY", "0")},
        {"transition_iris.seq",
         param("float", "OffsetX", "0.5") + param("float", "OffsetY", "0.5")},
        {"transition_clock.seq", param("float", "factor_clockwise", "-1")},
        {"transition_bars.seq",
         param("integer", "countofitems", "8") + param("integer", "forward", "0")},
        {"transition_cube3d.seq",
         param("float", "factor_clockwise", "1") + param("float", "factor_horizontal", "1")},
        {"transition_flip3d.seq",
         param("float", "factor_clockwise", "-1") + param("float", "factor_horizontal", "0")},
        {"transition_page3d.seq", param("integer", "forward", "1")},
    };
    const int slides = int(std::size(transitions)) + 1;
    std::string tracks;
    for (int i = 0; i < slides; ++i) {
        std::string item;
        switch (i % 5) {
        case 0: item = kenBurns(landscape, 1.5, i); break;
        case 1: item = kenBurns(portrait, 1.5, i, "#304050"); break;
        case 2: item = kenBurns(turned, 1.5, i); break;
        case 3: item = kenBurns(landscape, 1.5, i, "#602020", 0.2, true); break;
        default: item = blank(1.5, "#4080C0", "bt_gradient");
        }
        tracks += track(i, 1.5, 0, item);
        if (i > 0)
            tracks += track(i, 0.5, 5, transitionFilter(transitions[i - 1][0], 0.5,
                                                        transitions[i - 1][1]));
    }
    // Hidden below the first slides, and showing through the cube's uncovered parts; a
    // small picture placed over the bars.
    tracks += track(0, 4.6, -5, blank(4.6, "#FF00FF")) + track(7.9, 0.7, -5, blank(0.7, "#FF00FF"));
    tracks += track(6.8, 1, 8, kenBurns(portrait, 1, 2),
                    "x=\"0.6\" y=\"0.05\" width=\"0.3\" height=\"0.35\"");
    const std::string fade = "/opt/lumivista/filter/fade/filter_fade.filter";
    tracks += track(2.2, 2.6, 10,
                    filter("/opt/lumivista/filter/graphicdocument/filter_graphicdocument.filter",
                           2.6, stringParam("graphicdocument", documentText(*showTitle()))));
    tracks += track(2.2, 0.5, 11,
                    filter(fade, 0.5, stringParam("fadein", "true") +
                                          stringParam("alphafade", "true")));
    tracks += track(9.8, 1.7, 12, filter(fade, 1.7, stringParam("fadein", "false")));
    const std::string show = videoInfile(slides - 1 + 1.5, tracks);

    const std::vector<Frame> layered = renderShow(show, true), direct = renderShow(show, false);
    ASSERT_EQ(288u, layered.size());
    ASSERT_EQ(layered.size(), direct.size());
    double lowest = std::numeric_limits<double>::infinity();
    size_t lowestFrame = 0;
    for (size_t i = 0; i < layered.size(); ++i) {
        const double db = framePsnr(layered[i], direct[i]);
        if (db < lowest)
            lowest = db, lowestFrame = i;
    }
    RecordProperty("lowest_psnr_db", std::to_string(lowest));
    std::printf("lowest PSNR %.2f dB at frame %zu\n", lowest, lowestFrame);
    EXPECT_GE(lowest, 45.0) << "frame " << lowestFrame;
    EXPECT_GT(bridgeDrawnCount(), 0);  // the title was drawn, not left out
}

}  // namespace
}  // namespace quorvanetest
