// The program's shipped catalogue loads and names only encoders FFmpeg has;
// a file that is missing or not a catalogue gives none and a log line.
#include "med/shell/media_formats_loader.h"

#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "med/profile/i_media_format.h"
#include "peru/log_manager.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// The test reads the shipped file itself, not a copy, so an edit to the catalogue is checked by
// the next run.
const std::string kShippedCatalogue = std::string(LUMI_PROGRAM_DATA_DIR) + "/profile/mediaformats.xml";

// Each line of the listing is read as flags, name and description: "V....D libx264 libx264 H.264"
// gives the name "libx264". Words from the listing's heading also land in the set, which does no
// harm as the set is only searched for codec names. Without ffmpeg there is no output and the set
// stays empty.
std::set<std::string> ffmpegEncoders() {
    lumi_test::SToolResult result = lumi_test::runTool("ffmpeg -hide_banner -encoders 2>/dev/null");
    std::set<std::string> names;
    std::istringstream lines(result.output);
    std::string flags, name;
    while (lines >> flags >> name) {
        names.insert(name);
        // Drops the description, whose words would otherwise be read as further pairs of flags and
        // name. `flags` serves as the bin, since the next round overwrites it.
        std::getline(lines, flags);
    }
    return names;
}

TEST(LoadMediaFormatsTest, ShippedCatalogueNamesOnlyFfmpegEncoders) {
    peru::P<profile::IMediaFormats> catalogue = loadMediaFormats(kShippedCatalogue);
    ASSERT_TRUE(catalogue);
    // The tool is asked after the catalogue has been loaded, so a catalogue that does not load
    // fails the test even where ffmpeg is missing and the rest is skipped.
    std::set<std::string> encoders = ffmpegEncoders();
    if (encoders.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    std::set<int32_t> types;
    bool portal = false;
    for (int32_t f = 0; f < catalogue->getFormatCount(); ++f) {
        peru::P<profile::IMediaFormat> format = catalogue->getFormat(f);
        types.insert(format->getType());
        portal |= format->getSubtype() == profile::IMediaFormat::mfs_portalupload;
        for (int32_t p = 0; p < format->getProfileCount(); ++p) {
            peru::P<profile::IProfile> profile = format->getProfile(p);
            // A profile without streams must stop the test here, because the loops below would run
            // zero times and pass without having checked anything.
            ASSERT_GT(profile->getVideoCount(), 0) << format->getText();
            ASSERT_GT(profile->getAudioCount(), 0) << format->getText();
            for (int32_t v = 0; v < profile->getVideoCount(); ++v) {
                peru::P<profile::IVideo> video = profile->getVideo(v);
                // A codec that comes back empty fails too: the set is filled with `>>`, which
                // never yields an empty word.
                EXPECT_TRUE(encoders.count(video->getParameters()->getString("codec", "")))
                    << format->getText() << ": " << video->getParameters()->getString("codec", "");
                // Each video has to carry its data for both picture shapes, 4:3 and 16:9; one
                // alone is not enough.
                EXPECT_TRUE(video->getAspect4to3() && video->getAspect16to9()) << format->getText();
            }
            for (int32_t a = 0; a < profile->getAudioCount(); ++a) {
                peru::P<profile::IAudio> audio = profile->getAudio(a);
                EXPECT_TRUE(encoders.count(audio->getParameters()->getString("codec", "")))
                    << format->getText() << ": " << audio->getParameters()->getString("codec", "");
            }
        }
    }
    using F = profile::IMediaFormat;
    // An exact comparison: a type that vanished from the catalogue fails as much as a new one.
    // Several formats of one type count once.
    EXPECT_EQ(types, (std::set<int32_t>{F::mf_avi, F::mf_mpeg, F::mf_mpeg2, F::mf_wmv, F::mf_m2ts}));
    EXPECT_TRUE(portal);
}

TEST(LoadMediaFormatsTest, ShippedCatalogueIsWellFormedForXmllint) {
    // A second parser judges the file, in case the program's own reader is more lenient. `2>&1`
    // brings xmllint's complaint into the failure text.
    lumi_test::SToolResult result =
        lumi_test::runTool("xmllint --noout '" + kShippedCatalogue + "' 2>&1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// Failure is reported as a null pointer; an exception leaving `loadMediaFormats` would fail the
// test as well.
TEST(LoadMediaFormatsTest, FailedLoadsGiveNoCatalogue) {
    lumi_test::CTempFolder folder;
    folder.write("broken.xml", "<mediaformats><format");
    EXPECT_FALSE(loadMediaFormats(folder.path("missing.xml")));
    EXPECT_FALSE(loadMediaFormats(folder.path("broken.xml")));
    EXPECT_FALSE(loadMediaFormats(std::string(LUMI_MED_DATA_DIR) + "/profile/wrong_root.xml"));
}

}  // namespace
}  // namespace med
