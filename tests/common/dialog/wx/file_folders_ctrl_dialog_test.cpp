// Tests of the file and folder dialog over real folders: the list styles
// and check modes of the creation flags, wildcards, filtering, OK driven
// with xdotool and the toolkit's input simulator, listeners, the focus
// rules, collector expansion, categories and the remembered geometry.
#include "common/dialog/wx/file_folders_ctrl_dialog.h"

#include <iterator>
#include <thread>

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "common/components/wx/icon_bitmaps.h"
#include "file_folders_ctrl_dialog_fixture.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/uri.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/xml_value_store.h"

namespace common::dialog::wx::dialog_testing {
namespace {

using peru::P;

/// Writes down every result it is given; answers with its switches.
class CRecordingDialogListener : public peru::CObject,
                                 public virtual IFileFoldersCtrlDialogListener {
public:
    // Stores each URI as text, so a whole result can be compared with one vector equality. The two
    // out parameters are set on each call from the switches below, so a test can change the answer
    // between two results.
    void filesChosen(peru::IArray* chosen, bool& accept, bool& uncheck) override {
        std::vector<std::string> uris;
        for (int32_t i = 0; i < chosen->getCount(); ++i)
            uris.push_back(uriText(peru::cast<peru::IURI>(chosen->get(i))));
        results.push_back(uris);
        // Overwritten on each call, so after several results it tells about the last one. It also
        // reads true when the application has no top window at all.
        windowsDisabled = !wxTheApp->GetTopWindow() || !wxTheApp->GetTopWindow()->IsEnabled();
        accept = acceptAnswer;
        uncheck = uncheckAnswer;
    }
    std::vector<std::vector<std::string>> results;
    // With the default true the dialog ends on the first result, as the tests that expect kEndOk
    // show. Tests that press OK several times within one show() set this to false, because the
    // dialog would otherwise be gone after the first press.
    bool acceptAnswer = true;
    bool uncheckAnswer = false;
    bool windowsDisabled = false;
};

// Returns the entries in the order the combo shows them, which the callers compare too.
std::vector<std::string> comboItems(wxComboBox* combo) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetString(i).utf8_string());
    return items;
}

// Copies the RGB bytes, three per pixel, so a 16 by 16 bitmap gives 768 values. The copy is needed
// because the image that owns the data is destroyed on return. The size itself is not part of the
// result: a 16 by 16 and an 8 by 32 picture can compare equal, so check GetSize() first.
std::vector<uint8_t> pixelsOf(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    return std::vector<uint8_t>(image.GetData(),
                                image.GetData() + 3 * image.GetWidth() * image.GetHeight());
}

using CFileFoldersCtrlDialogTest = CFileDialogTest;

