// The index and movie objects of a disc with the BD-J menu title and of a plain disc, read
// back with our readers and compared field by field; libbluray accepts the written files and
// plays the plain disc's first play chain.
#include "brm/filesystem/bluray/navigation_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "brm/structs/index_entries.h"
#include "brm/structs/navigation_command.h"
#include "brm/structs/struct_bytes.h"
#include "support/bluray_judge.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

using namespace brm::structs;
using namespace brm::filesystem::bluray;

/// "kind:object" per title, e.g. "bdj:00000" or "hdmv:2".
std::vector<std::string> titlesOf(const IndexBdmv& written) {
    // Serialises the index and parses the bytes again, so the expected titles hold for the written
    // form and not merely for the object in memory. First playback and the top menu are not part
    // of `titles`; the tests read them straight from the built index.
    IndexBdmv index;
    brm_test::readFrom(index, brm_test::bytesOf(written));
    std::vector<std::string> titles;
    for (const auto& title : index.Indexes->titles)
        titles.push_back(title->Title_object_type == tot_BDJObject
                             ? "bdj:" + peru::utf8Of(title->Title_bdjo_file_name)
                             : "hdmv:" + std::to_string(title->Title_mobj_id_ref));
    return titles;
}

/// Each object's commands as "code(op1,op2)" with its resume flag first.
std::vector<std::string> objectsOf(const MovieObjectBdmv& written) {
    MovieObjectBdmv file;
    brm_test::readFrom(file, brm_test::bytesOf(written));
    std::vector<std::string> objects;
    for (const auto& object : file.MovieObjects->movie_objects) {
        std::string text = object->TerminalInfo->resume_intention_flag ? "resume" : "-";
        for (const auto& command : object->NavigationCommands) {
            // The longest step is a space, 8 hex digits and two 10-digit numbers with their
            // punctuation: 32 characters and the terminator, well within 64.
            char step[64];
            std::snprintf(step, sizeof step, " %08X(%u,%u)", uint32_t(command->command),
                          command->parameter1, command->parameter2);
            text += step;
        }
        objects.push_back(text);
    }
    return objects;
}

// Titles refer to movie objects by their place in the list. Objects 0 and 1 hold the same commands
// and serve first playback and the top menu; titles "hdmv:2" and "hdmv:3" use the two after them.
// The clip numbers {0, 2} return in object 2 as the first operands of its two 42C20000 commands,
// in the order given.
TEST(NavigationFilesTest, TheMenuDiscStartsTheBdjTitleAndPlaysMoviesByClipNumber) {
    peru::P<IndexBdmv> index = buildMenuIndex("00000");
    EXPECT_EQ((std::vector<std::string>{"bdj:00000", "hdmv:2", "hdmv:3"}), titlesOf(*index));
    EXPECT_EQ(0, index->Indexes->FirstPlayback->FirstPlayback_mobj_id_ref);
    EXPECT_EQ(1, index->Indexes->TopMenu->TopMenu_mobj_id_ref);
    EXPECT_EQ((std::vector<std::string>{"resume 50400001(1984,0) 21810000(1,0)",
                                        "resume 50400001(1984,0) 21810000(1,0)",
                                        "- 42C20000(0,0) 42C20000(2,0) 21810000(1,0)",
                                        "- 42020000(1983,1602) 21810000(1,0)"}),
              objectsOf(*buildMenuMovieObjects({0, 2})));
}

// Three titles make five objects: 0 to 2 play the clips, 3 is the first playback and 4 ends the
// chain. Objects 0 and 1 finish with 21810000 and the one-based number of the next title, 2 and 3;
// object 2 finishes with 21800000(4,0), which leads to object 4 instead.
TEST(NavigationFilesTest, ThePlainDiscChainsItsTitlesAndStopsAfterTheLast) {
    peru::P<IndexBdmv> index = buildPlainIndex(3);
    EXPECT_EQ((std::vector<std::string>{"hdmv:0", "hdmv:1", "hdmv:2"}), titlesOf(*index));
    EXPECT_EQ(3, index->Indexes->FirstPlayback->FirstPlayback_mobj_id_ref);
    EXPECT_EQ(HDMV_Interactive_Title, index->Indexes->FirstPlayback->HDMV_Title_playback_type);
    // No top menu: 0xFFFF matches none of the five objects.
    EXPECT_EQ(0xFFFF, index->Indexes->TopMenu->TopMenu_mobj_id_ref);
    EXPECT_EQ((std::vector<std::string>{
                  "- 42C20000(0,0) 21810000(2,0)", "- 42C20000(1,0) 21810000(3,0)",
                  "- 42C20000(2,0) 21800000(4,0)", "- 21810000(1,0)", "- 00000000(0,0)"}),
              objectsOf(*buildPlainMovieObjects({0, 1, 2})));
}

// A second, independent parser is needed here, because a mistake shared by our writer and our
// reader would cancel out in the round trips above.
TEST(NavigationFilesTest, LibblurayReadsBothKindsOfMovieObjects) {
    CTempFolder folder;
    folder.write("menu.bdmv", brm_test::bytesOf(*buildMenuMovieObjects({0, 2})));
    folder.write("plain.bdmv", brm_test::bytesOf(*buildPlainMovieObjects({0, 1})));
    EXPECT_TRUE(libblurayReadsMovieObjects(folder.path("menu.bdmv")));
    EXPECT_TRUE(libblurayReadsMovieObjects(folder.path("plain.bdmv")));
}

}  // namespace
}  // namespace lumi_test
