// The muxer metadata reader: the file our muxer writes, strict numbers,
// missing parts, a missing file, and writing the same format back.
#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace {

using ffmpeg05_meta::CFfmpeg05Metadata;

// One value for each key the reader knows, in the order the muxer writes them. They are not all
// required: a document with last_pts alone also reads successfully.
const char* const kTenValues =
    "<int key=\"ts_recording_rate\" val=\"6000000\" />"
    "<int key=\"last_pts\" val=\"70290000\" />"
    "<int key=\"number_of_stream_packets_0\" val=\"123456\" />"
    "<int key=\"number_of_source_packets_0\" val=\"123456\" />"
    "<int key=\"width_0\" val=\"720\" />"
    "<int key=\"height_0\" val=\"576\" />"
    "<int key=\"samplerate_0\" val=\"48000\" />"
    "<int key=\"channel_0\" val=\"2\" />"
    "<int key=\"framerate_num\" val=\"25\" />"
    "<int key=\"framerate_den\" val=\"1\" />";

// GoogleTest creates a new fixture for each test, so each test gets its own temporary folder.
class Ffmpeg05MetadataTest : public ::testing::Test {
protected:
    // The file name is fixed, so a second call within a test replaces the earlier file; read each
    // file before making the next. The path is widened character by character, which relies on an
    // ASCII path.
    std::wstring fileWith(const std::string& text) {
        const std::string path = m_folder.path() + "/00000-metadata.xml";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps the bytes as given, which the invalid UTF-8 case
        // needs.
        std::ofstream(path, std::ios::binary) << text;
        return std::wstring(path.begin(), path.end());
    }
    std::wstring document(const std::string& children, const char* root = "muxer-metadata") {
        return fileWith("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<" + std::string(root) + ">" +
                        children + "</" + root + ">\n");
    }
    lumi_test::CTempFolder m_folder;
};

TEST_F(Ffmpeg05MetadataTest, ReadsTheValuesAndKeyFrames) {
    CFfmpeg05Metadata metadata;
    // The root element is called "foo" and one key frame "other", because neither name is checked.
    // The temporary string behind c_str() lives until the whole expression ends, so the pointer
    // stays valid during the read.
    ASSERT_TRUE(metadata.read(
        document(std::string(kTenValues) +
                     "<keyframes_0><keyframe pts=\"54000000\" pkt=\"0\" srcpkt=\"12\" "
                     "dstpacket=\"300\" /><other pts=\"-5\" pkt=\"1\" srcpkt=\"9000000000\" "
                     "dstpacket=\"2\" /></keyframes_0>",
                 "foo")
            .c_str()));
    EXPECT_EQ(6000000, metadata.getTsRecordingRate());
    EXPECT_EQ(70290000, metadata.getLastPts());
    EXPECT_EQ(123456, metadata.getStreamPacketCount());
    EXPECT_EQ(576, metadata.getHeight());
    EXPECT_EQ(2, metadata.getChannelCount());
    EXPECT_EQ(25u, metadata.getFramerateNum());
    EXPECT_EQ(1u, metadata.getFramerateDen());
    ASSERT_EQ(2u, metadata.getKeyframeCount());
    EXPECT_EQ(300, metadata.getKeyframe(0).dstpacket);
    EXPECT_EQ(-5, metadata.getKeyframe(1).pts);
    // 9000000000 does not fit into 32 bits, so this fails if the packet number is narrowed
    // anywhere on the way.
    EXPECT_EQ(9000000000, metadata.getKeyframe(1).srcpkt);
    EXPECT_STREQ(L"", metadata.getErrorText());
    // With two key frames, index 2 is the first invalid one. The try block is written out because
    // the exact message is checked as well as the type.
    try {
        metadata.getKeyframe(2);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ("invalid vector<T> subscript", error.what());
    }
}

TEST_F(Ffmpeg05MetadataTest, EmptyKeyFrameListReadsTrue) {
    CFfmpeg05Metadata metadata;
    // An empty list is valid and differs from a key frame with a missing attribute, which makes
    // the read fail.
    EXPECT_TRUE(metadata.read(document(std::string(kTenValues) + "<keyframes_0 />").c_str()));
    EXPECT_EQ(0u, metadata.getKeyframeCount());
}

