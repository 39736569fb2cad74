// The DVD creator against the fake engine: the space query, what the engine context and
// MovieDisc_encode receive, the folders made before the encoding, the files moved after it,
// failures and what they leave behind, and errors reaching the disc production's thread.
#include "brm/filesystem/dvd/disc_creator.h"

#include <filesystem>
#include <new>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "brm/filesystem/dvd/disc_fixture.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/recording_listener.h"
#include "brm/filesystem/uri_texts.h"
#include "peru/array.h"
#include "peru/exception.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

namespace fs = std::filesystem;

/// A folder path without its closing "/".
std::string withoutSlash(std::string path) {
    // The size check keeps the root "/" as it is, while a longer path loses every closing slash:
    // "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The engine is declared before the creator because the creator is built from engine.binding(),
// and members are built in the order of their declaration. On destruction the creator goes first,
// while the engine it was bound to still exists.
class CDvdDiscCreatorTest : public ::testing::Test {
protected:
    CDvdDiscCreatorTest()
        : creator(brm::filesystem::dvd::createDiscCreatorForTesting(engine.binding())) {
        fs::create_directories(folder.path("out"));
        fs::create_directories(folder.path("tmp"));
        for (const char* name : {"filter", "animations", "themes"})
            fs::create_directories(folder.path(name));
    }

    // The closing "/" is added here, so callers name an output folder without it. The fixed 4096
    // and 1 come back as the seventh and eighth arguments of the recorded encode call, and a test
    // that changes them must change those checks too.
    void create(CContent& content, brm::filesystem::IDiscCreatorListener* listener = nullptr,
                const std::string& output = "out") {
        creator->create(folder.uri(output + "/").get(), folder.uri("tmp/").get(),
                        createdFolders.get(), createdFiles.get(), folder.uri("filter/").get(),
                        folder.uri("animations/").get(), folder.uri("themes/").get(), &content,
                        4096, 1, listener);
    }

    /// The one temporary folder the creator made.
    std::string tempFolder() const {
        // With none or several folders the result is a text such as "(2 folders)". It cannot match
        // the expected name pattern, so the check that uses it fails and shows the count.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path("tmp")))
            names.push_back(entry.path().filename().string());
        return names.size() == 1 ? names[0] : "(" + std::to_string(names.size()) + " folders)";
    }

    SFakeEngine engine;
    CTempFolder folder;
    peru::P<brm::filesystem::IDiscCreator> creator;
    peru::P<peru::IArray> createdFolders = peru::newObject<peru::CArray>();
    peru::P<peru::IArray> createdFiles = peru::newObject<peru::CArray>();
};

TEST_F(CDvdDiscCreatorTest, AsksTheEngineForTheSpaceOfAllMoviesAtOnce) {
    // The three durations add up to 180.5, the single sum expected in each of the first three
    // calls, so the engine is asked once per query and not once per movie. The first expected flag
    // is "1" for "minidvd" alone; "dvd" and "bluray" both give "0".
    const int32_t sizes[3] = {720, 720, 720};
    const double durations[3] = {60, 90.5, 30};
    for (const char* format : {"minidvd", "dvd", "bluray"})
        creator->getTempSpaceNeeded(peru::String(format), 100, 2, 720, 576, 3, sizes, sizes,
                                    durations);
    // Null arrays are allowed when the count is 0; the duration sum is then 0 and the engine is
    // still asked.
    creator->getTempSpaceNeeded(peru::String("dvd"), 0, 0, 720, 576, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"getTempSpaceBytesNeeded", "1", "180.5", "1", "100", "2"},
                  {"getTempSpaceBytesNeeded", "0", "180.5", "1", "100", "2"},
                  {"getTempSpaceBytesNeeded", "0", "180.5", "1", "100", "2"},
                  {"getTempSpaceBytesNeeded", "0", "0", "1", "0", "0"}}),
              engine.calls("getTempSpaceBytesNeeded"));
}