// Each row gives the flags and the three properties they must lead to. 8 lifts the single
// selection, and 40, which is 8 + 32, does the same. 1 puts check boxes into the list and 2 into
// the tree. With 9, which is 1 + 8, the list keeps its single selection: the list checks win over
// the 8.
TEST_F(CFileFoldersCtrlDialogTest, CreationFlagsGiveListStylesAndCheckModes) {
    struct SCase {
        int32_t flags;
        bool singleSelection, listChecks, treeChecks;
    } const cases[] = {
        {0, true, false, false}, {8, false, false, false}, {40, false, false, false},
        {1, true, true, false},  {2, true, false, true},   {9, true, true, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The caller owns what the factory returns, so each round destroys its dialog before the
        // next one is made. A null parent is accepted here.
        std::unique_ptr<IFileFoldersCtrlDialog> made(createFileFoldersCtrlDialog(nullptr, c.flags));
        auto* dialog = dynamic_cast<CFileFoldersCtrlDialog*>(made.get());
        ASSERT_NE(dialog, nullptr) << "flags " << c.flags;
        EXPECT_EQ(dialog->getList()->HasFlag(wxLC_SINGLE_SEL), c.singleSelection) << "case " << i;
        EXPECT_EQ(dialog->hasListChecks(), c.listChecks) << "case " << i;
        EXPECT_EQ(dialog->getTree()->hasCheckBoxes(), c.treeChecks) << "case " << i;
        EXPECT_FALSE(dialog->IsShown()) << "made hidden";
    }
}

TEST_F(CFileFoldersCtrlDialogTest, NewFolderAndUpButtonsCarryStandardIcons11And12) {
    make(0);
    const P<peru::IIconFactory>& icons = peru::getIconFactory();
    for (auto [button, id] : {std::pair{m_dialog->getNewFolderButtonForTesting(), 11},
                              std::pair{m_dialog->getUpButtonForTesting(), 12}}) {
        P<peru::IIcon> icon = icons->loadIcon(icons->getStandardIconURI(id).get());
        // Draws the icon again with the arguments the button should have been given: same window,
        // size 16, no check box and the button face colour behind it. The colour matters because
        // transparent parts take it on, and a different background would change the pixels.
        const wxBitmap expected = common::components::wx::drawIconBitmap(
            button, icon.get(), 16, common::components::wx::kNoCheckBox,
            wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        const wxBitmap shown = button->GetBitmap();
        // Must come before the pixel comparison, since pixelsOf() drops the dimensions.
        ASSERT_EQ(shown.GetSize(), wxSize(16, 16)) << "icon " << id;
        EXPECT_EQ(pixelsOf(shown), pixelsOf(expected)) << "icon " << id;
    }
    // Guards the loop above against passing for a trivial reason: if both ids led to the same
    // picture, each button would still match its own expectation.
    EXPECT_NE(pixelsOf(m_dialog->getNewFolderButtonForTesting()->GetBitmap()),
              pixelsOf(m_dialog->getUpButtonForTesting()->GetBitmap()));
}

TEST_F(CFileFoldersCtrlDialogTest, WildcardsBecomeFileTypes) {
    using SFilters = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // A wildcard is read as pairs of description and pattern list split at "|", and the stars are
    // taken off both halves. "Lonely" has no pattern half and gives no filter. In the "A" row the
    // empty part between the two bars is skipped and the trailing "odd" finds no partner. A lone
    // extension missing from the description is appended, so "Text" becomes "Text (.txt)", while
    // "Movies" with three extensions stays as it is. ";;" holds no extension, yet the filter
    // remains with an empty list.
    const std::vector<std::pair<std::string, SFilters>> cases = {
        {"Pictures (*.jpg;*.png)|*.jpg;*.png", {{"Pictures (.jpg;.png)", {".jpg", ".png"}}}},
        {"Movies|*.avi;*.mpg;*.mp4", {{"Movies", {".avi", ".mpg", ".mp4"}}}},
        {"Lonely", {}},
        {"", {}},
        {"Text|.txt", {{"Text (.txt)", {".txt"}}}},
        {"All (.*)|*.*", {{"All (.*)", {".*"}}}},
        {"A|*.a||B (*.b)|*.b|odd", {{"A (.a)", {".a"}}, {"B (.b)", {".b"}}}},
        {"Nothing|;;", {{"Nothing ()", {}}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::unique_ptr<IFileFoldersCtrlDialog> made(createFileFoldersCtrlDialog(nullptr, 0));
        auto* dialog = dynamic_cast<CFileFoldersCtrlDialog*>(made.get());
        dialog->setWildcard(peru::String::fromUTF8(cases[i].first.c_str(),
                                                   int(cases[i].first.size())));
        // Order counts in the comparison, both for the filters and for the extensions inside each
        // one.
        SFilters filters;
        for (const P<CFileFoldersCtrlDialog::CExtension>& filter : dialog->getFilters()) {
            std::vector<std::string> extensions;
            for (const peru::String& extension : filter->extensions)
                extensions.push_back(peru::win32::toUTF8Bytes(extension));
            filters.emplace_back(peru::win32::toUTF8Bytes(filter->description), extensions);
        }
        EXPECT_EQ(filters, cases[i].second) << "case " << i << ": " << cases[i].first;
    }
}

// Each filter is traced as one block: the extensions first, one to a line, then the cleaned
// description. The blocks follow the order of the wildcard.
TEST_F(CFileFoldersCtrlDialogTest, FileTypesFillTheComboAndTraceEachFilter) {
    make(0);
    // The capture spans setWildcard() alone. It ends before the dialog is shown, so traces written
    // while showing cannot get into the exact comparison.
    peru::win32::startDebugOutputCaptureForTesting();
    m_dialog->setWildcard(peru::String(u"Pictures (*.jpg;*.png)|*.jpg;*.png|Movies|*.avi;*.mpg;*.mp4"));
    EXPECT_EQ(peru::win32::stopDebugOutputCaptureForTesting(),
              "BEGIN ADDED EXTENSION\n.jpg\n.png\nPictures (.jpg;.png)\nEND ADDED EXTENSION\n"
              "BEGIN ADDED EXTENSION\n.avi\n.mpg\n.mp4\nMovies\nEND ADDED EXTENSION\n");
    std::vector<std::string> items;
    // -1 is also what wxWidgets returns for no selection, so an untouched combo and a step that
    // did not run both fail the check for 0.
    int selected = -1;
    show([&] {
        items = comboItems(m_dialog->getFileTypeForTesting());
        selected = m_dialog->getFileTypeForTesting()->GetSelection();
    });
    EXPECT_EQ(items, (std::vector<std::string>{"Pictures (.jpg;.png)", "Movies"}));
    EXPECT_EQ(selected, 0);
}

// With no wildcard set, the combo gets one substitute entry. "noextension" has no dot and must
// still be listed, so "*.*" means every file here and not just names with a dot.
TEST_F(CFileFoldersCtrlDialogTest, WithoutFiltersTheComboOffersAllFilesAndEveryFileShows) {
    folder("d/sub");
    file("d/a.txt");
    file("d/b.jpg");
    file("d/noextension");
    make(0);
    std::vector<std::string> items, listed;
    show([&] {
        items = comboItems(m_dialog->getFileTypeForTesting());
        open("d");
        listed = rows();
    });
    EXPECT_EQ(items, (std::vector<std::string>{"All files (*.*)"}));
    EXPECT_EQ(listed, (std::vector<std::string>{"sub", "a.txt", "b.jpg", "noextension"}));
}

// The same folder is listed four times: under the first filter, under a typed pattern, and after
// the combo is set to each of its two entries. Extensions match without regard to case, which is
// why photo.JPG passes "*.jpg" and B.TXT passes "*.txt".
TEST_F(CFileFoldersCtrlDialogTest, TypedPatternFiltersUntilTheComboChanges) {
    folder("d/sub.jpg");
    for (const char* name : {"d/a.txt", "d/B.TXT", "d/photo.JPG", "d/c.png", "d/readme"})
        file(name);
    make(0);
    m_dialog->setWildcard(peru::String(u"Pictures|*.jpg;*.png|Text|*.txt"));
    std::vector<std::string> pictures, typed, back, text;
    show([&] {
        open("d");
        pictures = rows();
        // The pattern is typed with Return. It replaces the Pictures filter, although the combo
        // still shows that entry.
        typeIntoFileName("*.txt", true);
        typed = rows();
        wxComboBox* combo = m_dialog->getFileTypeForTesting();
        combo->SetSelection(0);
        // SetSelection() sends no event of its own, so the change is reported by hand as a user's
        // choice would be. Selecting entry 0, which was already selected, must still end the typed
        // pattern.
        wxCommandEvent changed(wxEVT_COMBOBOX, combo->GetId());
        changed.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(changed);
        back = rows();
        combo->SetSelection(1);
        // The event object is used again and carries no selection, so the new listing has to come
        // from the combo's own state.
        combo->GetEventHandler()->ProcessEvent(changed);
        text = rows();
    });
    // Folders always pass, whatever their name says.
    EXPECT_EQ(pictures, (std::vector<std::string>{"sub.jpg", "c.png", "photo.JPG"}));
    EXPECT_EQ(typed, (std::vector<std::string>{"sub.jpg", "a.txt", "B.TXT"}));
    EXPECT_EQ(back, pictures);
    EXPECT_EQ(text, typed);
}

// OK acts on a typed folder by going there and not by returning it. The dialog stays modal, the
// tree's current folder becomes d/inner, and the field is emptied so that the next OK does not use
// the old path again.
TEST_F(CFileFoldersCtrlDialogTest, OkWithATypedFolderNavigatesAndKeepsTheDialogOpen) {
    folder("d/inner");
    file("d/inner/x.txt");
    make(0);
    bool openAfterOk = false;
    std::string selected, field;
    const int32_t code = show([&] {
        open("d");
        // Typed without Return, so the navigation can come from nothing but the OK click that
        // follows.
        typeIntoFileName(temp.path("d/inner"), false);
        clickOk();
        openAfterOk = m_dialog->IsModal();
        // The list is filled after the click has returned, so the step waits for the new folder
        // before it reads the selection and the field.
        peru::testing::runMainLoopUntil([&] { return listShows("d/inner"); });
        selected = uriText(m_dialog->getCurrentFolder().get());
        field = m_dialog->getFileNameFieldForTesting()->GetValue().utf8_string();
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(code, 4242) << "OK did not end the dialog";
    EXPECT_EQ(selected, uriText(uri("d/inner", true).get()));
    EXPECT_EQ(field, "");
}

// The filter lets just *.jpg through, so clip.mp4 has no row that could be selected, and its name
// can reach the result by way of the field alone. a.jpg is the counterpart that the filter does
// show.
TEST_F(CFileFoldersCtrlDialogTest, ANameTypedIsChosenByOkAlsoWhenTheFilterHidesIt) {
    struct SCase {
        const char* typed;
        bool enter;  // Return in the field before OK
    } const cases[] = {{"clip.mp4", false}, {"clip.mp4", true}, {"a.jpg", false}};
    folder("d");
    file("d/a.jpg");
    file("d/clip.mp4");
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " with Return" : ""));
        make(0);
        m_dialog->setWildcard(u"Pictures |*.jpg|All files (*.*)|*.*");
        auto listener = peru::newObject<CRecordingDialogListener>();
        m_dialog->addListener(listener.get(), false);
        std::vector<std::string> listed;
        const int32_t code = show([&] {
            open("d");
            listed = rows();
            typeIntoFileName(c.typed, c.enter);
            clickOk();
        });
        EXPECT_EQ(listed, std::vector<std::string>{"a.jpg"});
        EXPECT_EQ(code, CFileFoldersCtrlDialog::kEndOk);
        const std::string path = std::string("d/") + c.typed;
        // Exactly one result is expected, also when Return was pressed before OK: the two together
        // must not report the same file twice.
        EXPECT_EQ(listener->results,
                  (std::vector<std::vector<std::string>>{{uriText(uri(path, false).get())}}));
        // What the caller reads once the dialog has ended.
        peru::P<peru::IArray> chosen = m_dialog->getSelectedURIs();
        // Stops the test when nothing was chosen, because the next line reads element 0.
        ASSERT_EQ(chosen->getCount(), 1);
        EXPECT_EQ(uriText(peru::cast<peru::IURI>(chosen->get(0))), uriText(uri(path, false).get()));
        // Each case needs a dialog without the typed name and listener of the one before. The
        // pointer is cleared so that nothing can reach the deleted dialog through it.
        delete m_dialog;
        m_dialog = nullptr;
    }
}

// Return on a path that does not exist leaves the text in the field, so the user can correct it,
// and the list stays on the folder it showed before.
TEST_F(CFileFoldersCtrlDialogTest, TypedPathsThatNameNothingChangeNothing) {
    folder("d");
    make(0);
    std::string field;
    show([&] {
        open("d");
        typeIntoFileName(temp.path("d/missing"), true);
        field = m_dialog->getFileNameFieldForTesting()->GetValue().utf8_string();
    });
    EXPECT_EQ(field, temp.path("d/missing"));
    EXPECT_EQ(uriText(list()->getFolder().get()), uriText(uri("d", true).get()));
}

// A volume change makes the tree rebuild itself. That must not count as a new folder choice, since
// such a choice would empty the field and reload the list while the user is typing. The state is
// read twice for each change: right after the report is handed out, and again once a delayed
// selection would have had its effect.
TEST_F(CFileFoldersCtrlDialogTest, AVolumeComingOrGoingKeepsTheTypedNameAndTheList) {
    folder("d");
    file("d/a.txt");
    make(0);
    struct SSeen {
        std::string fieldAtOnce, fieldLater;
        // -1 cannot be a row count, so a step that ended early shows up as a failure.
        long rowsAtOnce = -1;
        std::vector<std::string> rowsLater;
    } seen[2];
    show([&] {
        open("d");
        typeIntoFileName("typed", false);
        // The arrival runs before the departure, and the second round goes on with the text the
        // first one left behind.
        for (bool added : {true, false}) {
            SSeen& now = seen[added ? 0 : 1];
            // The mount table's watch reports from its own thread; the tree
            // rebuilds when the report it queued is handed out.
            std::thread([&] { fileSystem->notifyVolumeChange(nullptr, added); }).join();
            // Hands out the queued report without running the whole main loop, so the next two
            // reads see the state directly after the rebuild.
            wxTheApp->ProcessPendingEvents();
            now.fieldAtOnce = m_dialog->getFileNameFieldForTesting()->GetValue().utf8_string();
            now.rowsAtOnce = list()->GetItemCount();
            // Past the moment the tree would publish a new selection.
            peru::testing::runMainLoopFor(std::chrono::milliseconds(800));
            // The keys go on to the field.
            xdotool(added ? "type --delay 20 '.'" : "type --delay 20 'txt'");
            // The new characters can be at the end of the text only if the field kept both the
            // keyboard focus and its insertion point.
            now.fieldLater = m_dialog->getFileNameFieldForTesting()->GetValue().utf8_string();
            now.rowsLater = rows();
        }
    });
    // The text grows over both rounds: "typed" gets a "." after the arrival, then "typed." gets
    // "txt" after the departure, which gives "typed.txt".
    const std::string typedBefore[] = {"typed", "typed."}, typedAfter[] = {"typed.", "typed.txt"};
    for (size_t i = 0; i < 2; ++i) {
        const SSeen& now = seen[i];
        EXPECT_EQ(now.fieldAtOnce, typedBefore[i]) << "case " << i;
        EXPECT_EQ(now.rowsAtOnce, 1) << "case " << i;
        EXPECT_EQ(now.fieldLater, typedAfter[i]) << "case " << i;
        EXPECT_EQ(now.rowsLater, (std::vector<std::string>{"a.txt"})) << "case " << i;
    }
}

// A typed entry sets off work that finishes later: the tree moves and the list is filled. A row
// selected in the meantime must survive that work, and OK must then return this row.
TEST_F(CFileFoldersCtrlDialogTest, ARowChosenAfterATypedEntryStaysChosenForOk) {
    folder("d");
    folder("e");
    for (const char* name : {"d/a.txt", "d/b.txt", "e/a.txt", "e/b.txt"})
        file(name);
    make(kFileDialogMultipleSelection);
    // Each typed entry moves the tree to another folder.
    struct SCase {
        const char* typed;
        const char* folder;
        bool confirmWithOk;  // else Return
        long rowPicked;      // -1: the typed file's own row
        const char* chosen;
    };
    // Folders d and e hold files with the same names, so a result taken from the wrong folder is
    // noticed. The first two cases type a folder and pick a row in it, row 1 of d being b.txt and
    // row 0 of e being a.txt. The third types a file, whose row the dialog has to select by
    // itself.
    const SCase cases[] = {
        {"d", "d", false, 1, "d/b.txt"},
        {"e", "e", true, 0, "e/a.txt"},
        {"d/b.txt", "d", false, -1, "d/b.txt"},
    };
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), true);
    // The listener refuses each result, so one show() can run all three cases.
    listener->acceptAnswer = false;
    show([&] {
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE("case " + std::to_string(i));
            const SCase& c = cases[i];
            wxTextCtrl* field = m_dialog->getFileNameFieldForTesting();
            // ChangeValue() sends no text event, so the entry takes effect only through the Return
            // or OK event sent below.
            field->ChangeValue(wxString::FromUTF8(temp.path(c.typed)));
            wxWindow* confirm = field;
            if (c.confirmWithOk)
                confirm = m_dialog->getOkButtonForTesting();
            wxCommandEvent event(c.confirmWithOk ? wxEVT_BUTTON : wxEVT_TEXT_ENTER,
                                 confirm->GetId());
            event.SetEventObject(confirm);
            confirm->GetEventHandler()->ProcessEvent(event);
            // An ASSERT inside this step leaves the lambda and not the test body, so the cases
            // after a failed one are skipped.
            ASSERT_TRUE(listShows(c.folder));
            ASSERT_EQ(rows().size(), 2u);
            if (c.rowPicked >= 0)
                list()->SetItemState(c.rowPicked, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            // The person waits until the dialog shows no busy cursor.
            ASSERT_TRUE(peru::testing::runMainLoopUntil(
                [&] { return !wxIsBusy() && !list()->isFetching(); }));
            // Searching from -1 starts at the first row and gives the first selected one, or -1
            // when the selection was lost.
            const long row = list()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
            ASSERT_GE(row, 0) << "the chosen row was dropped";
            EXPECT_EQ(uriText(list()->getRowData(row)->uri.get()),
                      uriText(uri(c.chosen, false).get()));
            // Then clicks the chosen row and OK.
            wxRect rect;
            list()->GetItemRect(row, rect);
            // The row's rectangle is in list coordinates and xdotool needs screen coordinates. The
            // click goes a quarter of the way in and halfway down, away from the row's edges.
            const wxPoint at = list()->ClientToScreen(rect.GetPosition()) +
                               wxPoint(rect.width / 4, rect.height / 2);
            xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                    " click 1 mousemove " + centreOf(m_dialog->getOkButtonForTesting()) +
                    " click 1");
            // Results add up over the cases, so case 0 waits for one entry and case 2 for three.
            // The clicks come through the display and are handled some time after xdotool has
            // returned.
            ASSERT_TRUE(
                peru::testing::runMainLoopUntil([&] { return listener->results.size() == i + 1; }));
            EXPECT_EQ(listener->results[i],
                      std::vector<std::string>{uriText(uri(c.chosen, false).get())});
        }
    });
}

