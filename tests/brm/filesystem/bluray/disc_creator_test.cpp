// The Blu-ray creator with a fake stream encoder that leaves fixture streams and metadata: clip
// numbering by infile position, chapters, the id map, aborts, missing encoder output, clip
// names, and the menu application's files only on a disc with a menu.
#include "brm/filesystem/bluray/disc_creator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "brm/discmenuxml/content.h"
#include "brm/discmenuxml/page.h"
#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/recording_listener.h"
#include "brm/filesystem/uri_texts.h"
#include "brm/structs/playlist_bdmv.h"
#include "brm/structs/struct_bytes.h"
#include "peru/array.h"
#include "support/bluray_judge.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

namespace fs = std::filesystem;
using brm::discmenuxml::CContent;
using brm::discmenuxml::CInfile;

/// Writes "<id>.m2ts" and "<id>-metadata.xml" for every movie and background, as the real
/// encoder does, and maps them unless the test says otherwise.
class CFakeEncoder : public peru::CObject, public virtual brm::filesystem::IVideoEncoder {
public:
    // With `mapMetadata` false the metadata file is still written, but the output map gets no
    // "-meta" entry for it.
    CFakeEncoder(peru::P<brm::discmenuxml::CInfiles> infiles, bool mapMetadata)
        : m_infiles(std::move(infiles)), m_mapMetadata(mapMetadata) {}

    void encode(const peru::IURI* folder, const peru::IURI*, const peru::IURI*, const peru::IURI*,
                brm::filesystem::TOutputMap& outputs) override {
        const std::string base = peru::utf8Of(peru::uriToPathViaSystem(folder, 0));
        for (int32_t i = 0; i < m_infiles->getInfileCount(); ++i) {
            peru::P<CInfile> infile = m_infiles->getInfile(i);
            // A skipped infile leaves no stream, yet it keeps its place in the list, which is what
            // clip numbers are taken from.
            if (!infile->isMovieOrBackground())
                continue;
            const std::string id = peru::utf8Of(infile->getId());
            const std::string stream = base + "/" + id + ".m2ts";
            const std::string metadataPath = base + "/" + id + "-metadata.xml";
            // Sixteen source packets of 192 zero bytes: enough for a file to be moved and named,
            // but nothing a player could show.
            writeBytes(stream, std::string(192 * 16, '\0'));
            ffmpeg05_meta::CFfmpeg05Metadata metadata;
            // The end lies 181 * 90000 ticks of the 90 kHz clock after the start at 54000000, so
            // each clip made here lasts 181 s whatever its infile says.
            metadata.setValues(48000000, 54000000 + 181 * 90000, 100, 100, 1280, 720, 48000, 2, 25,
                               1);
            metadata.addKeyframe({54000000, 0, 0, 3});
            metadata.write(std::wstring(metadataPath.begin(), metadataPath.end()).c_str());
            // The map holds the stream under the bare id and the metadata under the id with
            // "-meta" added: "a" and "a-meta".
            outputs[infile->getId()] = "file://" + peru::String(stream.c_str());
            if (m_mapMetadata)
                outputs[infile->getId() + "-meta"] = "file://" + peru::String(metadataPath.c_str());
        }
    }
    void setListener(brm::filesystem::IDiscCreatorListener*) override {}

private:
    peru::P<brm::discmenuxml::CInfiles> m_infiles;
    bool m_mapMetadata;
};

/// Every file below `root` by its path from there, sorted.
std::vector<std::string> filesBelow(const std::string& root) {
    std::vector<std::string> files;
    // Folders are passed over, so an empty one does not show in the result.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root).string());
    // The directory iterator promises no order; sorting makes the list comparable with a sorted
    // list of created files.
    std::sort(files.begin(), files.end());
    return files;
}

/// The names among `names` that belong to the menu application: its BD-J object, JAR,
/// menu description and pictures, and the certificates.
std::vector<std::string> menuProgramParts(std::vector<std::string> names) {
    std::vector<std::string> parts;
    // `names` is a copy, so the caller's list keeps its order.
    std::sort(names.begin(), names.end());
    // "BDJO/" and "JAR/" may stand anywhere in the name, which takes in the copies under BACKUP.
    // "CERTIFICATE" has to be at the start: `rfind` with position 0 tests the prefix only.
    for (const std::string& name : names)
        if (name.find("BDJO/") != std::string::npos || name.find("JAR/") != std::string::npos ||
            name.rfind("CERTIFICATE", 0) == 0)
            parts.push_back(name);
    return parts;
}