TEST_F(CDvdDiscCreatorTest, HandsTheDescriptionsAndTheAuthoringTextToTheEngine) {
    peru::P<CContent> content = newDisc();
    addInfile(*content, "m0");
    addInfile(*content, "bg", brm::discmenuxml::CInfile::TYPE_BACKGROUND);
    addInfile(*content, "m\xc3\xa9");
    addPage(*content, "mainpage");
    create(*content);

    std::vector<std::string> registered;
    // Entry 0 of a recorded call is the function's name and entry 1 its first argument, here the
    // infile's id. Walking through all calls in order, rather than asking for one name, also
    // checks that each infile's video text is registered just before its audio text.
    for (int i = 0; i < engine.callCount(); ++i) {
        std::string name = engine.call(i, 0);
        if (name.find("register") == 0)
            registered.push_back(name + " " + engine.call(i, 1));
    }
    EXPECT_EQ(
        (std::vector<std::string>{"registerInfile m0", "registerAudioInfile m0",
                                  "registerInfile bg", "registerAudioInfile bg",
                                  "registerInfile m\xc3\xa9", "registerAudioInfile m\xc3\xa9"}),
        registered);
    auto videoTexts = engine.calls("registerInfile");
    // Index 1 is "bg", so this also shows that a background infile's texts reach the engine
    // unchanged although it is no movie.
    EXPECT_EQ(bytesOf(content->getInfiles()->getInfile(1)->getVideoXml()), videoTexts[1][2]);
    auto audioTexts = engine.calls("registerAudioInfile");
    EXPECT_EQ(bytesOf(content->getInfiles()->getInfile(1)->getAudioXml()), audioTexts[1][2]);

    auto encodes = engine.calls("encode");
    ASSERT_EQ(1u, encodes.size());
    const std::vector<std::string>& args = encodes[0];
    EXPECT_EQ(authoringXml(*content), args[1]);
    // The two bytes of the accented letter must arrive as UTF-8, neither escaped nor turned into
    // another encoding.
    EXPECT_NE(std::string::npos, args[1].find("<clip id=\"m\xc3\xa9\">"));
    EXPECT_EQ("file:///C:/", args[2]);
    EXPECT_TRUE(std::regex_match(tempFolder(), std::regex("tlm_[0-9A-F]{8}_tmp"))) << tempFolder();
    EXPECT_EQ(folder.path("tmp/" + tempFolder()), withoutSlash(args[3]));
    EXPECT_EQ(folder.path("filter"), withoutSlash(args[4]));
    EXPECT_EQ(folder.path("animations"), withoutSlash(args[5]));
    EXPECT_EQ(folder.path("themes"), withoutSlash(args[6]));
    EXPECT_EQ("4096", args[7]);
    EXPECT_EQ("1", args[8]);
    EXPECT_EQ("callback", args[9]);
}

// Runs inside the engine's encode call, so it sees the output folder as it is before any file is
// moved. The hook carries only a void pointer, which has to point to a std::string that outlives
// the encoding.
void expectOutputFoldersExist(void* outputPath) {
    const std::string& path = *static_cast<std::string*>(outputPath);
    EXPECT_TRUE(fs::is_directory(path + "/VIDEO_TS"));
    EXPECT_TRUE(fs::is_directory(path + "/AUDIO_TS"));
}

