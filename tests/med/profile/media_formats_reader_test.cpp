// The production profiles catalogue read from the fixtures: roots, inherited
// parameter tables, number rules, aspects, frame rates and failures.
#include "med/profile/media_formats_reader.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "peru/parse_error.h"
#include "support/numeric_locale.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med::profile {
namespace {

// Gives the raw bytes without parsing, so tests can also alter them before reading.
std::string fixture(const char* name) {
    return lumi_test::readBytes(std::string(LUMI_MED_DATA_DIR) + "/profile/" + name);
}

// The reason for a refusal is dropped, so callers have to test the pointer before using it.
// Exceptions from the reader pass through.
peru::P<IMediaFormats> readFixture(const char* name) {
    std::string reason;
    return readMediaFormats(fixture(name), reason);
}

// An independent tool confirms that these four are sound XML. When the reader refuses one of them,
// it is therefore for its content and not for its syntax. The file that is not XML is left out.
TEST(MediaFormatsReaderTest, FixturesAreWellFormedForXmllint) {
    for (const char* name :
         {"catalogue.xml", "empty_root.xml", "wrong_root.xml", "letters_in_quality.xml"}) {
        // The error stream is joined to the output so that the tool's message shows up in the
        // failure text.
        lumi_test::SToolResult result = lumi_test::runTool(
            "xmllint --noout '" + std::string(LUMI_MED_DATA_DIR) + "/profile/" + name + "' 2>&1");
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.output;
    }
}

// A wrong root and unreadable text both give a null result, while the right root without children
// gives a catalogue with no formats. Callers have to keep null and empty apart.
TEST(MediaFormatsReaderTest, RootDecidesWhetherThereIsACatalogue) {
    std::string reason;
    EXPECT_FALSE(readMediaFormats(fixture("wrong_root.xml"), reason));
    // The reason has to name the expected root element.
    EXPECT_NE(reason.find("mediaformats"), std::string::npos) << reason;
    EXPECT_FALSE(readMediaFormats(fixture("not_xml.txt"), reason));
    // The text breaks off inside an attribute, and \xC3 opens a two-byte UTF-8 character whose
    // second byte never comes.
    EXPECT_FALSE(readMediaFormats("<mediaformats><format text=\"\xC3", reason));
    peru::P<IMediaFormats> empty = readFixture("empty_root.xml");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getFormatCount(), 0);
}

// A bad number in a quality level raises instead of returning null, so the reader has two ways to
// fail and a caller must handle both. The other formats are not delivered either.
TEST(MediaFormatsReaderTest, LettersInAQualityFailTheWholeLoad) {
    std::string reason;
    EXPECT_THROW(readMediaFormats(fixture("letters_in_quality.xml"), reason), peru::CParseError);
}

// Loads the full catalogue before each test and keeps the objects used most, so a test can begin
// at the level it is about.
class CCatalogueTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use these members
    // without checking them again.
    void SetUp() override {
        catalogue = readFixture("catalogue.xml");
        ASSERT_TRUE(catalogue);
        ASSERT_EQ(catalogue->getFormatCount(), 3);
        format = catalogue->getFormat(0);
        hd = format->getProfile(0);
        normal = format->getProfile(1);
        // The aspect may be absent and is then null, so it is checked before the tests go through
        // it.
        wide = hd->getVideo(0)->getAspect16to9();
        ASSERT_TRUE(wide);
    }

    peru::P<IMediaFormats> catalogue;
    peru::P<IMediaFormat> format;
    peru::P<IProfile> hd, normal;
    peru::P<IVideoAspect> wide;
};

// Keywords in the file become enum values, and texts are kept as written together with their ids.
TEST_F(CCatalogueTest, TextsAndKeywords) {
    EXPECT_EQ(format->getType(), IMediaFormat::mf_mpeg2);
    EXPECT_EQ(format->getSubtype(), IMediaFormat::mfs_fileexport);
    EXPECT_EQ(format->getTextId(), "med.format.mpeg2");
    EXPECT_EQ(format->getText(), "MPEG-2 file");
    EXPECT_EQ(format->getIcon(), "mpeg2.png");
    EXPECT_EQ(format->getTopRightIcon(), "new.png");
    EXPECT_EQ(format->getDescriptionTextId(), "med.format.mpeg2.desc");
    EXPECT_EQ(format->getDescriptionText(), "For DVD players");
    EXPECT_EQ(hd->getType(), IProfile::pt_hd);
    EXPECT_EQ(hd->getExtension(), "mpg");
    EXPECT_EQ(hd->getDescriptionText(), "High definition");
    // A text may stand without an id, which then reads as empty and not as an error.
    EXPECT_EQ(hd->getDescriptionTextId(), "");
    EXPECT_EQ(hd->getVideoCount(), 1);
    EXPECT_EQ(hd->getAudioCount(), 2);
    EXPECT_EQ(hd->getVideo(0)->getType(), IVideo::vt_mpeg2);
    EXPECT_EQ(hd->getAudio(0)->getType(), IAudio::at_ac3);
    EXPECT_EQ(normal->getVideo(0)->getType(), IVideo::vt_vc1);
    EXPECT_EQ(catalogue->getFormat(1)->getType(), IMediaFormat::mf_avi);
    EXPECT_EQ(catalogue->getFormat(1)->getSubtype(), IMediaFormat::mfs_portalupload);
    // A format of type mf_none is not dropped. It still counts among the three, so the positions
    // of the others do not shift.
    EXPECT_EQ(catalogue->getFormat(2)->getType(), IMediaFormat::mf_none);
    EXPECT_EQ(catalogue->getFormat(2)->getSubtype(), IMediaFormat::mfs_fileexport);
}