// OK takes its choice from whichever of the tree and the list had the focus directly before the
// button. The step plays three sequences: tree then OK gives folder d, list then OK gives the
// selected row, and list, name field, OK gives an empty result. The order of the focus() calls is
// therefore what is being tested.
TEST_F(CFileFoldersCtrlDialogTest, FocusRulesChooseFromTheTreeOrTheListLast) {
    folder("d");
    file("d/a.txt");
    file("d/b.txt");
    make(8);
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), true);
    // Refusing keeps the dialog open for all three presses.
    listener->acceptAnswer = false;
    show([&] {
        open("d");
        focus(m_dialog->getTree());
        focus(m_dialog->getOkButtonForTesting());
        wxUIActionSimulator input;
        const wxRect ok = m_dialog->getOkButtonForTesting()->GetScreenRect();
        // This press is a real mouse click, so the wait below is needed before the list is
        // touched. The later presses send the event directly and are handled when ProcessEvent()
        // returns.
        input.MouseMove(ok.x + ok.width / 2, ok.y + ok.height / 2);
        input.MouseClick();
        peru::testing::runMainLoopUntil([&] { return listener->results.size() == 1; });

        // Row 1 is b.txt, as the files are listed by name.
        list()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        focus(list());
        focus(m_dialog->getOkButtonForTesting());
        wxCommandEvent click(wxEVT_BUTTON, m_dialog->getOkButtonForTesting()->GetId());
        m_dialog->getOkButtonForTesting()->GetEventHandler()->ProcessEvent(click);

        // Another control in between forgets the choice; the name the list put into the
        // field is gone too (a name left there would be the choice).
        focus(list());
        focus(m_dialog->getFileNameFieldForTesting());
        m_dialog->getFileNameFieldForTesting()->ChangeValue(wxEmptyString);
        focus(m_dialog->getOkButtonForTesting());
        m_dialog->getOkButtonForTesting()->GetEventHandler()->ProcessEvent(click);
    });
    // All three entries are indexed below, so a missing one has to stop the test here.
    ASSERT_EQ(listener->results.size(), 3u);
    EXPECT_EQ(listener->results[0], std::vector<std::string>{uriText(uri("d", true).get())});
    EXPECT_EQ(listener->results[1], std::vector<std::string>{uriText(uri("d/b.txt", false).get())});
    EXPECT_TRUE(listener->results[2].empty());
    EXPECT_TRUE(listener->windowsDisabled) << "listeners run with the windows disabled";
}