TEST_F(CDvdDiscCreatorTest, MovesTheVideoFilesIntoVideoTs) {
    std::string outputPath = folder.path("out");
    engine.setEncodeHook(&expectOutputFoldersExist, &outputPath);
    for (const char* name : {"log.txt", "VTS_01_1.VOB", "VIDEO_TS.IFO"})
        engine.addOutputFile(name);
    // One target folder and one target file exist beforehand. The folder must still be named among
    // the created ones, and the old file must give way to the new one.
    fs::create_directories(folder.path("out/VIDEO_TS"));
    folder.write("out/VIDEO_TS/VTS_01_1.VOB", "old");
    peru::P<CContent> content = newDisc();
    addInfile(*content, "m0");
    create(*content);

    EXPECT_EQ((std::vector<std::string>{"VIDEO_TS", "AUDIO_TS"}), uriTexts(*createdFolders));
    // The names are expected in alphabetical order and not in the order in which the engine was
    // given them.
    EXPECT_EQ((std::vector<std::string>{"VIDEO_TS/VIDEO_TS.IFO", "VIDEO_TS/VTS_01_1.VOB"}),
              uriTexts(*createdFiles));
    // The fake engine fills each output file with its own name, so reading the name back proves
    // that "old" was replaced.
    EXPECT_EQ("VTS_01_1.VOB", folder.read("out/VIDEO_TS/VTS_01_1.VOB"));
    EXPECT_EQ("VIDEO_TS.IFO", folder.read("out/VIDEO_TS/VIDEO_TS.IFO"));
    const std::string temp = "tmp/" + tempFolder() + "/";
    // Only the DVD's own files are moved; the log stays behind in the temporary folder, which
    // itself is kept.
    EXPECT_TRUE(folder.exists(temp + "log.txt"));
    EXPECT_FALSE(folder.exists(temp + "VTS_01_1.VOB"));
    EXPECT_TRUE(fs::is_empty(folder.path("out/AUDIO_TS")));
}

TEST_F(CDvdDiscCreatorTest, ContentWithoutMoviesStillRunsTheEngine) {
    peru::P<CContent> content = newDisc();
    addInfile(*content, "bg", brm::discmenuxml::CInfile::TYPE_BACKGROUND);
    addPage(*content, "mainpage");
    create(*content);
    auto encodes = engine.calls("encode");
    ASSERT_EQ(1u, encodes.size());
    // A background is no clip, so the infile list, the clip list and the main playlist are all
    // written as empty elements instead of being left out.
    for (const char* empty : {"\t<infile />\n", "\t<clips />\n", "\t\t<playlist id=\"main\" />\n"})
        EXPECT_NE(std::string::npos, encodes[0][1].find(empty)) << empty;
}

TEST_F(CDvdDiscCreatorTest, FailedEncodingLeavesTheEmptyFoldersNamed) {
    engine.failEncode(1);
    engine.addOutputFile("VTS_01_1.VOB");
    peru::P<CContent> content = newDisc();
    addInfile(*content, "m0");
    try {
        create(*content);
        // ADD_FAILURE lets the test go on, so the folder checks below run even when no error was
        // thrown.
        ADD_FAILURE() << "no error";
    } catch (const brm::filesystem::CError& e) {
        EXPECT_EQ("Moviediscerror", peru::utf8Of(e.getType()));
        // The error text joins the engine's message, its detail and its XML under fixed headings,
        // with an empty line before the XML.
        EXPECT_EQ("String: encode refused\nWhat: fake engine\n\nXml:\n<error code=\"42\"/>",
                  peru::utf8Of(e.getText()));
    }
    EXPECT_TRUE(fs::is_empty(folder.path("out/VIDEO_TS")));
    EXPECT_TRUE(fs::is_empty(folder.path("out/AUDIO_TS")));
    EXPECT_EQ((std::vector<std::string>{"VIDEO_TS", "AUDIO_TS"}), uriTexts(*createdFolders));
    // The folders were made and named before the encoding, while files are named only once they
    // are moved, so a failed encoding names none.
    EXPECT_EQ(0, createdFiles->getCount());
}

TEST_F(CDvdDiscCreatorTest, DocumentErrorsComeBeforeAnyFolderOrEngineCall) {
    // All cases share one fixture, so each must leave both folders and the array untouched or the
    // next one would fail as well. The case's text is added to the checks to tell which one broke.
    for (const SDvdErrorCase& c : dvdErrorCases()) {
        peru::P<CContent> content = newDisc();
        addInfile(*content, "m0");
        c.change(*content);
        try {
            create(*content);
            ADD_FAILURE() << c.text;
        } catch (const brm::filesystem::CError& e) {
            EXPECT_EQ(c.text, peru::utf8Of(e.getText()));
        }
        EXPECT_TRUE(fs::is_empty(folder.path("out"))) << c.text;
        EXPECT_TRUE(fs::is_empty(folder.path("tmp"))) << c.text;
        EXPECT_TRUE(engine.calls("encode").empty()) << c.text;
        EXPECT_EQ(0, createdFolders->getCount());
    }
}

