// The produce command's decisions: format roads, the two-pass rule, the encoder records
// over the shipped catalogue, the wire texts (iconv and xmllint read them back) and the
// desktop launches with a recording launcher.
#include "med/production/production_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue_choice.h"
#include "med/core/error.h"
#include "med/production/shell_open.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_format.h"
#include "support/outside_tool.h"

namespace med {
namespace {

// Tool output ends in a line break, which would spoil an exact comparison. Only the end is cut;
// leading blanks stay. The empty check has to come first, because back() on an empty string is
// undefined.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

using profile::IAudio;
using profile::IMediaFormat;

// The audio type matters for MPEG-2, which is listed twice: with MP2 it gets mux.mpeg2, with AC-3
// mux.mpeg2.ac3 and a log name of its own. The FFmpeg rows expect a muxer and no module, the other
// two a module and no muxer.
TEST(CProductionRecordsTest, EachFileFormatHasItsRoad) {
    struct SCase {
        int32_t type, audio;
        SFileRoad::EBuilder builder;
        const char* logName;
        const char* muxer;
        const char* module;
    } cases[] = {
        {IMediaFormat::mf_avi, IAudio::at_mp3, SFileRoad::kFfmpeg, "IMediaFormat::mf_avi",
         "mux.avi", nullptr},
        {IMediaFormat::mf_mpeg, IAudio::at_mp2, SFileRoad::kFfmpeg, "IMediaFormat::mf_mpeg",
         "mux.mpeg1", nullptr},
        {IMediaFormat::mf_mpeg2, IAudio::at_mp2, SFileRoad::kFfmpeg, "IMediaFormat::mf_mpeg2",
         "mux.mpeg2", nullptr},
        {IMediaFormat::mf_mpeg2, IAudio::at_ac3, SFileRoad::kFfmpeg,
         "IMediaFormat::mf_mpeg2_ac3", "mux.mpeg2.ac3", nullptr},
        {IMediaFormat::mf_wmv, IAudio::at_none, SFileRoad::kWindowsMedia, "IMediaFormat::mf_wmv",
         nullptr, "tlm_wmf.dll"},
        {IMediaFormat::mf_m2ts, IAudio::at_ac3, SFileRoad::kM2ts, "IMediaFormat::mf_m2ts", nullptr,
         "tlm_m2tsmux.dll"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.logName);
        const SFileRoad road = chooseFileRoad(c.type, c.audio);
        EXPECT_EQ(c.builder, road.builder);
        EXPECT_STREQ(c.logName, road.logName);
        // EXPECT_STREQ tells a null pointer from an empty string, so both sides are mapped to ""
        // first. A road may therefore leave an unused name null or empty.
        EXPECT_STREQ(c.muxer ? c.muxer : "", road.muxer ? road.muxer : "");
        EXPECT_STREQ(c.module ? c.module : "", road.extraModule ? road.extraModule : "");
    }
    // A DVD is no single-file format, so asking for its road throws instead of falling back to a
    // default.
    EXPECT_THROW(chooseFileRoad(IMediaFormat::mf_dvd, 0), CError);
}

// Either condition is enough. 1279 at 0.6 takes two passes for its width alone, 1280 at 0.5 for
// its quality alone. The limits differ in kind: width 1280 is already outside, quality 0.5 still
// inside.
TEST(CProductionRecordsTest, TwoPassesBelow1280PixelsOrAtHalfQuality) {
    struct SCase {
        int32_t width;
        double quality;
        bool twoPasses;
    } cases[] = {{1280, 0.6, false}, {1279, 0.6, true}, {1280, 0.5, true}, {1920, 1.0, false}};
    for (const SCase& c : cases)
        EXPECT_EQ(c.twoPasses, isTwoPassProduction(c.width, c.quality))
            << c.width << " px, quality " << c.quality;
}

TEST(CProductionRecordsTest, RecordsTakeRatesLevelsAndFormatBounds) {
    peru::P<profile::IMediaFormats> formats = med_test::shippedCatalogue();
    ASSERT_TRUE(formats);
    const SProductionTexts texts{"<infile/>", "<infile/>", "file:///f/", "file:///a/"};
    struct SCase {
        int32_t type;
        int32_t qMin, qMax, vbv;
    } cases[] = {{IMediaFormat::mf_avi, 5, 16, 0},
                 {IMediaFormat::mf_mpeg, 0, 0, 0},
                 {IMediaFormat::mf_mpeg2, 5, 16, 1835008},
                 {IMediaFormat::mf_wmv, 0, 0, 0},
                 {IMediaFormat::mf_m2ts, 0, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        // The last argument is the video rate in kbit/s that the expectations below are worked out
        // from.
        SFileChoice choice = med_test::catalogueChoice(*formats, c.type, 0, 1000);
        // The rates are dereferenced from here on, so a missing choice has to end the test rather
        // than merely be reported.
        ASSERT_TRUE(choice.rates);
        const mge::SVideoEncoderInfo video = makeVideoRecord(*choice.rates, c.type, texts);
        // A video kilobit counts 1024 bits, so 1000 becomes 1024000. The maximum is twice that,
        // 2048000.
        EXPECT_EQ(1000 * 1024, video.bitrate);
        EXPECT_EQ(716800, video.minBitrate);  // 0.7 x 1024000, truncated
        EXPECT_EQ(1000 * 2048, video.maxBitrate);
        EXPECT_EQ(choice.rates->getVideoQuality()->getWidth(), video.width);
        EXPECT_EQ(choice.rates->getVideoQuality()->getHeight(), video.height);
        EXPECT_EQ(c.qMin, video.qMin);
        EXPECT_EQ(c.qMax, video.qMax);
        EXPECT_EQ(c.vbv, video.vbvBufferSize);
        // The encoders refuse a buffer (in bits) that cannot hold one picture's share of the rate.
        if (video.vbvBufferSize > 0) {
            // For MPEG-2 this is 1835008 x 25 / 1 = 45875200, well over the rate of 1024000. The
            // 64-bit product leaves room for frame rates given as large fractions: with a
            // numerator of 30000 it would overflow 32 bits.
            EXPECT_GE(int64_t(video.vbvBufferSize) * video.frameRateNum / video.frameRateDen, video.bitrate);
        }
        EXPECT_EQ(2, video.bFrameCount);
        EXPECT_EQ(12, video.gopSize);
        EXPECT_EQ(25, video.frameRateNum);
        EXPECT_EQ(1, video.frameRateDen);
        EXPECT_STREQ("file:///", video.baseUri);
        EXPECT_STREQ("file:///f/", video.filterBaseUri);

        const mge::SAudioEncoderInfo audio = makeAudioRecord(*choice.rates, texts);
        // Audio kilobits count 1000 bits, unlike the 1024 of the video rates above.
        EXPECT_EQ(choice.rates->getAudioQuality()->getBitrate() * 1000, audio.bitrate);
        EXPECT_EQ(choice.rates->getAudioQuality()->getSampleRate(), audio.sampleRate);
        EXPECT_EQ(240, audio.pcmFramesPerPacket);
        EXPECT_FALSE(audio.normalizeAudio);
    }
    // A 1001 kbit/s rate shows the truncation: 0.7 x 1025024 = 717516.8.
    SFileChoice odd = med_test::catalogueChoice(*formats, IMediaFormat::mf_avi, 0, 1001);
    EXPECT_EQ(717516, makeVideoRecord(*odd.rates, IMediaFormat::mf_avi, texts).minBitrate);
}

// The expected ratio is display width x height over display height x width, in lowest terms. For
// 720x576 at 16:9 that is 9216 / 6480 = 64:45. 854x480 works out at 1280:1281, yet counts as
// square, so near misses are rounded to 1:1. A width of zero gives 1:1 as well.
TEST(CProductionRecordsTest, PixelsAreShapedToShowTheProjectsAspect) {
    const struct {
        int width, height, displayWidth, displayHeight;
        int32_t num, den;
    } cases[] = {
        {720, 576, 16, 9, 64, 45}, {720, 480, 16, 9, 32, 27}, {720, 576, 4, 3, 16, 15},
        {720, 480, 4, 3, 8, 9},    {352, 288, 4, 3, 12, 11},  {704, 576, 16, 9, 16, 11},
        {640, 360, 16, 9, 1, 1},   {854, 480, 16, 9, 1, 1},   {768, 576, 4, 3, 1, 1},
        {0, 576, 16, 9, 1, 1},
    };
    for (const auto& c : cases) {
        // The results come back through these two references. Starting from zero, a call that
        // leaves them untouched fails every row.
        int32_t num = 0, den = 0;
        pixelAspectFor(c.width, c.height, c.displayWidth, c.displayHeight, num, den);
        // Comparing the text checks both numbers at once and demands the reduced form: 128:90
        // would fail where 64:45 is expected.
        EXPECT_EQ(std::to_string(num) + ":" + std::to_string(den),
                  std::to_string(c.num) + ":" + std::to_string(c.den))
            << c.width << "x" << c.height << " at " << c.displayWidth << ":" << c.displayHeight;
    }
}

TEST(CProductionRecordsTest, WireTextIsAsciiAndReadsBackAsTheSameDocument) {
    // The sample mixes a percent-escaped and a raw Cyrillic letter in one address, an escaped
    // ampersand, an accented Latin letter, Japanese text and a character beyond 16 bits, which
    // needs a surrogate pair where wchar_t is that narrow.
    const wxString document = wxString::FromUTF8(
        "<infile><videotracklist><track><video src=\"file:///home/%D1%84/"
        "\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg\"/><string name=\"text\" "
        "value=\"\xe5\xa4\x8f\xe3\x81\xae\xe6\x80\x9d\xe3\x81\x84\xe5\x87\xba &amp; caf\xc3\xa9 "
        "\xf0\x9f\x8e\xb5\"/></track></videotracklist></infile>");
    const std::string wire = toWireText(document);
    // Without the cast, a platform with signed char would see bytes from 0x80 up as negative and
    // let them pass.
    for (char c : wire)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << wire;
    // The peer reads ISO-8859-1; what it reads is the original text.
    const lumi_test::SToolResult read = lumi_test::runTool(
        "iconv -f ISO-8859-1 -t UTF-8 @FILE@ | xmllint --xpath 'string(//string/@value)' -",
        wire);
    EXPECT_EQ(0, read.exitCode);
    // XPath's string() returns the parsed value, so the &amp; of the document is expected as a
    // bare ampersand.
    EXPECT_EQ("\xe5\xa4\x8f\xe3\x81\xae\xe6\x80\x9d\xe3\x81\x84\xe5\x87\xba & caf\xc3\xa9 "
              "\xf0\x9f\x8e\xb5",
              trimmed(read.output));
    // The %D1%84 must stay as written while the raw letters return as themselves: the wire form
    // neither decodes nor adds percent escapes.
    EXPECT_EQ("file:///home/%D1%84/\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.jpg",
              trimmed(lumi_test::runTool("xmllint --xpath 'string(//video/@src)' @FILE@", wire)
                          .output));
}

// The scheme matches in either case, but it must stand at the very start and be followed by a
// host. A blank anywhere, as in the "/a b" row, refuses the address.
TEST(CShellOpenTest, OnlyAbsoluteHttpsAddressesAreOpenable) {
    struct SCase {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://videos.example/watch?v=abc", true},
        {"HTTPS://videos.example/x", true},
        {"http://videos.example/x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"//videos.example/x", false},
        {"https:///x", false},
        {"https://videos.example/a b", false},
        {"-https://videos.example/", false},
        {"", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.openable, isOpenableWebAddress(c.address)) << c.address;
}

TEST(CShellOpenTest, DesktopGetsOneAbsolutePathArgument) {
    std::vector<std::vector<std::string>> calls;
    // This stands in for starting a program: it notes the argument list and reports success, so no
    // desktop is needed.
    const TProgramLauncher launcher = [&](const std::vector<std::string>& arguments) {
        calls.push_back(arguments);
        return true;
    };
    // The last slash splits this into the folder "/v/my show; rm -rf ~" and a file name. The
    // blanks and the semicolon would break the path up if it ever went through a shell.
    const wxFileName file(wxString::FromUTF8("/v/my show; rm -rf ~/\xd1\x84.avi"));
    // With true the folder holding the file is opened, with false the file itself.
    EXPECT_TRUE(openWithDesktop(launcher, file, true));
    EXPECT_TRUE(openWithDesktop(launcher, file, false));
    EXPECT_TRUE(openWebAddress(launcher, "https://videos.example/watch?v=1"));
    EXPECT_FALSE(openWebAddress(launcher, "http://videos.example/watch?v=1"));
    const std::vector<std::vector<std::string>> expected = {
        {"xdg-open", "/v/my show; rm -rf ~"},
        {"xdg-open", "/v/my show; rm -rf ~/\xd1\x84.avi"},
        {"xdg-open", "https://videos.example/watch?v=1"},
    };
    // The refused http address must leave no entry, so four calls give three launches. The
    // comparison also fixes their order and the number of arguments in each.
    EXPECT_EQ(expected, calls);
}

TEST(CShellOpenTest, RealLauncherStartsWithoutAShellAndReportsAMissingProgram) {
    EXPECT_TRUE(launchProgram({"true"}));
    // The failure has to be known to the caller at launch, not just inside the started process.
    EXPECT_FALSE(launchProgram({"lumivista-no-such-program"}));
    // An empty list names no program and is reported as a failure too.
    EXPECT_FALSE(launchProgram({}));
}

}  // namespace
}  // namespace med
