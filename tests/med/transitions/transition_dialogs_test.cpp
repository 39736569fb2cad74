// The two transition selection dialogs under Xvfb, run modally over the
// shipped catalogue: the offered rows, ticks and selections written back on
// OK only, the refusals, the half-second preview delay counted through the
// writer seam, and a real preview whose pictures move (screen grabs judged
// by ImageMagick).
#include "med/transitions/select_random_transitions_dialog.h"
#include "med/transitions/select_single_transitions_dialog.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "med/transitions/transition_test_writer.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using med_transitions_test::CTransitionDialogTest;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// The texts in row order, so that a comparison also checks the sorting.
std::vector<std::string> rowsOf(const wxControlWithItems& list) {
    std::vector<std::string> rows;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        rows.push_back(list.GetString(i).utf8_string());
    return rows;
}

// Adds the steps for dialogs that a test creates and runs itself. The order is fixed: init fills
// the dialog, `during` queues the actions, and run enters the modal loop in which they happen.
class CTransitionDialogsTest : public CTransitionDialogTest {
protected:
    /// Highlights a row and sends the list's event, as a click does.
    static void selectRow(wxControlWithItems& list, int row) {
        // Selecting from code sends no event, and the preview would not notice the new row.
        list.SetSelection(row);
        notify(list, wxEVT_LISTBOX, row);
    }
    /// Runs `during` inside the modal loop of `dialog`, then presses `button`
    /// when the dialog is still open.
    static void during(wxDialog& dialog, const std::function<void()>& steps, const char* button) {
        // The function is copied because `during` returns before it runs, when a temporary made
        // from the caller's lambda is already gone. What that lambda captures by reference has to
        // live until run returns.
        dialog.CallAfter([&dialog, steps, button] {
            steps();
            if (dialog.IsModal())
                click(dialog, button);
        });
    }
};

TEST_F(CTransitionDialogsTest, RandomDialogOffersTheCatalogueAndTicksAllForAnEmptySet) {
    CSelectRandomTransitionsDialog dialog(m_frame, m_services);
    dialog.init();
    std::vector<std::string> expected;
    for (const auto& item : offered())
        expected.push_back(item->getDisplayName().utf8_string());
    // Keeps the comparison below from passing on two empty lists.
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(rowsOf(*dialog.getCheckList()), expected);
    EXPECT_EQ(dialog.getListControl()->GetId(), CSelectTransitionsDialogBase::kListId);

    // An empty set stands for all transitions: every row opens ticked, so OK without a change
    // returns the whole catalogue.
    std::vector<peru::P<CPluginItem>> items;
    during(
        dialog, [] {}, "OkButton");
    ASSERT_TRUE(dialog.run(items));
    EXPECT_EQ(items, offered());
}

TEST_F(CTransitionDialogsTest, RandomDialogRestoresTheSetAndWritesItBackOnOkOnly) {
    const std::vector<peru::P<CPluginItem>> all = offered();
    // Not in catalogue order on purpose: Abort must hand back {2, 0} untouched, while OK collects
    // the ticked rows from top to bottom.
    const std::vector<peru::P<CPluginItem>> remembered = {all[2], all[0]};
    {
        CSelectRandomTransitionsDialog dialog(m_frame, m_services);
        dialog.init();
        std::vector<peru::P<CPluginItem>> items = remembered;
        during(
            dialog,
            [&] {
                wxCheckListBox& list = *dialog.getCheckList();
                for (unsigned row = 0; row < list.GetCount(); ++row)
                    EXPECT_EQ(list.IsChecked(row), row == 0 || row == 2) << row;
                // An extra tick that Abort has to drop.
                list.Check(1, true);
            },
            "AbortButton");
        EXPECT_FALSE(dialog.run(items));
        EXPECT_EQ(items, remembered);
    }
    CSelectRandomTransitionsDialog dialog(m_frame, m_services);
    dialog.init();
    std::vector<peru::P<CPluginItem>> items = remembered;
    during(
        dialog, [&] { dialog.getCheckList()->Check(1, true); }, "OkButton");
    ASSERT_TRUE(dialog.run(items));
    // The remembered rows 2 and 0 plus the new tick 1, now in row order.
    EXPECT_EQ(items, (std::vector<peru::P<CPluginItem>>{all[0], all[1], all[2]}));
}

