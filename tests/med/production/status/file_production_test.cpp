// File production end to end under Xvfb: a twelve-second three-picture slideshow through
// the real render worker, with the status dialog and the progress listener; judged by
// ffprobe. Then a run the user aborts, a worker that crashes and a target disk that fills up;
// H.264 in two passes leaves only its file after its end, an abort or a crash.
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/image_display.h"
#include "med/production/status/encode_status_dialog.h"
#include "med/production/status/moviedisc_encode_process.h"
#include "med/production/status_dialog_driver.h"
#include "med/recording_log_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "mge/moviedisc/production_fixture.h"
#include "platform/kvr/support/production_graph.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"

namespace med {
namespace {

// The worker reports about one time stamp a second and the dialog hears of every
// eleventh: twelve seconds show at least one position event.
constexpr double kMovieSeconds = 12.0;

/// The process id of this process's worker child; 0 when there is none.
pid_t workerPid() {
    return std::stoi("0" +
                     lumi_test::runTool("ps -o pid=,comm= --ppid " + std::to_string(getpid()) +
                                        " | awk '$2 == \"vornexa\" { print $1; exit }'")
                         .output);
}

/// The dialog's listener, which presses the abort button at the `abortAt`-th time
/// stamp (0: never), crashes the worker at the `crashAt`-th and counts what reaches it.
class CPressingListener : public CMoviediscEncodeProcess {
public:
    CPressingListener(CEncodeStatusDialog* dialog, bool twoPass, int abortAt, int crashAt)
        : CMoviediscEncodeProcess(dialog, twoPass, kMovieSeconds), m_dialog(dialog),
          m_abortAt(abortAt), m_crashAt(crashAt) {}
    void onProgressTimestamp(kvr_node_s* node, double time) override {
        CMoviediscEncodeProcess::onProgressTimestamp(node, time);
        if (++stamps == m_abortAt)
            lumi_test::pressStatusDialogButton(*m_dialog);
        if (stamps == m_crashAt)
            kill(workerPid(), SIGKILL);
    }
    void onProgressPicture(moviedisc::kvrstatus::IImage* image) override {
        ++pictures;
        CMoviediscEncodeProcess::onProgressPicture(image);
    }

    int stamps = 0;
    int pictures = 0;

private:
    CEncodeStatusDialog* m_dialog;
    int m_abortAt, m_crashAt;
};

class CFileProductionTest : public buildertest::ProductionFixture {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(lumi_test::startTestApp()); }

    void SetUp() override {
        buildertest::ProductionFixture::SetUp();
        setPictureSeconds(kMovieSeconds / 3);
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        m_skins = peru::newObject<CSkinManager>(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "editor");
        m_dialog = new CEncodeStatusDialog(m_frame, m_skins.get());
        m_log = peru::newObject<med_test::CRecordingLogManager>();
        getMovieEditorApp()->setLogManager(m_log.get());
    }
    void TearDown() override {
        getMovieEditorApp()->setLogManager(nullptr);
        m_dialog->Destroy();
        m_frame->Destroy();
        buildertest::ProductionFixture::TearDown();
    }

    wxString label(const char* name) {
        return dynamic_cast<wxStaticText*>(m_dialog->FindWindow(XRCID(name)))->GetLabel();
    }
    /// Presses "&Close" once the failed run's dialog runs modally.
    void pressCloseWhenModal() {
        lumi_test::pressCloseWhenModal(*m_dialog, m_end, [] { return 1.0; });
    }
    /// Builds the production in a new worker and runs it through the dialog: MPEG-2 in one
    /// pass, or with `h264` H.264 in two passes, whose encoder writes statistics of its own.
    bool produce(const std::string& file, int abortAt, bool crashWorker = false, bool h264 = false,
                 int crashAt = 0) {
        m_builder =
            h264 ? m_factory->createBlurayM2TSH264GraphBuilder(true, outputUri(file).get(),
                                                               tempFolderUri().get(), true)
                 : m_factory->createFfmpegGraphBuilder(true, outputUri(file).get(), "mux.mpeg2",
                                                       tempFolderUri().get(), false);
        m_listener = peru::newObject<CPressingListener>(m_dialog, h264, abortAt, crashAt);
        mge::SVideoEncoderInfo video = videoRecord();
        video.processListener = m_listener;
        peru::P<mge::IEncoder> encoder = m_builder->buildEncoder({video}, {audioRecord()}, nullptr);
        if (crashWorker)
            kill(workerPid(), SIGSEGV);
        return m_dialog->runProduction(*m_builder, *encoder, *outputUri(file), expectedBytes(),
                                       h264, false, SUploadRequest());
    }
    static int64_t expectedBytes() { return int64_t((400000 + 128000) / 8 * kMovieSeconds); }

