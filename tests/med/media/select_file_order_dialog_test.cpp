// The file order dialog under Xvfb: the preview list follows the radio
// boxes, OK hands the order back and Cancel leaves the caller's list, and
// cancelling the date reading falls back to the name order.
#include "med/media/select_file_order_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>

#include "common/dialog/wx/status_dialog.h"
#include "med/dialogs/dialog_test_fixture.h"
#include "peru/i_signal.h"
#include "peru/mersenne_twister_random_number_generator.h"

namespace med {
namespace {

// Runs CSelectFileOrderDialog over three fixed file names and checks the preview rows, the
// returned list and the number of dates read. Each test gives its steps to runDialog, which plays
// them inside the dialog's own event loop, presses a button and returns the dialog's answer. The
// dates come from m_services.readDate, which goes by the file name, so the pictures need not
// exist. It counts its calls in m_datesRead and lets a test step in during the reading through
// m_onDateRead.
class CSelectFileOrderDialogTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        m_services.skins = m_skins.get();
        m_services.random = peru::CMersenneTwisterRandomNumberGenerator::createUnseededForTesting();
        // Dates by name: img1 newest, img10 oldest.
        m_services.readDate = [this](const wxFileName& file) {
            // Counted before the hook runs, so a reading cancelled from inside the hook is
            // included.
            ++m_datesRead;
            if (m_onDateRead)
                m_onDateRead();
            const wxString name = file.GetName();
            if (name == "img1")
                return wxDateTime(1, wxDateTime::Jan, 2020);
            if (name == "img2")
                return wxDateTime(1, wxDateTime::Jan, 2015);
            return wxDateTime(1, wxDateTime::Jan, 2010);
        };
    }
    // The ascending orders by number, by text and by date all differ from this one, so an unsorted
    // preview cannot pass for any of them.
    static wxArrayString files() {
        wxArrayString list;
        for (const char* name : {"/pictures/img2.jpg", "/pictures/img10.jpg", "/pictures/img1.jpg"})
            list.Add(name);
        return list;
    }
    static std::vector<std::string> shown(wxDialog& dialog) {
        auto* list = XRCCTRL(dialog, "SortPreviewList", wxListCtrl);
        std::vector<std::string> rows;
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(list->GetItemText(row).utf8_string());
        return rows;
    }
    /// Picks an entry of a radio box and sends its event, as a click does.
    static void pick(wxDialog& dialog, const char* name, int index) {
        auto* box = XRCCTRL(dialog, name, wxRadioBox);
        box->SetSelection(index);
        // SetSelection sends no event of its own, so without this one the dialog would not notice
        // the choice. ProcessEvent runs the handler before it returns, and the preview can be read
        // straight after pick.
        wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(index);
        box->GetEventHandler()->ProcessEvent(event);
    }
    bool runDialog(wxArrayString& list, const std::function<void(CSelectFileOrderDialog&)>& steps,
                   const char* button) {
        CSelectFileOrderDialog dialog(m_frame, m_services);
        // Queued before run, because run does not return until the dialog closes. The steps are
        // carried out once its event loop is going, and the click at the end lets run return.
        dialog.CallAfter([&dialog, steps, button] {
            steps(dialog);
            click(dialog, button);
        });
        return dialog.run(list);
    }

    SFileOrderServices m_services;
    int m_datesRead = 0;
    std::function<void()> m_onDateRead;
};

