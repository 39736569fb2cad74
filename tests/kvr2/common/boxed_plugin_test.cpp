// Boxed plug-ins against the real host program and the test plug-in: the
// host's command line, pictures through the prefetch thread, seeks, reopen,
// crash reports, hosts that cannot start, foreign peers and time-outs. Every
// test ends with no host left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "kvr2/audio/audio_chunk.h"
#include "kvr2/audio/kvr_context_audio.h"
#include "kvr2/common/encapsulated_source.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/plugin_module_boxed.h"
#include "kvr2/common/slave_handler.h"
#include "kvr2/common/host_children.h"
#include "peru/cast.h"
#include "peru/memory_block.h"
#include "peru/pipe_manager.h"
#include "peru/system.h"
#include "peru/i_system.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace kvr2::common {
namespace boxed_plugin_test {
namespace {

using peru::P;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// Drives boxed plug-ins, which run in a separate host process, against the real host program and
// checks what reaches the caller. Tests build modules, plug-ins or handlers from one context,
// whose temporary folder belongs to the test, and a query or an open starts the host. Pictures and
// audio chunks travel through a pipe, while a host's crash text comes back through a report file
// in that folder. Closing a source or destroying its handler must end the host, and TearDown fails
// a test that leaves one running.
class BoxedPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_context = audio::CKVRContextAudio::create();
        m_context->addPluginName("kvr2_testplugin");
        // The hosts' report files land in this folder, so errorFiles counts those of this test
        // alone.
        m_context->getBaseDirectories()->setTempFolder(
            peru::pathToURIViaSystem(fromUTF8Bytes(m_folder.path() + "/")).get());
    }
    void TearDown() override {
        // The host program is a static setting, so a test that replaced it must not pass it on to
        // the next. The test's local sources and handlers are already destroyed here, so a host
        // still listed has outlived its owner.
        CSlaveHandler::setHostProgramForTesting(nullptr);
        EXPECT_TRUE(kvr2_test::hostChildren().empty()) << "a host outlived its test";
    }

    P<IVideoSource> boxedSource(const char* name, bool buffering, const char* plugin = "kvr2_testplugin") {
        // The context is shared by the whole test, so the setting stays in force until the next
        // call changes it.
        m_context->setSwitch2(buffering);
        auto module = peru::newObject<CPluginModuleBoxed>(m_context, plugin);
        P<ISource> source = module->tryCreateSource(
            m_folder.uri(name),
            IKVRPlugin::TYPE_VIDEO_SOURCE, true, nullptr);
        // The cast yields a plain pointer; wrapping it in P takes a reference before the local
        // source gives up its own.
        return P<IVideoSource>(peru::cast<IVideoSource>(source.get()));
    }

    int errorFiles() {
        int count = 0;
        // Searching backwards from position 0 can match only at the start of the name, so this
        // tests for a prefix.
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
            count += entry.path().filename().string().rfind("kvr2_slave_", 0) == 0;
        return count;
    }

    lumi_test::CTempFolder m_folder;
    P<audio::IKVRContextAudio> m_context;
};

TEST_F(BoxedPluginTest, HostCommandLineKeepsEveryFieldAndItsLogJoinsOurs) {
    // Blanks and both kinds of quotes would split or alter the argument if the command line were
    // put together without proper quoting.
    const std::string folder = m_folder.path() + "/with blank \"quoted\" 'x'";
    ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
    m_context->getBaseDirectories()->setTempFolder(
        peru::pathToURIViaSystem(fromUTF8Bytes(folder + "/")).get());
    // Bit 40 lies beyond 32 bits, so a mask narrowed on its way to the host would arrive as 0.
    m_context->setTypeMask(int64_t(1) << 40);
    m_context->setSwitch3(true);
    m_context->getLogManager()->clear();
    {
        auto handler = peru::newObject<CSlaveHandler>(m_context, "kvr2_testplugin", -10);
        // The answer has to come from a connected host, so the process id used next belongs to a
        // running one.
        EXPECT_EQ(peru::String("kvr2_testplugin"), handler->getPluginClient()->getPluginName());
        const std::vector<std::string> argv =
            kvr2_test::commandLine(handler->getHostProcessIdForTesting());
        ASSERT_EQ(9u, argv.size());
        EXPECT_EQ(std::to_string(getpid()), argv[1]);
        EXPECT_EQ(0u, argv[2].rfind("kvr2_slave-", 0)) << argv[2];
        // The prefix with its dash has 11 characters; three fields of 8 and two dashes between
        // them bring it to 11 + 24 + 2 = 37.
        EXPECT_EQ(37u, argv[2].size());  // three 8-digit fields
        EXPECT_EQ("kvr2_testplugin", argv[3]);
        EXPECT_EQ(0u, argv[4].rfind(folder + "/kvr2_slave_", 0)) << argv[4];
        EXPECT_EQ("2", argv[5]);
        EXPECT_EQ(std::to_string(int64_t(1) << 40), argv[6]);
        EXPECT_EQ("0", argv[7]);
        EXPECT_EQ("1", argv[8]);
    }
    // Looked up only after the handler is gone, by which time the host's log lines must have been
    // taken over into the context's log.
    EXPECT_NE(std::string::npos, toUTF8Bytes(m_context->getLogManager()->toString())
                                     .find("kvr2_slave: serving plug-in kvr2_testplugin"));
}