TEST_F(CDvdDiscCreatorTest, OutputThatCannotBeMadeGivesTheFileErrorAndKeepsTheTempFolder) {
    // A plain file stands where a parent folder is needed, so the output folder cannot be created
    // below it.
    folder.write("plain-file", "x");
    peru::P<CContent> content = newDisc();
    addInfile(*content, "m0");
    EXPECT_THROW(create(*content, nullptr, "plain-file/out"), peru::CError);
    // The temporary folder is there although the output failed, which shows that it is made first
    // and is not removed on this error.
    EXPECT_TRUE(std::regex_match(tempFolder(), std::regex("tlm_[0-9A-F]{8}_tmp")));
    EXPECT_TRUE(engine.calls("encode").empty());
}

/// Stands for the disc production's encode thread: runs `create` on a thread of its own and
/// keeps the error it ended with.
peru::P<peru::CException> runOnEncodeThread(const std::function<void()>& create) {
    // Written by the thread and read only after join, so it needs no lock.
    peru::P<peru::CException> error;
    std::thread thread([&] {
        try {
            create();
        } catch (const peru::CException& e) {
            // The caught object ends with its handler, so a clone has to carry the error out of
            // the thread.
            error = e.clone();
        } catch (...) {
            // An exception that leaves a thread's function ends the whole process, so errors of
            // foreign types are replaced by a general one here.
            error = peru::newObject<peru::CError>(peru::String("unknown error in encoding thread"));
        }
    });
    thread.join();
    return error;
}

void throwBadAlloc(void*) { throw std::bad_alloc(); }

TEST_F(CDvdDiscCreatorTest, ErrorsReachTheEncodeThreadsOwner) {
    peru::P<CContent> content = newDisc();
    addInfile(*content, "m0");
    engine.failEncode(1);
    peru::P<peru::CException> error = runOnEncodeThread([&] { create(*content); });
    ASSERT_TRUE(error);
    // The clone must keep the derived class, or the owner could no longer tell an engine error
    // from others.
    EXPECT_NE(nullptr, dynamic_cast<brm::filesystem::CError*>(error.get()));
    EXPECT_EQ("Moviediscerror", peru::utf8Of(error->getType()));

    engine.failEncode(0);
    // std::bad_alloc is no peru::CException, so it passes through the creator unchanged and ends
    // in the general handler.
    engine.setEncodeHook(&throwBadAlloc, nullptr);
    error = runOnEncodeThread([&] { create(*content); });
    ASSERT_TRUE(error);
    EXPECT_EQ("unknown error in encoding thread", peru::utf8Of(error->getText()));
}

TEST_F(CDvdDiscCreatorTest, ListenerHearsTheEngine) {
    // Type 0 is heard as progress and type 2 as the start of a stream. The engine's name "main"
    // becomes the page id "mainpage" and the kind "video" becomes 1; an onStreamWork call follows
    // each record.
    quorvane_status records[2] = {};
    records[0].type = 0;
    records[0].progress1 = 0.5;
    records[0].progress2 = 3;
    records[1].type = 2;
    records[1].name = "main";
    records[1].mediaKind = "video";
    engine.scriptStatuses(records, 2);
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    peru::P<CContent> content = newDisc();
    create(*content, listener.get());
    EXPECT_EQ((std::vector<std::string>{"onProgress 0.5 3", "onStreamWork  -1 0",
                                        "onStreamStarted mainpage 1 0 0", "onStreamWork  -1 0"}),
              listener->calls);
}

}  // namespace
}  // namespace lumi_test
