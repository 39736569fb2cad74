// The production wizard's page checks under Xvfb, with the message boxes
// answered by the test: the format's longest movie, profiles that cannot
// produce the project, the upload title and login, the disc, its capacity,
// the temporary space and the target file.
#include "med/production/wizard/encode_wizard.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "med/production/encode_wizard_fixture.h"

namespace med_test {
namespace {

// Reads in binary, so the comparison is byte for byte. A file that cannot be opened gives an empty
// string, which makes a check for known content fail for a vanished file too.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(CEncodeWizardTest, FormatsLongestMovie) {
    struct SCase {
        double duration;
        bool allowed;
    };
    // The limit itself is allowed: 600.0 s is exactly 10 minutes and passes, while half a second
    // more is refused.
    for (const SCase& c : {SCase{600.0, true}, SCase{600.5, false}}) {
        make(1, c.duration);
        EXPECT_EQ(leave(med::CEncodeWizard::kFormatPage), c.allowed) << c.duration;
        if (!c.allowed) {
            // ASSERT leaves the test here when the count is wrong, so messages[0] is never read
            // from an empty list.
            ASSERT_EQ(wizard->messages.size(), 1u);
            EXPECT_NE(wizard->messages[0].find("maximum duration of 10 minutes"), std::string::npos)
                << wizard->messages[0];
        }
        // Each round builds its own wizard for its duration. The pointer is cleared because the
        // window must not be used after Destroy().
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardTest, ProfilesThatCannotProduceTheProjectAreRefused) {
    make(1);
    chooseFormat("fmt.empty");
    EXPECT_FALSE(leave(med::CEncodeWizard::kFormatPage)) << "a format without profiles";
    ASSERT_EQ(wizard->messages.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". The message checks below use the same idiom, which leaves the rest of the
    // text open.
    EXPECT_EQ(wizard->messages[0].rfind("Profile not usable: ", 0), 0u);

    // A 4:3-only profile in a 16:9 project passes the format page and stops
    // on the quality page, which shows no size.
    chooseFormat("fmt.narrow");
    EXPECT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    enter(med::CEncodeWizard::kQualityPage);
    // With no usable profile the labels show a dash, while the number behind them is a plain 0;
    // code that reads the estimate has to expect that 0.
    EXPECT_EQ(find<wxStaticText>("SizeLabel")->GetLabel(), "Resulting filesize: - mb");
    EXPECT_EQ(find<wxStaticText>("SpeedLabel1")->GetLabel(), "-");
    EXPECT_EQ(wizard->getEstimatedFileSize(), 0);
    EXPECT_FALSE(leave(med::CEncodeWizard::kQualityPage));
    // The list still holds the refusal of "fmt.empty". A total of 2 therefore shows that the
    // format page accepted "fmt.narrow" silently and that the quality page added exactly one
    // message.
    EXPECT_EQ(wizard->messages.size(), 2u);
}

TEST_F(CEncodeWizardTest, UploadTitleAndLogin) {
    make(2);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    EXPECT_TRUE(find<wxPanel>("UploadToServicePanel")->IsShown());
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(folder.path("out/a.mp4")));
    // The target folder exists before the page is left; otherwise the question about creating it
    // would join the messages counted below.
    std::filesystem::create_directories(folder.path("out"));
    find<wxCheckBox>("UploadToServiceCheckBox")->SetValue(true);

    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    ASSERT_EQ(wizard->messages.size(), 1u);
    EXPECT_EQ(wizard->messages[0].rfind("Missing title: ", 0), 0u);
    EXPECT_EQ(portalsMade, 0) << "no login without a title";

    find<wxTextCtrl>("ServiceTitleEdit")->SetValue("Holidays");
    // The two ways a login can fail are tried in turn: the portal answers false, then it raises.
    // Both must keep the user on the page with the same "Could not login: " message, so an
    // exception may not escape from the page check.
    portal->answer = false;
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    EXPECT_EQ(wizard->messages.back().rfind("Could not login: ", 0), 0u);
    portal->raises = true;
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    EXPECT_EQ(wizard->messages.back().rfind("Could not login: ", 0), 0u);

    portal->raises = false;
    portal->answer = true;
    EXPECT_TRUE(leave(med::CEncodeWizard::kTargetFilePage));
    // Three logins: the refused one, the one that raised and the successful one. Failed attempts
    // are not remembered, so each new try asks the portal again; after the success the count stays
    // at 3.
    EXPECT_EQ(portal->logins, 3);
    EXPECT_TRUE(leave(med::CEncodeWizard::kTargetFilePage)) << "logged in once";
    EXPECT_EQ(portal->logins, 3);

    // Back to the format page and forward again: the box is cleared.
    EXPECT_TRUE(leave(med::CEncodeWizard::kQualityPage, false));
    // Leaving the format page forward is what resets the upload choice, so a tick set on an
    // earlier pass does not carry over, even though the format is unchanged.
    EXPECT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    EXPECT_FALSE(find<wxCheckBox>("UploadToServiceCheckBox")->GetValue());
}

TEST_F(CEncodeWizardTest, AnUploadWithoutPortalClientSaysHowToConfigureOne) {
    // Only the secret is emptied; that alone must count as having no client.
    portalClient.clientSecret.clear();
    make(2);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(folder.path("out/a.mp4")));
    std::filesystem::create_directories(folder.path("out"));
    find<wxCheckBox>("UploadToServiceCheckBox")->SetValue(true);
    // The title is filled in so that the missing-title check, which would also refuse the page,
    // cannot be the source of the single message.
    find<wxTextCtrl>("ServiceTitleEdit")->SetValue("Holidays");
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    ASSERT_EQ(wizard->messages.size(), 1u);
    EXPECT_EQ(wizard->messages[0].rfind("No video portal client: No video portal client is "
                                        "configured",
                                        0),
              0u)
        << wizard->messages[0];
    // The message has to name the setting key in quotes, since the user needs it to configure a
    // client.
    EXPECT_NE(wizard->messages[0].find("\"med.portal.oauth2.redirectpage\""), std::string::npos);
    // The missing client is noticed before any login is tried.
    EXPECT_EQ(portal->logins, 0);
}

TEST_F(CEncodeWizardTest, EveryPageShowsTheFormatsTopRightIcon) {
    make(1);
    // Counts the pages whose icon control holds a valid bitmap. A page without such a control, or
    // with one of another type, is skipped by the cast; an empty bitmap adds 0.
    auto shownIcons = [this] {
        int shown = 0;
        for (common::dialog::wx::CWizardPageBase* page : wizard->getPages())
            if (auto* icon = dynamic_cast<wxStaticBitmap*>(page->FindWindow(XRCID("TopRightIcon"))))
                shown += icon->GetBitmap().IsOk() ? 1 : 0;
        return shown;
    };
    // A new wizard shows no icon yet; the chosen format's icon appears on the pages once the
    // format page has been left.
    EXPECT_EQ(shownIcons(), 0);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    // The format, four profile, quality, target, TV-system, burner and disc-title pages.
    EXPECT_EQ(shownIcons(), 10);
    chooseFormat("fmt.wide");
    // The false argument leaves the page backward. The icons must follow the format in that
    // direction as well, and the ten bitmaps of the previous format must be removed rather than
    // kept.
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage, false));
    EXPECT_EQ(shownIcons(), 0) << "a format without its own icon";
}