// fileOpened() ends the dialog just as an accepted OK does, with the file as its result. Cancel
// gives a different code and needs no listener.
TEST_F(CFileFoldersCtrlDialogTest, AcceptedOkEndsWith5100AndCancelWith5101) {
    folder("d");
    file("d/a.txt");
    make(0);
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), false);
    EXPECT_EQ(show([&] {
                  open("d");
                  m_dialog->fileOpened(uri("d/a.txt", false).get());
              }),
              CFileFoldersCtrlDialog::kEndOk);
    EXPECT_EQ(listener->results,
              (std::vector<std::vector<std::string>>{{uriText(uri("d/a.txt", false).get())}}));
    // The first call finds the listener and the second does not, so the return value tells whether
    // something was removed.
    EXPECT_TRUE(m_dialog->removeListener(listener.get()));
    EXPECT_FALSE(m_dialog->removeListener(listener.get()));
    // The same dialog is shown a second time, so ending it must leave it fit for use.
    EXPECT_EQ(show([&] {
                  xdotool("mousemove " + centreOf(m_dialog->getCancelButtonForTesting()) +
                          " click 1");
              }),
              CFileFoldersCtrlDialog::kEndCancel);
}

// Checked folders are the result in this mode, although nothing is selected with the mouse. The
// two answers act independently: refusing keeps the dialog open, and the uncheck answer clears the
// marks.
TEST_F(CFileFoldersCtrlDialogTest, ListenerKeepsTheDialogOpenAndClearsTheCheckMarks) {
    folder("d/one");
    folder("d/two");
    make(kFileDialogTreeChecks);
    auto listener = peru::newObject<CRecordingDialogListener>();
    listener->acceptAnswer = false;
    listener->uncheckAnswer = true;
    m_dialog->addListener(listener.get(), true);
    int32_t checkedBefore = -1, checkedAfter = -1;
    bool open = false;
    show([&] {
        // The local bool hides the fixture's open(), hence the explicit this.
        this->open("d");
        P<peru::IArray> checked;
        peru::newArray(checked);
        checked->add(uri("d/one", true).get());
        m_dialog->setCheckedURIs(checked.get());
        // Counted before OK as well, because a count of 0 afterwards proves nothing unless the
        // mark was really set.
        checkedBefore = m_dialog->getTree()->getCheckedURIs()->getCount();
        clickOk();
        open = m_dialog->IsModal();
        checkedAfter = m_dialog->getTree()->getCheckedURIs()->getCount();
    });
    EXPECT_EQ(checkedBefore, 1);
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0], std::vector<std::string>{uriText(uri("d/one", true).get())});
    EXPECT_TRUE(open);
    EXPECT_EQ(checkedAfter, 0);
}

