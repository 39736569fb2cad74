// Graphic-document filters in a process that runs no toolkit (a worker without a
// display): the bridge cannot draw, so the filters draw nothing and the rest of the
// movie renders as before.
#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

TEST(DocumentWithoutToolkitTest, FiltersDrawNothingAndTheMovieGoesOn) {
    // A document as the description carries it: escaped text.
    const std::string page = "&lt;graphicdocument version=\"1\"/&gt;";
    const std::string under = track(0, 2, 0, blank(2, "#336699"));
    const std::string movie = videoInfile(
        2, under +
               track(0, 2, 10000000,
                     filter("subtitlefilter/filter_subtitle.filter", 2,
                            "<passthrough name=\"plugindata\">" + page + "</passthrough>")) +
               track(0, 2, 9999999,
                     filter("creditsfilter/filter_credits.filter", 2,
                            param("string", "backgroundtype", "bt_transparent") +
                                "<passthrough name=\"plugindata_0\">" + page + "</passthrough>")));
    const std::vector<Frame> frames = renderAll(movie, 64, 36);
    ASSERT_EQ(frames.size(), 50u) << lastErrorText();
    EXPECT_EQ(hashFrames(frames), hashFrames(renderAll(videoInfile(2, under), 64, 36)));
}

}  // namespace
