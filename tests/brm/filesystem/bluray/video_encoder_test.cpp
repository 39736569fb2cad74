// Whole encodings with the real movie engine and M2TS muxer, in process and in vornexa
// workers: ffprobe judges the streams, xmllint and the muxer metadata reader the metadata
// files; the listener's reports, an abort part-way, and the reports of a broken movie
// and of a metadata file the muxer cannot write.
#include "brm/filesystem/bluray/video_encoder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/recording_listener.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

using brm::filesystem::bluray::CVideoEncoder;

/// Records like `CRecordingListener`, one call at a time, since the encoding threads call
/// at once; aborts at the `abortAtWork`-th work report (0: never).
class CLockedListener : public peru::CObject, public virtual brm::filesystem::IDiscCreatorListener {
public:
    // Forwards while holding the lock, because inner appends to a plain vector that two movies
    // encoding side by side would otherwise change at once.
    void onStreamStarted(const peru::String& n, int32_t p, int32_t i, int32_t c) override {
        std::lock_guard<std::mutex> hold(lock);
        inner->onStreamStarted(n, p, i, c);
    }
    void onStreamFinished(const peru::String& n, int32_t p, int32_t i, int32_t c) override {
        std::lock_guard<std::mutex> hold(lock);
        inner->onStreamFinished(n, p, i, c);
    }
    // Not forwarded, so the end of the whole encoding never shows up in calls().
    void onEncodingFinished() override {}
    // Progress, picture and work reports are counted through atomics instead of recorded. They
    // need no lock and leave no line in calls(), whose expected text therefore does not depend on
    // how many arrive.
    void onStreamProgress(const peru::String&, int32_t, int32_t, double) override { ++progress; }
    void onStreamPicture(const peru::String&, int32_t, int32_t, int32_t, const uint32_t*,
                         int32_t) override {
        ++pictures;
    }
    void onStreamWork(const peru::String&, int32_t, int32_t) override {
        // The increment hands each caller its own number, so exactly one report matches: with
        // abortAtWork 4 the fourth report, from whichever movie, sets the flag. Counting starts at
        // 1, so 0 matches nothing.
        if (++works == abortAtWork)
            aborted = true;
    }
    // The flag is never cleared, so a listener that has aborted cannot serve a second run.
    bool isAborted() override { return aborted; }
    void onProgress(double, double) override {}
    void onStreamFilesWritten(const peru::String& n, int32_t i, peru::IArray* files) override {
        std::lock_guard<std::mutex> hold(lock);
        inner->onStreamFilesWritten(n, i, files);
    }
    /// The recorded start, files and end calls, sorted (the movies run side by side).
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> hold(lock);
        // Sorts a copy, so the recorded order in inner stays as it was and the lock covers the
        // read of the vector.
        std::vector<std::string> sorted = inner->calls;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    std::mutex lock;  // guards inner
    peru::P<CRecordingListener> inner = peru::newObject<CRecordingListener>();
    std::atomic<int> progress{0}, pictures{0}, works{0};
    std::atomic<bool> aborted{false};
    // A plain int that the encoding threads read without the lock, so it has to be set before
    // encode() starts.
    int abortAtWork = 0;
};

/// The number of vornexa processes that are children of this one.
int workerChildren() {
    // The leading "0" keeps stoi from throwing when the command prints nothing: "" becomes "0",
    // and "2\n" becomes "02\n", which reads as 2. getpid() is evaluated here, so the parent asked
    // about is the test process and not the shell that runs ps.
    return std::stoi(
        "0" +
        runTool("ps -o comm= --ppid " + std::to_string(getpid()) + " | grep -c vornexa").output);
}