// With this flag OK on a selected folder goes into it. The listener must not hear of it, since
// nothing has been chosen yet.
TEST_F(CFileFoldersCtrlDialogTest, OpenFolderOnOkOpensTheChosenFolder) {
    folder("d/inner");
    make(kFileDialogOpenFolderOnOk);
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), true);
    bool stillOpen = false;
    show([&] {
        open("d");
        // Folder d holds just "inner", so row 0 is the folder. The list then needs the focus
        // before the button gets it, or OK would not look at this row.
        list()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        focus(list());
        focus(m_dialog->getOkButtonForTesting());
        wxCommandEvent click(wxEVT_BUTTON, m_dialog->getOkButtonForTesting()->GetId());
        m_dialog->getOkButtonForTesting()->GetEventHandler()->ProcessEvent(click);
        stillOpen = m_dialog->IsModal();
        EXPECT_TRUE(listShows("d/inner"));
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(listener->results.empty());
}

// Listeners get file URIs even when the choice was made with a shell URI. One that cannot be
// turned into a path is dropped, but the listener is still called and gets an empty array, so
// listeners must be able to deal with a count of 0.
TEST_F(CFileFoldersCtrlDialogTest, ShellURIsBecomeFileURIsAndUnresolvableOnesAreDropped) {
    folder("d");
    file("d/a.txt");
    make(kFileDialogCollectNonFileURIs);
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), true);
    P<peru::IURI> shell = peru::win32::itemIDListToShellURI(
        *peru::win32::itemIDListFromPath(temp.path("d/a.txt"), false), false);
    // Makes sure the input really has the shell scheme. With a file URI the test would pass
    // without any conversion.
    ASSERT_TRUE(shell->isScheme(peru::String(u"shellid")));
    show([&] { m_dialog->fileOpened(shell.get()); });
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0], std::vector<std::string>{uriText(uri("d/a.txt", false).get())});

    // Emptied so that the size check below counts the second show() alone.
    listener->results.clear();
    show([&] { m_dialog->fileOpened(peru::makeURI(peru::String(u"shellid:garbage")).get()); });
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_TRUE(listener->results[0].empty());
}

