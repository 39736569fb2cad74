// The production wizard's format and profile lists under Xvfb: what each kind
// and aspect lists, the page graph behind the format page, preselection from
// the settings and selection by a click on an entry's text.
#include "med/production/wizard/encode_wizard.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "med/production/encode_wizard_fixture.h"

namespace med_test {
namespace {

using Keys = std::vector<std::string>;

// The aspect is set before make() builds the wizard, so each case sees the lists of a wizard made
// under that aspect. Entries are compared in order as well as by key, because two vectors are
// equal only when both agree.
TEST_F(CEncodeWizardTest, ListsByKindAndAspect) {
    struct SCase {
        int32_t kind;
        int aspect;
        Keys keys;
    };
    // Going from aspect 1 to aspect 2 shortens the lists: kind 1 drops from four entries to two by
    // losing fmt.wide and fmt.empty, and kind 3 keeps just the DVD entry, losing both Blu-ray
    // ones.
    const SCase cases[] = {
        {1, 1, {"fmt.file", "fmt.narrow", "fmt.wide", "fmt.empty"}},
        {1, 2, {"fmt.file", "fmt.narrow"}},
        {2, 1, {"fmt.portal"}},
        {3, 1, {"moviediscdvdoutput", "moviediscblurayoutput720", "moviediscblurayoutput1080"}},
        {3, 2, {"moviediscdvdoutput"}},
    };
    for (const SCase& c : cases) {
        app->setAspectRatio(c.aspect);
        make(c.kind);
        EXPECT_EQ(formatKeys(), c.keys) << "kind " << c.kind << " aspect " << c.aspect;
        // Destroy() leaves the deletion of the window to wxWidgets, so the pointer is cleared at
        // once and nothing reaches the old wizard before the next make().
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardTest, A16to9ProjectListsA4to3OnlyProfile) {
    make(1);
    peru::P<med::profile::IMediaFormat> narrow;
    // The list holds base-class pointers. The key is checked before the static_cast, which has no
    // run-time check of its own.
    for (med::CProfileFormatSelectionPanelBase* entry : wizard->getFormatPanelsForTesting())
        if (entry->getKey() == "fmt.narrow")
            narrow = static_cast<med::CProfileFormatSelectionPanel*>(entry)->getFormat();
    ASSERT_TRUE(narrow);
    // An ASSERT and not an EXPECT, because the next line indexes element 0 and must not run on an
    // empty list.
    ASSERT_EQ(wizard->getProfilePanelsForTesting(narrow.get()).size(), 1u);
    EXPECT_EQ(wizard->getProfilePanelsForTesting(narrow.get())[0]->getKey(), "prof.narrow");
}

TEST_F(CEncodeWizardTest, PageGraph) {
    make(1);
    med::CFirstWizardPage* first = wizard->getFirstPageForTesting();
    // Four formats and the disc road.
    EXPECT_EQ(first->nextPages.size(), 5u);
    // Two steps are needed because a profile page lies between the format page and the quality
    // page.
    EXPECT_EQ(first->GetNext()->GetNext(), page(med::CEncodeWizard::kQualityPage));
    EXPECT_EQ(page(med::CEncodeWizard::kQualityPage)->GetNext(),
              page(med::CEncodeWizard::kTargetFilePage));
    // A wxWizard page without a next page is the last one, so nullptr here means that the forward
    // button finishes the wizard.
    EXPECT_EQ(page(med::CEncodeWizard::kTargetFilePage)->GetNext(), nullptr);
    // The disc road runs norm, burner, disc title and then ends. It never passes the quality or
    // target-file page.
    EXPECT_EQ(page(med::CEncodeWizard::kNormPage)->GetNext(),
              page(med::CEncodeWizard::kBurnerPage));
    EXPECT_EQ(page(med::CEncodeWizard::kBurnerPage)->GetNext(),
              page(med::CEncodeWizard::kDiscTitlePage));
    EXPECT_EQ(page(med::CEncodeWizard::kDiscTitlePage)->GetNext(), nullptr);
    EXPECT_EQ(page(med::CEncodeWizard::kBurnerPage)->getHelpId(),
              "med_CSlideshowEncodeWizard_SelectBurner");
    EXPECT_EQ(page(med::CEncodeWizard::kNormPage)->getHelpId(), "med_CEncodeWizardSelectNorm");
    // A key without a page finishes from the format page.
    first->key = 12345;
    // The key selects the entry of nextPages to follow. For a format it is the address of the
    // format object, which 12345 does not match, so the lookup yields no page.
    EXPECT_EQ(first->GetNext(), nullptr);
}

TEST_F(CEncodeWizardTest, DiscEntriesLeadToTheTvSystemPage) {
    make(3);
    med::CFirstWizardPage* first = wizard->getFirstPageForTesting();
    EXPECT_EQ(first->GetNext(), page(med::CEncodeWizard::kNormPage));
    // Nothing has been chosen yet: the DVD entry, first in the list, is the one ticked at the
    // start.
    EXPECT_EQ(tickedFormat(), "moviediscdvdoutput");
    EXPECT_TRUE(wizard->isDvdEntrySelected());
    EXPECT_FALSE(wizard->isBluray720());
    EXPECT_TRUE(find<wxStaticText>("PleaseInsertLabel")
                    ->GetLabel()
                    .StartsWith("Please insert an empty DVD-R"));

    // The label and the Blu-ray flags must follow the choice at once, while the format page is
    // still showing.
    chooseFormat("moviediscblurayoutput720");
    EXPECT_TRUE(wizard->isBlurayEntrySelected());
    EXPECT_TRUE(wizard->isBluray720());
    EXPECT_TRUE(find<wxStaticText>("PleaseInsertLabel")
                    ->GetLabel()
                    .StartsWith("Please insert an empty BD-R"));
    chooseFormat("moviediscblurayoutput1080");
    EXPECT_FALSE(wizard->isBluray720());
    EXPECT_EQ(tickedFormat(), "moviediscblurayoutput1080");
    // Disc entries carry no media format, so with one of them ticked both getters return null and
    // callers have to allow for that.
    EXPECT_FALSE(wizard->getSelectedFormat());
    EXPECT_FALSE(wizard->getSelectedProfile());
}

TEST_F(CEncodeWizardTest, ClickingAnEntrysTitleSelectsIt) {
    make(1);
    med::CProfileFormatSelectionPanelBase* wide = wizard->getFormatPanelsForTesting()[2];
    // Index 2 relies on the list order, so the key is confirmed before the click is sent.
    ASSERT_EQ(wide->getKey(), "fmt.wide");
    wxWindow* text = nullptr;
    for (wxWindow* child : wide->GetChildren())
        if (dynamic_cast<med::CProfileFormatSelectionTextPanel*>(child))
            text = child;
    ASSERT_TRUE(text);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(down);
    // The click is posted, and so is the selection it leads to.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(tickedFormat(), "fmt.wide");
    EXPECT_EQ(wizard->getSelectedProfile()->getTextId(), "prof.wide");
    // The page key must change together with the selection, since GetNext() uses it to find the
    // page that follows.
    EXPECT_EQ(wizard->getFirstPageForTesting()->key,
              reinterpret_cast<intptr_t>(wizard->getSelectedFormat().get()));
}

TEST_F(CEncodeWizardTest, PreselectionFromTheSettings) {
    struct SCase {
        const char* stored;
        const char* ticked;
        const char* profile;
    };
    // Only a key offered for this kind is taken over. The disc key exists for kind 3 but not in
    // this list, and fmt.gone exists nowhere, so both fall back to the first format, fmt.file,
    // with prof.good.
    const SCase cases[] = {
        {"fmt.wide", "fmt.wide", "prof.wide"},
        {"moviediscdvdoutput", "fmt.file", "prof.good"},
        {"fmt.gone", "fmt.file", "prof.good"},
    };
    for (const SCase& c : cases) {
        app->setLastSelectedFormat(c.stored);
        make(1);
        EXPECT_EQ(tickedFormat(), c.ticked) << c.stored;
        ASSERT_TRUE(wizard->getSelectedProfile()) << c.stored;
        EXPECT_EQ(wizard->getSelectedProfile()->getTextId(), c.profile) << c.stored;
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardTest, StoredProfileIsTickedInItsList) {
    app->setLastSelectedProfile("prof.small");
    make(1);
    std::vector<med::CProfileFormatSelectionPanelBase*> profiles =
        wizard->getProfilePanelsForTesting(wizard->getSelectedFormat().get());
    ASSERT_EQ(profiles.size(), 2u);
    // The stored prof.small is the second of two profiles, so a ticked first entry would show that
    // the setting was ignored.
    EXPECT_FALSE(profiles[0]->isTicked());
    EXPECT_TRUE(profiles[1]->isTicked());
    // Leaving the format page takes the ticked profile.
    EXPECT_TRUE(leave(wizard->getFirstPageForTesting()));
    EXPECT_EQ(wizard->getSelectedProfile()->getTextId(), "prof.small");
}

}  // namespace
}  // namespace med_test
