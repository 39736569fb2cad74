// The plug-in handler over the test plug-in and the MP3 plug-in: module
// loading and its log, the order in which plug-ins are tried, the logged
// failures, the extension lists, pictures, and the recorder's MP3 file as
// ffprobe and mp3val see it, in process and boxed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kvr2/audio/kvr_context_audio.h"
#include "kvr2/common/host_children.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/plugin_handler.h"
#include "kvr2/samplerateconverter/sample_rate_converter.h"
#include "peru/cast.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace kvr2::common {
namespace plugin_handler_test {
namespace {

using peru::P;
using peru::win32::toUTF8Bytes;

// The names decide which plug-ins a handler made from this context loads. The context also owns
// the log that the tests read back.
P<audio::IKVRContextAudio> contextWith(std::initializer_list<const char*> names) {
    P<audio::IKVRContextAudio> context = audio::CKVRContextAudio::create();
    for (const char* name : names)
        context->addPluginName(name);
    return context;
}

// The handler logs into its context, so its messages are read from there and not from the handler.
std::string logText(const P<audio::IKVRContextAudio>& context) {
    return toUTF8Bytes(context->getLogManager()->toString());
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(PluginHandlerTest, ModulesThatDoNotLoadAreLoggedAndLeftOut) {
    // Even with no name in the context three modules are tried, and none of them loads here.
    // Creating the handler still succeeds, with the failures left in the log.
    auto context = contextWith({});
    auto handler = peru::newObject<CPluginHandler>(context, false);
    EXPECT_EQ(0, handler->getPluginCount());
    const std::string log = logText(context);
    EXPECT_EQ(3u, countOf(log, "Error while loading DLL: CKVRError - could not load plugin: "));
    const size_t ffmpeg = log.find("libkvr2_ffmpeg.so");
    const size_t dsgraph = log.find("libkvr2_dsgraph.so");
    const size_t decmpa = log.find("libkvr2_decmpa.so");
    // The first mention of each module gives the order in which they were tried.
    EXPECT_TRUE(ffmpeg < dsgraph && dsgraph < decmpa) << log;
    EXPECT_EQ(3u, countOf(log, "level=\"error\""));
    // With no plug-in loaded the answer is null, not an exception.
    EXPECT_EQ(nullptr, handler->createFormat(peru::makeURI(peru::String("file:///tmp/a.pcm")), nullptr).get());
}

TEST(PluginHandlerTest, ExtensionsMatchIgnoringCaseAndTheSuffix) {
    auto context = contextWith({"kvr2_testplugin"});
    auto handler = peru::newObject<CPluginHandler>(context, false);
    // Without the plug-in each lookup would fail, and the cases that expect nothing would pass for
    // the wrong reason.
    ASSERT_EQ(1, handler->getPluginCount());
    // The suffix is taken off the file name before the extension is compared. With "_part" the
    // name clip.tpv_part counts as tpv; with an empty suffix its extension is tpv_part, which no
    // plug-in offers.
    struct {
        const char* uri;
        const char* suffix;
        bool found;
    } cases[] = {
        {"file:///tmp/clip.tpv", "", true},       {"file:///tmp/clip.TPV", "", true},
        {"file:///tmp/clip.tpv_part", "_part", true}, {"file:///tmp/other.tpv_part", "", false},
        {"file:///tmp/clip.avi", "", false},      {"file:///tmp/clip", "", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The handler keeps the suffix between calls, so it is set for each case, also when it is
        // empty.
        handler->setExtensionSuffix(cases[i].suffix);
        P<IVideoSource> source = handler->createVideoSource(peru::makeURI(peru::String(cases[i].uri)), nullptr);
        EXPECT_EQ(cases[i].found, source != nullptr) << "case " << i << ": " << cases[i].uri;
    }
    // The types are bits that can be combined: 3 lists sound and video together. In 5 the bit of 4
    // decides, and the list is the same as for 4 alone. The order of the extensions is compared
    // too.
    struct {
        int32_t types;
        std::vector<std::string> expected;
    } lists[] = {
        {4, {"bmp", "jpg", "png", "tiff"}},
        {5, {"bmp", "jpg", "png", "tiff"}},
        {3, {"tone", "tpv"}},
        {16, {"pcm"}},
    };
    for (const auto& list : lists) {
        P<IPluginExtensions> extensions = handler->getValidExtensions(list.types);
        std::vector<std::string> got;
        for (int32_t i = 0; i < extensions->getCount(); ++i)
            got.push_back(toUTF8Bytes(extensions->getExtension(i)));
        EXPECT_EQ(list.expected, got) << "types " << list.types;
    }
}

TEST(PluginHandlerTest, FailuresAreLoggedAndTheRememberedPluginIsTestedFirst) {
    auto context = contextWith({"kvr2_testplugin"});
    auto handler = peru::newObject<CPluginHandler>(context, false);
    P<peru::IURI> failing = peru::makeURI(peru::String("file:///tmp/x_fail.tpv"));
    // The plug-in's exception stays inside the handler: the caller gets null and the reason goes
    // to the log.
    EXPECT_FALSE(handler->createVideoSource(failing, nullptr));
    // The line break inside the message is written as a character reference in the XML log. The
    // file appears as a plain path, without the scheme of its URI.
    EXPECT_NE(std::string::npos,
              logText(context).find("tried to open /tmp/x_fail.tpv with plugin kvr2_testplugin.&#x0A;"
                                    "Opening failed: CKVRError - bad header"))
        << logText(context);

    // A source that does not open is remembered for its file, yet skipped.
    P<peru::IURI> closed = peru::makeURI(peru::String("file:///tmp/x_noopen.tpv"));
    EXPECT_FALSE(handler->createVideoSource(closed, nullptr));
    // The context, not the handler, holds the name of the plug-in remembered for this file.
    EXPECT_EQ(peru::String("kvr2_testplugin"), context->getValue(1, closed.get()));
    // The second try finds the remembered plug-in, yet still tests its source, so the answer is
    // null again.
    EXPECT_FALSE(handler->createVideoSource(closed, nullptr));
    // With the test off, the source of the remembered plug-in is returned unopened. This relies on
    // the calls above, which made the context remember the plug-in for this file.
    handler->setTestPreferred(false);
    EXPECT_TRUE(handler->createVideoSource(closed, nullptr));  // untested: taken as it is

    // The audio check comes before any plug-in, also with the video bit.
    SSourceParams params = makeRecord<SSourceParams>();
    // Channels and bytes per sample alone do not make the audio parameters complete, so both calls
    // below must throw.
    params.nChannels = 2;
    params.nBytesPerSample = 2;
    for (int32_t types : {2, 3}) {
        try {
            handler->tryCreateSource(peru::makeURI(peru::String("file:///tmp/a.tone")), types, &params);
            ADD_FAILURE() << types;
        } catch (const CKVRError& error) {
            EXPECT_EQ(peru::String("not all sourceparameter fields are valid for creating an audio source"),
                      error.getText());
        }
    }
}

TEST(PluginHandlerTest, PictureAtUsesThePicturesOwnSizeAndAnswersNullWithoutOne) {
    auto handler = peru::newObject<CPluginHandler>(contextWith({"kvr2_testplugin"}), false);
    int32_t width = 0;
    int32_t height = 0;
    P<peru::IMemoryBlock> pixels = handler->getPictureAt(
        peru::makeURI(peru::String("file:///tmp/clip_yv12_16x8_f50.tpv")), 100.0, &width, &height);
    // The caller passes no size: width and height start at 0 and are filled in by the call. The
    // block then holds four bytes a pixel, 16 * 8 * 4 = 512.
    ASSERT_TRUE(pixels);
    EXPECT_EQ(16, width);
    EXPECT_EQ(8, height);
    EXPECT_EQ(16 * 8 * 4, pixels->getSize());
    EXPECT_FALSE(handler->getPictureAt(peru::makeURI(peru::String("file:///tmp/x_nopicture.tpv")), 0,
                                       &width, &height));
}

/// The recorder's path: 5 s of 48 kHz mono through the converter into an
/// MP3 at 128 kb/s.
void recordMp3(IPluginHandler& handler, const P<peru::IURI>& uri) {
    // The format takes 44.1 kHz stereo with two bytes a sample, which is what the converter below
    // delivers from 48 kHz mono. The two calls have to agree, or the encoder would misread the
    // samples.
    P<IAudioFormat> format = handler.createAudioFormatWith(uri, 44100, 2, 2);
    ASSERT_TRUE(format);
    EXPECT_EQ(44100, format->getSampleRate());
    // The bit rate is chosen before the file is opened, and all chunks are written between open
    // and close.
    format->setAudioBitRate(128000, 128000, 128000);
    format->open();
    auto converter = peru::newObject<samplerateconverter::CSampleRateConverter>(48000, 1, 2, 44100, 2, 2,
                                                                                nullptr, false);
    // A block of 4800 samples lasts 0.1 s at 48 kHz, so 50 blocks make the 5 s that ffprobe is
    // asked about later.
    std::vector<int16_t> input(4800);
    for (int block = 0; block < 50; ++block) {
        // The phase counts from the start of the recording, not of the block, so the 440 Hz tone
        // has no jump where two blocks meet.
        for (size_t i = 0; i < input.size(); ++i)
            input[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * (block * 4800.0 + i) / 48000));
        // The input length is in bytes: 4800 samples of two bytes are 9600.
        format->writeAudioChunk(converter->convert(input.data(), 9600, -1));
    }
    // The file is read by other programs after this function, so it has to be finished here.
    format->close();
}

TEST(PluginHandlerTest, RecorderMp3IsJudgedSoundInProcessAndBoxed) {
    lumi_test::CTempFolder folder;
    for (bool boxed : {false, true}) {
        SCOPED_TRACE(boxed ? "boxed" : "in process");
        const std::string name = boxed ? "boxed.mp3" : "local.mp3";
        // The handler lives for one round only. It is gone before the check for remaining host
        // processes after the loop.
        auto handler = peru::newObject<CPluginHandler>(contextWith({"kvr2_l3codec"}), boxed);
        recordMp3(*handler, folder.uri(name));
        const std::string path = folder.path(name);
        lumi_test::SToolResult probe = lumi_test::runTool(
            "ffprobe -v error -show_entries stream=codec_name,sample_rate,channels:format=bit_rate,duration "
            "-of default=noprint_wrappers=1 '" + path + "'");
        ASSERT_EQ(0, probe.exitCode) << probe.output;
        EXPECT_NE(std::string::npos, probe.output.find("codec_name=mp3")) << probe.output;
        EXPECT_NE(std::string::npos, probe.output.find("sample_rate=44100")) << probe.output;
        EXPECT_NE(std::string::npos, probe.output.find("channels=2")) << probe.output;
        // Both "duration=" and "bit_rate=" are nine characters long, so the number starts 9 after
        // the hit; the conversion stops at the end of the line.
        const double seconds = std::stod(probe.output.substr(probe.output.find("duration=") + 9));
        const double bitRate = std::stod(probe.output.substr(probe.output.find("bit_rate=") + 9));
        // MP3 stores whole frames of 1152 samples, about 26 ms at 44.1 kHz, and an encoder adds
        // some padding. The limit of 0.1 s allows for nearly four frames.
        EXPECT_NEAR(5.0, seconds, 0.1);
        EXPECT_NEAR(128000, bitRate, 4000);
        lumi_test::SToolResult check = lumi_test::runTool("mp3val '" + path + "' 2>&1");
        EXPECT_EQ(std::string::npos, check.output.find("WARNING")) << check.output;
        EXPECT_EQ(std::string::npos, check.output.find("ERROR")) << check.output;
        // The two checks above would also pass on empty output, for example if mp3val did not run.
        // This line proves that it reached its end.
        EXPECT_NE(std::string::npos, check.output.find("Done!")) << check.output;
    }
    // The list includes zombies, so a host process that has ended but was not waited for would
    // also fail here.
    EXPECT_TRUE(kvr2_test::hostChildren().empty());
}

}  // namespace
}  // namespace plugin_handler_test
}  // namespace kvr2::common
