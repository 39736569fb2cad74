// The slideshow writer from direct writer calls over the shipped catalogue, judged by
// xmllint: fades, backgrounds, Ken Burns, blank slides, credits, recordings, clips
// and the audio part.
#include "med/production/writers/tracklist_slideshow_xml_writer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "med/credits/credits_wizard_result.h"
#include "med/production/timeline_writer_fixture.h"
#include "med/timeline_items/empty_item_data.h"

namespace med {
namespace {

// Matches each track of the video list, fades included, so a test that wants the slides only has
// to add a predicate or step into the filter.
constexpr const char* kVideoTracks = "/infile/videotracklist/track";
// The fades sit on this one index, above the slides. The path ends in a predicate and further
// predicates can be appended to it directly.
constexpr const char* kOverlays = "/infile/videotracklist/track[@index=10000000]";

// Builds slideshow writers over the services of the base fixture. Each test adds items to a
// writer, takes its text and then queries the text through XPath.
class CTracklistSlideshowXmlWriterTest : public CTimelineWriterTest {
protected:
    // The last argument is the source of random Ken Burns values. It holds one parameter named
    // "random", so the name found in the output tells where the values came from. The fixed colour
    // counts only when useFixedColour is true.
    peru::P<CTracklistSlideshowXmlWriter> writer(bool fadeInOut, bool useFixedColour = false,
                                                 const wxColour& fixed = *wxBLACK) {
        return peru::newObject<CTracklistSlideshowXmlWriter>(
            m_services, useFixedColour, fixed, fadeInOut, markerParams("random", 7.0));
    }
    // The two flags change places here: this helper takes castShadows before useKenBurns,
    // addPicture takes them the other way round. Both are bool, so a mix-up would compile. The
    // rotation is 90 throughout.
    static void picture(CTracklistSlideshowXmlWriter& w, double start, double length,
                        const wxColour& colour = *wxWHITE, bool castShadows = true,
                        bool useKenBurns = false, IExtraParams* kenBurns = nullptr) {
        w.addPicture(wxFileName("/p/a.jpg"), length, start, length, 90.0, colour, useKenBurns,
                     castShadows, false, kenBurns);
    }
    // Producing the output also adds the end fade to the description, so the tests call this once
    // per writer and keep the bytes.
    static std::string text(CTracklistSlideshowXmlWriter& w) {
        return w.getInfileText().utf8_string();
    }
};

// With no items the show ends at 0, and the end fade still takes the second before that end: it
// starts at 0 - 1 = -1 and lasts 1.
TEST_F(CTracklistSlideshowXmlWriterTest, EmptyTimelineWithFadeHasOneOverlayBeforeTheStart) {
    const std::string bytes = text(*writer(true));
    ASSERT_TRUE(wellFormed(bytes)) << bytes;
    EXPECT_EQ("1", xpath(bytes, std::string("count(") + kVideoTracks + ")"));
    EXPECT_EQ("-1", xpath(bytes, std::string("number(") + kOverlays + "/@start)"));
    EXPECT_EQ("1", xpath(bytes, std::string("number(") + kOverlays + "/@duration)"));
    // The same filter serves both directions. "false" here means a fade-out.
    EXPECT_EQ("false", xpath(bytes, std::string("string(") + kOverlays +
                                        "/filter/string[@name=\"fadein\"]/@value)"));
    // The base names its fades relative to the filter folder.
    EXPECT_EQ(m_services.plugins->getSpecialFilter100()->getFile().GetFullName(),
              xpath(bytes, std::string("string(") + kOverlays + "/filter/@src)"));
}

// The fade-in lasts as long as the first item but no more than one second: 0.4 s for a 0.4 s
// picture, 1 s for one of 5 s. It belongs to the first item of the timeline, whether picture or
// blank slide.
TEST_F(CTracklistSlideshowXmlWriterTest, FirstSlideFadesInForAtMostOneSecondOnce) {
    struct SCase {
        const char* name;
        bool blankFirst;
        double length;
        double fade;
    } cases[] = {{"short picture", false, 0.4, 0.4},
                 {"long picture", false, 5.0, 1.0},
                 {"blank slide", true, 3.0, 1.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<CTracklistSlideshowXmlWriter> w = writer(true);
        // A blank slide takes length, start and length again in the same positions as a picture,
        // so both kinds begin at 2.0.
        if (c.blankFirst)
            w->addBlankItem(CEmptyItemData(), c.length, 2.0, c.length, false);
        else
            picture(*w, 2.0, c.length);
        // The second picture follows without a gap. It must get no fade-in of its own, which the
        // count of one below checks.
        picture(*w, 2.0 + c.length, 4.0);
        const std::string bytes = text(*w);
        ASSERT_TRUE(wellFormed(bytes));
        // Fade-in and end fade share the overlay index, so only the filter's "fadein" value tells
        // them apart.
        const std::string fadeIn = std::string(kOverlays) + "[filter/string[@name=\"fadein\"]"
                                                            "/@value=\"true\"]";
        EXPECT_EQ("1", xpath(bytes, "count(" + fadeIn + ")"));
        // The show begins at 2.0 here, so a fade placed at time 0 instead of at the first item
        // would be noticed.
        EXPECT_EQ("2", xpath(bytes, "number(" + fadeIn + "/@start)"));
        // The duration has been through text, and 0.4 has no exact binary form, hence the
        // tolerance.
        EXPECT_NEAR(c.fade, std::stod(xpath(bytes, "number(" + fadeIn + "/@duration)")), 1e-9);
        // The end fade covers the last second of the show.
        const double end = 2.0 + c.length + 4.0;
        // XPath compares the attribute with a number, so the trailing zeros of to_string do no
        // harm. For the short picture the end is 2 + 0.4 + 4 = 6.4 and the fade starts at 5.4.
        EXPECT_EQ("1", xpath(bytes, std::string("count(") + kOverlays +
                                        "[@start=" + std::to_string(end - 1.0) + "])"));
    }
}

// Each row asks for a shadow, so the "0" of the first row comes from the black background alone.
TEST_F(CTracklistSlideshowXmlWriterTest, ShadowAndColourFollowTheBackground) {
    struct SCase {
        const char* name;
        wxColour passed;
        bool useFixed;
        const char* colour;
        const char* shadow;
    } cases[] = {{"black turns the shadow off", *wxBLACK, false, "#000000", "0"},
                 {"a colour keeps it", wxColour(0x12, 0x34, 0x56), false, "#123456", "1"},
                 {"the fixed colour wins", wxColour(0x12, 0x34, 0x56), true, "#AB00EF", "1"}};
    // All three writers receive #AB00EF as the fixed colour, but only the last row switches it on.
    // In the second row the picture's own #123456 must win.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<CTracklistSlideshowXmlWriter> w =
            writer(false, c.useFixed, wxColour(0xAB, 0x00, 0xEF));
        picture(*w, 0, 4, c.passed, true);
        const std::string bytes = text(*w);
        const std::string filter = std::string(kVideoTracks) + "/filter";
        EXPECT_EQ(c.colour, xpath(bytes, "string(" + filter + "/string[@name=\"color\"]/@value)"));
        EXPECT_EQ(c.shadow,
                  xpath(bytes, "string(" + filter + "/boolean[@name=\"enableshadow\"]/@value)"));
        // The rotation passes through as given by the picture helper, whatever the background.
        EXPECT_EQ("90", xpath(bytes, "number(" + filter + "/float[@name=\"rotation\"]/@value)"));
        // The filter takes the picture as a file URI, not as a plain path.
        EXPECT_EQ("file:///p/a.jpg",
                  xpath(bytes, "string(" + filter + "/uri[@name=\"first\"]/@value)"));
    }
}

// Values carried by the item come first and are written even when the effect is off. The random
// source is used only when the effect is on and the item brings no values.
TEST_F(CTracklistSlideshowXmlWriterTest, KenBurnsFromTheItemElseFromTheRandomSource) {
    // The table below holds raw pointers to this object, so it has to outlive the loop.
    peru::P<CExtraParamsImpl> own = markerParams("own", 3.0);
    struct SCase {
        const char* name;
        bool useKenBurns;
        IExtraParams* params;
        // Null stands for a picture without any Ken Burns value in its filter.
        const char* marker;
    } cases[] = {{"own values", true, own.get(), "own"},
                 {"random values", true, nullptr, "random"},
                 {"values without the effect", false, own.get(), "own"},
                 {"neither", false, nullptr, nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<CTracklistSlideshowXmlWriter> w = writer(false);
        picture(*w, 0, 4, *wxWHITE, true, c.useKenBurns, c.params);
        const std::string bytes = text(*w);
        const std::string filter = std::string(kVideoTracks) + "/filter";
        // The rotation is a float of the same filter and has to be left out for the count to cover
        // the Ken Burns values only.
        EXPECT_EQ(c.marker ? "1" : "0",
                  xpath(bytes, "count(" + filter + "/float[@name!=\"rotation\"])"));
        if (c.marker) {
            // The count above allows one value of any name. This check ties it to its source, so
            // the "random" marker cannot pass for "own".
            EXPECT_EQ("1", xpath(bytes, "count(" + filter + "/float[@name=\"" + c.marker + "\"])"));
        }
        // The flag alone selects the plugin, not the presence of values: the third row writes
        // "own" and still uses transition 2.
        const peru::P<CPluginItem> plugin = c.useKenBurns
                                                ? m_services.plugins->getSpecialTransition3()
                                                : m_services.plugins->getSpecialTransition2();
        EXPECT_EQ(pluginPath(plugin), xpath(bytes, "string(" + filter + "/@src)"));
    }
}

// The parameters are addressed by position, so swapping two of them in the writer fails here even
// if names and values stay right.
TEST_F(CTracklistSlideshowXmlWriterTest, BlankSlideCarriesItsThreeParametersInOrder) {
    peru::P<CTracklistSlideshowXmlWriter> w = writer(false);
    CEmptyItemData blank;
    // Kind 1 is what comes out below as "bt_gradient".
    blank.setKind(1);
    blank.setColour(wxColour(0x01, 0x02, 0x03));
    w->addBlankItem(blank, 3.0, 1.0, 3.0, false);
    const std::string bytes = text(*w);
    // The index picks the slide's own track.
    const std::string filter = std::string(kVideoTracks) + "[@index=-100000]/filter";
    EXPECT_EQ(pluginPath(m_services.plugins->getSpecialFilter106()),
              xpath(bytes, "string(" + filter + "/@src)"));
    // Checked before the positions, so that a fourth parameter could not go unnoticed behind the
    // three.
    EXPECT_EQ("3", xpath(bytes, "count(" + filter + "/string)"));
    EXPECT_EQ("skinpath", xpath(bytes, "string(" + filter + "/string[1]/@name)"));
    EXPECT_EQ("backgroundType", xpath(bytes, "string(" + filter + "/string[2]/@name)"));
    EXPECT_EQ("bt_gradient", xpath(bytes, "string(" + filter + "/string[2]/@value)"));
    EXPECT_EQ("color", xpath(bytes, "string(" + filter + "/string[3]/@name)"));
    EXPECT_EQ("#010203", xpath(bytes, "string(" + filter + "/string[3]/@value)"));
    // The slide starts at 1 and lasts 3, so the show ends at 4.
    EXPECT_DOUBLE_EQ(4.0, w->getDuration());
}

// Three conditions must hold together: the writer fades, the credits have an opaque background,
// and they start later than 1 s. At exactly 1 s the fade would begin at 0, and it is already left
// out.
TEST_F(CTracklistSlideshowXmlWriterTest, FadeBeforeOpaqueCreditsOnlyAfterTheFirstSecond) {
    struct SCase {
        const char* name;
        bool fadeInOut;
        bool transparent;
        double start;
        bool fades;
    } cases[] = {{"opaque late", true, false, 10.0, true},
                 {"opaque at 1 s", true, false, 1.0, false},
                 {"opaque at 0.5 s", true, false, 0.5, false},
                 {"transparent", true, true, 10.0, false},
                 {"no global fade", false, false, 10.0, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<CTracklistSlideshowXmlWriter> w = writer(c.fadeInOut);
        peru::P<CCreditsWizardResult> credits;
        CCreditsWizardResult::create(credits);
        // Setting a background colour makes the credits opaque. Otherwise they stay over the
        // pictures and nothing has to fade out before them.
        if (c.transparent)
            credits->setTransparent();
        else
            credits->setBackgroundColour(wxColour(10, 20, 30));
        credits->setPosition(cp_timestamp);
        // The credits' own fade is off, which leaves the writer's flag as the only fade asked for.
        credits->setFadeInOut(false);
        w->addCredits(*credits, c.start, 5.0, 0);
        const std::string bytes = text(*w);
        ASSERT_TRUE(wellFormed(bytes));
        // The overlay must fill the second that ends where the credits start: for 10 it starts at
        // 9. The fade at the end of the show lies later and does not match.
        const std::string before = std::string(kOverlays) +
                                   "[@start=" + std::to_string(c.start - 1.0) + " and @duration=1]";
        EXPECT_EQ(c.fades ? "1" : "0", xpath(bytes, "count(" + before + ")"));
    }
}

// The recording lies inside a ten second picture, so it does not decide the length of the show.
TEST_F(CTracklistSlideshowXmlWriterTest, RecordingsAreSoundsWithOneSecondFades) {
    peru::P<CTracklistSlideshowXmlWriter> w = writer(false);
    picture(*w, 0, 10);
    // A volume other than 1 is passed on purpose, as the last check expects a factor of 1 all the
    // same.
    w->addRecording(wxFileName("/r/voice one.wav"), 2.0, 5.0, false, 1.7);
    const std::string bytes = text(*w);
    ASSERT_TRUE(wellFormed(bytes));
    // The track is found by its source, since the list may hold other sounds. The space in the
    // file name arrives as %20.
    const std::string track =
        "/infile/audiotracklist/track[audio/@src=\"file:///r/voice%20one.wav\"]";
    EXPECT_EQ("1", xpath(bytes, "count(" + track + ")"));
    EXPECT_EQ("-99999", xpath(bytes, "number(" + track + "/@index)"));
    // The position in the show is on the track, while length, offset and fades are on its audio
    // child. An offset of 0 plays the file from its beginning.
    EXPECT_EQ("2", xpath(bytes, "number(" + track + "/@start)"));
    EXPECT_EQ("5", xpath(bytes, "number(" + track + "/audio/@duration)"));
    EXPECT_EQ("0", xpath(bytes, "number(" + track + "/audio/@starttime)"));
    // No fade length is passed in. The writer supplies one second at both ends by itself.
    EXPECT_EQ("1", xpath(bytes, "number(" + track + "/audio/@fade-in)"));
    EXPECT_EQ("1", xpath(bytes, "number(" + track + "/audio/@fade-out)"));
    // The recording volume does not reach the description.
    EXPECT_EQ("1", xpath(bytes, "number(" + track + "/audio/@volumefactor)"));
}

// Two writers get the same picture and one of them a clip as well. The call is accepted and
// changes nothing.
TEST_F(CTracklistSlideshowXmlWriterTest, VideoClipsLeaveNoTrace) {
    peru::P<CTracklistSlideshowXmlWriter> plain = writer(true);
    peru::P<CTracklistSlideshowXmlWriter> withClip = writer(true);
    picture(*plain, 0, 4);
    picture(*withClip, 0, 4);
    withClip->addVideo(wxFileName("/v/clip.mp4"), {{1.0, 2.0}}, 4.0, 0.0, 6.0, 0.5, true, nullptr);
    EXPECT_EQ(text(*plain), text(*withClip));
    // Checked apart from the text, because a clip could leave the text alone and still move the
    // end of the timeline.
    EXPECT_DOUBLE_EQ(4.0, withClip->getDuration());
}

// Even with fading switched on, the audio part has neither a video list nor a filter.
TEST_F(CTracklistSlideshowXmlWriterTest, AudioPartCarriesNoOverlays) {
    peru::P<CTracklistSlideshowXmlWriter> w = writer(true);
    picture(*w, 0, 4);
    w->addRecording(wxFileName("/r/voice.wav"), 1.0, 2.0, false, 1.0);
    // This has to come before the output is taken, because it turns the same writer over to the
    // audio part.
    w->resetVideo(true);
    const std::string bytes = text(*w);
    ASSERT_TRUE(wellFormed(bytes));
    EXPECT_EQ("0", xpath(bytes, "count(//videotracklist)"));
    EXPECT_EQ("0", xpath(bytes, "count(//filter)"));
    // The recording is one of the two tracks. The other appears without a sound being added here.
    EXPECT_EQ("2", xpath(bytes, "count(/infile/audiotracklist/track)"));
}

// The end fade goes into the description itself when an output is made, so it can be counted there
// afterwards.
TEST_F(CTracklistSlideshowXmlWriterTest, EveryOutputAddsTheEndFadeOnce) {
    peru::P<CTracklistSlideshowXmlWriter> w = writer(true);
    picture(*w, 0, 4);
    // The caller owns the returned tree, hence the smart pointer. The output has to be taken
    // before the count, or the end fade would be missing.
    std::unique_ptr<wxXmlNode> node(w->getInfileXmlNode());
    ASSERT_TRUE(node);
    // The picture, its fade-in and one end fade.
    EXPECT_EQ(3, w->getInfile()->getVideoTracklist()->getTrackCount());
}

// An empty plugin catalogue and a picture of zero length must neither stop the writer nor spoil
// the XML.
TEST_F(CTracklistSlideshowXmlWriterTest, MissingPluginsAndEmptyItemsStillGiveAValidDescription) {
    peru::P<CTracklistSlideshowXmlWriter> w = peru::newObject<CTracklistSlideshowXmlWriter>(
        emptyCatalogue(), false, *wxBLACK, true, markerParams("random", 1.0));
    // Zero length, with the effect on and no own values, so the random source and a missing plugin
    // meet in one item.
    picture(*w, 0, 0, *wxWHITE, true, true, nullptr);
    picture(*w, 0, 4);
    w->addBlankItem(CEmptyItemData(), 2, 4, 2, false);
    const std::string bytes = text(*w);
    ASSERT_TRUE(wellFormed(bytes)) << bytes;
    // Without plugins there is nothing to name in a filter, so none is written, for slides or for
    // fades.
    EXPECT_EQ("0", xpath(bytes, "count(//filter)"));
    // The zero-length picture adds nothing: 0 to 4 is the second picture, 4 to 6 the blank slide.
    EXPECT_DOUBLE_EQ(6.0, w->getDuration());
}

}  // namespace
}  // namespace med
