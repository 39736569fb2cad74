// The entry point's guarded region: each error family's entries in the
// editor log, which families count as an abnormal end, and the crash
// report's mark for the next start.
#include "med/app/entry_handlers.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brm/filesystem/encode_error.h"
#include "med/core/error.h"
#include "med/media/movie_disc_error.h"
#include "mge/i_error.h"
#include "peru/exception.h"
#include "support/temp_folder.h"

namespace {

/// A graph builder's error as the production libraries raise it.
class CGraphErrorForTesting : public mge::IError {
public:
    const char* getErrorString() const override { return "graph failed"; }
    const char* getAdditionalErrorString() const override { return "node 2"; }
    const char* getGraphXml() const override { return "<graph/>"; }
    // The null log is deliberate input: the graph error test expects it as an empty entry, "I:",
    // after its label.
    const char* getKvrLog() const override { return nullptr; }
    int32_t getErrorCode() const override { return 3; }
};

/// "E:" or "I:" and the text of each entry.
std::vector<std::string> entriesOf(const std::function<int()>& body, med::SEntryEnd& end) {
    std::vector<std::string> entries;
    end = med::runGuarded(body, [&](bool isError, const wxString& text) {
        // The text is turned into UTF-8 bytes, so the accented character of the standard exception
        // case can be compared as the two bytes it was thrown with.
        entries.push_back((isError ? "E:" : "I:") + std::string(text.utf8_str().data()));
    });
    return entries;
}

// One kind of error: raise must throw, entries holds the whole expected log in order, and abnormal
// tells whether the end should count as a crash.
struct SFamilyCase {
    const char* name;
    std::function<void()> raise;
    bool abnormal;
    std::vector<std::string> entries;
};

TEST(EntryHandlersTest, EachFamilyLogsItsTitleAndLabelledValues) {
    // The title alone does not decide how the run ended: editor code 7 is abnormal, while codes 0
    // and 12 under the same title are not. A CMovieDiscError made from null also logs code 0, with
    // empty texts, yet is abnormal. peru::CException is logged under the title peru::CError, and a
    // thrown int gives a title without any values.
    const SFamilyCase cases[] = {
        {"editor error 7", [] { throw med::CError(7, "broken layout"); }, true,
         {"E:med::IError", "I:e.getCode()", "I:7", "I:e.getString()", "I:broken layout",
          "I:e.getWhat()", "I:XMLError", "I:e.getXML()", "I:"}},
        {"editor error 0", [] { throw med::CError(0, "gone"); }, false,
         {"E:med::IError", "I:e.getCode()", "I:0", "I:e.getString()", "I:gone", "I:e.getWhat()",
          "I:FileNotFoundError", "I:e.getXML()", "I:"}},
        {"editor error 12", [] { throw med::CError(12, "project"); }, false,
         {"E:med::IError", "I:e.getCode()", "I:12", "I:e.getString()", "I:project",
          "I:e.getWhat()", "I:ProjectXmlError", "I:e.getXML()", "I:"}},
        {"movie engine refusal", [] { throw med::CMovieDiscError(nullptr); }, true,
         {"E:CMovieDiscError", "I:e.getCode()", "I:0", "I:e.getWhat()", "I:", "I:e.getString()",
          "I:", "I:e.getXML()", "I:"}},
        {"encode error", [] { throw brm::filesystem::CEncodeError(peru::String("title-2")); }, true,
         {"E:brm::filesystem::CEncodeError", "I:pErr->getType()", "I:CEncodeError",
          "I:pErr->getText()", "I:encoding of infile \"title-2\" failed",
          "I:pErr->getInfileId()", "I:title-2"}},
        {"base error", [] { throw peru::CError(peru::String("no file"), peru::String("io")); },
         true,
         {"E:peru::CError", "I:pErr->getType()", "I:io", "I:pErr->getText()", "I:no file"}},
        {"base exception",
         [] { throw peru::CException(peru::String("odd"), peru::String("kind")); }, true,
         {"E:peru::CError", "I:pErr->getType()", "I:kind", "I:pErr->getText()", "I:odd"}},
        {"standard exception", [] { throw std::runtime_error("caf\xC3\xA9"); }, true,
         {"E:std::exception", "I:pErr->what()", "I:caf\xC3\xA9"}},
        {"int", [] { throw 7; }, true, {"E:unknown exception"}},
    };
    for (const SFamilyCase& c : cases) {
        med::SEntryEnd end;
        const std::vector<std::string> entries = entriesOf(
            [&] {
                // This throws in every case, so the 5 is never returned; the result of 0 checked
                // below comes from runGuarded itself.
                c.raise();
                return 5;
            },
            end);
        EXPECT_EQ(c.entries, entries) << c.name;
        EXPECT_EQ(c.abnormal, end.abnormal) << c.name;
        EXPECT_EQ(0, end.result) << c.name;
    }
}

TEST(EntryHandlersTest, AGraphErrorLogsItsFiveValues) {
    med::SEntryEnd end;
    // The return type must be written out: a lambda that only throws is deduced as void and would
    // not convert to std::function<int()>.
    const std::vector<std::string> entries =
        entriesOf([]() -> int { throw CGraphErrorForTesting(); }, end);
    // The logged title is "mpl::IError" although the class thrown derives from mge::IError, so the
    // text is compared as it stands.
    const std::vector<std::string> expected = {
        "E:mpl::IError",   "I:e.getErrorCode()",  "I:3",
        "I:e.getErrorString()", "I:graph failed", "I:e.getAdditionalErrorString()",
        "I:node 2",        "I:e.getKvrLog()",     "I:",
        "I:e.getGraphXml()", "I:<graph/>"};
    EXPECT_EQ(expected, entries);
    EXPECT_TRUE(end.abnormal);
}

// The value -1 differs from the 0 that an error leaves, so a result replaced on the way out would
// show.
TEST(EntryHandlersTest, ANormalReturnKeepsTheValueAndLogsNothing) {
    med::SEntryEnd end;
    EXPECT_TRUE(entriesOf([] { return -1; }, end).empty());
    EXPECT_EQ(-1, end.result);
    EXPECT_FALSE(end.abnormal);
}

TEST(EntryHandlersTest, AnAbnormalEndAppendsALineFeedAndANormalOneDeletesTheReport) {
    lumi_test::CTempFolder folder;
    const std::string report = folder.path("med_crashlog.log");
    // Marking twice shows that the line feed is appended: a mark that rewrote the file would leave
    // one line feed, not two.
    med::markCrashReport(wxString::FromUTF8(report.c_str()), true);
    med::markCrashReport(wxString::FromUTF8(report.c_str()), true);
    EXPECT_EQ("\n\n", folder.read("med_crashlog.log"));
    // The permissions must match exactly, so a report that the group or others could read fails
    // too.
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::status(report).permissions());

    med::markCrashReport(wxString::FromUTF8(report.c_str()), false);
    EXPECT_FALSE(folder.exists("med_crashlog.log"));
    // Nothing to delete and a folder that is missing are no failure.
    med::markCrashReport(wxString::FromUTF8(report.c_str()), false);
    // The abnormal mark cannot be written here because its folder does not exist; the call must
    // neither throw nor create that folder.
    med::markCrashReport(wxString::FromUTF8(folder.path("gone/med_crashlog.log").c_str()), true);
    EXPECT_FALSE(folder.exists("gone"));
}

}  // namespace
