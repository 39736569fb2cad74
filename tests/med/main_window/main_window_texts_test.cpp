// The main window's own texts: the title's four forms, the status-bar
// fields, the project file filter and the suffix test.
#include "med/main_window/main_window_texts.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace med {
namespace {

// Two independent conditions make up the title: the path appears if the file exists at that
// moment, and the star follows the modified flag alone. An empty file name is treated like a
// missing file.
TEST(MainWindowTextsTest, TitleShowsThePathOnlyWhileTheFileExists) {
    lumi_test::CTempFolder folder;
    const wxFileName project(wxString::FromUTF8(folder.path() + "/show.sedprj"));
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // any title is formatted.
    std::ofstream(project.GetFullPath().ToStdString()) << "<project/>";
    const wxFileName missing(wxString::FromUTF8(folder.path() + "/gone.sedprj"));
    const wxString path = project.GetFullPath();
    struct SCase {
        wxFileName file;
        bool modified;
        wxString expected;
    } const cases[] = {
        {project, true, "Tolmerra Lumivista 3 - SlideshowEditor project (" + path + ")*"},
        {missing, true, "Tolmerra Lumivista 3 - SlideshowEditor project*"},
        {project, false, "Tolmerra Lumivista 3 - SlideshowEditor project (" + path + ")"},
        {missing, false, "Tolmerra Lumivista 3 - SlideshowEditor project"},
        {wxFileName(), false, "Tolmerra Lumivista 3 - SlideshowEditor project"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(formatMainWindowTitle(kMainWindowProductName, "SlideshowEditor project",
                                        cases[i].file, cases[i].modified),
                  cases[i].expected)
            << i;

    // Deleted after loading: the next title has no path.
    wxRemoveFile(path);
    // The same wxFileName gave a title with a path in the loop above. This shows that the disk is
    // asked on each call and no earlier answer is kept.
    EXPECT_EQ(formatMainWindowTitle(kMainWindowProductName, "SlideshowEditor project", project,
                                    false),
              "Tolmerra Lumivista 3 - SlideshowEditor project");
}

TEST(MainWindowTextsTest, StatusFields) {
    EXPECT_EQ(formatItemCountStatus(0), "");
    EXPECT_EQ(formatItemCountStatus(3), "Itemcount: 3");
    EXPECT_EQ(formatPositionStatus(0), "Position: 00:00");
    // Fractions of a second are cut off, not rounded: 75.5 gives 75 seconds and so 01:15, where
    // rounding would give 01:16.
    EXPECT_EQ(formatDurationStatus(75.5), "Duration: 01:15");
    // Minutes run on past 59 because there is no hour field: 3725 seconds are 62 times 60 plus 5.
    EXPECT_EQ(formatDurationStatus(3725.4), "Duration: 62:05");
    // As with the item count, zero gives an empty field and not a text with a 0 in it.
    EXPECT_EQ(formatPreviewStatus(0), "");
    EXPECT_EQ(formatPreviewStatus(3), "Creating previews: 3 items left");

    wxArrayString files;
    files.Add("/a/one.jpg");
    files.Add("/b/two.png");
    EXPECT_EQ(formatFailedFilesMessage(files),
              "The following images could not be opened and were deleted in the list.\n\n"
              "/a/one.jpg\n/b/two.png");
}

TEST(MainWindowTextsTest, ProjectFileFilterWildcardsAndSuffixes) {
    EXPECT_EQ(formatProjectFileFilter("SlideshowEditor project", ".sedprj"),
              "SlideshowEditor project (*.sedprj)|*.sedprj|All files (*.*)|*.*");
    const wxArrayString wildcards = makeProjectFileWildcards(".sedprj");
    ASSERT_EQ(wildcards.size(), 1u);
    EXPECT_EQ(wildcards[0], "*.sedprj");

    wxArrayString suffixes;
    suffixes.Add(".jpg");
    suffixes.Add(".jpeg");
    // Case is ignored, and the suffix has to stand at the very end of the name, so "a.jpg.txt"
    // fails below. An empty suffix list matches nothing.
    EXPECT_TRUE(hasAnySuffix(suffixes, "/x/HOLIDAY.JPG"));
    EXPECT_TRUE(hasAnySuffix(suffixes, "a.jpeg"));
    EXPECT_FALSE(hasAnySuffix(suffixes, "a.jpg.txt"));
    EXPECT_FALSE(hasAnySuffix(wxArrayString(), "a.jpg"));
}

}  // namespace
}  // namespace med