// Gives every test its own temporary folder with fresh photos, and the helpers that build movie
// descriptions, set up an encoder and turn a thrown error into comparable text.
class VideoEncoderTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so googletest skips the test body instead of encoding from
    // photos that do not exist.
    void SetUp() override {
        const char* colours[] = {"red", "blue", "green"};
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(0,
                      runTool("ffmpeg -nostdin -v error -f lavfi -i color=c=" +
                              std::string(colours[i]) + ":s=160x90 -frames:v 1 '" + photo(i) + "'")
                          .exitCode);
    }
    std::string photo(int i) const { return m_folder.path("photo" + std::to_string(i) + ".png"); }
    /// A slideshow of the photos, `seconds` long.
    peru::P<moviedisc::infilexml::CInfile> slideshow(double seconds, bool missingPhoto = false) {
        std::string tracks;
        // Two tracks of half the length follow each other without a gap: for 2 seconds, track 0
        // starts at 0 and track 1 at 1, each lasting 1. The double operand keeps a 1 second show
        // from being cut to zero by integer division.
        for (int i = 0; i < 2; ++i) {
            const std::string start = secondsText(i * seconds / 2),
                              length = secondsText(seconds / 2);
            // The description stays well formed with a missing photo, so the failure comes from
            // reading the picture during encoding and not from parsing.
            const std::string path = missingPhoto ? m_folder.path("gone.png") : photo(i);
            tracks += "<track duration=\"" + length + "\" start=\"" + start + "\" index=\"" +
                      std::to_string(i) + "\" enabled=\"1\"><filter duration=\"" + length +
                      "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
                      path + "\"/></filter></track>";
        }
        return movieDescription(seconds, tracks);
    }
    /// A 2 s 1280x720 slideshow, a 2 s 720x576 menu background and a dependent movie.
    peru::P<CInfiles> sampleDisc() {
        peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
        addInfile(*infiles, "show", CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW, 1280, 720,
                  slideshow(2));
        addInfile(*infiles, "menu", CInfile::TYPE_BACKGROUND, CInfile::SUBTYPE_BACKGROUND, 720, 576,
                  slideshow(2));
        // Neither encoded nor counted: the tests expect a total of 2 in the reports, and no file
        // or map entry for this movie.
        addInfile(*infiles, "dep", CInfile::TYPE_DEPENDENT, CInfile::SUBTYPE_MOVIE, 720, 576,
                  slideshow(2));
        return infiles;
    }
    peru::P<CVideoEncoder> encoderFor(bool inWorkers, peru::P<CInfiles> infiles) {
        // 25 000 000 000 bytes free, as two halves.
        peru::P<CVideoEncoder> encoder = peru::newObject<CVideoEncoder>(
            inWorkers, blurayDisplay(CDisplaySettings::DISPLAY_PAL), int32_t(0xD0E3F00), int32_t(5),
            infiles, nullptr, nullptr, nullptr);
        // Two movies run at a time. The abort test relies on this: of its three movies the third
        // must still be waiting when the abort comes.
        encoder->setParallelWorkers(2);
        return encoder;
    }
    /// A new output folder; its path.
    std::string outputFolder(const std::string& name) {
        // Use a new name for each run within a test. create_directory accepts an existing folder
        // without complaint, and the file listings would then include what an earlier run left
        // there.
        std::filesystem::create_directory(m_folder.path(name));
        return m_folder.path(name);
    }
    /// Encodes into the folder; the error's type and text, or "" when none.
    std::string encodeInto(CVideoEncoder& encoder, const std::string& folder,
                           brm::filesystem::TOutputMap& map) {
        try {
            // The folder has to lie inside m_folder, since its path is cut off the front together
            // with the slash: "<temp>/process" becomes "process/", which is then turned into a
            // URI. The closing slash marks it as a folder.
            encoder.encode(m_folder.uri(folder.substr(m_folder.path().size() + 1) + "/").get(),
                           nullptr, nullptr, nullptr, map);
        } catch (const brm::filesystem::CError& error) {
            // Type and text are joined with ": ", the form the failure cases search. Other
            // exception types are not caught and fail the test by themselves.
            return utf8Of(error.getType()) + ": " + utf8Of(error.getText());
        }
        // Also the result of an aborted run, so an empty string alone does not show that files
        // were made; callers check the map as well.
        return "";
    }

    CTempFolder m_folder;
};

