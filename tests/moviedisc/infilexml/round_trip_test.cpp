// Round trip of a description that uses every item and parameter kind, with
// non-ASCII names, judged by outside tools: xmllint, python3's ElementTree
// and base64.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/bool.h"
#include "moviedisc/infilexml/boolean.h"
#include "moviedisc/infilexml/credits_filter.h"
#include "moviedisc/infilexml/effect.h"
#include "moviedisc/infilexml/infile.h"
#include "moviedisc/infilexml/loop.h"
#include "moviedisc/infilexml/pass_through.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/theme.h"
#include "moviedisc/infilexml/uri.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/xml_fixture.h"
#include "peru/base64.h"
#include "peru/uri.h"
#include "support/outside_tool.h"

namespace round_trip_test {
namespace {

using namespace moviedisc::infilexml;
using lumi_test::bytesOf;
using lumi_test::printed;
using lumi_test::readAs;
using peru::P;
using peru::String;

// Line breaks, blanks, markup and non-ASCII text, which only the Base64 form keeps.
const char kMimeText[] = "Zeile 1\n  Zeile \xC3\xBC & <b>\xE5\x90\x8D</b>";

// The parameter is made by reading an element, so it carries the usesmime flag from the start.
// sizeof counts the terminating zero byte, hence the length less one.
P<CString> mimeString(const char* name) {
    String encoded = peru::encodeBase64(kMimeText, int32_t(sizeof(kMimeText) - 1));
    return readAs<CString>(std::string("<string name=\"") + name + "\" usesmime=\"1\"><![CDATA[" +
                           bytesOf(encoded) + "]]></string>");
}

// Tracks follow one another without gaps: index 3 starts at 7.5 and lasts 2.5.
P<CTrack> trackOf(int32_t index, const P<CTrackItem>& item) {
    P<CTrack> track = CTrack::create(index, index * 2.5, 2.5);
    track->setItem(item);
    return track;
}

P<CInfile> everyKind() {
    P<CInfile> infile = CInfile::create(u"show \u00fc");
    P<CVideoTracklist> video = infile->getVideoTracklist();
    video->setName(u"\u540d\u524d");
    video->setId("movie0");
    video->setDuration(30);

    P<CPicture> picture = peru::newObject<CPicture>();
    peru::CURI uri{String(u"file:///home/user/Bilder/\u00dcbersicht_\u00e9.jpg")};
    picture->setUri(&uri);
    picture->setName(u"Bild \u00e9");
    picture->setShadow(true);
    picture->setStart({0.1, 0.2, 1.25});
    picture->setEnd({-0.5, 0.00001, 3723.456789});
    picture->setColor({1, 2, 3});
    video->addTrack(trackOf(0, picture));

    P<CVideo> clip = peru::newObject<CVideo>(1, 4, u"/Videos/Stra\u00dfe.mp4");
    clip->setInfileId("sub0");
    clip->setClippingRect(peru::newObject<CRect>());
    clip->setForcedPixelAspectNum(4);
    clip->setForcedPixelAspectDen(3);
    clip->setMirrorHorizontal(true);
    video->addTrack(trackOf(1, clip));

    P<CEffect> effect = peru::newObject<CEffect>();
    peru::CURI effectUri{String("effects/wipe.effect")};
    effect->setUri(&effectUri);
    effect->addFloatParameter(peru::newObject<CFloat>("angle", 1234567.0));
    effect->addIntegerParameter(peru::newObject<CInteger>("count", -3));
    effect->addStringParameter(peru::newObject<CString>("label", u"a\"b'c & <\u00e4>"));
    effect->addStringParameter(mimeString("caption"));
    video->addTrack(trackOf(2, effect));

    // Track, loop, theme and movie nest inside one another here, so writing and reading must both
    // recurse.
    P<CTheme> theme = peru::newObject<CTheme>(5, u"themes/R\u00e4der.theme");
    P<CMovie> movie = peru::newObject<CMovie>();
    movie->setInfileId("theme-movie");
    movie->setSource(u"m\u00f6vie.mp4");
    theme->addMovie(movie);
    P<CLoop> loop = peru::newObject<CLoop>();
    loop->setItem(theme);
    video->addTrack(trackOf(3, loop));

    P<CFilter> filter = peru::newObject<CFilter>(2, u"filters/\u00fcber.filter");
    filter->addParameter(peru::newObject<CBoolean>("b1", true));
    // No value is set, so this parameter is printed with the one the factory gave it.
    P<CFilterParam> flag = createFilterParam("bool");
    flag->setName("b2");
    filter->addParameter(flag);
    filter->addFloatParameter("f", 0.1);
    // The largest 32-bit signed integer, which a detour through a six-digit float would spoil.
    filter->addParameter(peru::newObject<CInteger>("i", 2147483647));
    // XML parsers turn a bare tab in an attribute into a space, so it has to be written as a
    // character reference for the outside parser to see the same value.
    filter->addStringParameter("s", u"tab\there");
    filter->addParameter(peru::newObject<CUri>("u", u"file:///t\u00f6ne.wav"));
    filter->addParameter(peru::newObject<CPassThrough>("p", u"<xml attr=\"1\">\u00df</xml>"));
    filter->addParameter(mimeString("m"));
    video->addTrack(trackOf(4, filter));

    // On reading, this comes back as a plain filter with its pages as parameters. The bytes still
    // match because pages are written last in either case.
    P<CCreditsFilter> credits = peru::newObject<CCreditsFilter>(6);
    credits->addPlugindata("<page>1</page>");
    credits->addPlugindata(u"Danke sch\u00f6n");
    video->addTrack(trackOf(5, credits));

    P<CVideoTracklist> nested = peru::newObject<CVideoTracklist>();
    nested->setId("inner");
    // A list read from a text has its id as name too, so its "id" comes first.
    nested->setName("inner");
    P<CAuthoringFilter> authoring = peru::newObject<CAuthoringFilter>(1);
    authoring->setSkinPath(u"skins/gr\u00fcn");
    nested->addTrack(trackOf(0, authoring));
    video->addTrack(trackOf(6, nested));

    // Only some of the placement values are set, so the text must keep set and unset ones apart.
    P<CTrack> placed = trackOf(7, peru::newObject<CSilentAudio>(1));
    placed->setEnabled(false);
    placed->setX(10);
    placed->setHeight(0.5);
    video->addTrack(placed);

    P<CAudioTracklist> audio = infile->getAudioTracklist();
    audio->setId("audio0");
    // Needed for the byte comparison: a list without a name takes its id as name when read, and
    // would then print "id" ahead of "duration" where the first print had it behind.
    audio->setName("audio0");
    audio->setNormalize(true);
    P<CAudio> song = CAudio::create(0.5, 20, u"/Musik/Caf\u00e9 \u266b.mp3");
    song->setFadeIn(1);
    song->setFadeOut(2.5);
    song->setVolumeFactor(0.8);
    audio->addTrack(trackOf(0, song));
    audio->addTrack(trackOf(1, peru::newObject<CSilentAudio>(3)));
    return infile;
}

/// Each element as its name and attributes, in document order.
void describe(const TiXmlElement& element, std::string& out) {
    // The separators 0x1F and 0x1E are not allowed in XML 1.0 documents, so no name or value can
    // contain them. Only tags and attributes are recorded, not text bodies.
    out += element.Value();
    for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
        out += std::string("\x1f") + a->Name() + "=" + a->Value();
    out += "\x1e";
    // Each parent is written before its children, which matches the order of ElementTree's iter()
    // in the script below.
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement())
        describe(*child, out);
}

// The program sits between single quotes for the shell, so it must not contain one itself. Doubled
// backslashes leave the escapes to Python. Writing encoded bytes to the buffer keeps the
// terminal's encoding out of the result.
const char kElementTreeScript[] =
    "python3 -c 'import sys, xml.etree.ElementTree as E\n"
    "out = \"\"\n"
    "for e in E.parse(sys.argv[1]).iter():\n"
    "    out += e.tag + \"\".join(\"\\x1f%s=%s\" % kv for kv in e.attrib.items()) + \"\\x1e\"\n"
    "sys.stdout.buffer.write(out.encode(\"utf-8\"))' @FILE@";

// Printed texts are compared, not numbers: a value that loses digits in the first print still
// passes if the second print repeats the same digits.
TEST(RoundTripTest, PrintParsePrintGivesTheSameBytes) {
    const std::string text = printed(*everyKind(), "infile");
    P<CInfile> read = readAs<CInfile>(text);
    EXPECT_EQ(text, printed(*read, "infile"));
    // Split texts travel the same way.
    P<CInfile> joined = CInfile::create(u"show \u00fc");
    // Split texts do not bring the root id along, which is why the joined description was created
    // with the same one.
    joined->setVideoXml(read->getVideoXml());
    joined->setAudioXml(read->getAudioXml());
    EXPECT_EQ(text, printed(*joined, "infile"));
}

TEST(RoundTripTest, XmllintAndElementTreeReadWhatTinyXmlReads) {
    const std::string text = printed(*everyKind(), "infile");
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text).exitCode);
    TiXmlDocument document;
    parseXmlText(document, String::fromCodePage(text.c_str(), -1));
    std::string ours;
    describe(*document.RootElement(), ours);
    lumi_test::SToolResult python = lumi_test::runTool(kElementTreeScript, text);
    ASSERT_EQ(0, python.exitCode);
    // Attributes must agree in order too, since both sides list them as they stand in the
    // document.
    EXPECT_EQ(ours, python.output);
}

TEST(RoundTripTest, Base64DecodesEveryMimeValue) {
    const std::string text = printed(*everyKind(), "infile");
    std::vector<std::string> sections;
    for (size_t at = text.find("<![CDATA["); at != std::string::npos;
         at = text.find("<![CDATA[", at + 1)) {
        // Nine is the length of the opening mark "<![CDATA[".
        const size_t start = at + 9;
        sections.push_back(text.substr(start, text.find("]]>", start) - start));
    }
    // One section comes from the effect's "caption" and one from the filter's "m". Markup in
    // pass-through texts is escaped and adds none.
    ASSERT_EQ(2u, sections.size());
    for (const std::string& section : sections) {
        lumi_test::SToolResult decoded = lumi_test::runTool("base64 -d @FILE@", section);
        EXPECT_EQ(0, decoded.exitCode);
        // An independent decoder must return the original bytes, including the line break, the
        // double blanks and the non-ASCII characters.
        EXPECT_EQ(kMimeText, decoded.output);
    }
}

}  // namespace
}  // namespace round_trip_test