TEST_F(BoxedPluginTest, EachQueryStartsAndReapsItsOwnHost) {
    auto plugin = peru::newObject<CKVRPluginBoxed>(m_context, "kvr2_testplugin");
    // The second round shows that a query still works after the host of the first has been reaped.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(IKVRPlugin::TYPE_VIDEO_SOURCE | IKVRPlugin::TYPE_AUDIO_SOURCE |
                      IKVRPlugin::TYPE_AUDIO_FORMAT,
                  plugin->getValidTypes());
        EXPECT_TRUE(kvr2_test::hostChildren().empty());
    }
    P<IPluginExtensions> extensions = plugin->getValidExtensions(IKVRPlugin::TYPE_AUDIO_FORMAT);
    ASSERT_TRUE(extensions);
    ASSERT_EQ(1, extensions->getCount());
    EXPECT_EQ(peru::String("pcm"), extensions->getExtension(0));
    EXPECT_EQ(0, errorFiles());
}

TEST_F(BoxedPluginTest, PicturesArriveInOrderThenNullsBufferedOrNot) {
    for (bool buffering : {false, true}) {
        SCOPED_TRACE(buffering ? "buffered" : "unbuffered");
        // The expectations below follow the file name: YUY2 pictures of 32 by 16, five of them.
        P<IVideoSource> source = boxedSource("clip_yuy2_32x16_f5.tpv", buffering);
        EXPECT_EQ(0, source->getWidth());  // before open: not kept
        source->open();
        EXPECT_EQ(32, source->getWidth());
        EXPECT_EQ(16, source->getHeight());
        for (int i = 0; i < 5; ++i) {
            P<IKVRPicture> picture = source->getNextPicture();
            ASSERT_TRUE(picture) << i;
            EXPECT_EQ(IKVRPicture::TYPE_YUY2, picture->getType());
            // The clip runs at 25 pictures a second, so picture 3 is stamped 3 / 25 = 0.12.
            EXPECT_DOUBLE_EQ(i / 25.0, picture->getTimestamp());
        }
        // Asked twice because the end must last: a further call answers null again and neither
        // blocks nor throws.
        EXPECT_FALSE(source->getNextPicture());
        EXPECT_FALSE(source->getNextPicture());
        source->close();
    }
}

TEST_F(BoxedPluginTest, SeekDropsQueuedPicturesAndReopenStartsANewHost) {
    P<IVideoSource> source = boxedSource("clip_f20.tpv", true);
    source->setMaxSize(20, 10);
    source->open();
    EXPECT_EQ(20, source->getWidth());
    // The host's process id is not part of the source interface, so the test reaches for the
    // wrapper behind it.
    auto* wrapper = peru::cast<CEncapsulatedSource>(source.get());
    const int32_t firstHost = wrapper->getHostProcessIdForTesting();
    ASSERT_TRUE(source->getNextPicture());
    ASSERT_TRUE(source->getNextPicture());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the queue fills
    // Two pictures have been taken, so if the queue survived the seek, the next one would be
    // stamped 2 / 25 = 0.08 instead of 0.4.
    source->skipToTime(0.4);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(0.4 + i / 25.0, source->getNextPicture()->getTimestamp()) << i;
    source->close();
    // 0 means that no host is running.
    EXPECT_EQ(0, wrapper->getHostProcessIdForTesting());

    source->setStartTime(2.0);
    source->open();
    EXPECT_NE(firstHost, wrapper->getHostProcessIdForTesting());
    EXPECT_DOUBLE_EQ(2.0, source->getNextPicture()->getTimestamp());
    source->close();
}

