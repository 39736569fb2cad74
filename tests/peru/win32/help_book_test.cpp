// The shipped help book against the program: every help topic that the
// sources and the data name (literal topics of showHelp calls and the help
// ids of dialogs and wizard pages) has its page, by the help file's own
// topic-to-page rule, listed in the book's project and contents files; and
// every link between the book's pages reaches a page of the book.
#include "peru/win32/help_manager.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "peru/uri.h"

namespace peru::win32 {
namespace {

namespace fs = std::filesystem;

const fs::path kBook = fs::path(LUMI_SOURCE_DIR) / "data/lang/MovieEditor-en-us";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Topics named in the source and data files under `folder`.
std::set<std::string> namedTopics(const fs::path& folder) {
    // A literal handed to showHelp, and the help ids of dialogs and wizard pages, which
    // are handed on by a variable.
    const std::regex shown(R"(showHelp\(\s*"([^"]+)\"\s*\))");
    const std::regex helpId(R"re("((?:med|graphics)_[A-Za-z0-9_]+(?:#[A-Za-z0-9_-]+)?)")re");
    std::set<std::string> topics;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || !(extension == ".cpp" || extension == ".h" ||
                                          extension == ".xrc" || extension == ".xml"))
            continue;
        const std::string text = readText(entry.path());
        // The patterns are slow to run over the whole tree: only files that may match.
        if (text.find("showHelp") == std::string::npos &&
            text.find("\"med_") == std::string::npos &&
            text.find("\"graphics_") == std::string::npos)
            continue;
        for (const std::regex* pattern : {&shown, &helpId})
            for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it)
                topics.insert((*it)[1].str());
    }
    return topics;
}

TEST(CHelpBookTest, EveryTopicTheProgramNamesHasItsPageInTheBook) {
    std::set<std::string> topics = namedTopics(fs::path(LUMI_SOURCE_DIR) / "src");
    const std::set<std::string> fromData = namedTopics(fs::path(LUMI_SOURCE_DIR) / "data");
    topics.insert(fromData.begin(), fromData.end());
    // The scan finds the topics it must: a broken pattern would pass with none.
    for (const char* known : {"med_CSettingsDialog", "graphics_edit_text", "morethemes",
                              "introduction", "med_CSlideshowEncodeWizard_SelectFormat"})
        EXPECT_TRUE(topics.count(known)) << known;

    const std::string project = readText(kBook / "MovieEditor-en-us.hhp");
    const std::string contents = readText(kBook / "contents.hhc");
    ASSERT_FALSE(project.empty());
    ASSERT_FALSE(contents.empty());
    for (const std::string& topic : topics) {
        // A topic may name a place on its page: "page#place".
        std::string page = CChmHelp::getTopicPage(String(topic.c_str()));
        const size_t hash = page.find('#');
        if (hash != std::string::npos) {
            EXPECT_NE(readText(kBook / page.substr(0, hash))
                          .find("name=\"" + page.substr(hash + 1) + "\""),
                      std::string::npos)
                << topic << ": no place " << page;
            page.erase(hash);
        }
        EXPECT_TRUE(fs::is_regular_file(kBook / page)) << topic << ": no page " << page;
        EXPECT_NE(project.find("\n" + page + "\n"), std::string::npos)
            << page << " is not in the project's files";
        EXPECT_NE(contents.find("value=\"" + page + "\""), std::string::npos)
            << page << " is not in the contents";
    }
    // The book's default page and the contents' first entry.
    EXPECT_NE(project.find("Default topic=index.htm\n"), std::string::npos);
    EXPECT_NE(project.find("Contents file=contents.hhc\n"), std::string::npos);
}

TEST(CHelpBookTest, EveryLinkReachesAPageOfTheBook) {
    const std::regex link(R"re((?:href|value)="([^"#:]+\.htm)[^"]*")re");
    int links = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kBook)) {
        const std::string text = readText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            ++links;
            EXPECT_TRUE(fs::is_regular_file(kBook / (*it)[1].str()))
                << entry.path().filename() << " links to " << (*it)[1].str();
        }
        if (entry.path().extension() == ".htm" && entry.path().filename() != "index.htm") {
            EXPECT_NE(text.find("href=\"index.htm\""), std::string::npos)
                << entry.path().filename() << " does not lead back to the contents";
        }
    }
    EXPECT_GT(links, 60);
}

}  // namespace
}  // namespace peru::win32