// Holds one temporary folder and one disc content for each test. A test adds infiles, and a page
// if it wants a menu, then calls `create()` once and looks at "out", "tmp" and the two created
// lists. The JAR and the certificate are short texts, as the creator only has to place them on the
// disc.
class CBlurayDiscCreatorTest : public ::testing::Test {
protected:
    CBlurayDiscCreatorTest() {
        fs::create_directories(folder.path("out"));
        fs::create_directories(folder.path("tmp"));
        folder.write("00000.jar", "archive");
        folder.write("app.discroot.crt", "certificate");
        content->getDisplaySettings()->setFormat(brm::discmenuxml::CDisplaySettings::FORMAT_BLURAY);
        content->getDisplaySettings()->setAspect(brm::discmenuxml::CDisplaySettings::ASPECT_169);
        content->getDisplaySettings()->setWidth(1280);
        content->getDisplaySettings()->setHeight(720);
    }

    // The order of the calls matters: the first infile added becomes clip 00000, the second 00001,
    // and so on. Chapters are in seconds from the start of the movie.
    void addInfile(const char* id, int32_t type, std::vector<double> chapters = {}) {
        peru::P<CInfile> infile = peru::newObject<CInfile>();
        infile->setId(peru::String(id));
        infile->setType(type);
        for (double seconds : chapters)
            infile->addChapter(seconds);
        content->getInfiles()->addInfile(infile);
    }

    void create(bool mapMetadata = true,
                brm::filesystem::IDiscCreatorListener* listener = nullptr) {
        // Runs the real creator with only its encoder replaced. The creator calls the factory with
        // the infiles it wants encoded, and the fake encoder works on that list.
        peru::P<brm::filesystem::IDiscCreator> creator =
            brm::filesystem::bluray::createDiscCreatorForTesting(
                folder.uri("00000.jar").get(), folder.uri("app.discroot.crt").get(),
                [mapMetadata](bool, auto, int32_t, int32_t, auto infiles, auto, auto, auto) {
                    return peru::P<brm::filesystem::IVideoEncoder>(
                        peru::newObject<CFakeEncoder>(infiles, mapMetadata));
                });
        creator->create(folder.uri("out/").get(), folder.uri("tmp").get(), createdFolders.get(),
                        createdFiles.get(), nullptr, nullptr, nullptr, content.get(), 0, 1,
                        listener);
    }

    // Reads the clip's playlist back from the disc and returns its mark times in file order, in 45
    // kHz ticks, half the rate of the stream's time stamps.
    std::vector<uint32_t> marksOf(const std::string& clip) {
        brm::structs::PlayListBdmv playList;
        brm_test::readFrom(playList, folder.read("out/BDMV/PLAYLIST/" + clip + ".mpls"));
        std::vector<uint32_t> marks;
        for (const auto& mark : playList.PlayListMark->marks)
            marks.push_back(mark->mark_time_stamp);
        return marks;
    }

    CTempFolder folder;
    peru::P<CContent> content = peru::newObject<CContent>();
    peru::P<peru::IArray> createdFolders = peru::newObject<peru::CArray>();
    peru::P<peru::IArray> createdFiles = peru::newObject<peru::CArray>();
};

// The dependent infile "b" has position 1 but no stream of its own, so 00001 stays unused and "c"
// becomes 00002 rather than moving up.
TEST_F(CBlurayDiscCreatorTest, ClipsAreNumberedByInfilePositionAndKeepLateChapters) {
    addInfile("a", CInfile::TYPE_MOVIE, {0.0, 0.1, 12.5});
    addInfile("b", CInfile::TYPE_DEPENDENT);
    addInfile("c", CInfile::TYPE_MOVIE);
    create();
    EXPECT_TRUE(folder.exists("out/BDMV/STREAM/00000.m2ts"));
    EXPECT_FALSE(folder.exists("out/BDMV/STREAM/00001.m2ts"));
    EXPECT_TRUE(folder.exists("out/BDMV/STREAM/00002.m2ts"));
    EXPECT_TRUE(folder.exists("tmp/a-metadata.xml"));
    // The start mark is 54000000 / 2 = 27000000, and the chapter at 12.5 s adds 12.5 * 45000 =
    // 562500. The end mark is (70290000 - 1000) / 2 = 35144500, just before the end of the clip.
    // The chapters at 0.0 and 0.1 s add no marks beside the start.
    EXPECT_EQ((std::vector<uint32_t>{27000000, 27000000 + 562500,
                                     uint32_t((54000000 + 181 * 90000 - 1000) / 2)}),
              marksOf("00000"));
    // Without chapters just the start and end marks remain.
    EXPECT_EQ(2u, marksOf("00002").size());
    EXPECT_EQ(13, createdFolders->getCount());  // no menu: none of the menu application's
}