    peru::P<CSkinManager> m_skins;
    wxFrame* m_frame = nullptr;
    CEncodeStatusDialog* m_dialog = nullptr;
    peru::P<med_test::CRecordingLogManager> m_log;
    peru::P<mge::IGraphBuilder> m_builder;
    peru::P<CPressingListener> m_listener;
    lumi_test::SStatusDialogEnd m_end;
};

TEST_F(CFileProductionTest, ProducesTheSlideshowWithProgressAndPictures) {
    ASSERT_TRUE(produce("show.mpg", 0));
    EXPECT_GT(m_listener->stamps, 11);
    EXPECT_GT(m_listener->pictures, 0);
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_NE("", label("ProgressLabel"));
    EXPECT_EQ("(Creating video)", label("PassLabel"));
    EXPECT_TRUE(m_dialog->getPreviewForTesting()->getShownBitmapForTesting());
    EXPECT_TRUE(m_log->entries.empty());

    const std::string json =
        lumi_test::runTool("ffprobe -v error -show_streams -show_format -of json '" +
                           outputPath("show.mpg") + "'")
            .output;
    EXPECT_NE(std::string::npos, json.find("\"codec_name\": \"mpeg2video\"")) << json;
    auto facts = kvrtest::probe(outputPath("show.mpg"), "-show_format -show_streams");
    const double seconds = std::stod("0" + facts["format.duration"]);
    EXPECT_NEAR(kMovieSeconds, seconds, 0.5);
    const double size = std::stod("0" + facts["format.size"]);
    EXPECT_GT(size, 0.3 * double(expectedBytes()));
    EXPECT_LT(size, 2.0 * double(expectedBytes()));
}

TEST_F(CFileProductionTest, AbortEndsTheWorkerAndLeavesNothing) {
    pressCloseWhenModal();
    EXPECT_FALSE(produce("aborted.mpg", 3));
    EXPECT_EQ("&Close", m_end.buttonLabel);
    EXPECT_EQ("encoding aborted", m_end.fileLabel);
    EXPECT_TRUE(m_log->entries.empty());
    m_builder = nullptr;
    EXPECT_EQ(0, workerPid());
    EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
}

TEST_F(CFileProductionTest, ACrashedWorkerEndsTheSameWayWithItsReportLogged) {
    pressCloseWhenModal();
    EXPECT_FALSE(produce("crashed.mpg", 0, true));
    EXPECT_EQ("encoding aborted", m_end.fileLabel);
    // The whole report in the log; its first cause under the file line.
    ASSERT_FALSE(m_log->entries.empty());
    EXPECT_TRUE(std::any_of(m_log->entries.begin(), m_log->entries.end(),
                            [](const std::string& entry) {
                                return entry.find("Error in vornexa") != std::string::npos;
                            }))
        << m_log->entries[0].substr(0, 300);
    EXPECT_TRUE(label("PassLabel").StartsWith("Error in vornexa")) << label("PassLabel");
    m_builder = nullptr;
    EXPECT_EQ(0, workerPid());
    EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
}

TEST_F(CFileProductionTest, AFullOrReadOnlyTargetDiskEndsTheRunAndLeavesNoPartOfTheFile) {
    // A 64-KiB disk holds a tenth of the movie; a read-only one nothing.
    const std::string disk = outputPath("");
    for (const unsigned long flags : {0ul, static_cast<unsigned long>(MS_RDONLY)}) {
        SCOPED_TRACE(flags);
        if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", flags, "size=64k") != 0) {
            std::cout << "[  SKIPPED ] the full disk: no tmpfs can be mounted here\n";
            return;
        }
        pressCloseWhenModal();
        EXPECT_FALSE(produce("full.mpg", 0));
        EXPECT_EQ("encoding aborted", m_end.fileLabel);
        m_builder = nullptr;
        EXPECT_EQ(0, workerPid());
        EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
        umount2(disk.c_str(), MNT_DETACH);
    }
}

TEST_F(CFileProductionTest, H264InTwoPassesLeavesOnlyItsFileAfterItsEndAnAbortOrACrash) {
    // The temporary folder is the output folder here: the encoder's statistics, its
    // macroblock tree of megabytes among them, lie there while the production runs.
    ASSERT_TRUE(produce("show.m2ts", 0, false, true));
    const int stamps = m_listener->stamps;
    ASSERT_GT(stamps, 4);
    m_builder = nullptr;
    EXPECT_EQ(std::vector<std::string>{"show.m2ts"}, outputFolderFiles());
    std::filesystem::remove(outputPath("show.m2ts"));
    const struct {
        const char* name;
        int abortAt, crashAt;
    } cases[] = {{"aborted at the first time stamp", 1, 0},
                 {"aborted at the last time stamp", stamps, 0},
                 {"crashed in the first pass", 0, 2},
                 {"crashed in the second pass", 0, stamps - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pressCloseWhenModal();
        EXPECT_FALSE(produce("stopped.m2ts", c.abortAt, false, true, c.crashAt));
        EXPECT_EQ("encoding aborted", m_end.fileLabel);
        m_builder = nullptr;
        EXPECT_EQ(0, workerPid());
        EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
    }
}

}  // namespace
}  // namespace med
