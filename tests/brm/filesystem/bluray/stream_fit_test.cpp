// Streams the real encoder makes for a disc of a known free space keep to the rates the
// bitrate calculator gives them: a show of detailed photos with Ken Burns moves exactly as
// long as the production wizard allows, at 720p and 1080p, with and without the menu's
// background movie, and a show of one 1-second picture, each fit the disc.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
#include "brm/filesystem/bluray/video_encoder.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

using brm::filesystem::bluray::CVideoEncoder;

class CStreamFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i)
            // The fine detail of a real photo, which the encoder cannot squeeze for free.
            ASSERT_EQ(0, runTool("convert -seed " + std::to_string(i + 1) +
                                 " -size 1920x1080 plasma:fractal -fill white -pointsize 400 "
                                 "-gravity center -annotate 0 " + std::to_string(i + 1) + " '" +
                                 photo(i) + "'")
                             .exitCode);
    }
    std::string photo(int i) const { return m_folder.path("photo" + std::to_string(i) + ".jpg"); }
    peru::P<moviedisc::infilexml::CInfile> slideshow(double seconds, int photos) {
        std::string tracks;
        for (int i = 0; i < photos; ++i) {
            const std::string start = secondsText(i * seconds / photos),
                              length = secondsText(seconds / photos);
            tracks += "<track duration=\"" + length + "\" start=\"" + start + "\" index=\"" +
                      std::to_string(i) + "\" enabled=\"1\"><filter duration=\"" + length +
                      "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
                      photo(i % 5) + "\"/></filter></track>";
        }
        return movieDescription(seconds, tracks);
    }
    /// Encodes a show of `seconds` (and a menu background of `menuSeconds`, none when 0)
    /// for a disc with `available` bytes free; the streams' bytes.
    int64_t encodedBytes(int width, int height, double seconds, double menuSeconds,
                         int64_t available) {
        peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
        addInfile(*infiles, "show", CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW, width, height,
                  slideshow(seconds, 5));
        if (menuSeconds > 0)
            addInfile(*infiles, "menu", CInfile::TYPE_BACKGROUND, CInfile::SUBTYPE_BACKGROUND,
                      width, height, slideshow(menuSeconds, 1));
        peru::P<CVideoEncoder> encoder = peru::newObject<CVideoEncoder>(
            false, blurayDisplay(CDisplaySettings::DISPLAY_PAL, width, height),
            int32_t(uint32_t(uint64_t(available))), int32_t(uint64_t(available) >> 32), infiles,
            nullptr, nullptr, nullptr);
        const std::string name = "out" + std::to_string(++m_runs);
        std::filesystem::create_directory(m_folder.path(name));
        brm::filesystem::TOutputMap map;
        encoder->encode(m_folder.uri(name + "/").get(), nullptr, nullptr, nullptr, map);
        int64_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path(name)))
            if (entry.path().extension() == ".m2ts")
                bytes += int64_t(entry.file_size());
        return bytes;
    }
    CTempFolder m_folder;
    int m_runs = 0;
};

TEST_F(CStreamFitTest, AShowAtTheLimitFitsWithItsMenuAt720And1080) {
    using namespace brm::filesystem::bluray;
    const int64_t disc = 20000000;
    const struct {
        int width, height;
        double menuSeconds;
    } cases[] = {{1920, 1080, 0}, {1920, 1080, 10}, {1280, 720, 0}, {1280, 720, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " menu " << c.menuSeconds);
        std::vector<SDiscMovie> menu;
        if (c.menuSeconds > 0)
            menu.push_back({0, 0, c.menuSeconds});
        const int64_t seconds = longestMovieAtLowestQuality(disc, c.width, 0, 0, menu);
        ASSERT_GT(seconds, 5);
        // The streams and the disc's small files and file system within the free space.
        const int64_t streams = encodedBytes(c.width, c.height, double(seconds), c.menuSeconds, disc);
        EXPECT_LE(streams + kDiscFilesBytes, disc) << seconds << " s: " << streams;
    }
}

TEST_F(CStreamFitTest, AOneSecondPictureFitsTheSmallestDiscThatTakesIt) {
    using namespace brm::filesystem::bluray;
    int64_t disc = 1000000;
    while (longestMovieAtLowestQuality(disc, 1920, 0, 0) < 1)
        disc += 100000;
    const int64_t streams = encodedBytes(1920, 1080, 1, 0, disc);
    EXPECT_LE(streams + kDiscFilesBytes, disc) << disc << ": " << streams;
}

}  // namespace
}  // namespace lumi_test