TEST_F(CTransitionDialogsTest, NothingChosenIsRefusedAndTheDialogStaysOpen) {
    struct SCase {
        bool random;
        const char* caption;
        const char* text;
    };
    for (const SCase& c : {SCase{true, "Error", "Please select at least one transition."},
                           SCase{false, "Error", "Please select a transition."}}) {
        // Each case expects exactly one message of its own.
        m_answers.messages.clear();
        bool stayedOpen = false;
        const auto steps = [&](CSelectTransitionsDialogBase& dialog) {
            // The random dialog opens with all rows ticked for an empty set, so the ticks have to
            // be removed before OK can be refused. The single dialog starts without a selection.
            if (c.random)
                for (unsigned row = 0; row < dialog.getListControl()->GetCount(); ++row)
                    static_cast<wxCheckListBox*>(dialog.getListControl())->Check(row, false);
            click(dialog, "OkButton");
            // Read before `during` presses Abort, which closes the dialog.
            stayedOpen = dialog.IsModal();
        };
        if (c.random) {
            CSelectRandomTransitionsDialog dialog(m_frame, m_services);
            dialog.init();
            std::vector<peru::P<CPluginItem>> items;
            during(
                dialog, [&] { steps(dialog); }, "AbortButton");
            EXPECT_FALSE(dialog.run(items));
            EXPECT_TRUE(items.empty());
        } else {
            // The "no transition" item is not offered, so nothing is selected.
            const peru::P<CPluginItem> current = m_plugins->getSpecialTransition1();
            CSelectSingleTransitionsDialog dialog(m_frame, m_services);
            dialog.init();
            during(
                dialog,
                [&] {
                    EXPECT_EQ(dialog.getListControl()->GetSelection(), wxNOT_FOUND);
                    steps(dialog);
                },
                "AbortButton");
            // Abort answers the item that was passed in, even though the list does not offer it.
            EXPECT_EQ(dialog.run(current), current);
        }
        EXPECT_TRUE(stayedOpen) << c.text;
        ASSERT_EQ(m_answers.messages.size(), 1u) << c.text;
        EXPECT_EQ(m_answers.messages[0].text, c.text);
        EXPECT_EQ(m_answers.messages[0].caption, c.caption);
    }
}

TEST_F(CTransitionDialogsTest, SingleDialogSelectsTheCurrentItemAndKeepsItOnAbort) {
    const std::vector<peru::P<CPluginItem>> all = offered();
    {
        CSelectSingleTransitionsDialog dialog(m_frame, m_services);
        dialog.init();
        EXPECT_EQ(XRCCTRL(dialog, "FirstTextLabel", wxStaticText)->GetLabel(), "Select transition");
        during(
            dialog,
            [&] {
                // The current item all[2] is preselected; the move to row 1 is then discarded by
                // Abort.
                EXPECT_EQ(dialog.getListControl()->GetSelection(), 2);
                selectRow(*dialog.getListControl(), 1);
            },
            "AbortButton");
        EXPECT_EQ(dialog.run(all[2]), all[2]);
    }
    CSelectSingleTransitionsDialog dialog(m_frame, m_services);
    dialog.init();
    during(
        dialog, [&] { selectRow(*dialog.getListControl(), 1); }, "OkButton");
    // The same move confirmed with OK answers the newly selected row.
    EXPECT_EQ(dialog.run(all[2]), all[1]);
}

TEST_F(CTransitionDialogsTest, QuickSelectionsBuildOnePreviewOfTheLast) {
    CSelectRandomTransitionsDialog dialog(m_frame, m_services);
    dialog.init();
    const std::vector<peru::P<CPluginItem>> all = offered();
    // The loop below selects rows 0 to 4.
    ASSERT_GE(all.size(), 5u);
    std::vector<peru::P<CPluginItem>> items;
    during(
        dialog,
        [&] {
            // Five selections at 60 ms take about 300 ms, less than the half-second delay, so no
            // preview may have been built when the loop ends.
            for (int row = 0; row < 5; ++row) {
                selectRow(*dialog.getListControl(), row);
                runMainLoopFor(std::chrono::milliseconds(60));
            }
            EXPECT_TRUE(m_samples.empty());
            // The icon follows the selection at once and does not wait for the preview.
            EXPECT_EQ(dialog.getIcon(), all[4]->getIcon());
            // Well past the delay after the last selection; a preview left over from an earlier
            // row would show up as a second sample.
            runMainLoopFor(std::chrono::milliseconds(900));
        },
        "AbortButton");
    dialog.run(items);
    ASSERT_EQ(m_samples.size(), 1u);
    EXPECT_EQ(m_samples[0].transition, all[4]);
    EXPECT_EQ(m_samples[0].firstPicture.GetFullName(), "preview_transition_first_image.jpg");
    EXPECT_EQ(m_samples[0].secondPicture.GetFullName(), "preview_transition_second_image.jpg");
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].size, wxSize(400, 225));
    EXPECT_EQ(m_shown[0].filterFolder, m_services.filterFolder);
    EXPECT_EQ(m_shown[0].animationsFolder, m_services.animationsFolder);
    EXPECT_EQ(m_shown[0].themesFolder, m_services.themesFolder);
}