TEST_F(CEncodeWizardTest, AFileFormatHidesTheUploadPanels) {
    make(1);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    // The counterpart of UploadTitleAndLogin, where make(2) leads to a visible panel after the
    // same step.
    EXPECT_FALSE(find<wxPanel>("UploadToServicePanel")->IsShown());
    EXPECT_FALSE(find<wxPanel>("UploadSpeedPanel")->IsShown());
}

TEST_F(CEncodeWizardTest, DiscAndCapacity) {
    struct SCase {
        const char* entry;
        int32_t dvdState, blurayState;
        bool dvd, dualLayer;
        double duration;
        const char* message;           // empty: allowed
        uint64_t freeBytesOnDisc = 0;  // 0: not known, a BD-25
    };
    // State 2 is the one that lets a disc pass, and the format decides which of the two states
    // counts: the first row has a DVD state of 2 but is refused for its Blu-ray state of 1. Limits
    // are inclusive, so 7200 s fits a DVD-5 and 7201 s does not. Messages round down to whole
    // minutes although the check works in seconds: with 2 GB at 720, 4294 s passes and 4295 s is
    // refused as "71 minutes", which is 4260 s.
    const SCase cases[] = {
        {"moviediscblurayoutput720", 2, 1, true, false, 60, "Please insert an empty Blu-ray disc."},
        {"moviediscdvdoutput", 0, 0, false, false, 60, "Please insert an empty CD/DVD disc."},
        {"moviediscdvdoutput", 2, 0, true, false, 7200, ""},
        {"moviediscdvdoutput", 2, 0, true, false, 7201, "(DVD-5) 120 minutes"},
        {"moviediscdvdoutput", 2, 0, true, true, 14400, ""},
        {"moviediscdvdoutput", 2, 0, true, true, 14401, "(DVD-8) 240 minutes"},
        {"moviediscblurayoutput1080", 1, 2, false, false, 14401, "(Blu-ray) 240 minutes"},
        // A Blu-ray show must fit the disc at the lowest quality with its sound, the
        // streams' packing, the small files and the file system: 130 minutes of 1080 fit a
        // BD-25 (at a lower quality), not 2 GB, which holds 52.
        {"moviediscblurayoutput1080", 1, 2, false, false, 7800, ""},
        {"moviediscblurayoutput1080", 1, 2, false, false, 7800, "(Blu-ray) 52 minutes", 2000000000},
        {"moviediscblurayoutput1080", 1, 2, false, false, 3158, "", 2000000000},
        {"moviediscblurayoutput720", 1, 2, false, false, 4294, "", 2000000000},
        {"moviediscblurayoutput720", 1, 2, false, false, 4295, "(Blu-ray) 71 minutes", 2000000000},
        // Less than a minute fits: its seconds, not "0 minutes". A disc of 1 MB holds none.
        {"moviediscblurayoutput1080", 1, 2, false, false, 27, "", 20000000},
        {"moviediscblurayoutput1080", 1, 2, false, false, 28, "(Blu-ray) 27 seconds are allowed.",
         20000000},
        {"moviediscblurayoutput720", 1, 2, false, false, 36, "", 20000000},
        {"moviediscblurayoutput1080", 1, 2, false, false, 1, "(Blu-ray) 0 seconds are allowed.",
         1000000},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The drive is described before make() builds the wizard, and each list has one entry, for
        // a single drive. All fields are set again in every round, so no row inherits the disc of
        // the row before.
        anvil->dvdStates = {c.dvdState};
        anvil->blurayStates = {c.blurayState};
        anvil->dvds = {c.dvd};
        anvil->dualLayers = {c.dualLayer};
        anvil->freeBytesOnDisc = c.freeBytesOnDisc;
        make(3, c.duration);
        chooseFormat(c.entry);
        enter(med::CEncodeWizard::kBurnerPage);
        const bool allowed = leave(med::CEncodeWizard::kBurnerPage);
        // The expected message doubles as the expected result: an empty one means the page may be
        // left.
        EXPECT_EQ(allowed, std::string(c.message).empty()) << "case " << i;
        if (!allowed) {
            ASSERT_EQ(wizard->messages.size(), 1u) << "case " << i;
            // The table holds only the telling part of a message, so it is searched for anywhere
            // in the text.
            EXPECT_NE(wizard->messages[0].find(c.message), std::string::npos)
                << "case " << i << ": " << wizard->messages[0];
        }
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardTest, WithoutABurnerLeavingTheDiscPagesSaysSo) {
    anvil->drives.clear();
    make(3);
    enter(med::CEncodeWizard::kBurnerPage);
    EXPECT_FALSE(leave(med::CEncodeWizard::kBurnerPage));
    // The title page repeats the burner check itself instead of relying on the burner page having
    // refused first.
    EXPECT_FALSE(leave(med::CEncodeWizard::kDiscTitlePage));
    const std::string noBurner =
        "No burner found: No CD, DVD or Blu-ray burner was found on this computer. Please "
        "connect a burner, or produce a file instead.";
    // Comparing the whole list fixes the full wording and also shows that each of the two attempts
    // produced one message and no more.
    EXPECT_EQ(wizard->messages, std::vector<std::string>({noBurner, noBurner}));
}

TEST_F(CEncodeWizardTest, TemporarySpace) {
    struct SCase {
        const char* entry;
        uint64_t freeBytes;
        bool allowed;
    };
    const uint64_t gib = uint64_t(1) << 30;
    // Each format is tried one byte below its limit and exactly on it: 10 GiB is enough for a DVD
    // and 30 GiB for a Blu-ray, so the comparison must include the limit.
    const SCase cases[] = {
        {"moviediscdvdoutput", 10 * gib - 1, false},
        {"moviediscdvdoutput", 10 * gib, true},
        {"moviediscblurayoutput720", 30 * gib - 1, false},
        {"moviediscblurayoutput720", 30 * gib, true},
    };
    // Both disc states are usable, so the disc check passes for either format and the free space
    // alone decides.
    anvil->dvdStates = {2};
    anvil->blurayStates = {2};
    for (const SCase& c : cases) {
        freeBytes = c.freeBytes;
        make(3);
        chooseFormat(c.entry);
        enter(med::CEncodeWizard::kBurnerPage);
        EXPECT_EQ(leave(med::CEncodeWizard::kBurnerPage), c.allowed)
            << c.entry << " " << c.freeBytes;
        if (!c.allowed) {
            // at(0) throws on an empty list, which fails the test instead of reading past the end.
            EXPECT_EQ(
                wizard->messages.at(0).rfind("Not enough disc space available for encoding: ", 0),
                0u);
        }
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardTest, FinishingTheDiscRoadStoresTheDrive) {
    // Two drives: the first has no usable disc, the second has. The remembered index 1 points at
    // the second one.
    anvil->dvdStates = {0, 2};
    app->setLastDriveIndex(1);
    make(3);
    enter(med::CEncodeWizard::kBurnerPage);
    ASSERT_TRUE(leave(med::CEncodeWizard::kDiscTitlePage));
    // No format is chosen here, so this also shows that the disc project starts with a DVD format.
    EXPECT_TRUE(wizard->isDvdChosen());
    EXPECT_FALSE(wizard->isBlurayChosen());
    EXPECT_EQ(app->getLastDriveIndex(), 1);
}

TEST_F(CEncodeWizardTest, TargetFileIsCorrectedOnce) {
    make(1);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    const std::string base = folder.path("out");
    std::filesystem::create_directories(base);
    // Five characters of the name are not allowed: <, >, ?, | and the quote. Each is replaced by
    // one underscore, giving a_____b.mp4, and the folder part stays as it was.
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(base + "/a<>?|\"b.mp4"));
    // The first attempt is refused although the name has already been corrected in the field, so
    // the user sees the new name before accepting it. The second attempt then passes unchanged.
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    EXPECT_EQ(wizard->messages.at(0).rfind("Filename invalid: ", 0), 0u);
    EXPECT_EQ(find<wxTextCtrl>("FileEdit")->GetValue(), wxString::FromUTF8(base + "/a_____b.mp4"));
    EXPECT_TRUE(leave(med::CEncodeWizard::kTargetFilePage));
    // The distance between a directory iterator and its end is the number of entries, here 0:
    // checking that the folder can be written must not leave a file in it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base),
                            std::filesystem::directory_iterator()),
              0)
        << "the write test leaves nothing behind";
}

