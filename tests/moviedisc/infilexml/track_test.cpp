// Tests of tracks and track lists: which attributes are written, how numbers
// print, and how tracks and lists read.
#include "moviedisc/infilexml/track.h"

#include <gtest/gtest.h>

#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/audio_tracklist.h"
#include "moviedisc/infilexml/loop.h"
#include "moviedisc/infilexml/track_item_factory.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "moviedisc/infilexml/xml_fixture.h"
#include "support/error_text.h"

namespace track_test {
namespace {

using namespace moviedisc::infilexml;
using lumi_test::printed;
using lumi_test::readAs;
using peru::P;
using peru::String;

// One placement and the complete element expected for it; an attribute absent from the text must
// not be printed.
struct SPlacementCase {
    double x, y, width, height;
    const char* text;
};

// The limit is strict and takes no absolute value: 0.0011 is written, exactly 0.001 is not, and
// -10 is left out although it is far from zero.
const SPlacementCase kPlacementCases[] = {
    {0, -10, 0, 0, "<track duration=\"0\" start=\"0\" index=\"0\" enabled=\"1\" />\n"},
    {0.0011, 0.001, 0, 0, "<track duration=\"0\" x=\"0.0011\" start=\"0\" index=\"0\" enabled=\"1\" />\n"},
    {1, 2, 720, 576,
     "<track duration=\"0\" x=\"1\" y=\"2\" width=\"720\" height=\"576\" start=\"0\" index=\"0\" "
     "enabled=\"1\" />\n"},
};

TEST(CTrackTest, PlacementIsWrittenOnlyAboveOneThousandth) {
    for (size_t i = 0; i < std::size(kPlacementCases); ++i) {
        const SPlacementCase& c = kPlacementCases[i];
        P<CTrack> track = peru::newObject<CTrack>();
        track->setX(c.x);
        track->setY(c.y);
        track->setWidth(c.width);
        track->setHeight(c.height);
        EXPECT_EQ(c.text, printed(*track, "track")) << "case " << i;
    }
}

struct SNumberCase {
    double value;
    const char* text;
    // What reading the printed text gives. It differs from value where six digits lose something:
    // 1234567 prints as 1.23457e+06 and comes back as 1234570.
    double readBack;
};

// "%g": six significant digits, exponent form below 0.0001 and from 1000000.
const SNumberCase kNumberCases[] = {
    {3723.456789, "3723.46", 3723.46},
    {0.00001, "1e-05", 0.00001},
    {0.5, "0.5", 0.5},
    {1234567.0, "1.23457e+06", 1234570.0},
    {-2.25, "-2.25", -2.25},
};

TEST(CTrackTest, NumbersPrintWithSixDigitsWhateverTheLocale) {
    // The guard must exist before the first print, since both printing and reading are to happen
    // under the decimal comma. Its destructor restores the earlier locale for the tests that
    // follow.
    lumi_test::CGermanLocale german;
    // Without the locale the loop would run under the old decimal point and prove nothing, so the
    // test is skipped and not passed.
    if (!german.available)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is missing";
    for (size_t i = 0; i < std::size(kNumberCases); ++i) {
        // The arguments are index, start and duration; the duration carries the number under test,
        // and the start of 1.5 adds a second decimal point to each element.
        P<CTrack> track = CTrack::create(3, 1.5, kNumberCases[i].value);
        std::string text = printed(*track, "track");
        EXPECT_EQ(std::string("<track duration=\"") + kNumberCases[i].text +
                      "\" start=\"1.5\" index=\"3\" enabled=\"1\" />\n",
                  text)
            << "case " << i;
        EXPECT_EQ(kNumberCases[i].readBack, readAs<CTrack>(text)->getDuration()) << "case " << i;
    }
}

// The same table without the German locale, so that both settings must agree on every number read
// back.
TEST(CTrackTest, NumbersReadTheSameInTheCLocale) {
    for (size_t i = 0; i < std::size(kNumberCases); ++i) {
        P<CTrack> track = CTrack::create(3, 1.5, kNumberCases[i].value);
        EXPECT_EQ(kNumberCases[i].readBack, readAs<CTrack>(printed(*track, "track"))->getDuration())
            << "case " << i;
    }
}

TEST(CTrackTest, EnabledIsOnUnlessAnIntegerZero) {
    // The default is on, and only text that reads as the number zero turns it off. "no" is not a
    // number and leaves the default, " 7" is read past its space, and "-0" counts as zero.
    const struct {
        const char* xml;
        bool enabled;
    } cases[] = {
        {"<track/>", true},
        {"<track enabled=\"0\"/>", false},
        {"<track enabled=\"no\"/>", true},
        {"<track enabled=\" 7\"/>", true},
        {"<track enabled=\"-0\"/>", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].enabled, readAs<CTrack>(cases[i].xml)->getEnabled()) << "case " << i;
}

TEST(CTrackTest, MissingOrBadNumbersKeepTheirValues) {
    // A number is read from the front of the text: "2.5abc" gives 2.5 and " 4" gives 4. Text with
    // no leading number, empty text, and 99999999999, which is too large for a 32-bit integer,
    // leave the field at 0.
    P<CTrack> track = readAs<CTrack>(
        "<track duration=\"abc\" x=\"2.5abc\" start=\" 4\" index=\"99999999999\" width=\"\"/>");
    EXPECT_EQ(0, track->getDuration());
    EXPECT_EQ(2.5, track->getX());
    EXPECT_EQ(4, track->getStart());
    EXPECT_EQ(0, track->getIndex());
    EXPECT_EQ(0, track->getWidth());
}

TEST(CTrackTest, OnlyTheFirstChildBecomesTheItem) {
    // Text and comments are passed over when looking for the first child, so the audio becomes the
    // item. The elements after it are not used, and even the unknown one does not make the read
    // fail.
    P<CTrack> track = readAs<CTrack>(
        "<track>text<!-- c --><audio src=\"a.mp3\"/><video src=\"b.avi\"/><unknown/></track>");
    ASSERT_TRUE(track->getItem());
    EXPECT_EQ(String("audio"), track->getItem()->getElementName());
    EXPECT_FALSE(readAs<CTrack>("<track>only text</track>")->getItem());
}

TEST(CTrackTest, SetItemLoopsOnlyWhenTheTrackIsLonger) {
    P<CAudio> audio = CAudio::create(0, 4, "a.wav");
    P<CTrack> track = CTrack::create(0, 0, 4);
    // The two numbers are the length of the item and that of the track. At 4 and 4 the audio is
    // stored as it is; at 4 and 4.5 it has to repeat, so a loop is put around it.
    track->setItem(audio, 4, 4);
    EXPECT_EQ(audio.get(), track->getItem().get());
    track->setItem(audio, 4, 4.5);
    // This must stop the test on a mismatch, because the cast below is unchecked and valid only
    // for a loop.
    ASSERT_EQ(String("loop"), track->getItem()->getElementName());
    EXPECT_EQ(audio.get(), static_cast<CLoop*>(track->getItem().get())->getItem().get());
}

TEST(CTracklistTest, ListIdReplacesTheItemName) {
    P<CVideoTracklist> named = peru::newObject<CVideoTracklist>();
    named->setName("other");
    named->setId("movie0");
    // A list has one identity: after setId the name set earlier is gone, and getName returns the
    // id.
    EXPECT_EQ(String("movie0"), named->getName());
    EXPECT_EQ("<videotracklist id=\"movie0\" duration=\"0\" />\n",
              printed(*named, "videotracklist"));
    // An audio list writes its id even when empty, and puts normalize and duration ahead of it,
    // while the video list above starts with the id.
    P<CAudioTracklist> audio = peru::newObject<CAudioTracklist>();
    audio->setNormalize(true);
    audio->setDuration(3.25);
    EXPECT_EQ("<audiotracklist normalize=\"1\" duration=\"3.25\" id=\"\" />\n",
              printed(*audio, "audiotracklist"));
}

TEST(CTracklistTest, ReadsTracksAndIgnoresOtherChildren) {
    P<CAudioTracklist> list = readAs<CAudioTracklist>(
        "<audiotracklist id=\"a0\" normalize=\"5\" duration=\"9\">"
        "<track index=\"1\"/><loop/><track index=\"2\"/></audiotracklist>");
    EXPECT_EQ(String("a0"), list->getId());
    // The normalize flag is a number, so 5 means true. "yes", tried below, is no number and leaves
    // it off.
    EXPECT_TRUE(list->getNormalize());
    EXPECT_EQ(9, list->getDuration());
    // The loop between the two tracks is skipped and takes no position, so the track with index 2
    // sits at position 1.
    ASSERT_EQ(2, list->getTrackCount());
    EXPECT_EQ(2, list->getTrack(1)->getIndex());
    EXPECT_FALSE(readAs<CAudioTracklist>("<audiotracklist normalize=\"yes\"/>")->getNormalize());
    list->clearTracks();
    EXPECT_TRUE(list->isEmpty());
}

TEST(CTracklistTest, VideoListNestsInATrack) {
    // A video track list is itself a track item, so reading goes down through the inner list to
    // its own track.
    P<CTrack> track = readAs<CTrack>(
        "<track><videotracklist id=\"inner\"><track><video src=\"c.mp4\"/></track>"
        "</videotracklist></track>");
    ASSERT_EQ(String("videotracklist"), track->getItem()->getElementName());
    auto* inner = static_cast<CVideoTracklist*>(track->getItem().get());
    EXPECT_EQ(String("inner"), inner->getId());
    EXPECT_EQ(1, inner->getTrackCount());
}

TEST(CTrackItemFactoryTest, MakesEveryKindByExactName) {
    for (const char* name :
         {"video", "audio", "filter", "theme", "videotracklist", "loop", "effect", "picture"})
        EXPECT_EQ(String(name), createTrackItem(name)->getElementName());
    // Names must match exactly, with case. A video track list is an item but an audio track list
    // is not, and "silent" is a source value, not an element name.
    for (const char* name : {"Video", "audiotracklist", "silent", ""})
        EXPECT_EQ(String("unknown track item type"),
                  lumi_test::errorTextOf<peru::CError>([&] { createTrackItem(name); }))
            << name;
}

}  // namespace
}  // namespace track_test