// The flag is set before the start, but the fake encoder ignores its listener and still leaves its
// streams. What is tested is therefore the creator's own question after the encoding, before it
// touches "out".
TEST_F(CBlurayDiscCreatorTest, AnAbortHeardAfterTheEncodingWritesNothing) {
    addInfile("a", CInfile::TYPE_MOVIE);
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    listener->aborted = true;
    create(true, listener.get());
    EXPECT_TRUE(fs::is_empty(folder.path("out")));
    EXPECT_EQ(0, createdFiles->getCount());
}

TEST_F(CBlurayDiscCreatorTest, AMovieWithoutMetadataEntryIsAMapError) {
    addInfile("a", CInfile::TYPE_MOVIE);
    try {
        // The encoder writes the metadata file but leaves it out of the map, so the creator has to
        // go by the map and not by what lies in "tmp".
        create(false);
        // Reached only if `create` returns without throwing. An exception of another type is not
        // caught here and fails the test too.
        FAIL() << "no error";
    } catch (const brm::filesystem::CError& error) {
        EXPECT_EQ("could not map infileid to video uri", std::string(error.what()));
        EXPECT_EQ("map error", peru::utf8Of(error.getType()));
    }
    // The lookup has to come before the first write, so a failed creation leaves no half-made
    // disc.
    EXPECT_TRUE(fs::is_empty(folder.path("out")));
}

// Lets libbluray and its tools judge a disc without a menu: first play leads straight to a movie,
// and there is no top menu and no BD-J title.
TEST_F(CBlurayDiscCreatorTest, LibblurayOpensAPlainDiscAtItsFirstMovie) {
    addInfile("a", CInfile::TYPE_MOVIE, {60});
    addInfile("c", CInfile::TYPE_MOVIE);
    create();
    const std::string root = folder.path("out");
    const SBlurayDiscInfo info = readBlurayDiscInfo(root);
    ASSERT_TRUE(info.opened);
    EXPECT_TRUE(info.blurayDetected);
    EXPECT_TRUE(info.firstPlaySupported);
    EXPECT_FALSE(info.topMenuSupported);
    EXPECT_EQ(2u, info.hdmvTitles);
    EXPECT_EQ(0u, info.bdjTitles);
    EXPECT_EQ(2u, info.firstPlay.idRef);  // the object that starts title 1

    // Both titles last 181 s; the first has the chapter at 60 s between its start and end marks.
    std::string listing;
    // The listing goes beside "out" and not into it; otherwise it would count among the disc's
    // files in the comparison below.
    ASSERT_EQ(0, run("bd_list_titles -a -l '" + root + "' > '" + folder.path("titles.txt") + "'"));
    listing = folder.read("titles.txt");
    for (const char* title :
         {"duration: 00:03:01 chapters:   3 angles:  1 clips:   1 (playlist: 00000.mpls)",
          "duration: 00:03:01 chapters:   2 angles:  1 clips:   1 (playlist: 00001.mpls)"})
        EXPECT_NE(std::string::npos, listing.find(title)) << listing;
    // Playlist 0 is 00000.mpls, the movie of the first infile.
    EXPECT_EQ(0, firstPlayedPlaylist(root));
    EXPECT_EQ(0, run("bd_info '" + root + "' > /dev/null 2>&1"));

    // The disc holds what the created list names, and nothing of the menu application.
    std::vector<std::string> created = uriTexts(*createdFiles);
    std::sort(created.begin(), created.end());
    // Both lists are sorted, so equality means the same files the same number of times: a file
    // left out of the created list fails, and so does one listed twice.
    EXPECT_EQ(created, filesBelow(root));
    EXPECT_EQ(std::vector<std::string>{}, menuProgramParts(created));
    EXPECT_EQ(std::vector<std::string>{}, menuProgramParts(uriTexts(*createdFolders)));
}

