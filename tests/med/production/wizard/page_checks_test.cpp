// The production wizard's window-free checks as tables: the longest movie of
// a format, disc capacities at their limits, the temporary space limits and
// the write test that leaves the folder as it was.
#include "med/production/wizard/page_checks.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace med {
namespace {

// Pins the limits of the wizard's checks by testing values on both sides of each boundary. Most of
// the checks are plain functions given numbers or text, and free space can be supplied through a
// query function, so those limits do not depend on the machine's disk. The folder tests do touch
// the disk: their fixture makes a fresh directory for each test and removes it afterwards. There
// an empty string means success and other text is the system's reason.
TEST(PageChecksTest, MaxDuration) {
    EXPECT_FALSE(exceededMaxDurationMinutes(600, 600.0));
    // The limit is in seconds and the answer in whole minutes: 600 seconds gives 10. A movie of
    // exactly 600 seconds still passes, as the line above shows.
    EXPECT_EQ(exceededMaxDurationMinutes(600, 600.5), 10);
    // The minutes are cut, not rounded: 659 / 60 is 10.98 and is reported as 10.
    EXPECT_EQ(exceededMaxDurationMinutes(659, 700), 10);
    // A limit of zero or below means no limit at all.
    EXPECT_FALSE(exceededMaxDurationMinutes(0, 1e6));
    EXPECT_FALSE(exceededMaxDurationMinutes(-5, 1e6));
}

TEST(PageChecksTest, DiscCapacity) {
    struct SCase {
        bool dvd;
        bool bluray;
        SDiscInDrive disc;
        double duration;
        const char* type;  // null: fits
        const char* minutes;
    };
    // Limits are inclusive: 7200 seconds fits a DVD-5 and 7201 is refused with 120 minutes, and
    // 14400 is the same edge for DVD-8 and Blu-ray. Without a recognised disc of the wanted kind
    // nothing is refused, so 20000 seconds passes. The last row shows that a disc in the drive is
    // ignored when the target is neither DVD nor Blu-ray.
    const SCase cases[] = {
        {true, false, {true, false, 0}, 7200, nullptr, nullptr},
        {true, false, {true, false, 0}, 7201, "DVD-5", "120"},
        {true, false, {true, true, 0}, 14400, nullptr, nullptr},
        {true, false, {true, true, 0}, 14401, "DVD-8", "240"},
        {true, false, {false, false, 0}, 20000, nullptr, nullptr},
        {false, true, {false, false, 2}, 14401, "Blu-ray", "240"},
        {false, true, {false, false, 0}, 14401, nullptr, nullptr},
        {false, true, {false, false, 2}, 14400, nullptr, nullptr},
        {false, false, {true, false, 2}, 20000, nullptr, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        std::optional<SDiscTooSmall> refusal = checkDiscCapacity(c.dvd, c.bluray, c.disc,
                                                                 c.duration);
        // Fatal and placed first: a null type means no refusal is expected, and the comparisons
        // below need both sides present.
        ASSERT_EQ(refusal.has_value(), c.type != nullptr) << "case " << i;
        if (refusal) {
            EXPECT_EQ(refusal->discType, c.type) << "case " << i;
            EXPECT_EQ(refusal->minutes, c.minutes) << "case " << i;
        }
    }
}

TEST(PageChecksTest, TemporarySpace) {
    const uint64_t gib = 1024ull * 1024 * 1024;
    // The flag raises the requirement from 10 to 30 GiB. Both bounds are inclusive, so one byte
    // less fails.
    EXPECT_FALSE(hasEnoughTemporarySpace(10 * gib - 1, false));
    EXPECT_TRUE(hasEnoughTemporarySpace(10 * gib, false));
    EXPECT_FALSE(hasEnoughTemporarySpace(30 * gib - 1, true));
    EXPECT_TRUE(hasEnoughTemporarySpace(30 * gib, true));
}

TEST(PageChecksTest, TemporarySpaceThroughTheQuery) {
    const uint64_t tenGib = 10ull * 1024 * 1024 * 1024;
    auto answers = [](std::optional<uint64_t> bytes) {
        return [bytes](const wxString&) { return bytes; };
    };
    EXPECT_FALSE(hasEnoughTemporarySpaceIn("/tmp", false, answers(tenGib - 1)));
    EXPECT_TRUE(hasEnoughTemporarySpaceIn("/tmp", false, answers(tenGib)));
    EXPECT_FALSE(hasEnoughTemporarySpaceIn("/tmp", true, answers(tenGib)));
    // An unanswered query counts as enough space, so a folder whose free space cannot be read does
    // not block production.
    EXPECT_TRUE(hasEnoughTemporarySpaceIn("/tmp", true, answers(std::nullopt)));
    EXPECT_TRUE(queryFreeSpace("/tmp").has_value());
    EXPECT_FALSE(queryFreeSpace("/no/such/folder").has_value());
}

TEST(PageChecksTest, TargetPaths) {
    struct SCase {
        const char* text;
        ETargetPathCheck check;
        const char* path;
    };
    // Each forbidden character becomes one underscore, so five of them give five. Backslashes turn
    // into slashes and a relative path gains a leading slash, both reported as a correction. A
    // corrected path passes unchanged when checked again. A path without a file name is invalid,
    // yet the output still holds it.
    const SCase cases[] = {
        {"/home/u/show.mp4", ETargetPathCheck::kUsable, "/home/u/show.mp4"},
        {"/home/u/a<>?|\"b.mp4", ETargetPathCheck::kCorrected, "/home/u/a_____b.mp4"},
        {"/home/u/a_____b.mp4", ETargetPathCheck::kUsable, "/home/u/a_____b.mp4"},
        {"home\\u\\show.mp4", ETargetPathCheck::kCorrected, "/home/u/show.mp4"},
        {"/home/u/", ETargetPathCheck::kInvalid, "/home/u/"},
    };
    for (const SCase& c : cases) {
        wxFileName path;
        EXPECT_EQ(checkTargetPath(c.text, path), c.check) << c.text;
        EXPECT_EQ(path.GetFullPath(), c.path) << c.text;
    }
}

class CanWriteInFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/lumi_write_test_XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_folder = pattern;
    }
    void TearDown() override { wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE); }

    // Hidden files are counted too, so a leftover probe file with a leading dot would be noticed.
    // Without wxDIR_DIRS, subfolders are not entered.
    size_t entryCount() const {
        wxArrayString names;
        return wxDir::GetAllFiles(m_folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    }

    wxString m_folder;
};

