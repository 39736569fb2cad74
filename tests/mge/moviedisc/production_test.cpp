// Productions of a three-picture movie through the in-process builders into
// a folder whose name holds a blank and a "%": ffprobe and ffmpeg judge the
// files; the loudness analysis runs first; first-pass files (the H.264
// encoder's statistics too) and output files go when asked, also after a
// stopped run.
#include "mge/moviedisc/graph_builder_factory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "mge/i_error.h"
#include "mge/i_graph_work_listener.h"
#include "mge/moviedisc/production_fixture.h"
#include "platform/kvr/support/production_graph.h"
#include "support/outside_tool.h"

namespace buildertest {
namespace production_test {
namespace {

// Runs whole productions from table rows and checks what they leave on disk. makeBuilder turns a
// row into a builder, and produce lets that builder make an encoder from the fixture's records and
// runs it with a counting listener. The tests keep the builder after the run, because it is the
// builder that deletes first-pass and output files. Checks that need those files come before the
// deletion, and the folder listing is compared after it.
enum class EKind { Ffmpeg, BlurayMpeg2, BlurayH264, Wmf };

// One production to run. The format is read only for EKind::Ffmpeg and is null in the rows of the
// other kinds; the file is a bare name inside the output folder. The codecs are the names expected
// from ffprobe, left empty by tests that do not look at them. The members are plain pointers, so
// text built at run time has to outlive the row.
struct SCase {
    const char* name;
    EKind kind;
    const char* format;
    const char* file;
    bool twoPass;
    const char* videoCodec;
    const char* audioCodec;
};

class ProductionTest : public ProductionFixture {
protected:
    peru::P<mge::IGraphBuilder> makeBuilder(const SCase& c) {
        // Held in a local because the factory gets only the raw pointer; the temporary folder's
        // URI lives until the end of the call that uses it.
        const auto out = outputUri(c.file);
        switch (c.kind) {
        case EKind::Ffmpeg:
            return m_factory->createFfmpegGraphBuilder(false, out.get(), c.format,
                                                       tempFolderUri().get(), c.twoPass);
        case EKind::BlurayMpeg2:
            return m_factory->createBlurayM2TSGraphBuilder(false, out.get(), tempFolderUri().get(),
                                                           c.twoPass);
        case EKind::BlurayH264:
            return m_factory->createBlurayM2TSH264GraphBuilder(false, out.get(),
                                                               tempFolderUri().get(), c.twoPass);
        case EKind::Wmf:
            // This builder takes no temporary folder, so the first-pass file checks below leave it
            // out.
            return m_factory->createWmfGraphBuilder(false, out.get(), c.twoPass);
        }
        return nullptr;
    }
    /// Builds and runs; the run's answer, false with a test failure on errors.
    bool produce(mge::IGraphBuilder& builder, CWorkListener& work,
                 std::vector<mge::SVideoEncoderInfo> video,
                 std::vector<mge::SAudioEncoderInfo> audio) {
        // Building and running both report errors by throwing IError, so both stand in the block.
        // False can mean a stopped run or an error, but an error also marks the test as failed, so
        // a test that expects false does not pass by accident.
        try {
            peru::P<mge::IEncoder> encoder = builder.buildEncoder(video, audio, nullptr);
            // The encoder is local to this block, so this reference to it is released before the
            // caller asks the builder to delete files.
            return encoder->run(&work);
        } catch (const mge::IError& error) {
            ADD_FAILURE() << error.getAdditionalErrorString() << "\n" << error.getKvrLog();
        }
        return false;
    }
};

/// ffprobe's values of the first stream of a kind ("video", "audio"), by key.
std::map<std::string, std::string> streamOf(const std::map<std::string, std::string>& probe,
                                            const std::string& type) {
    // Stays empty when no stream matches; the callers then read missing keys as empty text, and
    // their comparisons fail with a message.
    std::map<std::string, std::string> values;
    for (int i = 0; i < 4; ++i) {
        // The dot at the end belongs to the prefix: it keeps stream 1 apart from a stream 10, and
        // cutting it off turns "streams.stream.1.codec_name" into "codec_name".
        const std::string prefix = "streams.stream." + std::to_string(i) + ".";
        auto found = probe.find(prefix + "codec_type");
        if (found == probe.end() || found->second != type)
            continue;
        // Searching backwards from position 0 can only match at the start of the key, so this
        // copies just the keys of the stream found.
        for (const auto& [key, value] : probe)
            if (key.rfind(prefix, 0) == 0)
                values[key.substr(prefix.size())] = value;
        break;
    }
    return values;
}

TEST_F(ProductionTest, EveryBuilderMakesAFileThatDecodesCleanly) {
    const SCase cases[] = {
        {"AVI", EKind::Ffmpeg, "mux.avi", "movie one.avi", false, "mpeg4", "mp3"},
        {"AVI, two passes", EKind::Ffmpeg, "mux.avi", "movie two.avi", true, "mpeg4", "mp3"},
        {"MPEG-2", EKind::Ffmpeg, "mux.mpeg2", "movie one.mpg", false, "mpeg2video", "mp2"},
        {"MPEG-2, two passes", EKind::Ffmpeg, "mux.mpeg2", "movie two.mpg", true, "mpeg2video",
         "mp2"},
        {"Blu-ray MPEG-2", EKind::BlurayMpeg2, nullptr, "movie one.m2ts", false, "mpeg2video",
         "pcm_bluray"},
        {"Blu-ray MPEG-2, two passes", EKind::BlurayMpeg2, nullptr, "movie two.m2ts", true,
         "mpeg2video", "pcm_bluray"},
        {"Blu-ray H.264", EKind::BlurayH264, nullptr, "movie h264.m2ts", false, "h264",
         "pcm_bluray"},
        {"Blu-ray H.264, two passes", EKind::BlurayH264, nullptr, "movie h264 two.m2ts", true,
         "h264", "pcm_bluray"},
        {"Windows Media", EKind::Wmf, nullptr, "movie one.wmv", false, "wmv2", "wmav2"},
        {"Windows Media, two passes", EKind::Wmf, nullptr, "movie two.wmv", true, "wmv2", "wmav2"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<mge::IGraphBuilder> builder = makeBuilder(c);
        CWorkListener work;
        // An ASSERT ends the whole test, so the rows after a failed production are not run.
        ASSERT_TRUE(produce(*builder, work, {videoRecord()}, {audioRecord()}));
        EXPECT_GT(work.works, 0);
        const std::string path = outputPath(c.file);
        const bool ffmpegFamily = c.kind != EKind::Wmf;
        // These checks have to come before deleteFirstPassFiles. Without them the later check that
        // nothing is left over would also pass if no first-pass file had ever been written.
        if (c.twoPass && ffmpegFamily) {
            EXPECT_TRUE(m_folder.exists(std::string("a b%/") + c.file + ".video.first"));
            EXPECT_TRUE(m_folder.exists(std::string("a b%/") + c.file + ".video.firstpass"));
        }
        if (c.twoPass && c.kind == EKind::BlurayH264) {  // the H.264 encoder's own statistics
            EXPECT_TRUE(m_folder.exists(std::string("a b%/") + c.file + ".video.firstpass.mbtree"));
        }
        builder->deleteFirstPassFiles();
        // Only the output stays; the first-pass files are gone.
        std::vector<std::string> files = outputFolderFiles();
        // Output files of earlier rows are still in the folder, so the test looks for this row's
        // name instead of comparing the whole listing.
        EXPECT_NE(files.end(), std::find(files.begin(), files.end(), c.file));
        for (const std::string& name : files)
            EXPECT_EQ(std::string::npos, name.find(".video")) << name;

        // With -count_frames ffprobe decodes the streams and fills in nb_read_frames, which is
        // compared with kFrames below.
        auto probe = kvrtest::probe(path, "-count_frames -show_streams -show_format");
        auto video = streamOf(probe, "video");
        EXPECT_EQ(c.videoCodec, video["codec_name"]);
        EXPECT_EQ(std::to_string(kWidth), video["width"]);
        EXPECT_EQ(std::to_string(kHeight), video["height"]);
        EXPECT_EQ("25/1", video["r_frame_rate"]);
        EXPECT_EQ(std::to_string(kFrames), video["nb_read_frames"]);
        EXPECT_EQ(c.audioCodec, streamOf(probe, "audio")["codec_name"]);
        // Three pictures of 0.2 s last 0.6 s; the margin accepts 0.45 to 0.75 s, as audio frames
        // need not end where the pictures do. A missing value reads as 0 and fails.
        EXPECT_NEAR(0.6, std::atof(probe["format.duration"].c_str()), 0.15);
        EXPECT_EQ("", kvrtest::decodeErrors(path));
    }
}

/// ffprobe's decode times of the audio packets of a file, in file order.
std::vector<double> audioDecodeTimes(const std::string& path) {
    // The csv option p=0 leaves out the section name, so each line starts with the number itself.
    // The quotes keep a path with blanks in one piece.
    const std::string text =
        lumi_test::runTool("ffprobe -v error -select_streams a -show_entries packet=dts_time "
                           "-of csv=p=0 '" +
                           path + "'")
            .output;
    std::vector<double> times;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        // On a last line without a line feed, end is npos and substr stops at the end of the text.
        // A stamp that is no number reads as 0, which breaks the rising order after any positive
        // stamp.
        times.push_back(std::atof(text.substr(at, end - at).c_str()));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return times;
}

TEST_F(ProductionTest, AnAc3ProgramStreamKeepsItsAudioTimeStampsIncreasing) {
    // 40 s of AC-3 frames of 32 ms; packets that cut a frame header used to repeat a stamp.
    setPictureSeconds(40.0 / 3);
    const struct {
        const char* name;
        int rateNum, rateDen;
    } rates[] = {{"PAL", 25, 1}, {"NTSC", 30000, 1001}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.name);
        const std::string file = std::string("show ") + rate.name + ".vob";
        peru::P<mge::IGraphBuilder> builder =
            makeBuilder({"", EKind::Ffmpeg, "mux.mpeg2.ac3", file.c_str(), false, "", ""});
        // Taken after setPictureSeconds, so that the record carries the 40 s movie and not the one
        // from SetUp.
        mge::SVideoEncoderInfo video = videoRecord();
        video.frameRateNum = rate.rateNum;
        video.frameRateDen = rate.rateDen;
        mge::SAudioEncoderInfo audio = audioRecord();
        audio.bitrate = 192000;
        CWorkListener work;
        ASSERT_TRUE(produce(*builder, work, {video}, {audio}));
        const std::string path = outputPath(file);
        EXPECT_EQ("", kvrtest::decodeErrors(path));
        const std::vector<double> times = audioDecodeTimes(path);
        // 40 s divided by 32 ms is 1250. The check also catches an empty list, which the loop
        // below would let through.
        EXPECT_GE(times.size(), 1250u);
        // Starts at 1 because each stamp is compared with the one before it. Equal stamps count as
        // an error too, and only the first offence is reported.
        for (size_t i = 1; i < times.size(); ++i)
            if (!(times[i - 1] < times[i])) {
                ADD_FAILURE() << "packet " << i << " at " << times[i] << " after " << times[i - 1];
                break;
            }
    }
}

TEST_F(ProductionTest, AFailedProductionSaysWhyAtOnceAndLeavesNoOutput) {
    // A photo broken off at 40 % of its bytes, beside the output folder.
    const std::string whole = m_folder.path("whole.jpg"), cut = m_folder.path("cut photo.jpg");
    // The shell prints ffmpeg's exit status after the run, so the expected output is just a zero
    // and a line feed.
    ASSERT_EQ("0\n", lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=320x240 "
                                        "-frames:v 1 '" +
                                        whole + "'; echo $?")
                         .output);
    // The damage is done to a copy, because the length cases below need the whole photo: there
    // only the length may be the cause of the error.
    std::filesystem::copy_file(whole, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) * 4 / 10);
    const std::string missing = m_folder.path("gone.jpg");
    const struct {
        const char* name;
        double seconds;
        std::string photo;
        std::vector<std::string> said;  // in the error's message
    } cases[] = {
        {"damaged photo",
         2,
         cut,
         {"Error during ffmpeg-encode: cannot read picture", cut, "Premature end of JPEG file"}},
        {"missing photo",
         2,
         missing,
         {"Error during ffmpeg-encode: cannot read picture", missing, "No such file or directory"}},
        {"zero length", 0, whole, {"video track list lasts 0 seconds"}},
        {"negative length",
         -1,
         whole,
         {"track list lasts -1 seconds; a length cannot be negative"}},
        {"absurd length", 1e9, whole, {"audio track list lasts 1e+09 seconds", "24 hours"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char length[32];
        // The error texts expected above rely on this format: 1e9 is written as "1e+09" and -1 as
        // "-1".
        std::snprintf(length, sizeof length, "%g", c.seconds);
        // Replaces the fixture's movie by one with a single picture. This has to happen before the
        // records are taken in the call to buildEncoder. The track, its filter and both lists get
        // the same length.
        m_videoInfile =
            std::string("<infile><videotracklist duration=\"") + length +
            "\" id=\"v\"><track duration=\"" + length +
            "\" start=\"0\" index=\"0\" enabled=\"1\"><filter duration=\"" + length +
            "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" + c.photo +
            "\"/></filter></track></videotracklist></infile>";
        m_audioInfile =
            std::string("<infile><audiotracklist duration=\"") + length + "\" id=\"a\"/></infile>";
        peru::P<mge::IGraphBuilder> builder =
            makeBuilder({"", EKind::Ffmpeg, "mux.mpeg2", "failed.mpg", true, "", ""});
        // The clock starts after the builder is made and covers building, running and the checks
        // on the message. Ten seconds is far less than the 1e9 s movie would last.
        const auto start = std::chrono::steady_clock::now();
        try {
            // With loudness normalisation: the analysis pass comes first.
            builder->buildEncoder({videoRecord()}, {audioRecord(true)}, nullptr)->run(nullptr);
            ADD_FAILURE() << "no error";
        } catch (const mge::IError& error) {
            const std::string message = error.getAdditionalErrorString();
            for (const std::string& part : c.said)
                EXPECT_NE(std::string::npos, message.find(part)) << message;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        builder->deleteOutputFiles();
        builder->deleteFirstPassFiles();
        // The photos lie beside the output folder and are not listed, so the folder must be quite
        // empty. The next case writes under the same file name and relies on that.
        EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
    }
}

TEST_F(ProductionTest, LoudnessAnalysisRunsBeforeAnyPicture) {
    // Both listeners append to this one log, so the order of its entries is the order of the calls
    // across sound and pictures. It is declared first and so outlives the records and the builder.
    CRecordingListener::Log log;
    mge::SVideoEncoderInfo video = videoRecord();
    video.processListener = peru::newObject<CRecordingListener>("video", &log);
    mge::SAudioEncoderInfo audio = audioRecord(true);
    audio.processListener = peru::newObject<CRecordingListener>("audio", &log);
    peru::P<mge::IGraphBuilder> builder =
        makeBuilder({"", EKind::Ffmpeg, "mux.mpeg2", "loud.mpg", true, "", ""});
    CWorkListener work;
    ASSERT_TRUE(produce(*builder, work, {video}, {audio}));
    auto firstPicture = std::find_if(log.begin(), log.end(),
                                     [](const auto& entry) { return entry.first == "video"; });
    // The two checks rule out a run without picture stamps and a run whose first entry is already
    // a picture; in the second case the loop below would have nothing to check.
    ASSERT_NE(log.end(), firstPicture);
    ASSERT_NE(log.begin(), firstPicture);
    double analysed = 0;
    for (auto entry = log.begin(); entry != firstPicture; ++entry) {
        EXPECT_EQ("audio", entry->first);
        analysed = std::max(analysed, entry->second);
    }
    // Blocks of 0.04 s over 0.6 s start at 0, 0.04 and so on up to 0.56. The limit of 0.5
    // therefore holds whether a stamp marks the start or the end of the last block.
    EXPECT_GE(analysed, 0.5);  // the whole track of 0.6 s, in blocks of 0.04 s
    EXPECT_EQ("", kvrtest::decodeErrors(outputPath("loud.mpg")));
    builder->deleteFirstPassFiles();
    EXPECT_EQ(std::vector<std::string>{"loud.mpg"}, outputFolderFiles());
}

TEST_F(ProductionTest, AStoppedRunLeavesNoOutputOnceDeleted) {
    // H.264 in two passes is stopped at the first question and at the last one of a whole
    // run, when its statistics are all written.
    CWorkListener whole;
    {
        // This complete run is only there to count the questions; the last case below then stops
        // at that number. Its files are removed first, since the cases expect to end with an empty
        // folder.
        peru::P<mge::IGraphBuilder> builder =
            makeBuilder({"", EKind::BlurayH264, nullptr, "whole.m2ts", true, "", ""});
        ASSERT_TRUE(produce(*builder, whole, {videoRecord()}, {audioRecord()}));
        builder->deleteOutputFiles();
        builder->deleteFirstPassFiles();
        ASSERT_EQ(std::vector<std::string>{}, outputFolderFiles());
    }
    const SCase mpeg2One{
        "MPEG-2, one pass", EKind::Ffmpeg, "mux.mpeg2", "stopped.mpg", false, "", ""};
    const SCase mpeg2Two{
        "MPEG-2, two passes", EKind::Ffmpeg, "mux.mpeg2", "stopped.mpg", true, "", ""};
    const SCase h264{"H.264, two passes", EKind::BlurayH264, nullptr, "stopped.m2ts", true, "", ""};
    const std::pair<SCase, int> cases[] = {
        {mpeg2One, 10}, {mpeg2Two, 25}, {h264, 1}, {h264, whole.questions}};
    for (const auto& [c, abortAt] : cases) {
        SCOPED_TRACE(std::string(c.name) + " at question " + std::to_string(abortAt));
        peru::P<mge::IGraphBuilder> builder = makeBuilder(c);
        CWorkListener work;
        work.abortAt = abortAt;
        EXPECT_FALSE(produce(*builder, work, {videoRecord()}, {audioRecord()}));
        // The listener would go on saying yes, but the run must not ask again: one more question
        // after the first yes would make the count abortAt + 1.
        EXPECT_EQ(work.abortAt, work.questions);
        // At the first question there may be no file yet, so that case is left out. In the others
        // something must be on disk, or the deletion below would prove nothing.
        if (abortAt > 1) {
            EXPECT_FALSE(outputFolderFiles().empty());
        }
        builder->deleteOutputFiles();
        builder->deleteFirstPassFiles();
        EXPECT_EQ(std::vector<std::string>{}, outputFolderFiles());
    }
}

}  // namespace
}  // namespace production_test
}  // namespace buildertest
