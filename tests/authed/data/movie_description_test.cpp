// Descriptions and engine records of the movie kinds: the movie file's own
// description, filled descriptions, records, and xmllint over each text.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/editable.h"
#include "authed/data/movie_file.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"
#include "support/outside_tool.h"

namespace authed::data {
namespace movie_description_test {
namespace {

using moviedisc::infilexml::CAudio;
using moviedisc::infilexml::CInfile;
using moviedisc::infilexml::CTrack;
using moviedisc::infilexml::CTracklistBase;
using moviedisc::infilexml::CVideo;

// Serializes the description under the root name "infile" and converts it through wxString, so the
// returned bytes are UTF-8 whatever the locale.
std::string textOf(const CInfile& description) {
    return std::string(wxutil::toWxString(moviedisc::infilexml::xmlNodeToString(
                                              description, peru::String("infile")))
                           .utf8_str());
}

// Runs xmllint over the text. It checks syntax only, with no schema, so a wrong element or
// attribute name still passes. The `2>&1` puts the parser's complaint into the output that the
// failure message prints.
void expectWellFormed(const std::string& text, const char* what) {
    const lumi_test::SToolResult result = lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text);
    EXPECT_EQ(result.exitCode, 0) << what << ": " << result.output << "\n" << text;
}

/// (start, duration) of every track.
std::vector<std::pair<double, double>> timesOf(const CTracklistBase& list) {
    std::vector<std::pair<double, double>> times;
    for (int32_t i = 0; i < list.getTrackCount(); ++i)
        times.emplace_back(list.getTrack(i)->getStart(), list.getTrack(i)->getDuration());
    return times;
}

// Gives null when the track's item is no CAudio, so callers assert on the result before reading it
// where a mismatch matters. The plain pointer holds no reference: the track or its description
// must stay alive while it is used.
CAudio* audioOf(const CTrack& track) { return peru::query<CAudio>(track.getItem().get()); }

// A movie file with its lengths set by hand. An `audioDuration` of -1 makes a movie without sound
// of its own, whose description gets silence instead. The space in the file name comes out as %20
// in the source URI.
peru::P<CMovieFile> clip(double duration, double audioDuration) {
    peru::P<CMovieFile> movie = peru::newObject<CMovieFile>();
    movie->setFileName(wxFileName("/media/clips/Strand 1.mp4"));
    movie->setDuration(duration);
    movie->setAudioDuration(audioDuration);
    return movie;
}

TEST(MovieFileDescriptionTest, VideoAndOwnSoundOrSilence) {
    peru::P<CMovieFile> movie = clip(12, -1);
    movie->setTreat169(true);
    movie->setNormalizeAudio(true);
    peru::P<CInfile> description = movie->writeDescription(0);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->getVideoTracklist()->getId(), peru::String("movie0"));
    EXPECT_EQ(description->getAudioTracklist()->getId(), peru::String("audio0"));
    EXPECT_TRUE(description->getAudioTracklist()->getNormalize());
    ASSERT_EQ(description->getVideoTracklist()->getTrackCount(), 1);
    auto* video = peru::query<CVideo>(description->getVideoTracklist()->getTrack(0)->getItem());
    ASSERT_TRUE(video);
    EXPECT_DOUBLE_EQ(video->getDuration(), 12);
    EXPECT_EQ(video->getSource(), peru::String("file:///media/clips/Strand%201.mp4"));
    // Treated as 16:9, the movie gets pixels 4/3 as wide as high: a 4:3 picture times 4/3 is 16/9.
    EXPECT_EQ(video->getForcedPixelAspectNum(), 4);
    EXPECT_EQ(video->getForcedPixelAspectDen(), 3);
    CAudio* silence = audioOf(*description->getAudioTracklist()->getTrack(0));
    ASSERT_TRUE(silence);
    EXPECT_TRUE(silence->isSilent());
    EXPECT_DOUBLE_EQ(silence->getDuration(), 12);
    expectWellFormed(textOf(*description), "movie file");