TEST_F(BoxedPluginTest, CrashBecomesTheHostsReportOnceAndTheFileGoes) {
    P<IVideoSource> source = boxedSource("x_crash.tpv", false);
    source->open();
    EXPECT_THROW(source->getNextPicture(), peru::CException);  // the pipe ends
    try {
        // The first call fails on the broken pipe alone; this one finds the report the host left
        // behind and throws its text.
        source->getNextPicture();
        ADD_FAILURE() << "no report";
    } catch (const CKVRError& error) {
        const std::string text = toUTF8Bytes(error.getText());
        EXPECT_EQ(0u, text.rfind("CKVRPluginBoxed::checkForSlaveError: Error in kvr2_slave:\n\n", 0));
        EXPECT_NE(std::string::npos, text.find("SIGABRT")) << text;
    }
    // Reading the report also deletes its file.
    EXPECT_EQ(0, errorFiles());
    // Closing has to work even though the host is already dead.
    EXPECT_NO_THROW(source->close());
}

TEST_F(BoxedPluginTest, HostsThatCannotServeFailWithinTheLimit) {
    // One clock covers both failures below: a plug-in that the host cannot load and a host program
    // that does not exist.
    const auto started = std::chrono::steady_clock::now();
    {
        P<IVideoSource> source = boxedSource("clip.tpv", false, "kvr2_testplugin_absent");
        try {
            // The host itself starts here, so it can explain the failure in its report, and the
            // caller gets that text.
            source->open();
            ADD_FAILURE() << "opened";
        } catch (const CKVRError& error) {
            const std::string text = toUTF8Bytes(error.getText());
            EXPECT_EQ(0u, text.rfind("CKVRPluginBoxed::checkForSlaveError: Error in kvr2_slave:\n\n", 0));
            EXPECT_NE(std::string::npos, text.find("could not load plugin: ")) << text;
        }
    }
    CSlaveHandler::setHostProgramForTesting(
        peru::pathToURIViaSystem(fromUTF8Bytes(m_folder.path() + "/no_such_host")).get());
    // With no host to write a report, the test asks for no particular text, just an exception.
    EXPECT_THROW(boxedSource("clip.tpv", false)->open(), peru::CException);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
}

