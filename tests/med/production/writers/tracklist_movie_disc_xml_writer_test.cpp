// The plain writer from direct writer calls, judged by xmllint: clip segments between
// cuts, silent sound beside pictures and blank slides, and the music switch.
#include "med/production/writers/tracklist_movie_disc_xml_writer.h"

#include <string>

#include <gtest/gtest.h>

#include "med/production/timeline_writer_fixture.h"
#include "med/timeline_items/empty_item_data.h"

namespace med {
namespace {

class CTracklistMovieDiscXmlWriterTest : public CTimelineWriterTest {
protected:
    // Music is off unless asked for, so a clip keeps its own sound in the tests that do not pass
    // true.
    peru::P<CTracklistMovieDiscXmlWriter> writer(bool musicEnabled = false) {
        return peru::newObject<CTracklistMovieDiscXmlWriter>(m_services, musicEnabled);
    }
};

// The cuts take 2 to 3 s and 5 to 7 s out of the source. What remains starts at 0, 3 and 7 s and
// plays at 4, 4 + 2 = 6 and 6 + 2 = 8 s. The length of 10 s counts what is played, not what is
// cut, so the last segment gets 10 - 2 - 2 = 6 s and the clip ends at 14.
TEST_F(CTracklistMovieDiscXmlWriterTest, ClipWithTwoCutsGivesThreeLayersOfSourceBetweenThem) {
    peru::P<CTracklistMovieDiscXmlWriter> w = writer();
    w->addVideo(wxFileName("/v/clip.mp4"), {{2.0, 3.0}, {5.0, 7.0}}, 4.0, 0.0, 10.0, 0.5, true,
                nullptr);
    const std::string bytes = w->getInfileText().utf8_string();
    // Fatal, because std::stod below throws on the error text that xmllint would print for a
    // broken file.
    ASSERT_TRUE(wellFormed(bytes)) << bytes;
    struct SSegment {
        int index;
        double position, from, length, fadeIn, fadeOut;
    } segments[] = {
        {-100000000, 4, 0, 2, 1, 1}, {-99999999, 6, 3, 2, 1, 1}, {-99999998, 8, 7, 6, 0.5, 0.5}};
    EXPECT_EQ("3", xpath(bytes, "count(/infile/videotracklist/track)"));
    EXPECT_EQ("3", xpath(bytes, "count(/infile/audiotracklist/track)"));
    for (int i = 0; i < 3; ++i) {
        const SSegment& s = segments[i];
        SCOPED_TRACE(i);
        // Picture and sound of a segment must agree in layer, position, source start and length,
        // so one loop checks both lists. The item's element name equals the list's prefix, which
        // lets `list` serve for both.
        for (const char* list : {"video", "audio"}) {
            const std::string track =
                "/infile/" + std::string(list) + "tracklist/track[" + std::to_string(i + 1) + "]";
            const std::string item = track + "/" + list;
            // The index is compared as text, while times go through std::stod so that their
            // printed form does not matter. XPath counts from 1, hence `i + 1`. A missing
            // attribute reads as NaN, which equals no number and so fails.
            EXPECT_EQ(std::to_string(s.index), xpath(bytes, "string(" + track + "/@index)"));
            EXPECT_EQ(s.position, std::stod(xpath(bytes, "number(" + track + "/@start)")));
            EXPECT_EQ(s.from, std::stod(xpath(bytes, "number(" + item + "/@starttime)")));
            EXPECT_EQ(s.length, std::stod(xpath(bytes, "number(" + item + "/@duration)")));
            EXPECT_EQ("file:///v/clip.mp4", xpath(bytes, "string(" + item + "/@src)"));
        }
        const std::string audio =
            "/infile/audiotracklist/track[" + std::to_string(i + 1) + "]/audio";
        // Fades are looked up on the audio element alone. The two earlier segments have 1 s at
        // both ends, the last one 0.5 s.
        EXPECT_EQ(s.fadeIn, std::stod(xpath(bytes, "number(" + audio + "/@fade-in)")));
        EXPECT_EQ(s.fadeOut, std::stod(xpath(bytes, "number(" + audio + "/@fade-out)")));
    }
    EXPECT_DOUBLE_EQ(14.0, w->getDuration());
}

// The switch alone drops the clip's sound: no music is added in this test, and the clip's video
// track is still written.
TEST_F(CTracklistMovieDiscXmlWriterTest, ChosenMusicReplacesTheClipsSound) {
    peru::P<CTracklistMovieDiscXmlWriter> w = writer(true);
    w->addVideo(wxFileName("/v/clip.mp4"), {}, 0.0, 1.0, 5.0, 0.0, true, nullptr);
    const std::string bytes = w->getInfileText().utf8_string();
    EXPECT_EQ("1", xpath(bytes, "count(/infile/videotracklist/track/video)"));
    // No clip sound and, as a clip was written, no silence either.
    EXPECT_EQ("0", xpath(bytes, "count(/infile/audiotracklist/track)"));
}

TEST_F(CTracklistMovieDiscXmlWriterTest, PicturesAndBlanksGetSilentSoundOnConsecutiveLayers) {
    peru::P<CTracklistMovieDiscXmlWriter> w = writer();
    w->addPicture(wxFileName("/p/a.jpg"), 3, 0, 3, 270, *wxRED, true, true, false, nullptr);
    w->addBlankItem(CEmptyItemData(), 2, 3, 2, false);
    const std::string bytes = w->getInfileText().utf8_string();
    ASSERT_TRUE(wellFormed(bytes)) << bytes;
    // Each slide uses one index for both its lists, and the next slide takes the following one:
    // -100000000 and then -99999999.
    for (const char* list : {"video", "audio"}) {
        const std::string tracks = "/infile/" + std::string(list) + "tracklist/track";
        EXPECT_EQ("-100000000", xpath(bytes, "string(" + tracks + "[1]/@index)")) << list;
        EXPECT_EQ("-99999999", xpath(bytes, "string(" + tracks + "[2]/@index)")) << list;
    }
    // One silence per slide, and the base's silence under the whole movie.
    EXPECT_EQ("3", xpath(bytes, "count(/infile/audiotracklist/track/audio[@src=\"silent\"])"));
    // The third silence is the one for the whole movie, 3 s of picture and 2 s of blank slide. It
    // comes last because it is added on output, after the slides.
    EXPECT_EQ("5", xpath(bytes, "number(/infile/audiotracklist/track[3]/audio/@duration)"));
    // This writer puts a picture into a filter with the file as its "first" URI, so the checks go
    // to filter parameters and not to a picture element.
    const std::string picture = "/infile/videotracklist/track[1]/filter";
    EXPECT_EQ(pluginPath(m_services.plugins->getSpecialTransition2()),
              xpath(bytes, "string(" + picture + "/@src)"));
    EXPECT_EQ("file:///p/a.jpg",
              xpath(bytes, "string(" + picture + "/uri[@name=\"first\"]/@value)"));
    EXPECT_EQ("270", xpath(bytes, "number(" + picture + "/float[@name=\"rotation\"]/@value)"));
    const std::string blank = "/infile/videotracklist/track[2]/filter";
    EXPECT_EQ(pluginPath(m_services.plugins->getSpecialFilter106()),
              xpath(bytes, "string(" + blank + "/@src)"));
    EXPECT_EQ("bt_singlecolor", xpath(bytes, "string(" + blank + "/string[2]/@value)"));
}

// Without the plug-ins the slides have no filter, yet each still gets its silent sound, even the
// picture of zero length. With the silence for the whole movie that makes three audio tracks.
TEST_F(CTracklistMovieDiscXmlWriterTest, MissingPluginsKeepTheSoundAndAValidDescription) {
    peru::P<CTracklistMovieDiscXmlWriter> w =
        peru::newObject<CTracklistMovieDiscXmlWriter>(emptyCatalogue(), false);
    w->addPicture(wxFileName("/p/a.jpg"), 0, 0, 0, 0, *wxRED, false, false, false, nullptr);
    w->addBlankItem(CEmptyItemData(), 2, 0, 2, false);
    const std::string bytes = w->getInfileText().utf8_string();
    ASSERT_TRUE(wellFormed(bytes)) << bytes;
    EXPECT_EQ("0", xpath(bytes, "count(//filter)"));
    EXPECT_EQ("3", xpath(bytes, "count(/infile/audiotracklist/track)"));
}

}  // namespace
}  // namespace med