    // Sound shorter than the picture: the track still spans the movie's 12 s, while the audio item
    // inside keeps its own 8.5 s.
    peru::P<CInfile> withSound = clip(12, 8.5)->writeDescription(0);
    peru::P<CTrack> track = withSound->getAudioTracklist()->getTrack(0);
    EXPECT_DOUBLE_EQ(track->getDuration(), 12);
    ASSERT_TRUE(audioOf(*track));
    EXPECT_FALSE(audioOf(*track)->isSilent());
    EXPECT_DOUBLE_EQ(audioOf(*track)->getDuration(), 8.5);
}

// With a 12 s movie, a fill of 30 takes two whole repetitions and a third cut to 6 s (12 + 12 +
// 6). A fill of 24 ends exactly on a repetition and must not add an empty third track. Zero and
// negative fills give no video track at all.
TEST(FilledDescriptionTest, RepeatsUntilTheDurationIsFilled) {
    const struct {
        double fill;
        std::vector<std::pair<double, double>> video;
        double listDuration;
    } cases[] = {
        {30, {{0, 12}, {12, 12}, {24, 6}}, 30},
        {10, {{0, 10}}, 10},
        {24, {{0, 12}, {12, 12}}, 24},
        {0, {}, 0},
        {-2, {}, 0},
    };
    for (const auto& c : cases) {
        // The test's only reference to the movie ends with this statement, so the filled
        // description has to be usable without it.
        peru::P<CInfile> filled = clip(12, 8.5)->writeFilledDescription(0, c.fill);
        // The pairs are compared exactly, without a tolerance; this works because the expected
        // times are whole seconds, which doubles add without rounding.
        EXPECT_EQ(timesOf(*filled->getVideoTracklist()), c.video) << c.fill;
        EXPECT_DOUBLE_EQ(filled->getVideoTracklist()->getDuration(), c.listDuration) << c.fill;
        EXPECT_DOUBLE_EQ(filled->getAudioTracklist()->getDuration(), c.listDuration) << c.fill;
        if (c.fill > 0) {
            // Each repetition's sound starts with its video and is cut at the end.
            EXPECT_EQ(timesOf(*filled->getAudioTracklist()).front(),
                      std::make_pair(0.0, c.fill < 12 ? c.fill : 12.0))
                << c.fill;
        } else {
            ASSERT_EQ(filled->getAudioTracklist()->getTrackCount(), 1) << c.fill;
            peru::P<CTrack> silence = filled->getAudioTracklist()->getTrack(0);
            // The silent track carries the fill as given: for -2 its duration is -2, although the
            // list's duration checked above is 0.
            EXPECT_DOUBLE_EQ(silence->getDuration(), c.fill);
            EXPECT_TRUE(audioOf(*silence)->isSilent());
        }
        expectWellFormed(textOf(*filled), "filled");
    }
}

// Three repetitions of a soundless movie would bring three silent pieces (12, 12 and 6 s); the
// result must hold a single silent track from 0 to 30 instead.
TEST(FilledDescriptionTest, SilenceIsDroppedAndReplacedByOneTrack) {
    peru::P<CInfile> filled = clip(12, -1)->writeFilledDescription(0, 30);
    ASSERT_EQ(filled->getAudioTracklist()->getTrackCount(), 1);
    peru::P<CTrack> silence = filled->getAudioTracklist()->getTrack(0);
    EXPECT_DOUBLE_EQ(silence->getStart(), 0);
    EXPECT_DOUBLE_EQ(silence->getDuration(), 30);
    EXPECT_TRUE(audioOf(*silence)->isSilent());
}

TEST(FilledDescriptionTest, EndsWhenARepetitionAddsNoVideo) {
    // A movie of no length, or of next to none (a damaged stored length), would
    // otherwise be repeated for ever.
    for (double length : {0.0, 3e-70, 1e-4}) {
        peru::P<CInfile> filled = clip(length, -1)->writeFilledDescription(0, 30);
        // The first repetition stays in the list, then filling ends far short of 30 s. Even 1e-4
        // counts as adding nothing; filling with it would take 300,000 tracks.
        EXPECT_EQ(filled->getVideoTracklist()->getTrackCount(), 1) << length;
        EXPECT_DOUBLE_EQ(filled->getVideoTracklist()->getDuration(), length);
    }

    // A slideshow without a readable description fills one silent track.
    CSlideshow empty;
    // The silence takes its length from the requested 20 s, not from the video, which has no track
    // here.
    peru::P<CInfile> filled = empty.writeFilledDescription(0, 20);
    EXPECT_EQ(filled->getVideoTracklist()->getTrackCount(), 0);
    ASSERT_EQ(filled->getAudioTracklist()->getTrackCount(), 1);
    EXPECT_DOUBLE_EQ(filled->getAudioTracklist()->getTrack(0)->getDuration(), 20);
}

// Heights follow from the width of 1024: 16:9 gives 1024 * 9 / 16 = 576 and 4:3 gives 768. A movie
// file with a known size uses its own proportions, 1024 * 576 / 720 = 819.2, cut to 819; without a
// size it falls back to its screen type.
TEST(AnimationRecordTest, HeightsTextsAndBases) {
    CSlideshow wide;
    CSlideshow square;
    square.setScreenType(kScreen4To3);
    CMovieFile pal;
    pal.setWidth(720);
    pal.setHeight(576);
    pal.setDuration(4);
    pal.setFileName(wxFileName("/media/pal.mpg"));
    CMovieFile unknownSize;
    unknownSize.setScreenType(kScreen4To3);
    const struct {
        CMovie* movie;
        int32_t height;
    } cases[] = {{&wide, 576}, {&square, 768}, {&pal, 819}, {&unknownSize, 768}};
    for (const auto& c : cases) {
        moviedisc::handler::SAnimationNodeParams record;
        // Fills the record with non-zero bytes first, so a field that `fillAnimationInfo` leaves
        // unset fails below. In a zeroed record the pixel aspect checks would pass even if nothing
        // had been written.
        std::memset(&record, 0x5a, sizeof record);
        // The last argument, 99 here, must not show up in the record: the height comes from the
        // movie's proportions alone.
        c.movie->fillAnimationInfo(record, 0, 1024, 99);
        EXPECT_EQ(record.width, 1024);
        EXPECT_EQ(record.height, c.height);
        EXPECT_EQ(record.frameRateNum, 25);
        EXPECT_EQ(record.frameRateDen, 1);
        EXPECT_EQ(record.pixelAspectNum, 0);
        EXPECT_EQ(record.pixelAspectDen, 0);
        EXPECT_STREQ(record.baseUri, "C:\\");
        EXPECT_STREQ(record.filterBaseUri, "file:///c:/");
        EXPECT_STREQ(record.animationBaseUri, "file:///c:/");
        EXPECT_STREQ(record.themeBaseUri, "file:///c:/");
        ASSERT_NE(record.infile, nullptr) << "the record's text is never null";
    }
    moviedisc::handler::SAnimationNodeParams record{};
    wide.fillAnimationInfo(record, 0, 1024, 0);
    EXPECT_STREQ(record.infile, "") << "no description, empty text";
    pal.fillAnimationInfo(record, 0, 1024, 0);
    // Copied into a string of its own, since the record only points at text that the movie
    // rewrites on its next fill.
    const std::string text = record.infile;
    // The engine's record text carries the video track list but no audio one, unlike the result of
    // `writeDescription`, which has both.
    EXPECT_NE(text.find("<videotracklist"), std::string::npos) << text;
    EXPECT_EQ(text.find("<audiotracklist"), std::string::npos) << text;
    expectWellFormed(text, "record text");
}

}  // namespace
}  // namespace movie_description_test
}  // namespace authed::data