TEST_F(CEncodeWizardTest, OverwriteAndMissingFolder) {
    make(1);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    const std::string existing = folder.path("out/old.mp4");
    std::filesystem::create_directories(folder.path("out"));
    std::ofstream(existing, std::ios::binary) << "keep me\n";
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(existing));
    // No answer has been prepared, and the box then counts as answered with No.
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage)) << "No to overwriting";
    EXPECT_EQ(wizard->messages.at(0).rfind("Overwrite file: ", 0), 0u);
    // One prepared answer serves one message box. It is used up by the next line, which is why the
    // folder question further down gets No again until a new Yes is set.
    wizard->answers = {wxID_YES};
    EXPECT_TRUE(leave(med::CEncodeWizard::kTargetFilePage));
    EXPECT_EQ(fileText(existing), "keep me\n") << "the file stays until production";

    // Two folder levels are missing, "new" and "deeper". After No not even the upper one may
    // exist; after Yes both do, without the target file in them.
    const std::string nested = folder.path("new/deeper/a.mp4");
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(nested));
    wizard->messages.clear();
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage)) << "No to making the folder";
    EXPECT_FALSE(std::filesystem::exists(folder.path("new")));
    wizard->answers = {wxID_YES};
    EXPECT_TRUE(leave(med::CEncodeWizard::kTargetFilePage));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("new/deeper")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("new/deeper")));
    EXPECT_NE(wizard->messages.back().find("\"" + folder.path("new/deeper") + "\" does not exist"),
              std::string::npos)
        << wizard->messages.back();

    // A folder that cannot be made names itself and the system's reason.
    std::ofstream(folder.path("plain"), std::ios::binary) << "x";
    // "plain" is an ordinary file, so no folder can be made below it. The Yes lets the wizard try,
    // and the refusal comes from the file system.
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(folder.path("plain/sub/a.mp4")));
    wizard->messages.clear();
    wizard->answers = {wxID_YES};
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    EXPECT_EQ(wizard->messages.back(), "Error creating directory: The directory \"" +
                                           folder.path("plain/sub") +
                                           "\" cannot be created: Not a directory.");
}