TEST_F(CFileFoldersCtrlDialogTest, CollectorExpandsChosenFoldersWithTheFilterInForce) {
    folder("d/pictures/deeper");
    for (const char* name : {"d/pictures/a.jpg", "d/pictures/deeper/b.JPG", "d/pictures/c.txt"})
        file(name);
    make(kFileDialogCollectFiles);
    m_dialog->setWildcard(peru::String(u"Pictures|*.jpg;*.*"));
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), true);
    show([&] { m_dialog->fileOpened(uri("d/pictures", true).get()); });
    ASSERT_EQ(listener->results.size(), 1u);
    std::vector<std::string> found = listener->results[0];
    // Sorted because the order in which the folders are walked is not part of what is checked.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{uriText(uri("d/pictures/a.jpg", false).get()),
                                               uriText(uri("d/pictures/deeper/b.JPG", false).get())}))
        << "\".*\" is left out, so only .jpg files are collected";
}

// The same call as in the collector test, but with this flag the folder itself is the result and
// a.jpg inside it is not collected.
TEST_F(CFileFoldersCtrlDialogTest, Flag128PassesFileURIsThrough) {
    folder("d/pictures");
    file("d/pictures/a.jpg");
    make(kFileDialogCollectNonFileURIs);
    auto listener = peru::newObject<CRecordingDialogListener>();
    m_dialog->addListener(listener.get(), true);
    show([&] { m_dialog->fileOpened(uri("d/pictures", true).get()); });
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0],
              std::vector<std::string>{uriText(uri("d/pictures", true).get())});
}