TEST_F(CTransitionDialogsTest, AnEmptyCatalogueOffersNothingAndStillRuns) {
    // Declared before the manager and the dialog, so the folder outlives both.
    lumi_test::CTempFolder empty;
    peru::P<CPluginManager> none = CPluginManager::create(wxFileName::DirName(empty.path()),
                                                          wxFileName::DirName(empty.path()));
    none->load();
    // The services hold a plain pointer, so `none` has to live longer than the dialog.
    m_services.plugins = none.get();
    CSelectSingleTransitionsDialog dialog(m_frame, m_services);
    dialog.init();
    EXPECT_EQ(dialog.getListControl()->GetCount(), 0u);
    during(
        dialog,
        [&] {
            // Asks for a preview of nothing and fires the timer by hand instead of waiting for the
            // delay; no sample may come of it.
            dialog.getPreview()->preview(nullptr);
            dialog.getPreview()->onTimer();
            // Refused with the one message counted below, as no row can be selected; Abort then
            // closes the dialog.
            click(dialog, "OkButton");
        },
        "AbortButton");
    EXPECT_EQ(dialog.run(nullptr), nullptr);
    EXPECT_TRUE(m_samples.empty());
    EXPECT_EQ(m_answers.messages.size(), 1u);
}

TEST_F(CTransitionDialogsTest, ThePreviewMovesBetweenTheSamplePicturesAndLoops) {
    m_playPreviews = true;
    lumi_test::CTempFolder grabs;
    peru::P<CPluginItem> wipe;
    for (const auto& item : offered())
        if (item->getTextId().EndsWith("wipe"))
            wipe = item;
    // Without this transition in the catalogue the picture comparison has no subject.
    ASSERT_TRUE(wipe);
    CSelectSingleTransitionsDialog dialog(m_frame, m_services);
    dialog.init();
    during(
        dialog,
        [&] {
            auto* panel = dialog.getPreview()->getPanel();
            ASSERT_NE(panel, nullptr);
            // A failed ASSERT leaves only this lambda, and `during` still presses Abort.
            ASSERT_TRUE(runMainLoopUntil([&] { return panel->isPlaying(); },
                                         std::chrono::milliseconds(3000)));
            // The pictures move: the shown picture changes twice (the first
            // change may be the idle picture giving way to the movie). A
            // loaded machine may show one frame for a while, so the grabs go
            // on until one differs, within a generous bound.
            const wxRect rect = panel->GetScreenRect();
            // Grabs the panel's area from the screen itself, so the dialog must not be covered
            // while the test runs.
            const auto grab = [&](const std::string& name) {
                EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height,
                                                  grabs.path(name)));
            };
            // Grabs until more than 2000 pixels differ from `before`, at most 40 times with 250 ms
            // between them, so about 10 s. `after` is overwritten on each attempt and ends up
            // holding the picture that differed, which is why the second call can start from
            // second.png.
            const auto changesFrom = [&](const std::string& before, const std::string& after) {
                long differing = 0;
                for (int attempt = 0; attempt < 40 && differing <= 2000; ++attempt) {
                    runMainLoopFor(std::chrono::milliseconds(250));
                    grab(after);
                    differing = lumi_test::differingPixels(grabs.path(before), grabs.path(after),
                                                           "5%");
                }
                return differing > 2000;
            };
            grab("first.png");
            EXPECT_TRUE(changesFrom("first.png", "second.png"));
            EXPECT_TRUE(changesFrom("second.png", "third.png"));
            // The sample lasts 5 s; a looping panel is still playing after it.
            runMainLoopFor(std::chrono::milliseconds(3500));
            EXPECT_TRUE(panel->isPlaying());
        },
        "AbortButton");
    EXPECT_EQ(dialog.run(wipe), wipe);
    // The opening selection builds the only sample; playing it again needs no new one.
    EXPECT_EQ(m_samples.size(), 1u);
}

}  // namespace
}  // namespace med
