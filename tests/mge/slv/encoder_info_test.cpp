// Tests of the encoder settings documents: the exact text, python3's
// ElementTree reading it back, and the worker's readers.
#include <gtest/gtest.h>
#include <string>

#include "mge/slv/encoder_info_reader.h"
#include "mge/slv/encoder_info_writer.h"
#include "peru/object.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"

namespace mge::slv {
namespace encoder_info_test {
namespace {

using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// Pins the XML text in which encoder settings travel and checks that the readers undo it. Two
// sample records feed both directions: the writer test compares the whole text byte for byte and
// lets an outside parser read it, the reader tests take back the writer's output and hand-made
// broken documents. The writers number the process listeners into a map that the test passes from
// call to call, so the ids run on from video to audio. The listener here does nothing; only its
// address matters.
class CNullListener : public peru::CObject, public virtual moviedisc::kvrstatus::IProcessListener {
public:
    void onProgressTimestamp(kvr_node_s*, double) override {}
    void onProgressPicture(moviedisc::kvrstatus::IImage*) override {}
    bool isAborted() override { return false; }
};

// Holds the characters an attribute can lose: a newline and a tab, which an XML parser turns into
// spaces unless they are written as character references, both kinds of quote, markup signs and a
// letter of two UTF-8 bytes.
const char* const kInfile = "<infile a=\"1\">\n\t<x>Tom & \"Jerry\" 'ü' </x>\n</infile>";

// The lowest and highest bit rate differ, so that a mix-up of the two shows. Fields left alone
// keep their defaults, which the expected text shows as 0 or, for the pixel aspect, 1 to 1.
SVideoEncoderInfo videoRecord() {
    SVideoEncoderInfo video;
    video.width = 720;
    video.height = 576;
    video.bitrate = 6000000;
    video.minBitrate = 4200000;
    video.maxBitrate = 12000000;
    video.gopSize = 12;
    video.frameRateNum = 25;
    video.frameRateDen = 1;
    video.infile = kInfile;
    video.baseUri = "file:///home/u/My%20Pics/";
    video.tempUri = "file:///tmp/";
    return video;
}

SAudioEncoderInfo audioRecord() {
    SAudioEncoderInfo audio;
    audio.bitrate = 192000;
    audio.sampleRate = 48000;
    audio.channelCount = 2;
    audio.pcmFramesPerPacket = 1152;
    audio.infile = kInfile;
    audio.baseUri = "file:///m/";
    audio.normalizeAudio = true;
    return audio;
}

// TinyXML quotes a value that holds a double quote with single quotes.
const char* const kEscapedInfile =
    "&lt;infile a=&quot;1&quot;&gt;&#x0A;&#x09;&lt;x&gt;Tom &amp; &quot;Jerry&quot; "
    "&apos;\xc3\xbc&apos; &lt;/x&gt;&#x0A;&lt;/infile&gt;";

// Ids follow the order of the records: the video records take 0 and 1, and the audio call is told
// to go on at 2. A record without a listener still uses up an id.
TEST(CEncoderInfoWriterTest, WritesTheDocumentsAndNumbersTheListeners) {
    peru::P<CNullListener> first = peru::newObject<CNullListener>();
    peru::P<CNullListener> audioListener = peru::newObject<CNullListener>();
    std::vector<SVideoEncoderInfo> video(2, videoRecord());
    video[0].processListener = first;
    // Null texts are not all written alike: the base and temporary URIs are left out, while a null
    // infile gives an empty attribute.
    video[1].baseUri = nullptr;
    video[1].tempUri = nullptr;
    video[1].infile = nullptr;
    std::vector<SAudioEncoderInfo> audio = {audioRecord()};
    audio[0].processListener = audioListener;
    TListenerMap listeners;
    std::string videoText = toUTF8Bytes(writeVideoEncoderInfo(video, listeners));
    std::string audioText = toUTF8Bytes(writeAudioEncoderInfo(audio, 2, listeners));

    // minBitrate 4200000 stands under maxbitrate and maxBitrate 12000000 under minbitrate. The
    // reader test gets both back in their own fields, so writer and reader must agree on this
    // pairing.
    std::string numbers = "width=\"720\" height=\"576\" bitrate=\"6000000\" "
                          "maxbitrate=\"4200000\" minbitrate=\"12000000\" vbvbufsize=\"0\" "
                          "numofbframes=\"0\" gopsize=\"12\" bitratetolerance=\"0\" "
                          "framerate_num=\"25\" framerate_den=\"1\" qmin=\"0\" qmax=\"0\" ";
    EXPECT_EQ(videoText,
              "<videoencoderinfo>\n"
              "\t<entry " +
                  numbers + "infile='" + kEscapedInfile +
                  "' baseuri=\"file:///home/u/My%20Pics/\" tempuri=\"file:///tmp/\" "
                  "pixelaspect_num=\"1\" pixelaspect_den=\"1\" listener_id=\"0\" />\n"
                  "\t<entry " +
                  numbers +
                  "infile=\"\" pixelaspect_num=\"1\" pixelaspect_den=\"1\" listener_id=\"1\" />\n"
                  "</videoencoderinfo>\n");
    EXPECT_EQ(audioText, std::string("<audioencoderinfo>\n"
                                     "\t<entry bitrate=\"192000\" samplerate=\"48000\" "
                                     "channelcount=\"2\" pcmframesperpacket=\"1152\" infile='") +
                             kEscapedInfile +
                             "' baseuri=\"file:///m/\" normalizeaudio=\"1\" listener_id=\"2\" />\n"
                             "</audioencoderinfo>\n");
    ASSERT_EQ(listeners.size(), 3u);
    EXPECT_EQ(listeners[0], first.get());
    EXPECT_EQ(listeners[1], nullptr);
    EXPECT_EQ(listeners[2], audioListener.get());

    // An outside reader finds every entry's description unchanged.
    lumi_test::SToolResult parsed = lumi_test::runTool(
        "python3 -c \"import sys, xml.etree.ElementTree as E; "
        "[sys.stdout.write(e.get('infile') + '|' + e.get('listener_id') + '\\n---\\n') "
        "for e in E.parse(sys.argv[1]).getroot()]\" @FILE@",
        videoText);
    // A missing attribute would be None in python, and joining it to a text raises; exit code 0
    // therefore also shows that both entries have an infile, the second an empty one.
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_EQ(parsed.output, std::string(kInfile) + "|0\n---\n|1\n---\n");

    TListenerMap none;
    EXPECT_EQ(toUTF8Bytes(writeAudioEncoderInfo({}, 1, none)), "<audioencoderinfo />\n");
    EXPECT_TRUE(none.empty());
}

TEST(CEncoderInfoReaderTest, ReadsBackWhatTheWriterWrote) {
    TListenerMap listeners;
    std::vector<SVideoEncoderInfo> video = {videoRecord()};
    TEncoderInfoList<SVideoEncoderInfo> videoBack =
        readVideoEncoderInfos(writeVideoEncoderInfo(video, listeners));
    ASSERT_EQ(videoBack.records.size(), 1u);
    const SVideoEncoderInfo& record = videoBack.records[0];
    EXPECT_EQ(record.minBitrate, 4200000);
    EXPECT_EQ(record.maxBitrate, 12000000);
    EXPECT_EQ(record.gopSize, 12);
    EXPECT_STREQ(record.infile, kInfile);
    EXPECT_STREQ(record.baseUri, "file:///home/u/My%20Pics/");
    EXPECT_EQ(record.filterBaseUri, nullptr);

    TEncoderInfoList<SAudioEncoderInfo> audioBack =
        readAudioEncoderInfos(writeAudioEncoderInfo({audioRecord()}, 1, listeners));
    // The records hold plain character pointers, so their texts must stay readable when the list
    // is moved; infile is compared afterwards to check that.
    TEncoderInfoList<SAudioEncoderInfo> moved = std::move(audioBack);
    ASSERT_EQ(moved.records.size(), 1u);
    EXPECT_STREQ(moved.records[0].infile, kInfile);
    EXPECT_EQ(moved.records[0].listenerId, 1);
    EXPECT_TRUE(moved.records[0].normalizeAudio);
}

// Numbers are read up to the first character that does not fit: 12x gives 12 and x12 gives 0. An
// empty infile reads as null, elements other than entry are passed over, and a text that is no
// complete document gives an empty list, not an error.
TEST(CEncoderInfoReaderTest, BadDocumentsGiveDefaultsOrNothing) {
    struct SCase {
        const char* document;
        size_t count;
        int32_t width;
        int32_t gopSize;
        bool hasInfile;
    } cases[] = {
        {"<v><entry width=\"1280\" height=\"720\"/></v>", 1, 1280, 0, false},
        {"<v><entry gopsize=\"12x\" infile=\"\"/></v>", 1, 0, 12, false},
        {"<v><entry gopsize=\"x12\" infile=\"a\"/><other/><entry/></v>", 2, 0, 0, true},
        {"<?xml version=\"1.0\"?><!-- only -->", 0, 0, 0, false},
        {"not xml <<", 0, 0, 0, false},
        {"", 0, 0, 0, false},
        {"<v><entry width=\"1\"", 0, 0, 0, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TEncoderInfoList<SVideoEncoderInfo> list = readVideoEncoderInfos(cases[i].document);
        ASSERT_EQ(list.records.size(), cases[i].count) << i;
        if (list.records.empty())
            continue;
        EXPECT_EQ(list.records[0].width, cases[i].width) << i;
        EXPECT_EQ(list.records[0].gopSize, cases[i].gopSize) << i;
        EXPECT_EQ(list.records[0].infile != nullptr, cases[i].hasInfile) << i;
        EXPECT_EQ(list.records[0].pixelAspectNum, 1) << i;
    }
    // Each pair is the attribute's value and the expected flag; null leaves the attribute out. Of
    // these only the text 1 means true, so the word true reads as false.
    const char* flags[][2] = {{"1", "1"}, {"0", "0"}, {"true", "0"}, {nullptr, "0"}};
    for (auto& flag : flags) {
        std::string document = std::string("<a><entry ") +
                               (flag[0] ? std::string("normalizeaudio=\"") + flag[0] + "\"" : "") +
                               "/></a>";
        TEncoderInfoList<SAudioEncoderInfo> list = readAudioEncoderInfos(document.c_str());
        ASSERT_EQ(list.records.size(), 1u);
        EXPECT_EQ(list.records[0].normalizeAudio, flag[1][0] == '1') << document;
    }
}

}  // namespace
}  // namespace encoder_info_test
}  // namespace mge::slv