// Directory iteration has no fixed order, so the names are sorted to be comparable with a literal
// list. Subfolders are not entered, but their own names are listed.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Both ways of running must meet the same expectations, so a difference between them shows up
// under the trace of the failing mode.
TEST_F(VideoEncoderTest, EncodesEveryMovieAndBackgroundInProcessAndInWorkers) {
    for (bool inWorkers : {false, true}) {
        SCOPED_TRACE(inWorkers ? "in workers" : "in process");
        const std::string folder = outputFolder(inWorkers ? "workers" : "process");
        peru::P<CVideoEncoder> encoder = encoderFor(inWorkers, sampleDisc());
        peru::P<CLockedListener> listener = peru::newObject<CLockedListener>();
        encoder->setListener(listener.get());
        brm::filesystem::TOutputMap map;
        // Fatal on an error, since everything below reads files that would then be missing.
        ASSERT_EQ("", encodeInto(*encoder, folder, map));
        // No worker process may outlive encode(). For the in-process run the count must be 0 as
        // well.
        EXPECT_EQ(0, workerChildren());

        std::vector<std::string> keys;
        // The keys are collected in iteration order and not sorted, so the comparison below also
        // requires the map to iterate in name order.
        for (const auto& [key, value] : map) {
            keys.push_back(utf8Of(key));
            // Each movie gives two entries: "show" maps to show.m2ts and "show-meta" to
            // show-metadata.xml. Taking the first four characters works because both ids are four
            // letters long.
            const std::string file = key == peru::String("show") || key == peru::String("menu")
                                         ? utf8Of(key) + ".m2ts"
                                         : utf8Of(key).substr(0, 4) + "-metadata.xml";
            EXPECT_EQ(utf8Of(m_folder.uri(folder.substr(m_folder.path().size() + 1) + "/" + file)
                                 ->toUTF8String()),
                      utf8Of(value));
        }
        EXPECT_EQ((std::vector<std::string>{"menu", "menu-meta", "show", "show-meta"}), keys);
        // The exact list also proves that no temporary or intermediate file is left in the output
        // folder.
        EXPECT_EQ((std::vector<std::string>{"menu-metadata.xml", "menu.m2ts", "show-metadata.xml",
                                            "show.m2ts"}),
                  filesIn(folder));
        // The last two numbers of the start and finish lines are the movie's index and the number
        // of movies: menu is 1 of 2, because the dependent movie is not counted.
        EXPECT_EQ((std::vector<std::string>{
                      "onStreamFilesWritten menu 1 2", "onStreamFilesWritten show 0 2",
                      "onStreamFinished menu 3 1 2", "onStreamFinished show 3 0 2",
                      "onStreamStarted menu 3 1 2", "onStreamStarted show 3 0 2"}),
                  listener->calls());
        EXPECT_GT(listener->works.load(), 0);
        EXPECT_GT(listener->progress.load(), 0);
        EXPECT_GT(listener->pictures.load(), 0);

        // Both streams must come out as 1280x720, although the menu background was added as
        // 720x576: the output size does not follow the size given for the movie.
        for (const char* name : {"show", "menu"}) {
            SCOPED_TRACE(name);
            const std::string stream = folder + "/" + name + ".m2ts";
            // Each stream shows twice (under its program and alone): once is enough.
            EXPECT_EQ("mpeg2video,1280,720,0x1011,\npcm_bluray,0x1100\n",
                      runTool("ffprobe -v error -show_entries stream=codec_name,id,width,height "
                              "-of csv=p=0 '" +
                              stream + "' | grep . | sort -u")
                          .output);
            const std::string bytes = readBytes(stream);
            // Guards the indexing below: the second sync byte is at 192 + 4 = 196, so more than
            // two packets are certainly enough.
            ASSERT_GT(bytes.size(), 2 * 192u);
            // An M2TS packet is a 4-byte header plus a 188-byte transport packet, 192 in all. The
            // file must hold whole packets, and the sync byte 0x47 sits at offset 4 of each.
            EXPECT_EQ(0u, bytes.size() % 192);
            EXPECT_EQ('\x47', bytes[4]);
            EXPECT_EQ('\x47', bytes[192 + 4]);

            const std::string metadata = folder + "/" + name + "-metadata.xml";
            EXPECT_EQ(0, runTool("xmllint --noout '" + metadata + "' 2>&1").exitCode);
            ffmpeg05_meta::CFfmpeg05Metadata reader;
            // Widens byte by byte, which is right only while the path is plain ASCII.
            const std::wstring path(metadata.begin(), metadata.end());
            ASSERT_TRUE(reader.read(path.c_str()));
            EXPECT_EQ(720, reader.getHeight());
            // The numerator is 24 even though the encoder was given a PAL display.
            EXPECT_EQ(24u, reader.getFramerateNum());
            EXPECT_GE(reader.getKeyframeCount(), 2u);  // 48 frames in groups of 24
        }
    }
}

TEST_F(VideoEncoderTest, WithoutAListenerNothingCountsAsAborted) {
    peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
    addInfile(*infiles, "show", CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW, 1280, 720,
              slideshow(1));
    peru::P<CVideoEncoder> encoder = encoderFor(false, infiles);
    // Encoding must run without anyone to report to or to ask about an abort, and still deliver
    // the stream and its metadata file.
    encoder->setListener(nullptr);
    brm::filesystem::TOutputMap map;
    ASSERT_EQ("", encodeInto(*encoder, outputFolder("unheard"), map));
    EXPECT_EQ(2u, map.size());
    EXPECT_EQ((std::vector<std::string>{"show-metadata.xml", "show.m2ts"}),
              filesIn(m_folder.path("unheard")));
}