TEST_F(CanWriteInFolderTest, LeavesTheFolderAndAnExistingTargetAsTheyWere) {
    wxString target = m_folder + "/a.mp4";
    // The temporary wxFFile closes at the end of the statement, so the content is on disk before
    // the folder is checked.
    wxFFile(target, "wb").Write(wxString("keep me"));
    EXPECT_EQ(whyFolderCannotBeWritten(m_folder), "");
    EXPECT_EQ(entryCount(), 1u);
    wxString text;
    wxFFile(target, "rb").ReadAll(&text);
    EXPECT_EQ(text, "keep me");
}

TEST_F(CanWriteInFolderTest, NamesTheSystemsReasonWhereNoFileCanBeMade) {
    wxString notAFolder = m_folder + "/plain";
    wxFFile(notAFolder, "wb").Write(wxString("x"));
    // The expected texts are the system's own messages for ENOTDIR and ENOENT, so they depend on
    // English messages.
    EXPECT_EQ(whyFolderCannotBeWritten(notAFolder), "Not a directory");
    EXPECT_EQ(whyFolderCannotBeWritten(m_folder + "/missing"), "No such file or directory");
    EXPECT_EQ(entryCount(), 1u);
}

TEST_F(CanWriteInFolderTest, FoldersAreMadeWithTheirParentsOrTheReasonIsNamed) {
    EXPECT_EQ(makeFolderWithParents(m_folder + "/a/b/c/"), "");
    EXPECT_TRUE(wxFileName::DirExists(m_folder + "/a/b/c"));
    // Asking for a folder that already exists is a success, so callers need not test for it first.
    EXPECT_EQ(makeFolderWithParents(m_folder + "/a/b"), "") << "an existing folder";
    wxFFile(m_folder + "/plain", "wb").Write(wxString("x"));
    EXPECT_EQ(makeFolderWithParents(m_folder + "/plain/sub"), "Not a directory");
}

}  // namespace
}  // namespace med
