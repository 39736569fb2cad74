// Tests of the description root: its text form, its reading and the split
// video and audio texts.
#include "moviedisc/infilexml/infile.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/disc_menu_error.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/xml_fixture.h"
#include "peru/uri.h"
#include "support/error_text.h"
#include "support/outside_tool.h"

namespace infile_test {
namespace {

using namespace moviedisc::infilexml;
using lumi_test::bytesOf;
using lumi_test::printed;
using lumi_test::readAs;
using peru::P;
using peru::String;

/// An item whose writing always fails, as a writer with a broken item.
class CFailingItem : public CTrackItem {
public:
    // A known element name leaves the throwing writeXml() as the one thing that sets this item
    // apart.
    String getElementName() const override { return "picture"; }
    void writeXml(TiXmlElement&) const override { throw peru::CError("cannot write"); }
};

/// The description of the example slideshow: one five-second picture.
P<CInfile> exampleSlideshow() {
    P<CInfile> infile = CInfile::create("slideshow");
    infile->getVideoTracklist()->setId("movie0");
    // The list's duration is a value of its own and is not summed from the tracks: 12 here,
    // although the only track lasts 5.
    infile->getVideoTracklist()->setDuration(12);
    infile->getAudioTracklist()->setId("audio0");
    P<CPicture> picture = peru::newObject<CPicture>();
    peru::CURI uri(String("file:///C:/pics/a.jpg"));
    picture->setUri(&uri);
    picture->setEnd({0.1, 0.2, 0.8});
    // The arguments are index, start and duration, in that order.
    P<CTrack> track = CTrack::create(0, 0, 5);
    track->setItem(picture);
    infile->getVideoTracklist()->addTrack(track);
    return infile;
}

// The start point and the colour are never set, yet they print with zeros. In the lists "duration"
// comes before "id", which holds only for lists built in code and not for lists that were read.
const char kExampleText[] =
    "<infile id=\"slideshow\">\n"
    "\t<videotracklist duration=\"12\" id=\"movie0\">\n"
    "\t\t<track duration=\"5\" start=\"0\" index=\"0\" enabled=\"1\">\n"
    "\t\t\t<picture>\n"
    "\t\t\t\t<parameter rotation=\"0\" uri=\"file:///C:/pics/a.jpg\" shadow=\"false\">\n"
    "\t\t\t\t\t<start x=\"0\" y=\"0\" z=\"0\" />\n"
    "\t\t\t\t\t<end x=\"0.1\" y=\"0.2\" z=\"0.8\" />\n"
    "\t\t\t\t\t<color r=\"0\" g=\"0\" b=\"0\" />\n"
    "\t\t\t\t</parameter>\n"
    "\t\t\t</picture>\n"
    "\t\t</track>\n"
    "\t</videotracklist>\n"
    "\t<audiotracklist duration=\"0\" id=\"audio0\" />\n"
    "</infile>\n";

// A description created without an id leaves the attribute out, while the lists print theirs as an
// empty string.
TEST(CInfileTest, NewDescriptionPrintsTwoEmptyLists) {
    EXPECT_EQ("<infile>\n"
              "\t<videotracklist duration=\"0\" id=\"\" />\n"
              "\t<audiotracklist duration=\"0\" id=\"\" />\n"
              "</infile>\n",
              printed(*CInfile::create(), "infile"));
}

TEST(CInfileTest, ExampleSlideshowPrintsExactly) {
    EXPECT_EQ(kExampleText, printed(*exampleSlideshow(), "infile"));
}

// German uses a decimal comma. Number code that follows the locale would print 0.1 as "0,1" and
// would stop reading "0.8" at the point, so both directions are checked.
TEST(CInfileTest, ExamplePrintsTheSameUnderAGermanLocale) {
    lumi_test::CGermanLocale german;
    if (!german.available)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is missing";
    EXPECT_EQ(kExampleText, printed(*exampleSlideshow(), "infile"));
    P<CInfile> read = readAs<CInfile>(kExampleText);
    P<CTrackItem> item = read->getVideoTracklist()->getTrack(0)->getItem();
    // Exact comparison of doubles works because the text "0.8" and the literal 0.8 must give the
    // same nearest value. The cast relies on the item having been read from a picture element.
    EXPECT_EQ(0.8, static_cast<CPicture*>(item.get())->getEnd().z);
}

TEST(CInfileTest, ReadsTheExampleBack) {
    P<CInfile> infile = readAs<CInfile>(kExampleText);
    EXPECT_EQ(String("slideshow"), infile->getId());
    EXPECT_EQ(String("movie0"), infile->getVideoTracklist()->getId());
    EXPECT_EQ(12, infile->getVideoTracklist()->getDuration());
    EXPECT_EQ(String("audio0"), infile->getAudioTracklist()->getId());
    ASSERT_EQ(1, infile->getVideoTracklist()->getTrackCount());
    EXPECT_EQ(String("picture"),
              infile->getVideoTracklist()->getTrack(0)->getItem()->getElementName());
    // The list ids were also read as the lists' names, which are written
    // first: "id" moves before "duration", and the text means the same.
    std::string reprinted = kExampleText;
    // Replaces the first match only. The searched text has to be present: a failed find() returns
    // npos, and replace() throws out_of_range for that position.
    auto replace = [&](const std::string& from, const std::string& to) {
        reprinted.replace(reprinted.find(from), from.size(), to);
    };
    replace("duration=\"12\" id=\"movie0\"", "id=\"movie0\" duration=\"12\"");
    replace("duration=\"0\" id=\"audio0\"", "id=\"audio0\" duration=\"0\"");
    EXPECT_EQ(reprinted, printed(*infile, "infile"));
    // The reordered text is stable: reading it and printing it again changes nothing more.
    EXPECT_EQ(reprinted, printed(*readAs<CInfile>(reprinted), "infile"));
}

// A second list of the same name does not start afresh. Its tracks are appended, 1 + 2 = 3, and
// its id overwrites the earlier one. XML comments between the lists are skipped.
TEST(CInfileTest, ListsOfTheSameNameAreReadIntoOneList) {
    P<CInfile> infile = readAs<CInfile>(
        "<infile><videotracklist id=\"a\"><track/></videotracklist>"
        "<!-- note --><videotracklist id=\"b\"><track/><track/></videotracklist></infile>");
    EXPECT_EQ(String("b"), infile->getVideoTracklist()->getId());
    EXPECT_EQ(3, infile->getVideoTracklist()->getTrackCount());
    EXPECT_TRUE(infile->getId()->isNull());
}

// Reading a whole description is strict about the root's children, and the valid list before the
// chapter does not save it. setVideoXml() differs: it passes over elements it does not look for.
TEST(CInfileTest, AnyOtherChildIsADiscMenuError) {
    EXPECT_EQ(String("invalid element found in infile node"),
              lumi_test::errorTextOf<brm::discmenuxml::CDiscMenuError>(
                  [] { readAs<CInfile>("<infile><videotracklist/><chapter/></infile>"); }));
}

// The error thrown for an item deep inside a track passes through the track, the list and the root
// to the caller.
TEST(CInfileTest, UnknownItemInATrackAbortsTheRead) {
    EXPECT_EQ(String("unknown track item type"), lumi_test::errorTextOf<peru::CError>([] {
                  readAs<CInfile>("<infile><videotracklist><track><silent/></track>"
                                  "</videotracklist></infile>");
              }));
}

TEST(CInfileTest, SubDescriptionsAreFoundByExactId) {
    P<CInfile> infile = CInfile::create();
    P<CInfile> theme = CInfile::create("Theme");
    infile->addInfile(CInfile::create("theme0"));
    infile->addInfile(theme);
    infile->addInfile(CInfile::create("Theme"));
    EXPECT_EQ(3, infile->getInfileCount());
    // Of two entries with the same id the one added first wins, which the pointer comparison
    // proves. "theme" finds nothing: it differs from "Theme" in case and is merely the beginning
    // of "theme0".
    EXPECT_EQ(theme.get(), infile->findInfile("Theme").get());
    EXPECT_EQ(nullptr, infile->findInfile("theme").get());
    // Sub-descriptions are kept in memory only.
    EXPECT_EQ(printed(*CInfile::create(), "infile"), printed(*infile, "infile"));
}

TEST(CInfileTest, OwnerIsHeldUntilReplaced) {
    P<CInfile> infile = CInfile::create();
    P<peru::IBase> owner = CInfile::create();
    infile->setOwner(owner);
    EXPECT_EQ(owner.get(), infile->getOwner().get());
    // Setting null releases the owner.
    infile->setOwner(nullptr);
    EXPECT_EQ(nullptr, infile->getOwner().get());
}

TEST(CInfileTest, RemovedListIsNeitherWrittenNorPrinted) {
    P<CInfile> infile = CInfile::create();
    // A null list is a valid state: printing leaves its element out, and the text for that list
    // alone is a bare root instead of an error.
    infile->setAudioTracklist(nullptr);
    EXPECT_EQ("<infile>\n\t<videotracklist duration=\"0\" id=\"\" />\n</infile>\n",
              printed(*infile, "infile"));
    EXPECT_EQ("<infile />\n", bytesOf(infile->getAudioXml()));
}

TEST(CInfileSplitTextTest, VideoTextHoldsOnlyTheVideoList) {
    P<CInfile> infile = exampleSlideshow();
    // Held from before the call, so that the later comparison shows the very same list object in
    // place and not an equal copy.
    P<CAudioTracklist> audio = infile->getAudioTracklist();
    std::string video = bytesOf(infile->getVideoXml());
    EXPECT_EQ(std::string::npos, video.find("audiotracklist"));
    // Position 0 means that the text starts with the root element, with no XML declaration before
    // it.
    EXPECT_EQ(0u, video.find("<infile id=\"slideshow\">\n\t<videotracklist "));
    EXPECT_EQ(audio.get(), infile->getAudioTracklist().get());
    EXPECT_EQ("<infile id=\"slideshow\">\n\t<audiotracklist duration=\"0\" id=\"audio0\" />\n"
              "</infile>\n",
              bytesOf(infile->getAudioXml()));
    // After both split texts were made, the full description still prints unchanged.
    EXPECT_EQ(kExampleText, printed(*infile, "infile"));
}

TEST(CInfileSplitTextTest, FailingItemLeavesBothListsInPlace) {
    P<CInfile> infile = exampleSlideshow();
    P<CTrack> track = CTrack::create(1, 0, 1);
    track->setItem(peru::newObject<CFailingItem>());
    // The failing track comes after a good one, so the error strikes when part of the list may
    // already be written.
    infile->getVideoTracklist()->addTrack(track);
    // A track in the audio list tells the surviving list apart from a new, empty one.
    infile->getAudioTracklist()->addTrack(CTrack::create(0, 0, 1));
    EXPECT_EQ(String("cannot write"),
              lumi_test::errorTextOf<peru::CError>([&] { infile->getVideoXml(); }));
    // Producing the video text must leave the audio list attached even when it ends in an
    // exception. The assertion guards the dereference that follows.
    ASSERT_TRUE(infile->getAudioTracklist());
    EXPECT_EQ(1, infile->getAudioTracklist()->getTrackCount());
    // The audio text does not involve the video tracks, so the failing item cannot disturb it.
    EXPECT_NE(std::string::npos, bytesOf(infile->getAudioXml()).find("<track "));
}

// Only the list named by the setter changes. The root id in the text, "slideshow", is ignored and
// the target stays "kept".
TEST(CInfileSplitTextTest, SetTextsReplaceOneListEach) {
    P<CInfile> source = exampleSlideshow();
    source->getAudioTracklist()->addTrack(CTrack::create(0, 0, 3));
    P<CInfile> target = CInfile::create("kept");
    P<CAudioTracklist> audioBefore = target->getAudioTracklist();
    target->setVideoXml(source->getVideoXml());
    EXPECT_EQ(String("kept"), target->getId());
    EXPECT_EQ(String("movie0"), target->getVideoTracklist()->getId());
    EXPECT_EQ(audioBefore.get(), target->getAudioTracklist().get());
    target->setAudioXml(source->getAudioXml());
    EXPECT_EQ(1, target->getAudioTracklist()->getTrackCount());
    // Setting the audio text afterwards must not undo the video list set before.
    ASSERT_EQ(1, target->getVideoTracklist()->getTrackCount());
    EXPECT_EQ(String("picture"),
              target->getVideoTracklist()->getTrack(0)->getItem()->getElementName());
}

// The root's name and unrelated children are ignored, and the first matching list is taken: "v",
// not "w". Reading a whole description would instead merge both lists.
TEST(CInfileSplitTextTest, AnyRootNameIsAccepted) {
    P<CInfile> infile = CInfile::create();
    infile->setVideoXml("<moviedisc-xml><other/><videotracklist id=\"v\"/>"
                        "<videotracklist id=\"w\"/></moviedisc-xml>");
    EXPECT_EQ(String("v"), infile->getVideoTracklist()->getId());
}

TEST(CInfileSplitTextTest, RejectedTextsKeepTheCurrentList) {
    struct SCase {
        const char* text;
        const char* error;
    };
    // The message names a line only when the parser reports one, so the empty text has none. The
    // third text holds a lone UTF-8 lead byte on its second line. The last one parses well and
    // fails only when its track item is read.
    const SCase cases[] = {
        {"<infile><videotracklist></infile>", "movie description text could not be parsed (line 1)"},
        {"", "movie description text could not be parsed"},
        {"<infile>\n<videotracklist id=\"\xC3\"/></infile>",
         "movie description text could not be parsed (line 2)"},
        {"<infile><audiotracklist/></infile>", "movie description text has no videotracklist element"},
        {"<infile><videotracklist><track><sound/></track></videotracklist></infile>",
         "unknown track item type"},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        P<CInfile> infile = exampleSlideshow();
        P<CVideoTracklist> before = infile->getVideoTracklist();
        EXPECT_EQ(String(cases[i].error), lumi_test::errorTextOf<peru::CError>([&] {
                      infile->setVideoXml(String::fromCodePage(cases[i].text, -1));
                  })) << "case " << i;
        // The same object must still be attached, so a new list may replace the old one only after
        // it has been read completely.
        EXPECT_EQ(before.get(), infile->getVideoTracklist().get()) << "case " << i;
    }
    P<CInfile> infile = CInfile::create();
    EXPECT_EQ(String("movie description text has no audiotracklist element"),
              lumi_test::errorTextOf<peru::CError>(
                  [&] { infile->setAudioXml("<infile><videotracklist/></infile>"); }));
}

TEST(CInfileTest, XmllintAcceptsThePrintedTexts) {
    P<CInfile> infile = exampleSlideshow();
    // With --noout xmllint prints no document and reports through its exit code whether the text
    // is well-formed. The split texts have to stand as documents of their own.
    for (const std::string& text : {printed(*infile, "infile"), bytesOf(infile->getVideoXml()),
                                    bytesOf(infile->getAudioXml())})
        EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text).exitCode) << text;
}

}  // namespace
}  // namespace infile_test
