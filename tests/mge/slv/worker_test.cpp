// Tests of the process manager and the boxed graph builder and encoder
// against the scripted worker, started by the real manager.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "mge/i_graph_work_listener.h"
#include "mge/slv/boxed_graph_builder.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/process_manager.h"
#include "mge/slv/slv_error.h"
#include "mge/slv/worker_graph_builders.h"
#include "mge/slv/worker_script.h"
#include "moviedisc/kvrstatus/i_yuv420_image.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/stream_error.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"
#include "support/temp_folder.h"

namespace mge::slv {
namespace worker_test {
namespace {

using lumi_test::CWorkerScript;
using lumi_test::processGone;
using lumi_test::workerUri;
using moviedisc::kvrstatus::IImage;
using peru::win32::toUTF8Bytes;

// Plays the editor's side against a scripted child process and checks both what the editor gets
// and what the worker received. Each test writes its script first, since that also sets the
// environment variable by which the started worker finds it. The script has to mirror the traffic
// in step: receive takes a packet the editor sends, result or ack gives the answer it waits for,
// and drain waits for the pipe to close. Releasing the last reference to the manager ends the
// worker; logs, reports and output files are compared with what should be left.
std::string utf8(const peru::String& text) { return toUTF8Bytes(text); }

// Keeps what the worker's calls bring in, for comparison after the run. A test sets abort before
// the run; isAborted then gives the answer to the worker's question.
class CRecordingListener : public peru::CObject,
                           public virtual moviedisc::kvrstatus::IProcessListener {
public:
    void onProgressTimestamp(kvr_node_s* node, double time) override {
        EXPECT_EQ(node, nullptr);
        times.push_back(time);
    }
    void onProgressPicture(IImage* image) override {
        // A picture that is neither RGB nor YUV would leave no trace here. The width shows that
        // the size in front of the raw bytes was read.
        if (moviedisc::kvrstatus::findRGBImage(image))
            pictures.push_back("rgb " + std::to_string(image->getWidth()));
        else if (peru::query<moviedisc::kvrstatus::IYUV420Image>(image))
            pictures.push_back("yuv " + std::to_string(image->getWidth()));
    }
    bool isAborted() override { return abort; }

    std::vector<double> times;
    std::vector<std::string> pictures;
    bool abort = false;
};

class CWorkListener : public IGraphWorkListener {
public:
    void onGraphWork(IEncoder* encoder) override { encoders.push_back(encoder); }
    bool onGraphShouldAbortProcessing() override { return false; }
    std::vector<IEncoder*> encoders;
};

// The space and the ü in the output name test the escaping: the request must carry
// out%20%C3%BC.mpg. The last argument arrives as twopassencoding=1.
peru::P<IGraphBuilder> ffmpegBuilder(const lumi_test::CTempFolder& folder) {
    return createWorkerFfmpegGraphBuilder(workerUri().get(), folder.uri("out ü.mpg").get(),
                                          "mux.mpeg2", folder.uri("").get(), true);
}

TEST(CBoxedGraphBuilderTest, ProductionCrossesThePipeInOrder) {
    // Result 4 is the builder's handle and result 7 the encoder's; the three acks between answer
    // the three setters. After the run request the worker does the calling: 12, 14 and 16 are
    // acknowledged, 13 and 15 are questions answered by a result, and call 3 gets no answer, so no
    // receive follows it. Result 1 then ends the run as a success.
    CWorkerScript script("connect\nreceive\nresult 4\n"
                         "receive\nack\nreceive\nack\nreceive\nack\nreceive\nresult 7\n"
                         "receive\n"
                         "call 12\nreceive\ncall 13\nreceive\n"
                         "call 14 encoderlistenerid=0 timestamp=1.500000000000\nreceive\n"
                         "call 14 encoderlistenerid=5 timestamp=2.0\nreceive\n"
                         "call 16 encoderlistenerid=0 imagetype=IRGBImage\nrgb 4 2\nreceive\n"
                         "call 16 encoderlistenerid=1 imagetype=IYUV420Image\nyuv 4 2\nreceive\n"
                         "call 16 encoderlistenerid=1 imagetype=IOther\nreceive\n"
                         "call 3\ncall 15 encoderlistenerid=1\nreceive\n"
                         "result 1\ndrain\n");
    // The video listener becomes id 0 and the audio listener id 1, which is why the YUV picture
    // sent to 1 lands with the audio listener.
    peru::P<CRecordingListener> videoListener = peru::newObject<CRecordingListener>();
    peru::P<CRecordingListener> audioListener = peru::newObject<CRecordingListener>();
    CWorkListener work;
    {
        peru::P<IGraphBuilder> builder = ffmpegBuilder(script.folder());
        builder->setEncoderType(1);
        builder->setMetadataFile(script.folder().uri("m.xml").get());
        builder->setLogFile(script.folder().uri("log ü.txt").get());
        std::vector<SVideoEncoderInfo> video(1);
        video[0].infile = "<infile/>";
        video[0].processListener = videoListener;
        std::vector<SAudioEncoderInfo> audio(1);
        audio[0].processListener = audioListener;
        peru::P<IEncoder> encoder = builder->buildEncoder(video, audio, nullptr);
        builder->deleteFirstPassFiles();  // nothing is sent
        EXPECT_TRUE(encoder->run(&work));
        ASSERT_EQ(work.encoders.size(), 1u);
        EXPECT_EQ(work.encoders[0], encoder.get());
    }
    // Only 1.5 arrives: the time 2.0 went to id 5, which no listener has, and was acknowledged and
    // dropped.
    EXPECT_EQ(videoListener->times, std::vector<double>({1.5}));
    EXPECT_EQ(videoListener->pictures, std::vector<std::string>({"rgb 4"}));
    // The IOther call to the same listener is acknowledged as well, with no raw bytes behind it
    // and no picture reported.
    EXPECT_EQ(audioListener->pictures, std::vector<std::string>({"yuv 4"}));

    std::string log = script.received();
    std::string folder = utf8(script.folder().uri("")->toEscapedString());
    // The log lists a call's parameters in name order and writes a newline within a value as a
    // backslash and n. The null context is sent as an empty value.
    std::string expected =
        "CFunctionCallPacket 3\n  kvrformatname=mux.mpeg2\n  outputfileuri=" + folder +
        "out%20%C3%BC.mpg\n  temppathuri=" + folder +
        "\n  twopassencoding=1\n"
        "CFunctionCallPacket 10\n  encodertype=1\n  graphbuilderhandle=4\n"
        "CFunctionCallPacket 5\n  graphbuilderhandle=4\n  outputfileuri=" +
        folder + "m.xml\nCFunctionCallPacket 9\n  graphbuilderhandle=4\n  logfileuri=" + folder +
        "log%20%C3%BC.txt\n"
        "CFunctionCallPacket 8\n  graphbuilderhandle=4\n"
        "  serializedaudioinfo=<audioencoderinfo>\\n\t<entry bitrate=\"0\" samplerate=\"0\" "
        "channelcount=\"0\" pcmframesperpacket=\"0\" infile=\"\" baseuri=\"\" "
        "normalizeaudio=\"0\" listener_id=\"1\" />\\n</audioencoderinfo>\\n\n"
        "  serializedmoviedisccontext=\n";
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    std::string rest = log.substr(log.find("CFunctionCallPacket 11"));
    // After the run request come the ack for 12, the 0 for 13, five acks for two timestamps and
    // three pictures, and the 0 for 15. An answer to call 3 would stand in the last place instead.
    EXPECT_EQ(rest, "CFunctionCallPacket 11\n  encoderhandle=7\n  graphbuilderhandle=4\n"
                    "CAckPacket\n"
                    "CFunctionCallPacket 1\n  intresult=0\n"
                    "CAckPacket\nCAckPacket\nCAckPacket\nCAckPacket\nCAckPacket\n"
                    "CFunctionCallPacket 1\n  intresult=0\n");
}

/// The worker reports in the temporary folder that hold `text`.
int reportsHolding(const std::string& text) {
    const std::string folder =
        utf8(peru::uriToPathViaSystem(peru::getSystem()->getTempFolder().get(), 0));
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("vornexa_", 0) != 0)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reports without the text stay untouched; a match is deleted once counted, so that a
        // later count starts from none.
        if (content.find(text) != std::string::npos) {
            ++count;
            std::filesystem::remove(entry.path());
        }
    }
    return count;
}

TEST(CBoxedEncoderTest, AnAbortEndsTheRunAtOnceAndTheWorkerIsEnded) {
    // The worker reports the failed step the abort makes; that is no error and
    // goes with the worker, while a failure's report stays.
    for (const bool abort : {true, false}) {
        // The process id and the ending keep the count apart from reports of other runs and of the
        // other pass.
        const std::string marker = "AdditionalError: aborted by the process listener " +
                                   std::to_string(getpid()) + (abort ? " abort" : " failure");
        // Both passes answer create and build with handle 0 and ask the listener once during the
        // run. In the abort pass no result ever follows, only another call, so run must end on the
        // listener's answer; in the other pass, result 0 ends it.
        CWorkerScript script("connect\nreceive\nresult 0\nreceive\nresult 0\nreceive\n"
                             "call 15 encoderlistenerid=0\nreceive\nreport " +
                             marker + "\n" + (abort ? "call 12\n" : "result 0\n") + "drain\n");
        peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
        listener->abort = abort;
        peru::P<IGraphBuilder> builder = ffmpegBuilder(script.folder());
        std::vector<SVideoEncoderInfo> video(1);
        video[0].processListener = listener;
        peru::P<IEncoder> encoder = builder->buildEncoder(video, {}, nullptr);
        EXPECT_FALSE(encoder->run(nullptr));
        builder = nullptr;
        auto started = std::chrono::steady_clock::now();
        // The worker sits in drain and ends when the pipe closes, so this must not use up the wait
        // that a hanging worker gets.
        encoder = nullptr;  // the last reference to the manager
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        std::string log = script.received();
        // 36 characters are the length of this last log entry: 22 for the first line, 12 for the
        // name with its indent and equals sign, 2 for the digit and newline.
        EXPECT_EQ(log.substr(log.size() - 36),
                  std::string("CFunctionCallPacket 1\n  intresult=") + (abort ? "1" : "0") + "\n");
        EXPECT_EQ(reportsHolding(marker), abort ? 0 : 1) << (abort ? "abort" : "failure");
    }
}

TEST(CBoxedEncoderTest, TheOutputOfARunAListenerAbortedGoesWithoutAnError) {
    // The worker still sends work after the abort's answer; the status dialog then
    // deletes the run's files as after any stopped run.
    CWorkerScript script("connect\nreceive\nresult 0\nreceive\nresult 0\nreceive\n"
                         "call 15 encoderlistenerid=0\nreceive\ncall 12\ndrain\n");
    const std::string output = script.folder().path("out ü.mpg");
    // Stands for what a worker would have written, under the name that ffmpegBuilder passes. The
    // temporary stream is closed at the end of the statement.
    std::ofstream(output) << "partial";
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    listener->abort = true;
    peru::P<IGraphBuilder> builder = ffmpegBuilder(script.folder());
    std::vector<SVideoEncoderInfo> video(1);
    video[0].processListener = listener;
    peru::P<IEncoder> encoder = builder->buildEncoder(video, {}, nullptr);
    EXPECT_FALSE(encoder->run(nullptr));
    try {
        // The scripted worker only drains by now and deletes nothing, so the file has to go by the
        // editor's hand.
        builder->deleteFirstPassFiles();
        builder->deleteOutputFiles();
    } catch (const peru::CException& error) {
        ADD_FAILURE() << utf8(error.getText());
    }
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(CProcessManagerTest, TheWorkerReportBecomesTheError) {
    // A worker may write its report after its pipe closed, as the real one
    // does when a request fails before it has an application object: the
    // editor still gives the report, not the closed pipe.
    const char* scripts[] = {
        "connect\nreceive\nreport Fehler: Bild fehlt \xc3\xa4\nexit 255\n",
        "connect\nreceive\nclose\nsleep 300\nreport Fehler: Bild fehlt \xc3\xa4\nexit 0\n",
    };
    // The first worker reports and ends; the second closes its pipe 300 ms before it writes the
    // report, so the manager may not settle for the closed pipe. The exit codes 255 and 0 give the
    // same error.
    for (const char* steps : scripts) {
        CWorkerScript script(steps);
        peru::String text = lumi_test::errorTextOf<CSlvError>([&] {
            createWorkerWmfGraphBuilder(workerUri().get(), script.folder().uri("o.wmv").get(),
                                        false);
        });
        EXPECT_EQ(utf8(text), "Error in vornexa:\n\nFehler: Bild fehlt \xc3\xa4") << steps;
        // The error carries the whole report: its file does not stay behind.
        EXPECT_EQ(0, reportsHolding("Fehler: Bild fehlt")) << steps;
    }
}

TEST(CProcessManagerTest, StartFailuresAreReported) {
    {
        // Without a report there is only the general text; the exit code 252 does not appear in
        // it.
        CWorkerScript script("exit 252\n");
        peru::String text = lumi_test::errorTextOf<CSlvError>(
            [&] { peru::newObject<CProcessManager>(workerUri().get())->waitForWorker(); });
        EXPECT_EQ(utf8(text), "worker ended before connecting");
    }
    {
        CWorkerScript script("report cannot load libquorvane.so\nexit 255\n");
        peru::String text = lumi_test::errorTextOf<CSlvError>(
            [&] { peru::newObject<CProcessManager>(workerUri().get())->waitForWorker(); });
        EXPECT_EQ(utf8(text), "Error in vornexa:\n\ncannot load libquorvane.so");
    }
    peru::P<peru::IURI> missing = workerUri("no_such_worker");
    peru::String text = lumi_test::errorTextOf<CSlvError>(
        [&] { peru::newObject<CProcessManager>(missing.get())->waitForWorker(); });
    EXPECT_EQ(utf8(text), utf8(missing->toUTF8String()) + " is missing");
}

TEST(CProcessManagerTest, TwoManagersOnOneThreadUseTheirOwnPipes) {
    CWorkerScript script("connect\ndrain\n");
    peru::P<CProcessManager> first = peru::newObject<CProcessManager>(workerUri().get());
    peru::P<CProcessManager> second = peru::newObject<CProcessManager>(workerUri().get());
    std::string name = utf8(makePipeName(first.get()));
    // Eight hex digits and the closing zero: process id 1234 gives vornexa-000004d2, 16 characters
    // with the prefix.
    char pid[16];
    std::snprintf(pid, sizeof pid, "%08x", unsigned(peru::getSystem()->getProcessId()));
    EXPECT_EQ(name.substr(0, 16), std::string("vornexa-") + pid);
    EXPECT_NE(name, utf8(makePipeName(second.get())));
    EXPECT_NE(utf8(first->getReportUri()->toUTF8String()),
              utf8(second->getReportUri()->toUTF8String()));
    first->waitForWorker();
    second->waitForWorker();
    EXPECT_TRUE(first->isWorkerRunning());
    EXPECT_TRUE(second->isWorkerRunning());
    // Taken now, because the managers that know them are gone by the time of the checks.
    pid_t pids[] = {first->getWorkerProcessIdForTesting(), second->getWorkerProcessIdForTesting()};
    const std::string reports[] = {utf8(peru::uriToPathViaSystem(first->getReportUri().get(), 0)),
                                   utf8(peru::uriToPathViaSystem(second->getReportUri().get(), 0))};
    EXPECT_TRUE(std::filesystem::exists(reports[0]));
    first = nullptr;
    second = nullptr;
    EXPECT_TRUE(processGone(pids[0]));
    EXPECT_TRUE(processGone(pids[1]));
    // The workers reported nothing: their empty report files do not stay behind.
    EXPECT_FALSE(std::filesystem::exists(reports[0]));
    EXPECT_FALSE(std::filesystem::exists(reports[1]));
}

TEST(CProcessManagerTest, ReleaseEndsAWorkerThatDoesNotEndByItself) {
    CWorkerScript script("connect\nsleep 60000\n");
    peru::P<CProcessManager> manager = peru::newObject<CProcessManager>(workerUri().get());
    manager->waitForWorker();
    pid_t pid = manager->getWorkerProcessIdForTesting();
    auto started = std::chrono::steady_clock::now();
    manager = nullptr;
    auto took = std::chrono::steady_clock::now() - started;
    // The sleeping worker does not notice that its pipe closes. The release has to grant it about
    // ten seconds, then end it by force; the lower bound catches an end that comes too early.
    EXPECT_GE(took, std::chrono::milliseconds(9900));
    EXPECT_LT(took, std::chrono::seconds(15));
    EXPECT_TRUE(processGone(pid));  // killed and reaped: no zombie
}

TEST(CProcessManagerTest, BadRepliesGiveTheirErrorsAndTheManagerStaysReleasable) {
    // Creation succeeds with handle 2; the reply under test is the one to setEncoderType, which
    // expects an ack.
    std::string head = "connect\nreceive\nresult 2\nreceive\n";
    struct SCase {
        std::string script;
        const char* error;
    } cases[] = {
        {head + "result 1\ndrain\n", "sendPacketBlocking, no ack packet returned"},
        {head + "raw FBFFFFFF\ndrain\n", "String length invalid"},
        {head + "raw 0400000043466f6f\ndrain\n", "Could not create vornexa packet with type: CFoo"},
        {head + "call 17\ndrain\n", "invalid function call id: 17"},
        {head + "call -1\ndrain\n", "invalid function call id: -1"},
    };
    // In the raw cases the bytes stand for a text length of -5 and for a counted CFoo; both are
    // refused where the type name of a packet is read.
    for (size_t i = 0; i < std::size(cases); ++i) {
        CWorkerScript script(cases[i].script);
        peru::P<IGraphBuilder> builder = createWorkerWmfGraphBuilder(
            workerUri().get(), script.folder().uri("o.wmv").get(), true);
        try {
            builder->setEncoderType(0);
            ADD_FAILURE() << i;
        } catch (const peru::CException& error) {
            EXPECT_EQ(utf8(error.getText()), cases[i].error) << i;
        }
        // After a failed exchange the release must still work and raise nothing, so that the next
        // case can start a worker of its own.
        builder = nullptr;
    }
    // A creating request answered by an acknowledgement.
    CWorkerScript script("connect\nreceive\nack\ndrain\n");
    // The reply is a valid packet but holds no handle, so the error is one of type and not a
    // CSlvError.
    EXPECT_THROW(
        createWorkerWmfGraphBuilder(workerUri().get(), script.folder().uri("o.wmv").get(), true),
        peru::CCastError);
}

TEST(CBoxedEncoderTest, RefusedPicturesAndRepliesEndTheRunWithAnError) {
    std::string head = "connect\nreceive\nresult 0\nreceive\nresult 0\nreceive\n";
    struct SCase {
        std::string script;
    } cases[] = {
        {head + "call 16 encoderlistenerid=0 imagetype=IRGBImage\nrgb 20000 2\ndrain\n"},
        {head + "call 16 encoderlistenerid=0 imagetype=IYUV420Image\nyuv 3 2\ndrain\n"},
    };
    // A width of 20000 and an odd YUV width of 3 are refused, where 4 by 2 passes in the
    // production test. The error is a stream error and comes out of run itself.
    for (size_t i = 0; i < std::size(cases); ++i) {
        CWorkerScript script(cases[i].script);
        peru::P<IGraphBuilder> builder = ffmpegBuilder(script.folder());
        peru::P<IEncoder> encoder =
            builder->buildEncoder(std::vector<SVideoEncoderInfo>(1), {}, nullptr);
        EXPECT_THROW(encoder->run(nullptr), peru::CStreamError) << i;
    }
    CWorkerScript script("connect\nreceive\nresult 0\nreceive\nack\ndrain\n");
    peru::P<IGraphBuilder> builder = ffmpegBuilder(script.folder());
    EXPECT_THROW(builder->buildEncoder(std::vector<SVideoEncoderInfo>(1), {}, nullptr),
                 peru::CCastError);
}

TEST(CBoxedGraphBuilderTest, NothingIsSentOnceTheWorkerHasEnded) {
    CWorkerScript script("connect\nexit 0\n");
    peru::P<CProcessManager> manager = peru::newObject<CProcessManager>(workerUri().get());
    manager->waitForWorker();
    for (int i = 0; i < 500 && manager->isWorkerRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(manager->isWorkerRunning());
    peru::P<IGraphBuilder> builder = peru::newObject<CBoxedGraphBuilder>(0, manager);
    builder->deleteOutputFiles();  // sends nothing, raises nothing
    // Deleting is quiet without a worker, but a setter must raise, since its effect would be lost.
    EXPECT_EQ(utf8(lumi_test::errorTextOf<CSlvError>([&] { builder->setEncoderType(1); })),
              "Can't send packet, because there is no slave process running");
}

TEST(CBoxedGraphBuilderTest, AWorkerThatClosedItsPipeLeavesItsFilesToTheEditor) {
    // After the build it closes with a packet of its own unread, so the pipe does not tell
    // the close yet, writes its report and lingers.
    CWorkerScript script("connect\nreceive\nresult 7\nack\nclose\nreport gone\nsleep 500\n"
                         "exit 0\n");
    peru::P<CProcessManager> manager = peru::newObject<CProcessManager>(workerUri().get());
    manager->waitForWorker();
    // Creating the builder directly with handle 0 skips the creating request, so the script's
    // first receive is the build.
    peru::P<IGraphBuilder> builder = peru::newObject<CBoxedGraphBuilder>(
        0, manager, SWorkerFiles{script.folder().uri("out.mpg"), {}});
    std::vector<SVideoEncoderInfo> video(1);
    video[0].infile = "<infile/>";
    ASSERT_NE(nullptr, builder->buildEncoder(video, {}, nullptr));
    script.folder().write("out.mpg", "what the worker wrote");
    const std::string report = utf8(peru::uriToPathViaSystem(manager->getReportUri().get(), 0));
    // The report file can exist while still empty, so only its size tells. The error code form
    // keeps a file that is not there from raising.
    auto reported = [&] {
        std::error_code missing;
        const auto bytes = std::filesystem::file_size(report, missing);
        return !missing && bytes > 0;
    };
    for (int i = 0; i < 500 && !reported(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script closes the pipe before it reports, so from here on the close has surely happened.
    ASSERT_TRUE(reported());
    // The request fails; what the worker wrote is the editor's to delete then.
    EXPECT_NO_THROW(builder->deleteOutputFiles());
    EXPECT_FALSE(manager->isWorkerRunning());
    EXPECT_FALSE(std::filesystem::exists(script.folder().path("out.mpg")));
}

}  // namespace
}  // namespace worker_test
}  // namespace mge::slv