// Each category has its own set of file systems, and the tree shows those of the pressed button. A
// new dialog already has one category with index 0, so the first one added gets index 1.
TEST_F(CFileFoldersCtrlDialogTest, CategoriesSwitchTheTreesFileSystems) {
    folder("first/a");
    folder("second/b");
    folder("outside");
    make(0);
    EXPECT_EQ(m_dialog->getCategoryButtonsForTesting().size(), 1u);
    // Starts as the opposite of what is expected, so the check fails if the step does not run.
    bool barShown = true;
    show([&] { barShown = m_dialog->getCategoryBarForTesting()->IsShown(); });
    EXPECT_FALSE(barShown) << "one category shows no bar";

    P<peru::IValueStore> store = peru::newObject<peru::CXmlValueStore>(
        *peru::win32::toFileURI(temp.path("fav.xml"), false));
    store->setBool(u"firststart", false);
    m_dialog->setFavorites(peru::String(u"Favorites"), store);
    const int32_t second = m_dialog->addCategory(peru::String(u"Second"));
    EXPECT_EQ(second, 1);
    // The last argument puts this file system into the second category, so it must be missing from
    // the tree until that button is pressed.
    m_dialog->addFileSystem(peru::String(u"Other"),
                            peru::newObject<CRootedFileSystem>(std::vector<std::string>{temp.path("second")}),
                            peru::getIconFactory(), false, second);
    // Collects the labels directly below the root item, one for each top entry of the category on
    // show.
    auto topLabels = [this] {
        std::vector<std::string> labels;
        auto* tree = m_dialog->getTree();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId at = tree->GetFirstChild(tree->GetRootItem(), cookie); at.IsOk();
             at = tree->GetNextChild(tree->GetRootItem(), cookie))
            labels.push_back(tree->GetItemText(at).utf8_string());
        return labels;
    };
    std::vector<std::string> before, after;
    bool firstPressed = false, secondPressed = false;
    show([&] {
        barShown = m_dialog->getCategoryBarForTesting()->IsShown();
        before = topLabels();
        wxToggleButton* button = m_dialog->getCategoryButtonsForTesting()[1];
        // A button's id is kFirstCategoryId plus the index of its category.
        EXPECT_EQ(button->GetId(), CFileFoldersCtrlDialog::kFirstCategoryId + 1);
        xdotool("mousemove " + centreOf(button) + " click 1");
        // The click arrives through the display: the bar switches once it is handled.
        peru::testing::runMainLoopUntil([&] { return button->GetValue(); });
        after = topLabels();
        firstPressed = m_dialog->getCategoryButtonsForTesting()[0]->GetValue();
        secondPressed = button->GetValue();
    });
    EXPECT_TRUE(barShown);
    EXPECT_EQ(before.size(), 2u) << "favourites and the local root";
    EXPECT_EQ(after.size(), 1u);
    EXPECT_TRUE(std::find(before.begin(), before.end(), "Favorites") != before.end());
    EXPECT_TRUE(std::find(after.begin(), after.end(), "Favorites") == after.end());
    // The buttons work as a group: pressing one releases the other.
    EXPECT_FALSE(firstPressed);
    EXPECT_TRUE(secondPressed);

    // Removing the categories leaves one fresh button that starts again at the first id, not an
    // empty bar.
    m_dialog->removeAllCategories();
    const auto& buttons = m_dialog->getCategoryButtonsForTesting();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->GetId(), CFileFoldersCtrlDialog::kFirstCategoryId);
    wxWindowList children = m_dialog->getCategoryBarForTesting()->GetChildren();
    peru::testing::drainMainLoop();
    // Windows can be destroyed with a delay, so pending events and idle work run before the
    // remaining children are counted.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_dialog->getCategoryBarForTesting()->GetChildren().GetCount(), 1u)
        << "the old buttons are gone";
}