TEST_F(CEncodeWizardTest, AFolderWithoutWritePermissionIsRefused) {
    make(1);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    // No one, root included, makes files in /proc.
    find<wxTextCtrl>("FileEdit")->SetValue("/proc/lumivista-target.mp4");
    EXPECT_FALSE(leave(med::CEncodeWizard::kTargetFilePage));
    ASSERT_EQ(wizard->messages.size(), 1u);
    // The file, the folder it cannot be written in, and why; not a folder that cannot be made.
    EXPECT_EQ(wizard->messages[0],
              "Cannot write the file: The file \"lumivista-target.mp4\" cannot be written in the "
              "folder \"/proc\": No such file or directory.");
}

TEST_F(CEncodeWizardTest, NoCatalogueOrNothingOfferedDoesNotRun) {
    // A null catalogue and one without any format must end alike. The cast gives both list
    // elements the type const char*, without which the loop's list would have no common type.
    for (const char* catalogue : {static_cast<const char*>(nullptr), "<mediaformats/>"}) {
        make(1, 60, catalogue);
        // runWizard() has to return false by itself here; showing the pages would leave the test
        // waiting for input.
        EXPECT_FALSE(wizard->runWizard());
        // The list must equal this one entry, so the refusal is reported once and no page adds a
        // message of its own.
        EXPECT_EQ(wizard->messages,
                  std::vector<std::string>{"No production profiles found: No production "
                                           "profiles found."});
        wizard->Destroy();
        wizard = nullptr;
    }
}

}  // namespace
}  // namespace med_test