// The lookups pass defaults that differ from the expected values, so a lost parameter shows up:
// 0.5 against -1, or 15 against 0. Where 0 is expected, the default itself proves that nothing was
// inherited.
TEST_F(CCatalogueTest, ParametersAreInheritedDownwardOnly) {
    // The second 16:9 aspect replaced the first; its levels see the root's
    // maxbpp and the aspect's own overhead.
    ASSERT_EQ(wide->getQualityCount(), 1);
    EXPECT_EQ(wide->getQuality(0)->getWidth(), 1024);
    EXPECT_DOUBLE_EQ(wide->getQuality(0)->getParameters()->getDouble("maxbpp", -1), 0.5);
    EXPECT_DOUBLE_EQ(wide->getParameters()->getDouble("overheadperframe", 0), 0.001);
    // A profile's param reaches its entries and levels, not its sibling or
    // its format; the second of two params wins.
    EXPECT_EQ(hd->getParameters()->getInt("gop", 0), 15);
    EXPECT_EQ(wide->getQuality(0)->getParameters()->getInt("gop", 0), 15);
    // The second audio entry sees the profile's value too, so inheritance is not limited to the
    // video branch.
    EXPECT_EQ(hd->getAudio(1)->getQuality(0)->getParameters()->getInt("gop", 0), 15);
    EXPECT_EQ(normal->getParameters()->getInt("gop", 0), 0);
    EXPECT_EQ(format->getParameters()->getInt("gop", 0), 0);
    EXPECT_EQ(format->getParameters()->getInt("maxduration", 0), 3600);
    // The format's 3600 does not climb to the catalogue, which answers with the default.
    EXPECT_EQ(catalogue->getParameters()->getInt("maxduration", 0), 0);
    EXPECT_STREQ(catalogue->getParameters()->getString("", "none"), "nameless");
    const char* fallback = "fallback";
    // On plain C strings EXPECT_EQ compares addresses: an absent key has to hand back the caller's
    // own pointer, not a copy of the text.
    EXPECT_EQ(catalogue->getParameters()->getString("absent", fallback), fallback);
}

// A level's own parameter replaces the inherited one for that level alone. The three levels read
// 0.5, 0.7 and 0.5, so the middle value does not leak into the next one.
TEST_F(CCatalogueTest, LevelOverridesTheInheritedValue) {
    peru::P<IVideoAspect> replaced;
    std::string reason;
    // Read the first 16:9 aspect on its own: a copy of the fixture without
    // the second one.
    std::string text = fixture("catalogue.xml");
    // The inner search finds the first aspect. Starting one character later makes the outer search
    // find the second.
    size_t second = text.find("<aspect type=\"16:9\">", text.find("<aspect type=\"16:9\">") + 1);
    // The 9 is the length of the closing tag, so the erased range covers the whole element.
    size_t end = text.find("</aspect>", second) + 9;
    text.erase(second, end - second);
    peru::P<IMediaFormats> alone = readMediaFormats(text, reason);
    ASSERT_TRUE(alone);
    replaced = alone->getFormat(0)->getProfile(0)->getVideo(0)->getAspect16to9();
    // With the second aspect gone, the three levels of the first become visible. They do not merge
    // with the other's single level when both are present.
    ASSERT_EQ(replaced->getQualityCount(), 3);
    EXPECT_DOUBLE_EQ(replaced->getQuality(0)->getParameters()->getDouble("maxbpp", -1), 0.5);
    EXPECT_DOUBLE_EQ(replaced->getQuality(1)->getParameters()->getDouble("maxbpp", -1), 0.7);
    EXPECT_DOUBLE_EQ(replaced->getQuality(2)->getParameters()->getDouble("maxbpp", -1), 0.5);
    EXPECT_EQ(replaced->getQuality(2)->getWidth(), 0);  // no "width" attribute
    // A missing width does not affect its neighbour: the height is read as usual.
    EXPECT_EQ(replaced->getQuality(2)->getHeight(), 576);
    EXPECT_DOUBLE_EQ(replaced->getQuality(1)->getQualityFactor(), 0.8);
}