TEST_F(VideoEncoderTest, AnAbortEndsTheRunningMoviesQuietly) {
    for (bool inWorkers : {false, true}) {
        SCOPED_TRACE(inWorkers ? "in workers" : "in process");
        peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
        for (const char* id : {"a", "b", "c"})
            addInfile(*infiles, id, CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW, 1280, 720,
                      slideshow(4));
        peru::P<CVideoEncoder> encoder = encoderFor(inWorkers, infiles);
        peru::P<CLockedListener> listener = peru::newObject<CLockedListener>();
        // Set before the encoder sees the listener. The fourth work report, counted over both
        // running movies, raises the abort.
        listener->abortAtWork = 4;
        encoder->setListener(listener.get());
        brm::filesystem::TOutputMap map;
        // An abort is not an error: encode() returns normally, and the empty map tells the caller
        // that nothing was finished.
        EXPECT_EQ("", encodeInto(*encoder, outputFolder(inWorkers ? "w" : "p"), map));
        EXPECT_TRUE(map.empty());
        // Movies a and b had started when the abort came; c never starts, and no finish or files
        // report follows for any of them.
        EXPECT_EQ((std::vector<std::string>{"onStreamStarted a 3 0 3", "onStreamStarted b 3 1 3"}),
                  listener->calls());
        // The count may pass 4, because reports that arrive after the flag is set are still
        // counted.
        EXPECT_LT(listener->works.load(), 20);  // the graphs stopped at once, not at their end
        EXPECT_EQ(0, workerChildren());
    }
}

TEST_F(VideoEncoderTest, FailuresComeWithTheGraphsReport) {
    // Each entry of said is a fragment to be found in the "type: text" string from encodeInto, so
    // "mge error" is the error's type and the rest belongs to its text.
    const struct {
        const char* name;
        bool missingPhoto;
        bool metadataBlocked;
        bool withListener;
        std::vector<std::string> said;
    } cases[] = {
        {"broken description",
         true,
         false,
         true,
         {"mge error: ErrorString: KVRGraphError\n", "cannot read picture", "\n\nGraphXml:\n<",
          "\n\nKvrlog:\n"}},
        // Without a listener nobody can have aborted: the failure is reported all the same.
        {"broken description, no listener",
         true,
         false,
         false,
         {"mge error: ErrorString: KVRGraphError\n", "cannot read picture"}},
        {"metadata file cannot be written",
         false,
         true,
         true,
         {"mge error: ErrorString: ", "cannot write the muxer metadata file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
        addInfile(*infiles, "m", CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW, 1280, 720,
                  slideshow(1, c.missingPhoto));
        // The case name, spaces included, becomes the folder name, so two cases must not share
        // one.
        const std::string folder = outputFolder(c.name);
        // A folder in the place of the metadata file makes opening it for writing fail whatever
        // rights the user has, which a read-only file would not do for root.
        if (c.metadataBlocked)
            std::filesystem::create_directory(folder + "/m-metadata.xml");
        peru::P<CVideoEncoder> encoder = encoderFor(false, infiles);
        peru::P<CLockedListener> listener = peru::newObject<CLockedListener>();
        if (c.withListener)
            encoder->setListener(listener.get());
        brm::filesystem::TOutputMap map;
        const std::string error = encodeInto(*encoder, folder, map);
        // Fragments may stand anywhere and in any order; the whole error text is printed when one
        // is missing.
        for (const std::string& part : c.said)
            EXPECT_NE(std::string::npos, error.find(part)) << error;
        EXPECT_TRUE(map.empty());
        // The movie was announced before it failed, but neither a finish nor a files report may
        // follow.
        if (c.withListener) {
            EXPECT_EQ(std::vector<std::string>{"onStreamStarted m 3 0 1"}, listener->calls());
        }
    }
}

// Dependent and hover movies are not encoded on their own, so with nothing else present encode()
// succeeds at once, without files, map entries or reports.
TEST_F(VideoEncoderTest, AMenuOfOnlyDependentAndHoverMoviesMakesNothing) {
    peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
    addInfile(*infiles, "d", CInfile::TYPE_DEPENDENT, CInfile::SUBTYPE_MOVIE, 720, 576,
              slideshow(1));
    addInfile(*infiles, "h", CInfile::TYPE_HOVER, CInfile::SUBTYPE_MOVIE, 720, 576, slideshow(1));
    peru::P<CVideoEncoder> encoder = encoderFor(false, infiles);
    peru::P<CLockedListener> listener = peru::newObject<CLockedListener>();
    encoder->setListener(listener.get());
    const std::string folder = outputFolder("none");
    brm::filesystem::TOutputMap map;
    EXPECT_EQ("", encodeInto(*encoder, folder, map));
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(filesIn(folder).empty());
    EXPECT_TRUE(listener->calls().empty());
    EXPECT_EQ(0, listener->works.load());
}

}  // namespace
}  // namespace lumi_test