TEST_F(BoxedPluginTest, AForeignPeerIsRefusedAndTheHostStillConnects) {
    auto handler = peru::newObject<CSlaveHandler>(m_context, "kvr2_testplugin", -10);
    char name[64];
    // Rebuilds the pipe name from the process id, a hash of the thread's id and the handler's
    // address, each cut to 32 bits. It has to be computed on the thread that made the handler,
    // since the hash would differ inside the intruder.
    std::snprintf(name, sizeof name, "kvr2_slave-%08x-%08x-%08x", static_cast<unsigned>(getpid()),
                  static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())),
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(handler.get())));
    std::atomic<bool> refused{false};
    std::thread intruder([&] {
        // Knocks until the pipe exists, then finds itself shut out.
        for (int i = 0; i < 2000 && !refused; ++i) {
            // Each attempt uses a new client. Up to 2000 attempts with a pause of at least 1 ms
            // give the pipe two seconds or more to appear.
            P<peru::IPipeClient> pipe = peru::getPipeManager()->createPipeClient(name);
            if (pipe->connect()) {
                char byte = 0;
                try {
                    // Connecting can succeed even for a stranger; the refusal shows when the other
                    // side drops the pipe and this read fails.
                    pipe->read(&byte, 1);
                } catch (const peru::CException&) {
                    refused = true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Runs while the intruder is knocking: even if it gets to the pipe first, the call must still
    // reach the real host.
    EXPECT_EQ(peru::String("kvr2_testplugin"), handler->getPluginClient()->getPluginName());
    intruder.join();
    EXPECT_TRUE(refused);
}

TEST_F(BoxedPluginTest, APictureThatNeverComesTimesOut) {
    P<IVideoSource> source = boxedSource("x_hang.tpv", true);
    source->open();
    const auto started = std::chrono::steady_clock::now();
    try {
        source->getNextPicture();
        ADD_FAILURE() << "a picture came";
    } catch (const peru::CException& error) {
        EXPECT_EQ(peru::String("CEncapsulatedSource: timeout while prefetching image"), error.getText());
    }
    // The time-out must not fire early: the caller waits at least 4.9 seconds before the error.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(4900));
    source->close();  // ends the hung host
}

TEST_F(BoxedPluginTest, FormatsAnswerTheirRecordAndFailOnceWithoutANewHost) {
    auto module = peru::newObject<CPluginModuleBoxed>(m_context, "kvr2_testplugin");
    SFormatParams record;
    std::memset(&record, 0, sizeof record);
    record.nSize = 4000;  // cut at a whole record
    record.nSampleRate = 22050;
    record.nChannels = 1;
    record.nBytesPerSample = 2;
    P<IFormat> format = module->tryCreateFormat(m_folder.uri("out.pcm"), IKVRPlugin::TYPE_AUDIO_FORMAT,
                                                true, &record);
    auto* audio = peru::cast<IAudioFormat>(format.get());
    // The same object answers both the audio and the video interface, although an audio format was
    // asked for.
    auto* video = peru::cast<IVideoFormat>(format.get());
    EXPECT_EQ(22050, audio->getSampleRate());  // no host yet
    // The 4000 claimed in the record comes back cut to 120.
    EXPECT_EQ(120, video->getVideoParameter()->nSize);
    video->writeFrame(nullptr);  // forwards nothing before open
    EXPECT_TRUE(kvr2_test::hostChildren().empty());
    // No host exists yet, so a setting made before open has to be accepted without one.
    audio->setAudioBitRate(1, 1, 1);
    format->open();
    EXPECT_TRUE(format->isOpened());
    P<peru::CMemoryBlock> bytes = peru::makeMemoryBlock(6);
    std::memcpy(bytes->getData(), "abcdef", 6);
    audio->writeAudioChunk(audio::CAudioChunk::create(0, bytes));
    format->close();
    // The file is read after close and holds the six bytes alone, with no header.
    EXPECT_EQ("abcdef", m_folder.read("out.pcm"));

    // The plug-in lists pcm as its one audio extension, so the host cannot make this format. An
    // object is returned all the same, and the failure shows only on open.
    P<IFormat> none = module->tryCreateFormat(m_folder.uri("out.wav"), IKVRPlugin::TYPE_AUDIO_FORMAT,
                                              true, &record);
    const std::string uri = toUTF8Bytes(m_folder.uri("out.wav")->toUTF8String());
    // The first open brings the host's refusal. The second gives a different message, because the
    // format is by then known to be impossible and no new host is tried.
    const char* texts[] = {"could not create format \"%s\" in slave", "format could not be created \"%s\""};
    for (const char* text : texts) {
        try {
            none->open();
            ADD_FAILURE() << "opened";
        } catch (const CKVRError& error) {
            std::string expected = text;
            expected.replace(expected.find("%s"), 2, uri);
            EXPECT_EQ(expected, toUTF8Bytes(error.getText()));
        }
    }
    // Closing a format that was never opened must do no harm.
    none->close();
}

TEST_F(BoxedPluginTest, ReportsAreReadOnceAndCutAtTheirLimit) {
    auto handler = peru::newObject<CSlaveHandler>(m_context, "kvr2_testplugin", -10);
    std::string file;
    // The report file exists as soon as the handler does and is the one entry in the folder, so
    // the loop ends with its path.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        file = entry.path().string();
    ASSERT_EQ(0u, file.rfind(m_folder.path() + "/kvr2_slave_", 0)) << file;
    EXPECT_NO_THROW(handler->checkForSlaveError());  // empty: no report
    // The 2 MiB report is over the limit: kMaxReportBytes of it are kept, and a newline with three
    // dots adds 4 more. An expectedSize of 0 leaves the length unchecked.
    const struct {
        std::string report;
        std::string expectedEnd;
        size_t expectedSize;
    } cases[] = {
        {"boom", "\n\nboom", 0},
        {std::string(2 * 1024 * 1024, 'x'), "xx\n...", size_t(CSlaveHandler::kMaxReportBytes) + 4},
    };
    const std::string prefix = "CKVRPluginBoxed::checkForSlaveError: Error in kvr2_slave:\n\n";
    for (const auto& entry : cases) {
        // The first report's file is deleted once read, so the second case creates it anew under
        // the same path.
        lumi_test::writeBytes(file, entry.report);
        try {
            handler->checkForSlaveError();
            ADD_FAILURE() << "no report";
        } catch (const CKVRError& error) {
            const std::string text = toUTF8Bytes(error.getText());
            EXPECT_EQ(0u, text.rfind(prefix, 0));
            EXPECT_EQ(entry.expectedEnd, text.substr(text.size() - entry.expectedEnd.size()));
            if (entry.expectedSize) {
                EXPECT_EQ(prefix.size() + entry.expectedSize, text.size());
            }
        }
        EXPECT_FALSE(std::filesystem::exists(file));
        // With the file gone there is nothing to report, so the same error is not raised twice.
        EXPECT_NO_THROW(handler->checkForSlaveError());
    }
}

}  // namespace
}  // namespace boxed_plugin_test
}  // namespace kvr2::common