// Size and position are set before the window exists on screen and have to be in force once it
// shows. They must also still be readable after the dialog has closed, which is when a caller
// would save them.
TEST_F(CFileFoldersCtrlDialogTest, RememberedGeometryIsAppliedAndReadBack) {
    make(0);
    m_dialog->setSize(700, 450);
    m_dialog->setPosition(40, 30);
    wxSize shownSize;
    wxPoint shownAt;
    show([&] {
        // Gives the window manager time to place the window, since it may move or resize it after
        // it is first shown.
        peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
        shownSize = m_dialog->GetSize();
        shownAt = m_dialog->GetPosition();
    });
    EXPECT_EQ(shownSize, wxSize(700, 450));
    EXPECT_EQ(shownAt, wxPoint(40, 30));
    // Start values that differ from the expected ones, so a getter that writes nothing is noticed.
    int32_t width = 0, height = 0, x = -1, y = -1;
    m_dialog->getSize(width, height);
    m_dialog->getPosition(x, y);
    EXPECT_EQ(wxSize(width, height), wxSize(700, 450));
    EXPECT_EQ(wxPoint(x, y), wxPoint(40, 30));
}

// The preview needs both the flag and a filter for pictures. The dialog is set to 600 wide and
// grows to 900 when the pane is shown.
TEST_F(CFileFoldersCtrlDialogTest, PictureFilterWithFlag32ShowsThePreviewAndWidensTo900) {
    make(kFileDialogPreviewForPictureFilters | kFileDialogMultipleSelection);
    m_dialog->setWildcard(peru::String(u"Pictures|*.png"));
    m_dialog->setSize(600, 400);
    bool paneShown = false;
    int width = 0;
    show([&] {
        paneShown = m_dialog->getPreviewPanelForTesting()->IsShown();
        width = m_dialog->GetSize().x;
    });
    EXPECT_TRUE(paneShown);
    EXPECT_EQ(width, 900);
    ASSERT_NE(m_dialog->getPreviewView(), nullptr);

    // The same preview flag with a text filter: the flag alone must not create a preview view.
    std::unique_ptr<IFileFoldersCtrlDialog> plain(createFileFoldersCtrlDialog(
        nullptr, kFileDialogPreviewForPictureFilters));
    auto* text = dynamic_cast<CFileFoldersCtrlDialog*>(plain.get());
    text->setWildcard(peru::String(u"Text|*.txt"));
    // Queued before showModal(), which blocks until the dialog ends. The modal loop delivers the
    // call, and without it the test would hang.
    text->CallAfter([text] { text->EndModal(1); });
    text->showModal();
    EXPECT_EQ(text->getPreviewView(), nullptr) << "no picture filter, no preview";
}

}  // namespace
}  // namespace common::dialog::wx::dialog_testing