TEST_F(CSelectFileOrderDialogTest, ThePreviewFollowsEveryChoice) {
    using Rows = std::vector<std::string>;
    wxArrayString list = files();
    EXPECT_TRUE(runDialog(
        list,
        [&](CSelectFileOrderDialog& dialog) {
            // Before any choice the order is by number, ascending, which puts img2 before img10.
            EXPECT_EQ(shown(dialog), (Rows{"img1.jpg", "img2.jpg", "img10.jpg"}));
            pick(dialog, "SortOrderRadioBox", kOrderTextName);
            EXPECT_EQ(shown(dialog), (Rows{"img1.jpg", "img10.jpg", "img2.jpg"}));
            pick(dialog, "SequenceRadioBox", 1);
            EXPECT_EQ(shown(dialog), (Rows{"img2.jpg", "img10.jpg", "img1.jpg"}));
            pick(dialog, "SortOrderRadioBox", kOrderDateTaken);
            // The descending direction is still chosen, so the newest comes first: 2020, 2015,
            // 2010.
            EXPECT_EQ(shown(dialog), (Rows{"img1.jpg", "img2.jpg", "img10.jpg"}));
            // Switching the direction reads every date again.
            pick(dialog, "SequenceRadioBox", 0);
            EXPECT_EQ(shown(dialog), (Rows{"img10.jpg", "img2.jpg", "img1.jpg"}));
            // Two sortings by date with three files each make six readings.
            EXPECT_EQ(m_datesRead, 6);
            pick(dialog, "SortOrderRadioBox", kOrderRandom);
            // A random order can be any of them, so only the number of rows is checked.
            EXPECT_EQ(shown(dialog).size(), 3u);
            pick(dialog, "SortOrderRadioBox", kOrderNumericName);
        },
        "OkButton"));
    // The last choice decides: by number and ascending, whatever the random order was.
    EXPECT_EQ(list[0], "/pictures/img1.jpg");
    EXPECT_EQ(list[2], "/pictures/img10.jpg");
}

TEST_F(CSelectFileOrderDialogTest, CancelLeavesTheCallersList) {
    wxArrayString list = files();
    EXPECT_FALSE(runDialog(
        list,
        [&](CSelectFileOrderDialog& dialog) { pick(dialog, "SortOrderRadioBox", kOrderTextName); },
        "CancelButton"));
    // The text order would have been img1, img10, img2, so a list changed in place would show
    // here.
    EXPECT_EQ(list, files());
}

TEST_F(CSelectFileOrderDialogTest, CancelDuringTheDateReadingFallsBackToNames) {
    wxArrayString list = files();
    EXPECT_TRUE(runDialog(
        list,
        [&](CSelectFileOrderDialog& dialog) {
            // Set first to show that the direction survives the fallback, which changes only the
            // order box.
            pick(dialog, "SequenceRadioBox", 1);
            // Sets the abort signal during the first reading, so the other two files are not read
            // and the count stays at 1. The status dialog exists only while dates are read.
            m_onDateRead = [&] {
                common::dialog::wx::CStatusDialog* status = dialog.getStatusDialogForTesting();
                ASSERT_NE(status, nullptr);
                status->getAbortSignal()->set();
            };
            pick(dialog, "SortOrderRadioBox", kOrderDateTaken);
            EXPECT_EQ(m_datesRead, 1);
            EXPECT_EQ(dialog.getStatusDialogForTesting(), nullptr);
            EXPECT_EQ(XRCCTRL(dialog, "SortOrderRadioBox", wxRadioBox)->GetSelection(),
                      kOrderNumericName);
            // By number and descending. A descending date order would have begun with img1.
            EXPECT_EQ(shown(dialog),
                      (std::vector<std::string>{"img10.jpg", "img2.jpg", "img1.jpg"}));
        },
        "OkButton"));
    EXPECT_EQ(list[0], "/pictures/img10.jpg");
}

TEST_F(CSelectFileOrderDialogTest, AnEmptyListShowsNothing) {
    wxArrayString list;
    EXPECT_TRUE(runDialog(
        list,
        [&](CSelectFileOrderDialog& dialog) {
            // The date order is the one that calls readDate, and with no files it must not be
            // called at all.
            pick(dialog, "SortOrderRadioBox", kOrderDateTaken);
            EXPECT_TRUE(shown(dialog).empty());
        },
        "OkButton"));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(m_datesRead, 0);
}

}  // namespace
}  // namespace med