TEST_F(Ffmpeg05MetadataTest, BadFilesReadFalseAndKeepWhatCameBefore) {
    // Every case starts with a valid height, so the check for 576 shows that values read before
    // the faulty element are kept. The number 9223372036854775808 is 2^63, one more than a signed
    // 64-bit integer can hold.
    const struct {
        const char* what;
        std::string children;
    } cases[] = {
        {"unknown key", "<int key=\"height_0\" val=\"576\" /><int key=\"width_1\" val=\"1\" />"},
        {"other element", "<int key=\"height_0\" val=\"576\" /><comment />"},
        {"missing key", "<int key=\"height_0\" val=\"576\" /><int val=\"1\" />"},
        {"missing value", "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" />"},
        {"digits with blanks", "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" val=\"1 2 3\" />"},
        {"digit groups", "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" val=\"1,024\" />"},
        {"empty number", "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" val=\"\" />"},
        {"a lone minus", "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" val=\"-\" />"},
        {"a plus", "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" val=\"+1\" />"},
        {"beyond 64 bits",
         "<int key=\"height_0\" val=\"576\" /><int key=\"width_0\" val=\"9223372036854775808\" />"},
        {"key frame without dstpacket",
         "<int key=\"height_0\" val=\"576\" /><keyframes_0><keyframe pts=\"1\" pkt=\"2\" "
         "srcpkt=\"3\" /></keyframes_0>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case; otherwise the 576 could be left over from the case before.
        CFfmpeg05Metadata metadata;
        EXPECT_FALSE(metadata.read(document(c.children).c_str()));
        EXPECT_EQ(576, metadata.getHeight());
        // The key frame without dstpacket must not be added half filled.
        EXPECT_EQ(0u, metadata.getKeyframeCount());
    }
    CFfmpeg05Metadata metadata;
    // Three files that are not well-formed: one cut off inside a tag, one empty, and one with a
    // UTF-8 lead byte that lacks its continuation byte.
    EXPECT_FALSE(metadata.read(fileWith("<muxer-metadata><int key=").c_str()));
    EXPECT_FALSE(metadata.read(fileWith("").c_str()));
    EXPECT_FALSE(metadata.read(fileWith("<a>\xC3</a>").c_str()));
    // The smallest 64-bit number is accepted although its positive counterpart is refused above,
    // so the sign must be taken into account before the range check. The same object can be read
    // into after failed reads.
    EXPECT_TRUE(metadata.read(
        document("<int key=\"last_pts\" val=\"-9223372036854775808\" />").c_str()));
    EXPECT_EQ(INT64_MIN, metadata.getLastPts());
}

TEST_F(Ffmpeg05MetadataTest, AMissingFileSaysWhy) {
    CFfmpeg05Metadata metadata;
    const std::string path = m_folder.path() + "/missing.xml";
    EXPECT_FALSE(metadata.read(std::wstring(path.begin(), path.end()).c_str()));
    // The expected text is taken from the system, because its wording depends on the platform.
    const std::string expected = std::strerror(ENOENT);
    EXPECT_EQ(std::wstring(expected.begin(), expected.end()), metadata.getErrorText());
}

TEST_F(Ffmpeg05MetadataTest, WritesTheMuxersFormatAndReadsItBack) {
    CFfmpeg05Metadata written;
    // The last four numbers are sample rate, channels and the two parts of the frame rate,
    // 30000/1001. They all differ, so swapped arguments would show when the file is read back.
    written.setValues(6000000, 70290000, 10, 10, 720, 576, 48000, 6, 30000, 1001);
    written.addKeyframe({54000000, 0, 0, 7});
    // The fields are pts, pkt, srcpkt and dstpacket, in the order of the attributes in the file. A
    // negative pts must survive the round trip.
    written.addKeyframe({-1, 12, 131072, 700});
    const std::string path = m_folder.path() + "/written.xml";
    const std::wstring wide(path.begin(), path.end());
    ASSERT_TRUE(written.write(wide.c_str()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them, this line would
    // declare a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Position 0 means that the file starts with exactly this text, with no byte order mark before
    // it.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<muxer-metadata>\n"
                            "    <int key=\"ts_recording_rate\" val=\"6000000\" />\n"
                            "    <int key=\"last_pts\" val=\"70290000\" />\n"));
    EXPECT_LT(text.find("samplerate_0"), text.find("channel_0"));
    EXPECT_NE(std::string::npos,
              text.find("<keyframe pts=\"-1\" pkt=\"12\" srcpkt=\"131072\" dstpacket=\"700\" />"));
    CFfmpeg05Metadata read;
    ASSERT_TRUE(read.read(wide.c_str()));
    EXPECT_EQ(6, read.getChannelCount());
    EXPECT_EQ(30000u, read.getFramerateNum());
    EXPECT_EQ(1001u, read.getFramerateDen());
    ASSERT_EQ(2u, read.getKeyframeCount());
    EXPECT_EQ(131072, read.getKeyframe(1).srcpkt);
    // A second read appends the key frames again.
    ASSERT_TRUE(read.read(wide.c_str()));
    // Two key frames from each read make four: reading does not empty the list, so use a new
    // object where duplicates would matter.
    EXPECT_EQ(4u, read.getKeyframeCount());
    // A folder that does not exist is reported by the return value and not by an exception.
    EXPECT_FALSE(written.write(L"/nonexistent-folder/x.xml"));
}

}  // namespace
