// The real vornexa, started through the graph builder factory's
// out-of-process branch: the files it makes match those made in process,
// the editor's listeners hear from the run, a stopped run leaves nothing,
// and the worker is gone after release; a show with every transition decodes
// cleanly. Its exit statuses and its report for an invalid handle, over a pipe
// served by the test.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "mge/i_error.h"
#include "mge/i_graph_work_listener.h"
#include "mge/moviedisc/production_fixture.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/worker_graph_builders.h"
#include "mge/slv/slv_error.h"
#include "peru/exception.h"
#include "peru/i_pipe_server.h"
#include "peru/pipe_manager.h"
#include "peru/win32/utf8_text.h"
#include "platform/kvr/support/production_graph.h"
#include "support/outside_tool.h"
#include "support/program_folder.h"

namespace buildertest {
namespace {

// Selects the factory method that makeBuilder calls; nothing else in the tests depends on it.
enum class EKind { Ffmpeg, Bluray, Wmf };

// One output to produce. `format` reaches only the ffmpeg factory call, so the Blu-ray and Wmf
// cases leave it null. `file` is a bare name that outputUri and outputPath turn into a location.
struct SCase {
    const char* name;
    EKind kind;
    const char* format;
    const char* file;
};

/// The number of worker processes that are children of this one.
int workerChildren() {
    // The leading "0" keeps stoi from throwing on empty output and does no harm otherwise, since
    // stoi reads decimal: "01" is 1. A child that has ended but was not waited for is still listed
    // by ps, so a count of 0 means reaped, not merely ended.
    return std::stoi("0" + lumi_test::runTool("ps -o comm= --ppid " + std::to_string(getpid()) +
                                              " | grep -c vornexa").output);
}

/// The process id of this process's worker child; 0 when there is none.
pid_t workerPid() {
    // awk prints the bare number without the padding of ps, so "0" and "1234" join to "01234",
    // read as 1234. With no match the output is empty and "0" remains.
    return std::stoi("0" + lumi_test::runTool("ps -o pid=,comm= --ppid " + std::to_string(getpid()) +
                                              " | awk '$2 == \"vornexa\" { print $1; exit }'")
                               .output);
}

std::string frameHashes(const std::string& path) {
    // framemd5 writes one line with a hash for each decoded video frame; grep drops its header
    // lines. Errors are merged into the text, so a file that decodes with errors does not compare
    // equal to one that decodes without.
    return lumi_test::runTool("ffmpeg -nostdin -v error -i @FILE@ -map 0:v -f framemd5 - 2>&1"
                              " | grep -v '^#'",
                              lumi_test::readBytes(path))
        .output;
}

class WorkerTest : public ProductionFixture {
protected:
    // Both branches get the same arguments apart from `outOfProcess`, so differences between two
    // outputs come from where the graph ran. `out` is a local because the factory calls take the
    // raw pointer from get().
    peru::P<mge::IGraphBuilder> makeBuilder(const SCase& c, bool outOfProcess,
                                            const std::string& file) {
        const auto out = outputUri(file);
        switch (c.kind) {
        case EKind::Ffmpeg:
            return m_factory->createFfmpegGraphBuilder(outOfProcess, out.get(), c.format,
                                                       tempFolderUri().get(), false);
        case EKind::Bluray:
            return m_factory->createBlurayM2TSGraphBuilder(outOfProcess, out.get(),
                                                           tempFolderUri().get(), false);
        case EKind::Wmf:
            return m_factory->createWmfGraphBuilder(outOfProcess, out.get(), false);
        }
        return nullptr;
    }
    // Builds and runs in one go and returns what run() returned. An exception also gives false but
    // records a test failure first, so a caller expecting false for a stopped run still fails on
    // an error. The builder stays with the caller, who may delete files through it afterwards.
    bool produce(mge::IGraphBuilder& builder, CWorkListener& work,
                 const mge::SVideoEncoderInfo& video, const mge::SAudioEncoderInfo& audio) {
        try {
            return builder.buildEncoder({video}, {audio}, nullptr)->run(&work);
        } catch (const mge::IError& error) {
            ADD_FAILURE() << error.getAdditionalErrorString() << "\n" << error.getKvrLog();
        } catch (const peru::CException& error) {
            ADD_FAILURE() << error.what();
        }
        return false;
    }
};

TEST_F(WorkerTest, MakesTheSameFilesAsInProcess) {
    const SCase cases[] = {
        {"AVI", EKind::Ffmpeg, "mux.avi", "movie.avi"},
        {"MPEG-2", EKind::Ffmpeg, "mux.mpeg2", "movie.mpg"},
        {"Blu-ray M2TS", EKind::Bluray, nullptr, "movie.m2ts"},
        {"Windows Media", EKind::Wmf, nullptr, "movie.wmv"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefixes keep the two outputs apart in one folder and put a space into both names,
        // so paths with spaces are covered as well.
        const std::string local = std::string("in ") + c.file;
        const std::string remote = std::string("out ") + c.file;
        CWorkListener localWork;
        ASSERT_TRUE(produce(*makeBuilder(c, false, local), localWork, videoRecord(), audioRecord()));

        // Declared before the listeners because they keep its address.
        CRecordingListener::Log log;
        mge::SVideoEncoderInfo video = videoRecord();
        // Kept in its own pointer so that the picture count can be read after the run; the audio
        // listener is held only through its record.
        peru::P<CRecordingListener> pictures = peru::newObject<CRecordingListener>("video", &log);
        video.processListener = pictures;
        mge::SAudioEncoderInfo audio = audioRecord();
        audio.processListener = peru::newObject<CRecordingListener>("audio", &log);
        CWorkListener remoteWork;
        {
            // The inner scope releases the builder before the children are counted again. The
            // worker already runs once the builder exists, before anything is built.
            peru::P<mge::IGraphBuilder> builder = makeBuilder(c, true, remote);
            EXPECT_EQ(1, workerChildren());
            ASSERT_TRUE(produce(*builder, remoteWork, video, audio));
        }
        EXPECT_EQ(0, workerChildren());  // released, ended and reaped
        // Out of process only one call in thirty reaches the listener. With 95 calls in process,
        // the integer division expects 95 / 30 = 3.
        EXPECT_EQ(localWork.works / 30, remoteWork.works);
        EXPECT_GT(pictures->pictures, 0);
        EXPECT_FALSE(log.empty());

        // The option -count_frames makes ffprobe decode the streams and fill in nb_read_frames,
        // which is compared below. Stream 0 is the video, stream 1 the audio.
        auto inside = kvrtest::probe(outputPath(local), "-count_frames -show_streams");
        auto outside = kvrtest::probe(outputPath(remote), "-count_frames -show_streams");
        for (const char* key : {"codec_name", "width", "height", "r_frame_rate", "nb_read_frames"})
            EXPECT_EQ(inside[std::string("streams.stream.0.") + key],
                      outside[std::string("streams.stream.0.") + key])
                << key;
        EXPECT_EQ(inside["streams.stream.1.codec_name"], outside["streams.stream.1.codec_name"]);
        const std::string hashes = frameHashes(outputPath(local));
        // Without this check two files that both yield no hashes would pass as equal.
        EXPECT_NE("", hashes);
        EXPECT_EQ(hashes, frameHashes(outputPath(remote)));
    }
}

/// The RGB bytes of the decoded frame at `seconds` of a file (64 x 48).
std::string frameAt(const std::string& path, double seconds) {
    // The seek stands before -i, so ffmpeg seeks in the input and decodes up to the wanted time.
    // Error text is discarded to leave nothing but pixels in the result; a time past the end gives
    // an empty string. The path goes in single quotes and must not contain one.
    return lumi_test::runTool("ffmpeg -nostdin -v error -ss " + std::to_string(seconds) +
                              " -i '" + path + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null")
        .output;
}

TEST_F(WorkerTest, AShowWithEveryTransitionIsProducedAndDecodesCleanly) {
    // Pictures of 0.6 s that overlap by 0.4 s, one transition over each overlap: the
    // cube's middle lies at 0.4 + 0.2 s.
    // Each with its options as the editor writes them by default.
    const std::string sideways = "<float name=\"factor_clockwise\" value=\"1\"/>"
                                 "<float name=\"factor_horizontal\" value=\"1\"/>";
    // Each pair holds the transition's file name and the XML placed inside its filter element; an
    // empty string means no options.
    const std::pair<const char*, std::string> transitions[] = {
        {"transition_cube3d.seq", sideways},
        {"transition_flip3d.seq", "<float name=\"factor_clockwise\" value=\"-1\"/>"
                                  "<float name=\"factor_horizontal\" value=\"0\"/>"},
        {"transition_page3d.seq", "<integer name=\"forward\" value=\"1\"/>"},
        {"transition_crossfade.seq", ""},
        {"transition_wipe.seq", "<float name=\"OffsetX\" value=\"0\"/>"
                                "<float name=\"OffsetY\" value=\"1\"/>"},
        {"transition_push.seq", "<float name=\"factorX\" value=\"1\"/>"
                                "<float name=\"factorY\" value=\"0\"/>"},
        {"transition_iris.seq", "<float name=\"OffsetX\" value=\"0.5\"/>"
                                "<float name=\"OffsetY\" value=\"0.5\"/>"},
        {"transition_clock.seq", "<float name=\"factor_clockwise\" value=\"1\"/>"},
        {"transition_bars.seq", "<integer name=\"countofitems\" value=\"8\"/>"
                                "<integer name=\"forward\" value=\"1\"/>"},
        {"transition_none.seq", ""}};
    const int count = int(std::size(transitions));
    // %g prints six significant digits, so 3 * 0.4, which is slightly more than 1.2 in binary, is
    // written as "1.2".
    auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    std::string tracks;
    // Runs to `count` inclusive, as ten transitions need eleven pictures. Picture i covers 0.4 i
    // to 0.4 i + 0.8, so it ends just as picture i + 2 starts.
    for (int i = 0; i <= count; ++i) {
        const std::string start = number(i * 0.4), length = "0.8";
        // Neighbours overlap and therefore alternate between index 0 and 1; pictures on the same
        // index only touch. The three picture files are used in turn.
        tracks += "<track start=\"" + start + "\" duration=\"" + length + "\" index=\"" +
                  std::to_string(i % 2) + "\"><filter duration=\"" + length +
                  "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
                  m_folder.path("picture" + std::to_string(i % 3) + ".ppm") + "\"/></filter></track>";
        // Transition i covers the time shared by pictures i and i + 1: for i = 0 that is 0.4 to
        // 0.8. The last picture has no successor and gets none.
        if (i < count)
            tracks += "<track start=\"" + number(i * 0.4 + 0.4) +
                      "\" duration=\"0.4\" index=\"5\"><filter duration=\"0.4\" src=\"animations/" +
                      transitions[i].first + "\">" + transitions[i].second + "</filter></track>";
    }
    // The end of the last picture: 10 * 0.4 + 0.8 = 4.8 s.
    const double length = count * 0.4 + 0.8;
    m_videoInfile = "<infile><videotracklist duration=\"" + number(length) + "\" id=\"v\">" +
                    tracks + "</videotracklist></infile>";
    // No audio tracks, just the same duration as the video list.
    m_audioInfile = "<infile><audiotracklist duration=\"" + number(length) + "\" id=\"a\"/></infile>";
    const SCase c{"AVI", EKind::Ffmpeg, "mux.avi", "transitions.avi"};
    CWorkListener work;
    ASSERT_TRUE(produce(*makeBuilder(c, true, c.file), work, videoRecord(), audioRecord()));
    const std::string out = outputPath(c.file);
    // With -v error ffmpeg prints nothing but errors, and -xerror makes it stop on one, so a clean
    // decode is status 0 with empty output.
    const lumi_test::SToolResult decoded =
        lumi_test::runTool("ffmpeg -nostdin -v error -xerror -i '" + out + "' -f null - 2>&1");
    EXPECT_EQ(0, decoded.exitCode);
    EXPECT_EQ("", decoded.output);
    auto streams = kvrtest::probe(out, "-count_frames -show_streams");
    // 4.8 s at 25 frames a second are 120 frames. Rounding matters because a product just below
    // 120 would be cut to 119.
    EXPECT_EQ(std::to_string(int(std::lround(length * 25))),
              streams["streams.stream.0.nb_read_frames"]);
    // The cube's middle frame in the file: two faces in perspective, the frame's corners
    // black (a crossfade fills them), the near edge in the middle of the frame lit.
    const std::string cube = frameAt(out, 0.6);
    // Must be an assertion that ends the test: the lambda below indexes into these bytes
    // unchecked.
    ASSERT_EQ(size_t(64 * 48 * 3), cube.size());
    // Sum of the three channels, 0 to 765. Pixel (32, 1) starts at byte (64 + 32) * 3 = 288. The
    // bytes are read as unsigned so that bright values do not turn negative.
    auto brightness = [&](int x, int y) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(cube.data()) + (y * 64 + x) * 3;
        return p[0] + p[1] + p[2];
    };
    for (int corner : {0, 63})
        EXPECT_LT(brightness(corner, 1), 60) << corner;
    EXPECT_GT(brightness(32, 1), 120);
}

TEST_F(WorkerTest, AStoppedRunEndsWithFalseAndLeavesNoOutput) {
    setPictureSeconds(1.0);  // long enough for the 30th question to cross the pipe
    const SCase c{"MPEG-2", EKind::Ffmpeg, "mux.mpeg2", "stopped.mpg"};
    peru::P<mge::IGraphBuilder> builder = makeBuilder(c, true, c.file);
    CWorkListener work;
    // Aborts at the first question that reaches this listener. The count of 1 checked below shows
    // that no further question follows the refusal.
    work.abortAt = 1;
    EXPECT_FALSE(produce(*builder, work, videoRecord(), audioRecord()));
    EXPECT_EQ(1, work.questions);
    // Called while the builder is still held, since it is the builder that knows which files to
    // delete.
    builder->deleteOutputFiles();
    EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
    builder = nullptr;
    EXPECT_EQ(0, workerChildren());
}

TEST_F(WorkerTest, AKilledWorkerIsReportedWithinSecondsAndLeavesNoFile) {
    setPictureSeconds(20.0);  // a minute of show, two passes: the worker is busy for a while
    peru::P<mge::IGraphBuilder> builder = m_factory->createFfmpegGraphBuilder(
        true, outputUri("killed.mpg").get(), "mux.mpeg2", tempFolderUri().get(), true);
    const pid_t pid = workerPid();
    // Also protects the test itself: kill() with process id 0 would signal the whole process
    // group, this program included.
    ASSERT_GT(pid, 0);
    // Killed once the production has begun to write its files.
    std::chrono::steady_clock::time_point killed;
    std::thread killer([&] {
        // Polls for at most 600 * 50 ms = 30 s, then kills the worker even if no file has
        // appeared.
        for (int i = 0; i < 600 && outputFolderFiles().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Taken before the signal is sent, so the five seconds allowed below cover the whole way
        // from the kill to the exception.
        killed = std::chrono::steady_clock::now();
        kill(pid, SIGKILL);
    });
    try {
        // Blocks the main thread while the other thread kills the worker, so a normal return is a
        // failure.
        builder->buildEncoder({videoRecord()}, {audioRecord()}, nullptr)->run(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const peru::CException& error) {
        EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(5));
        EXPECT_NE("", peru::win32::toUTF8Bytes(error.getText()));  // "Pipe was closed", mostly
    }
    // Joined before the clean-up, because the thread looks into the output folder and a
    // std::thread destroyed while joinable ends the program.
    killer.join();
    // The editor deletes what it asked the dead worker to write.
    builder->deleteOutputFiles();
    builder->deleteFirstPassFiles();
    EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
    builder = nullptr;
    EXPECT_EQ(0, workerChildren());
}

TEST_F(WorkerTest, ACrashedWorkerReachesTheEditorAsItsCrashReport) {
    peru::P<mge::IGraphBuilder> builder = m_factory->createFfmpegGraphBuilder(
        true, outputUri("crashed.mpg").get(), "mux.mpeg2", tempFolderUri().get(), true);
    const pid_t pid = workerPid();
    ASSERT_GT(pid, 0);
    // Sent before buildEncoder, so the crash hits a worker that has not yet been asked to build
    // anything.
    kill(pid, SIGSEGV);
    try {
        builder->buildEncoder({videoRecord()}, {audioRecord()}, nullptr)->run(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const peru::CException& error) {
        // The crash report's body, with the worker's version and no product name.
        const std::string text = peru::win32::toUTF8Bytes(error.getText());
        // Position 0 means the text begins with this. The address after "0x" varies from run to
        // run, so the rest is checked by fragments.
        EXPECT_EQ(0u, text.find("Error in vornexa:\n\n 0.0.0\r\n\r\n\r\nFatal Exception at 0x"))
            << text.substr(0, 200);
        for (const char* part : {"Unknown exception code.\r\n", "Integer registers:\r\n",
                                 "Module Addresses:\r\n", "     vornexa : ", "Stack Dump:\r\n"})
            EXPECT_NE(std::string::npos, text.find(part)) << part;
    }
    builder = nullptr;
    EXPECT_EQ(0, workerChildren());
}

TEST_F(WorkerTest, AFailedPictureReachesTheEditorWithItsCause) {
    const std::string missing = m_folder.path("gone.jpg");
    m_videoInfile = "<infile><videotracklist duration=\"1\" id=\"v\"><track duration=\"1\" "
                    "start=\"0\" index=\"0\" enabled=\"1\"><filter duration=\"1\" "
                    "src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
                    missing + "\"/></filter></track></videotracklist></infile>";
    const SCase c{"MPEG-2", EKind::Ffmpeg, "mux.mpeg2", "failed.mpg"};
    peru::P<mge::IGraphBuilder> builder = makeBuilder(c, true, c.file);
    // Build and run share the try block: the missing picture may be reported by either.
    try {
        builder->buildEncoder({videoRecord()}, {audioRecord()}, nullptr)->run(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const peru::CException& error) {
        const std::string text = peru::win32::toUTF8Bytes(error.getText());
        const std::string cause = "AdditionalError: Error during ffmpeg-encode: cannot read picture \"" +
                                  missing + "\": No such file or directory\n";
        EXPECT_NE(std::string::npos, text.find(cause)) << text.substr(0, 400);
    }
    builder->deleteOutputFiles();
    EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
}

TEST_F(WorkerTest, AFailingBuildReachesTheEditorAsTheWorkersReport) {
    const SCase c{"unknown", EKind::Ffmpeg, "mux.nothing", "never.mpg"};
    peru::P<mge::IGraphBuilder> builder = makeBuilder(c, true, c.file);
    try {
        // Not followed by run(): the unknown format has to fail while the graph is being built.
        builder->buildEncoder({videoRecord()}, {audioRecord()}, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const peru::CException& error) {
        // The muxer refuses the format first: the graph's error, with its XML and log.
        const std::string text = peru::win32::toUTF8Bytes(error.getText());
        const std::string head =
            "Error in vornexa:\n\nmge::IError\nErrorString: CouldNotBuildGraph\n"
            "AdditionalError: cant connect the commandport to ffmpeg05.muxxer.commandin\n"
            "GraphXml: <?xml";
        // Comparing the prefix with EXPECT_EQ shows both texts when they differ.
        EXPECT_EQ(head, text.substr(0, head.size()));
        const size_t log = text.find("\nkvrlog: ");
        // Both uses of `log` below need a real position: the search for the cause starts there,
        // which ties the message to the log section, and the XML ends there.
        ASSERT_NE(std::string::npos, log);
        EXPECT_NE(std::string::npos, text.find("unknown container format: mux.nothing", log));
        const size_t xml = text.find("<?xml");
        // The graph XML lies between "<?xml" and the log; xmllint returns 0 only if that piece is
        // well-formed.
        EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@", text.substr(xml, log - xml)).exitCode);
    }
    builder = nullptr;
    EXPECT_EQ(0, workerChildren());
}

/// The worker's exit status for a command line.
int exitStatus(const std::string& arguments) {
    // The program path is quoted but the arguments are not, so the shell splits them into words.
    // The worker's own output is discarded, and echo prints its status as the only text for stoi.
    std::string out = lumi_test::runTool("'" + lumi_test::programFolder() + "/vornexa' " +
                                         arguments + " >/dev/null 2>&1; echo $?")
                          .output;
    return std::stoi(out);
}

TEST(WorkerProgramTest, ExitStatusesOfBadStarts) {
    lumi_test::CTempFolder folder;
    // Created empty so that the final check can tell that none of these starts wrote a report.
    folder.write("report", "");
    const std::string report = "file://" + folder.path("report");
    struct {
        std::string arguments;
        int status;
    } cases[] = {
        {"", 252},
        {"12 pipe", 252},
        {"x pipe " + report, 252},
        {"12 " + std::string(512, 'p') + " " + report, 252},
        {"12 pipe file:///" + std::string(1024, 'u'), 252},
        {"12 vornexa-no-such-pipe " + report, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.status, exitStatus(c.arguments)) << c.arguments.substr(0, 40);
    EXPECT_EQ("", folder.read("report"));
}

TEST(WorkerProgramTest, AMissingEngineLibraryIsReportedToTheEditor) {
    // A program folder holding everything but the movie engine.
    lumi_test::CTempFolder folder;
    const std::string programs = lumi_test::programFolder();
    // Copied, not linked: a symbolic link would resolve back to the original program folder.
    std::filesystem::copy_file(programs + "/vornexa", folder.path("vornexa"));
    for (const auto& entry : std::filesystem::directory_iterator(programs)) {
        const std::string name = entry.path().filename().string();
        // Takes names such as "libx.so" but not "libx.so.1". The engine is left out by its exact
        // name.
        if (name.rfind("lib", 0) == 0 && name.size() > 3 &&
            name.compare(name.size() - 3, 3, ".so") == 0 && name != "libquorvane.so")
            std::filesystem::create_symlink(entry.path(), folder.path(name));
    }
    try {
        // The result is ignored because creation itself has to throw, before any graph is built.
        mge::slv::createWorkerFfmpegGraphBuilder(folder.uri("vornexa").get(),
                                                 folder.uri("x.mpg").get(), "mux.mpeg2",
                                                 folder.uri("").get(), false);
        ADD_FAILURE() << "no error";
    } catch (const peru::CException& error) {
        EXPECT_EQ("Error in vornexa:\n\nperu::CException\nType: Error\ntext: Could not load quorvane.dll",
                  peru::win32::toUTF8Bytes(error.getText()));
    }
    // No builder was handed out that could be released, so the failed creation must have reaped
    // its worker itself.
    EXPECT_EQ(0, workerChildren());
}

}  // namespace
}  // namespace buildertest
