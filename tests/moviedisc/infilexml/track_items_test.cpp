// Tests of the track items: videos, pictures, effects, loops, themes and
// sounds, written to exact bytes and read from literal elements.
#include <gtest/gtest.h>

#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/effect.h"
#include "moviedisc/infilexml/loop.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/theme.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/xml_fixture.h"
#include "peru/uri.h"
#include "support/error_text.h"

namespace track_items_test {
namespace {

using namespace moviedisc::infilexml;
using lumi_test::printed;
using lumi_test::readAs;
using peru::P;
using peru::String;

// The first half pins the attributes that print even at zero: duration, starttime, rotation and
// both mirror flags. The second half adds those that appear only once set. Whole strings are
// compared, so attribute order, tabs and the closing newline are fixed too.
TEST(CVideoTest, WritesOptionalAttributesOnlyWhenSet) {
    P<CVideo> plain = peru::newObject<CVideo>();
    EXPECT_EQ("<video duration=\"0\" starttime=\"0\" rotation=\"0\" mirrorvertical=\"0\" "
              "mirrorhorizontal=\"0\" />\n",
              printed(*plain, "video"));

    // The arguments are start time, duration and source, while the output puts duration before
    // starttime. The accented letter goes in as one UTF-16 unit and comes out as the two UTF-8
    // bytes C3 A9.
    P<CVideo> full = peru::newObject<CVideo>(1.5, 10, u"/clips/f\u00e9te.mp4");
    full->setName(u"clip\u00e9");
    full->setInfileId("theme1");
    P<CRect> rect = peru::newObject<CRect>();
    rect->setWidth(640);
    // A negative height is neither rejected nor clamped; it prints as -4, and the x and y never
    // set print as 0.
    rect->setHeight(-4);
    full->setClippingRect(rect);
    full->setRotation(90);
    full->setMirrorVertical(true);
    full->setForcedPixelAspectNum(16);
    // Numerator and denominator are decided separately: 16 is written, while 0 counts as not set,
    // so the expected element has forced-pixel-aspect-num but no forced-pixel-aspect-den.
    full->setForcedPixelAspectDen(0);
    EXPECT_EQ("<video id=\"clip\xC3\xA9\" duration=\"10\" starttime=\"1.5\" "
              "src=\"/clips/f\xC3\xA9te.mp4\" infile-id=\"theme1\" rotation=\"90\" "
              "mirrorvertical=\"1\" mirrorhorizontal=\"0\" forced-pixel-aspect-num=\"16\">\n"
              "\t<clippingrect x=\"0\" y=\"0\" width=\"640\" height=\"-4\" />\n"
              "</video>\n",
              printed(*full, "video"));
}

TEST(CVideoTest, ReadsDefaultsForMissingParts) {
    P<CVideo> video = readAs<CVideo>(
        "<video id=\"\" mirrorvertical=\"2\" forced-pixel-aspect-num=\"x\" "
        "forced-pixel-aspect-den=\"3\"><clippingrect width=\"20\"/><clippingrect x=\"5\"/></video>");
    // The id is present but empty, and it still reads as a null name, just like the src and
    // infile-id that are absent altogether.
    EXPECT_TRUE(video->getName()->isNull());
    EXPECT_TRUE(video->getSource()->isNull());
    EXPECT_TRUE(video->getInfileId()->isNull());
    // A mirror flag is a number where anything but zero means true, so "2" turns it on; the
    // missing horizontal flag stays off.
    EXPECT_TRUE(video->getMirrorVertical());
    EXPECT_FALSE(video->getMirrorHorizontal());
    // The text "x" is no number, so the numerator keeps -1, its value for not set. That does not
    // keep the denominator beside it from being read as 3.
    EXPECT_EQ(-1, video->getForcedPixelAspectNum());
    EXPECT_EQ(3, video->getForcedPixelAspectDen());
    // Only the first clippingrect counts. If the second replaced it or were merged in, x would be
    // 5; instead x stays at its default 0 and the width is 20.
    ASSERT_TRUE(video->getClippingRect());
    EXPECT_EQ(0, video->getClippingRect()->getX());
    EXPECT_EQ(20, video->getClippingRect()->getWidth());
    // Without a clippingrect child the pointer stays null, so callers have to test it before use.
    EXPECT_FALSE(readAs<CVideo>("<video/>")->getClippingRect());
}

TEST(CVideoTest, ReferencesOutsideUnicodeReadAsReplacementCharacters) {
    P<CVideo> video = readAs<CVideo>(
        "<video src=\"&#xD800;&#xe9;\" infile-id=\"a&#x110000;b\" id=\"&#x41;\"/>");
    // TinyXML writes such references as invalid UTF-8; each byte becomes U+FFFD.
    EXPECT_EQ(String(u"\uFFFD\uFFFD\uFFFD\u00e9"), video->getSource());
    // The number of replacement characters follows the length of the encoded form: D800 takes
    // three bytes and gives three of them in the source above, 110000 takes four and gives four
    // here. The neighbours a and b survive, so a bad reference spoils only itself.
    EXPECT_EQ(String(u"a\uFFFD\uFFFD\uFFFD\uFFFDb"), video->getInfileId());
    EXPECT_EQ(String("A"), video->getName());
    // What was read prints as text that reads again.
    EXPECT_EQ(video->getInfileId(), readAs<CVideo>(printed(*video, "video"))->getInfileId());
}

P<CPicture> pictureOf(const char* uriText) {
    P<CPicture> picture = peru::newObject<CPicture>();
    peru::CURI uri{String(uriText)};
    // The uri object ends with this function, while the tests print the picture later, so the
    // picture has to keep the value and not this pointer.
    picture->setUri(&uri);
    return picture;
}

// The id belongs to the picture element itself, whereas rotation, uri and shadow go on the nested
// parameter element, with the points and the colour as its children.
TEST(CPictureTest, WritesItsParameterElement) {
    P<CPicture> picture = pictureOf("file:///home/a/b.png");
    picture->setName("p1");
    picture->setRotation(-90);
    picture->setShadow(true);
    // Only the start point is set. The end point is still written, as zeros, so both points are in
    // the output whether set or not.
    picture->setStart({0.25, 0.5, 1});
    picture->setColor({255, 128, 0});
    EXPECT_EQ("<picture id=\"p1\">\n"
              "\t<parameter rotation=\"-90\" uri=\"file:///home/a/b.png\" shadow=\"true\">\n"
              "\t\t<start x=\"0.25\" y=\"0.5\" z=\"1\" />\n"
              "\t\t<end x=\"0\" y=\"0\" z=\"0\" />\n"
              "\t\t<color r=\"255\" g=\"128\" b=\"0\" />\n"
              "\t</parameter>\n"
              "</picture>\n",
              printed(*picture, "picture"));
}

TEST(CPictureTest, WithoutUriItCannotBeWritten) {
    // A uri that was never set and one set to empty text are refused alike, by throwing while
    // printing.
    for (P<CPicture> picture : {peru::newObject<CPicture>(), pictureOf("")})
        EXPECT_EQ(String("picture without uri"),
                  lumi_test::errorTextOf<peru::CError>([&] { printed(*picture, "picture"); }));
}

TEST(CPictureTest, ReadsClampedColoursAndPartialPoints) {
    P<CPicture> picture = readAs<CPicture>(
        "<picture><parameter uri=\"a.jpg\" shadow=\"TRUE\" rotation=\"x\">"
        "<start x=\"3\"/><color r=\"300\" g=\"-5\" b=\"x\"/></parameter></picture>");
    EXPECT_EQ(String("a.jpg"), picture->getUri()->toUTF8String());
    // The flag is matched by exact case: "true" is the form the writer uses, and "TRUE" reads as
    // false.
    EXPECT_FALSE(picture->getShadow());
    EXPECT_EQ(0, picture->getRotation());
    // A point may be given in part: x is taken as 3 and the missing z stays 0. The y is missing as
    // well but is not checked here.
    EXPECT_EQ(3, picture->getStart().x);
    EXPECT_EQ(0, picture->getStart().z);
    // Colour parts are clamped to 0..255, not wrapped or rejected: 300 becomes 255 and -5 becomes
    // 0. The "x" for blue is no number and leaves 0.
    EXPECT_EQ(255, picture->getColor().r);
    EXPECT_EQ(0, picture->getColor().g);
    EXPECT_EQ(0, picture->getColor().b);
}

TEST(CPictureTest, MissingParameterOrUriIsAnError) {
    // An empty uri attribute gives the same error as an absent one, so what can be read agrees
    // with what can be written. A missing parameter element has its own message, even when other
    // children are present.
    const struct {
        const char* xml;
        const char* error;
    } cases[] = {
        {"<picture><color/></picture>", "exspected parameter node for CPicture not found"},
        {"<picture><parameter/></picture>", "uri not found in CPicture parameter node"},
        {"<picture><parameter uri=\"\"/></picture>", "uri not found in CPicture parameter node"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String(c.error),
                  lumi_test::errorTextOf<peru::CError>([&] { readAs<CPicture>(c.xml); }))
            << c.xml;
}

// Unlike a picture, an effect without a uri can be written: it prints an empty uri attribute and
// an empty parameter element.
TEST(CEffectTest, WritesEmptyUriAndParameterElement) {
    EXPECT_EQ("<effect uri=\"\">\n\t<parameter />\n</effect>\n",
              printed(*peru::newObject<CEffect>(), "effect"));
    P<CEffect> effect = peru::newObject<CEffect>();
    peru::CURI uri{String("plugins/fade.effect")};
    effect->setUri(&uri);
    // The parameters are added as string, integer, float but print as float, integer, string.
    // Output is grouped by kind, so the order of calls across kinds is lost.
    effect->addStringParameter(peru::newObject<CString>("mode", "soft"));
    effect->addIntegerParameter(peru::newObject<CInteger>("steps", 12));
    effect->addFloatParameter(peru::newObject<CFloat>("speed", 0.1));
    EXPECT_EQ("<effect uri=\"plugins/fade.effect\">\n"
              "\t<parameter>\n"
              "\t\t<float name=\"speed\" value=\"0.1\" />\n"
              "\t\t<integer name=\"steps\" value=\"12\" />\n"
              "\t\t<string name=\"mode\" value=\"soft\" />\n"
              "\t</parameter>\n"
              "</effect>\n",
              printed(*effect, "effect"));
}

TEST(CEffectTest, ReadsParametersInAnyOrder) {
    P<CEffect> effect = readAs<CEffect>(
        "<effect uri=\"\"><parameter><string name=\"s\" value=\"t\"/><bogus/>"
        "<float name=\"f\" value=\"1\"/><float name=\"f\" value=\"2\"/>"
        "<integer name=\"i\" value=\"3\"/></parameter><parameter><float/></parameter></effect>");
    // An empty uri attribute yields a uri object with empty text, while a missing attribute,
    // checked at the end, yields null.
    ASSERT_TRUE(effect->getUri());
    EXPECT_EQ(String(""), effect->getUri()->toUTF8String());
    // Two floats named "f" are both kept. The count would be 3 if the second parameter element
    // were read as well; it is ignored, as is the bogus child.
    EXPECT_EQ(2, effect->getFloatParameterCount());
    // Among duplicates the lookup by name returns the first, hence 1 and not 2.
    EXPECT_EQ(1, effect->findFloatParameter("f")->getValue());
    EXPECT_EQ(3, effect->findIntegerParameter("i")->getValue());
    EXPECT_EQ(String("t"), effect->getStringParameter(0)->getValue());
    EXPECT_TRUE(effect->hasStringParameter("s"));
    // Names are compared with case, so "I" does not find the integer "i".
    EXPECT_FALSE(effect->hasIntegerParameter("I"));
    EXPECT_FALSE(readAs<CEffect>("<effect/>")->getUri());
}

TEST(CLoopTest, WritesNoIdAndReadsOnlyTheFirstChild) {
    P<CLoop> loop = peru::newObject<CLoop>();
    // The setter accepts a name, but the loop prints without an id, and the id in the text read
    // below is dropped too.
    loop->setName("ignored");
    loop->setItem(peru::newObject<CSilentAudio>(2));
    EXPECT_EQ("<loop>\n"
              "\t<audio duration=\"2\" starttime=\"0\" volumefactor=\"1\" src=\"silent\" />\n"
              "</loop>\n",
              printed(*loop, "loop"));
    // The video comes first and becomes the item; the audio after it is ignored without an error.
    P<CLoop> read = readAs<CLoop>("<loop id=\"x\"><video/><audio/></loop>");
    EXPECT_TRUE(read->getName()->isEmpty());
    EXPECT_EQ(String("video"), read->getItem()->getElementName());
}

TEST(CThemeTest, WritesMoviesInOrder) {
    P<CTheme> theme = peru::newObject<CTheme>(8, "themes/rings.theme");
    P<CMovie> first = peru::newObject<CMovie>();
    first->setInfileId("m0");
    P<CMovie> second = peru::newObject<CMovie>();
    second->setSource("b.mp4");
    theme->addMovie(first);
    theme->addMovie(second);
    // A movie with neither source nor infile id is still written, as an empty element, and still
    // counts as the third movie when the text is read back.
    theme->addMovie(peru::newObject<CMovie>());
    const std::string text = printed(*theme, "theme");
    EXPECT_EQ("<theme duration=\"8\" src=\"themes/rings.theme\">\n"
              "\t<movie infile-id=\"m0\" />\n"
              "\t<movie src=\"b.mp4\" />\n"
              "\t<movie />\n"
              "</theme>\n",
              text);
    P<CTheme> read = readAs<CTheme>(text);
    ASSERT_EQ(3, read->getMovieCount());
    EXPECT_EQ(String("m0"), read->getMovie(0)->getInfileId());
    EXPECT_EQ(String("b.mp4"), read->getMovie(1)->getSource());
}

TEST(CAudioTest, WritesFadesOnlyWhenNotZero) {
    // The arguments are start time 3, duration 60 and source. No fade-in is set, so the expected
    // text has fade-out alone.
    P<CAudio> audio = CAudio::create(3, 60, u"/m\u00fcsik/song.mp3");
    audio->setFadeOut(2);
    audio->setVolumeFactor(0.75);
    EXPECT_EQ("<audio duration=\"60\" starttime=\"3\" volumefactor=\"0.75\" fade-out=\"2\" "
              "src=\"/m\xC3\xBCsik/song.mp3\" />\n",
              printed(*audio, "audio"));
    // The test for writing a fade is "not zero", not "above zero", so -1 is written as well.
    audio->setFadeIn(-1);
    EXPECT_NE(std::string::npos, printed(*audio, "audio").find("fade-in=\"-1\""));
}

TEST(CAudioTest, SilenceReadsBackAsSilentAudio) {
    // Silence is carried by the src value "silent" alone, so reading into a plain CAudio is enough
    // to recognise it.
    P<CAudio> read = readAs<CAudio>(printed(*peru::newObject<CSilentAudio>(4), "audio"));
    EXPECT_TRUE(read->isSilent());
    EXPECT_EQ(4, read->getDuration());
    EXPECT_EQ(1.0, read->getVolumeFactor());
    // The word is matched without regard to case but as a whole: "SILENT" is silence, "silent.wav"
    // is an ordinary file name.
    EXPECT_TRUE(readAs<CAudio>("<audio src=\"SILENT\"/>")->isSilent());
    EXPECT_FALSE(readAs<CAudio>("<audio src=\"silent.wav\"/>")->isSilent());
    EXPECT_TRUE(readAs<CAudio>("<audio/>")->getSource()->isNull());
}

}  // namespace
}  // namespace track_items_test