// A single page is enough to make this a menu disc. Its background is the infile "bg", which is
// added first and so takes position 0, with the movie "a" at position 1.
TEST_F(CBlurayDiscCreatorTest, AMenuDiscStartsItsBdjTitleFromFirstPlayAndTopMenu) {
    addInfile("bg", CInfile::TYPE_BACKGROUND);
    addInfile("a", CInfile::TYPE_MOVIE);
    peru::P<brm::discmenuxml::CPage> page = peru::newObject<brm::discmenuxml::CPage>();
    page->setId(peru::String("mainpage"));
    page->getBackground()->setInfileId(peru::String("bg"));
    content->getMenu()->getPages()->addPage(page);
    create();
    const SBlurayDiscInfo info = readBlurayDiscInfo(folder.path("out"));
    ASSERT_TRUE(info.opened);
    EXPECT_TRUE(info.firstPlaySupported);
    EXPECT_TRUE(info.topMenuSupported);
    EXPECT_EQ(1u, info.bdjTitles);
    ASSERT_EQ(3u, info.titles.size());
    EXPECT_TRUE(info.titles[0].bdj);
    EXPECT_FALSE(info.titles[1].bdj);
    EXPECT_TRUE(libblurayReadsBdjo(folder.path("out/BDMV/BDJO/00000.bdjo")));
    EXPECT_TRUE(libblurayReadsMovieObjects(folder.path("out/BDMV/MovieObject.bdmv")));
    // xmllint prints nothing with --noout; its exit status tells whether the document is well
    // formed.
    EXPECT_EQ(0, run("xmllint --noout '" + folder.path("out/BDMV/JAR/res/menu.xml") + "'"));
    // The menu application's files are on the disc as the created list names them.
    std::vector<std::string> created = uriTexts(*createdFiles);
    std::sort(created.begin(), created.end());
    EXPECT_EQ(created, filesBelow(folder.path("out")));
    // Each part is expected twice, in its place and under BACKUP. The page has no buttons with
    // pictures, so no image file appears. The order is that of the sorted names, which puts
    // "BDMV/BACKUP" first.
    EXPECT_EQ((std::vector<std::string>{"BDMV/BACKUP/BDJO/00000.bdjo", "BDMV/BACKUP/JAR/00000.jar",
                                        "BDMV/BACKUP/JAR/res/menu.xml", "BDMV/BDJO/00000.bdjo",
                                        "BDMV/JAR/00000.jar", "BDMV/JAR/res/menu.xml",
                                        "CERTIFICATE/BACKUP/app.discroot.crt",
                                        "CERTIFICATE/BACKUP/id.bdmv",
                                        "CERTIFICATE/app.discroot.crt", "CERTIFICATE/id.bdmv"}),
              menuProgramParts(created));
    // The JAR on the disc has the bytes of the file given to the creator, under the same name.
    EXPECT_EQ("archive", folder.read("out/BDMV/JAR/00000.jar"));
    // Six folders more than the 13 of a disc without a menu.
    EXPECT_EQ(19, createdFolders->getCount());
}

// No disc is created here, so the creator can do without a JAR and a certificate; only its
// estimate of the space is asked for.
TEST(CBlurayDiscCreatorSpaceTest, NoFreeBytesMeansABd25) {
    // A disc of unknown size (0 free bytes) is sized as a single-layer disc.
    peru::P<brm::filesystem::IDiscCreator> creator =
        brm::filesystem::bluray::createDiscCreator(false, nullptr, nullptr);
    const int32_t width = 1920, height = 1080;
    // The free bytes come as two 32-bit halves, high * 2^32 + low. The three pointers each lead to
    // a single value, matching the movie count of 1.
    auto needed = [&](int32_t low, int32_t high, double seconds) {
        return creator->getTempSpaceNeeded(peru::String("bluray"), low, high, 1920, height, 1,
                                           &width, &height, &seconds);
    };
    // The low half may have its top bit set. Going through `uint32_t` cuts the size to 32 bits
    // first, and the cast to `int32_t` then keeps those bits, even if the number becomes negative.
    const int32_t bd25Low = int32_t(uint32_t(brm::filesystem::bluray::kBd25Bytes));
    const int32_t bd25High = int32_t(brm::filesystem::bluray::kBd25Bytes >> 32);
    // Ten minutes fit at full quality; three hours step down to fit the disc,
    // where a disc of 2 TiB would take them at full quality.
    EXPECT_EQ(needed(bd25Low, bd25High, 600), needed(0, 0, 600));
    EXPECT_EQ(needed(bd25Low, bd25High, 10800), needed(0, 0, 10800));
    EXPECT_LE(needed(0, 0, 10800), brm::filesystem::bluray::kBd25Bytes);
    // A high half of 512 means 512 * 2^32 = 2^41 bytes, the 2 TiB named above.
    EXPECT_GT(needed(0, 512, 10800), brm::filesystem::bluray::kBd25Bytes);
    // One free byte is a known size, unlike 0, so the plan drops to low quality. Ten minutes then
    // need less than a fifth of what they need on the assumed single-layer disc.
    EXPECT_GT(needed(0, 0, 600), 5 * needed(1, 0, 600));
}

TEST(FormatFileNumberTest, PadsToFiveDigits) {
    EXPECT_EQ("00000", peru::utf8Of(brm::filesystem::bluray::formatFileNumber(0)));
    EXPECT_EQ("00012", peru::utf8Of(brm::filesystem::bluray::formatFileNumber(12)));
    // Five digits are a minimum: a longer number is kept whole and not cut.
    EXPECT_EQ("123456", peru::utf8Of(brm::filesystem::bluray::formatFileNumber(123456)));
}

}  // namespace
}  // namespace lumi_test
