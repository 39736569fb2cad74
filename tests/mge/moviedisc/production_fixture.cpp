// mge/moviedisc/production_fixture.cpp: the context, the movie and the
// folders of the graph builder tests.
#include "mge/moviedisc/production_fixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "kvrhandle/kvr_ref.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "peru/uri_to_path.h"
#include "support/outside_tool.h"

namespace buildertest {

namespace {

// Sets up what the graph builder tests share and turns its state into the inputs they need. SetUp
// loads the plug-in modules, makes the factory from the same context, writes three PPM pictures
// and lets setPictureSeconds compose the two infile texts. The record methods fill encoder
// settings from those texts as they stand at the time of the call, so a test changes the movie
// first and takes its records afterwards. The output folder lies inside the temporary folder, next
// to the pictures, which therefore do not appear in outputFolderFiles.
const char* const kOutputFolder = "a b%";

/// A PPM picture of one colour with a lighter band, so that frames differ.
void writePicture(const std::string& path, int red, int green, int blue) {
    FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal failure leaves only this function, so SetUp still goes on, but gtest does not run
    // the test body afterwards.
    ASSERT_NE(nullptr, file) << path;
    std::fprintf(file, "P6\n80 60\n255\n");
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            // Rows 10 to 19, 30 to 39 and 50 to 59 get 60 more red. For the first picture 200 + 60
            // = 260 is capped at 255; without the cap the cast to a byte would wrap it to 4.
            const int lift = (y / 10) % 2 ? 60 : 0;
            const unsigned char pixel[3] = {static_cast<unsigned char>(std::min(255, red + lift)),
                                            static_cast<unsigned char>(green),
                                            static_cast<unsigned char>(blue)};
            std::fwrite(pixel, 1, 3, file);
        }
    std::fclose(file);
}

/// One track holding one Ken Burns picture of `seconds`.
std::string pictureTrack(int index, double seconds, const std::string& path) {
    char start[32], length[32];
    // Each start is the end of the track before, so the pictures follow without a gap: at 0.2 s
    // they start at 0, 0.2 and 0.4.
    std::snprintf(start, sizeof start, "%g", index * seconds);
    std::snprintf(length, sizeof length, "%g", seconds);
    return std::string("<track duration=\"") + length + "\" start=\"" + start + "\" index=\"" +
           std::to_string(index) + "\" enabled=\"1\"><filter duration=\"" + length +
           "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" + path +
           "\"/></filter></track>";
}

}  // namespace

void ProductionFixture::SetUp() {
    ASSERT_EQ(0, kvr_create(&m_context));
    for (const char* module : {"tlm_ffmpeg05.dll", "tlm_m2tsmux.dll", "tlm_wmf.dll"})
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, module)) << module;
    m_factory = mge::moviedisc::createGraphBuilderFactory(m_context, nullptr);
    std::filesystem::create_directory(m_folder.path(kOutputFolder));
    const int colours[3][3] = {{200, 30, 30}, {30, 160, 40}, {20, 40, 190}};
    for (int i = 0; i < 3; ++i)
        writePicture(m_folder.path("picture" + std::to_string(i) + ".ppm"), colours[i][0],
                     colours[i][1], colours[i][2]);
    // At 25 frames a second 0.2 s is 5 frames, so three pictures make the 15 of kFrames.
    setPictureSeconds(0.2);
}

void ProductionFixture::setPictureSeconds(double seconds) {
    std::string tracks;
    for (int i = 0; i < 3; ++i)
        tracks += pictureTrack(i, seconds, m_folder.path("picture" + std::to_string(i) + ".ppm"));
    char length[32];
    // Both lists get this same total, which keeps the sound as long as the pictures. Six
    // significant digits hide rounding: 3 * 0.2 prints as 0.6.
    std::snprintf(length, sizeof length, "%g", 3 * seconds);
    m_videoInfile = std::string("<infile><videotracklist duration=\"") + length +
                    "\" id=\"v\">" + tracks + "</videotracklist></infile>";
    m_audioInfile =
        std::string("<infile><audiotracklist duration=\"") + length + "\" id=\"a\"/></infile>";
}

void ProductionFixture::TearDown() {
    // The factory was made from the context, so its reference is dropped before the context is
    // destroyed.
    m_factory = nullptr;
    kvr_destroy(m_context);
}

peru::P<peru::IURI> ProductionFixture::outputUri(const std::string& name) const {
    return m_folder.uri(std::string(kOutputFolder) + "/" + name);
}

std::string ProductionFixture::outputPath(const std::string& name) const {
    return m_folder.path(std::string(kOutputFolder) + "/" + name);
}

peru::P<peru::IURI> ProductionFixture::tempFolderUri() const {
    const std::string path = m_folder.path(kOutputFolder) + "/";
    return peru::pathToURIViaSystem(peru::String::fromUTF8(path.c_str(), int(path.size())));
}

std::vector<std::string> ProductionFixture::outputFolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path(kOutputFolder)))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order; sorting lets tests compare the result with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

mge::SVideoEncoderInfo ProductionFixture::videoRecord() const {
    mge::SVideoEncoderInfo video;
    video.width = kWidth;
    video.height = kHeight;
    video.bitrate = 400000;
    video.minBitrate = 280000;
    video.maxBitrate = 800000;
    video.frameRateNum = 25;
    video.frameRateDen = 1;
    video.infile = m_videoInfile.c_str();
    video.baseUri = "file:///C:/";
    return video;
}

mge::SAudioEncoderInfo ProductionFixture::audioRecord(bool normalize) const {
    mge::SAudioEncoderInfo audio;
    audio.bitrate = 128000;
    audio.sampleRate = 48000;
    audio.channelCount = 2;
    audio.infile = m_audioInfile.c_str();
    audio.baseUri = "file:///C:/";
    audio.normalizeAudio = normalize;
    return audio;
}

std::string graphXml(kvr_graph graph) {
    return kvrhandle::takeText(kvr_graphToXMLString(graph));
}

std::string xpath(const std::string& xml, const std::string& expression) {
    // The expression stands between single quotes on the command line, so text literals inside it
    // need double quotes.
    lumi_test::SToolResult result =
        lumi_test::runTool("xmllint --xpath '" + expression + "' @FILE@ 2>&1", xml);
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
    // trimming goes on with what was printed.
    EXPECT_EQ(0, result.exitCode) << expression << "\n" << result.output;
    std::string text = result.output;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

}  // namespace buildertest