// A table value has to be a number up to its last character, or the default is returned. Leading
// blanks are allowed, so "blank_before" gives 12, but a trailing one turns "blank_after" into the
// default 7.
TEST_F(CCatalogueTest, NumberRulesOfTheTables) {
    peru::P<IMediaParameter> root = catalogue->getParameters();
    EXPECT_EQ(root->getInt("ints", 7), 7);
    EXPECT_EQ(root->getInt("blank_after", 7), 7);
    EXPECT_EQ(root->getInt("blank_before", 7), 12);
    EXPECT_EQ(root->getInt("absent", 7), 7);
    EXPECT_DOUBLE_EQ(root->getDouble("empty", 2.5), 2.5);
    // The same key is refused as a real number as well, so no leading part of it is taken.
    EXPECT_DOUBLE_EQ(root->getDouble("ints", 2.5), 2.5);
    // Attributes read like atoi: leading blanks and digits.
    peru::P<IAudioQuality> odd = hd->getAudio(1)->getQuality(1);
    EXPECT_EQ(odd->getSampleRate(), 44100);
    // The sign is kept and no range is applied, so a negative rate reaches the caller.
    EXPECT_EQ(odd->getBitrate(), -128);
    EXPECT_EQ(odd->getChannels(), 0);
    EXPECT_DOUBLE_EQ(odd->getQualityFactor(), 0.5);
}

// An aspect that the file lacks is null, while a missing frame rate list is an object with a count
// of 0.
TEST_F(CCatalogueTest, AspectsAndFrameRates) {
    peru::P<IVideo> video = hd->getVideo(0);
    EXPECT_FALSE(video->getAspect4to3());
    EXPECT_TRUE(normal->getVideo(0)->getAspect4to3());
    EXPECT_FALSE(normal->getVideo(0)->getAspect16to9());
    peru::P<IFrameRate> rates = video->getFrameRates();
    ASSERT_EQ(rates->getCount(), 2);
    // Both are output arguments, filled anew by each call.
    int32_t num = 0, den = 0;
    rates->getFrameRate(0, num, den);
    // The pair gives the length of a frame, not the rate: 1001/30000 s is about 29.97 frames per
    // second, and 1/25 s is 25.
    EXPECT_EQ(num, 1001);
    EXPECT_EQ(den, 30000);
    rates->getFrameRate(1, num, den);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(den, 25);
    EXPECT_EQ(normal->getVideo(0)->getFrameRates()->getCount(), 0);
}

// Nearly every index is the count itself, the first one past the end: 3 for three formats, 2 for
// two profiles. The -1 covers the other side.
TEST_F(CCatalogueTest, IndicesOutsideTheListsRaise) {
    EXPECT_THROW(catalogue->getFormat(3), peru::CInvalidArgError);
    EXPECT_THROW(catalogue->getFormat(-1), peru::CInvalidArgError);
    EXPECT_THROW(format->getProfile(2), peru::CInvalidArgError);
    EXPECT_THROW(hd->getVideo(1), peru::CInvalidArgError);
    EXPECT_THROW(hd->getAudio(2), peru::CInvalidArgError);
    EXPECT_THROW(wide->getQuality(1), peru::CInvalidArgError);
    EXPECT_THROW(hd->getAudio(0)->getQuality(1), peru::CInvalidArgError);
    // Left unset, since the call throws before anything reads them.
    int32_t num, den;
    EXPECT_THROW(hd->getVideo(0)->getFrameRates()->getFrameRate(2, num, den),
                 peru::CInvalidArgError);
}

// Under German rules the decimal sign is a comma, and a locale-bound conversion of "0.5" would
// stop at the point. Parameters and attributes are converted separately, so one of each is
// checked.
TEST(MediaFormatsReaderTest, NumbersIgnoreTheUsersLocale) {
    // The locale holds while this object lives, so it has to be created before the catalogue is
    // read.
    lumi_test::CNumericLocale german("de_DE.UTF-8");
    if (!german.active)
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    peru::P<IMediaFormats> catalogue = readFixture("catalogue.xml");
    ASSERT_TRUE(catalogue);
    EXPECT_DOUBLE_EQ(catalogue->getParameters()->getDouble("maxbpp", -1), 0.5);
    EXPECT_DOUBLE_EQ(
        catalogue->getFormat(0)->getProfile(0)->getAudio(1)->getQuality(0)->getQualityFactor(),
        0.7);
}

}  // namespace
}  // namespace med::profile
