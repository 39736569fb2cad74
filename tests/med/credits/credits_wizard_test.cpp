// The credits wizard under Xvfb over a test application object and the
// shipped layouts, skin and template catalogue: the path through its pages
// pressed with its own buttons (and once clicked with xdotool), the
// existing credits it continues, the refused background, the edit-only
// mode, what Cancel and Finish leave behind (compared as XML text), and the
// editor hubs after it is gone.
#include "med/credits/credits_wizard.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "graphics/components/editor.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_control.h"
#include "graphics/components/i_editor_listener.h"
#include "graphics/components/view_layer.h"
#include "graphics/element_types.h"
#include "graphics/graphic_element.h"
#include "graphics/graphic_image.h"
#include "graphics/small_elements.h"
#include "med/app_test_folders.h"
#include "med/credits/credits_edit_fading_page.h"
#include "med/credits/credits_edit_scrolling_page.h"
#include "med/credits/credits_results.h"
#include "med/credits/credits_select_background_page.h"
#include "med/credits/credits_select_position_page.h"
#include "med/credits/credits_select_type_page.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "med/credits/credits_wizard_edit_pages_list.h"
#include "med/credits/credits_wizard_result.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/dialogs/dialog_test_fixture.h"
#include "med/media/movie_disc_handler.h"
#include "med/shell/movie_editor_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"

namespace med {
namespace {

using credits_test::newCreditsResult;
using credits_test::throughCreditsXml;
using peru::testing::drainMainLoop;
using peru::testing::runMainLoopUntil;

/// A movie of 60 seconds with a small picture at every time.
class CWizardPreview : public ICreditsWizardImagePreviewListener {
public:
    double getMovieDuration() override { return 60; }
    // The asked time is ignored. The caller gets a bitmap of its own from each call, so it may
    // keep or drop it freely.
    std::unique_ptr<wxBitmap> getPreviewImage(double) override {
        return std::make_unique<wxBitmap>(16, 9);
    }
};

/// Fading credits of `pages` pages with one element each.
peru::P<CCreditsWizardResult> fadingCredits(int pages) {
    // Built like credits already in a project: fading, on green, 12 seconds long. Tests look for
    // these values again on the wizard's pages, so a changed colour here also changes what they
    // expect.
    peru::P<CCreditsWizardResult> result = newCreditsResult();
    result->setType(ct_fading);
    result->setBackgroundColour(*wxGREEN);
    result->setDuration(12);
    for (int i = 0; i < pages; ++i) {
        peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
        peru::P<graphics::CGraphicDummy> box;
        graphics::CGraphicDummy::create(box);
        // The width grows with the index, 10, 11 and 12 for three pages, so no two pages have the
        // same box.
        box->setSize(graphics::SPoint(10 + i, 10));
        page->add(box.get());
        result->addDocument(page);
    }
    return result;
}

/// The result as the project file stores it.
std::string creditsXmlText(const CCreditsWizardResult& result) {
    // Goes through a whole XML document, because the text form comes from saving a document to a
    // stream. Two results can then be compared as strings, down to the order of their nodes.
    wxXmlDocument document;
    auto* credits = new wxXmlNode(wxXML_ELEMENT_NODE, "credits");
    result.writeXml(credits);
    // The document owns its root node from here on and frees it, which is why the node made with
    // new is not deleted.
    document.SetRoot(credits);
    wxStringOutputStream text;
    document.Save(text);
    return text.GetString().utf8_string();
}

// Cuts the attribute together with the blank before it, so a tag with unique="42" x="1" keeps just
// x="1" and the remaining text stays comparable. Digits alone are matched.
std::string withoutIds(const std::string& xml) {
    return std::regex_replace(xml, std::regex(R"( unique="[0-9]+")"), "");
}

/// Also without the buffers, and with coordinates to two decimals (the
/// stored form keeps six digits, so a box's computed edge may move in the
/// last one).
std::string withoutIdsAndBuffers(const std::string& xml) {
    // Ids and buffers go before the rounding, so the number pattern below runs over the remaining
    // attributes and not over buffer contents.
    const std::string bare =
        std::regex_replace(withoutIds(xml), std::regex(R"(<!\[CDATA\[[^\]]*\]\]>)"), "");
    // The quotes are part of the pattern, so it takes a value that is one decimal number from end
    // to end. A whole number such as "12" has no point and stays as it is.
    const std::regex number(R"re("(-?[0-9]+\.[0-9]+)")re");
    std::string rounded;
    // Marks how far the text has been copied. Each match appends the gap before it and then the
    // rounded number, and the rest follows after the loop; without that last append everything
    // behind the final number would be missing from the comparison.
    auto at = bare.cbegin();
    for (std::sregex_iterator it(bare.begin(), bare.end(), number), end; it != end; ++it) {
        rounded.append(at, (*it)[0].first);
        char text[64];
        // The match included the quotes, so the format puts them back. Both "12.345678" and
        // "12.345679" become "12.35".
        std::snprintf(text, sizeof text, "\"%.2f\"", std::stod((*it)[1].str()));
        rounded += text;
        at = (*it)[0].second;
    }
    rounded.append(at, bare.cend());
    return rounded;
}

class CreditsWizardTest : public med_dialogs_test::CDialogTest {
protected:
    // The base class goes first because it makes the frame and the skins that the wizard is
    // constructed with. The wizard also gets the address of m_preview, which as a member of the
    // fixture outlives TearDown.
    void SetUp() override {
        CDialogTest::SetUp();
        registerMovieDiscHandler();
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
        m_wizard = new CCreditsWizard(
            m_frame, &m_preview, *m_app, *m_skins,
            wxFileName(LUMI_PROGRAM_DATA_DIR "/skins/default/creditsmodules.xml"));
    }
    // The wizard goes before the application object and the parent frame it was built with. A test
    // that deletes the wizard itself must set m_wizard to null, since deleting null does nothing
    // but a second delete of the same wizard would be an error.
    void TearDown() override {
        delete m_wizard;
        drainMainLoop();
        m_app = nullptr;
        CDialogTest::TearDown();
    }

    /// Runs the wizard with `steps` inside its modal loop; cancels it when
    /// the steps did not end it.
    bool run(const std::function<void()>& steps, const peru::P<CCreditsWizardResult>& begin,
             const peru::P<CCreditsWizardResult>& end, CCreditsWizardResult& result,
             bool editOnly = false) {
        // The steps are queued before the wizard opens and run once its modal loop handles pending
        // events. They are copied into the queued call, while what they capture by reference lives
        // in the test body, which waits in run meanwhile.
        m_wizard->CallAfter([this, steps] {
            steps();
            // A failed ASSERT inside the steps leaves just their lambda, with the wizard still
            // open. Cancelling here ends the modal loop in that case too, so the test reports its
            // failure instead of hanging.
            if (m_wizard->IsModal())
                press(wxID_CANCEL);
        });
        return m_wizard->run(begin, end, result, editOnly);
    }
    wxButton* button(wxWindowID id) const {
        return wxDynamicCast(m_wizard->FindWindow(id), wxButton);
    }
    /// Presses a button of the wizard and lets the posted events run.
    void press(wxWindowID id) {
        // The event goes straight to the button's handler, with no mouse involved. Page changes
        // may be posted rather than done at once, so the loop is drained before the caller looks
        // at the current page.
        clickButton(button(id));
        drainMainLoop();
    }
    // SetValue selects the button without sending an event, so a choice made here counts when the
    // wizard reads the button's state. The search starts at the wizard and therefore also finds
    // buttons on pages that are not showing.
    void check(const char* radio) { XRCCTRL(*m_wizard, radio, wxRadioButton)->SetValue(true); }
    bool checked(const char* radio) const {
        return XRCCTRL(*m_wizard, radio, wxRadioButton)->GetValue();
    }
    wxWizardPage* current() const { return m_wizard->GetCurrentPage(); }

    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<CMovieEditorApp> m_app;
    CWizardPreview m_preview;
    CCreditsWizard* m_wizard = nullptr;
};

// The credits go in as those of the end position, with none for the start, so the chosen position
// decides what the later pages show. The steps stop on the fading page without finishing, and the
// cancel comes from the fixture's run.
TEST_F(CreditsWizardTest, ContinuesTheCreditsOfTheChosenPositionAndCancelKeepsThem) {
    peru::P<CCreditsWizardResult> end = fadingCredits(2);
    end->setPosition(cp_end);
    peru::P<CCreditsWizardResult> result = newCreditsResult();
    // Both texts are taken before the wizard opens. Comparing them afterwards shows an edit that
    // reached the caller's objects instead of a copy.
    const std::string endBefore = creditsXmlText(*end);
    const std::string resultBefore = creditsXmlText(*result);

    const bool finished = run(
        [&] {
            EXPECT_EQ(current(), m_wizard->getPositionPage());
            EXPECT_FALSE(button(wxID_BACKWARD)->IsEnabled());
            // No credits at the start: a new scrolling result.
            press(wxID_FORWARD);
            EXPECT_TRUE(checked("ScrollingPageRadioButton"));
            press(wxID_BACKWARD);
            check("EndRadioButton");
            press(wxID_FORWARD);
            ASSERT_EQ(current(), m_wizard->getTypePage());
            EXPECT_TRUE(checked("FadingPagesRadioButton")) << "the end credits are fading";
            press(wxID_FORWARD);
            ASSERT_EQ(current(), m_wizard->getBackgroundPage());
            // The kind and the green come from fadingCredits, which shows that the end credits and
            // not the defaults were loaded.
            EXPECT_EQ(m_wizard->getBackgroundPage()->getSelectedKind(), bt_singlecolor);
            EXPECT_EQ(m_wizard->getBackgroundPage()->getColour(), *wxGREEN);
            press(wxID_FORWARD);
            ASSERT_EQ(current(), m_wizard->getFadingPage()) << "the type picks the fading page";
            CCreditsWizard::CEditFadingPage* fading = m_wizard->getFadingPage();
            EXPECT_EQ(fading->getPages()->getPageCount(), 2);
            // These edits have to vanish twice: when the end credits are loaded again, which the
            // count of 2 in the last step checks, and on Cancel, which the XML comparison checks.
            fading->addNewPage();
            fading->applyTemplate(0);

            // Back keeps every choice; the type now leads to scrolling.
            press(wxID_BACKWARD);
            press(wxID_BACKWARD);
            ASSERT_EQ(current(), m_wizard->getTypePage());
            check("ScrollingPageRadioButton");
            // Two presses, because the background page lies between the type page and the editing
            // page. The first leaves the type page with scrolling chosen, and the second must
            // follow that choice.
            press(wxID_FORWARD);
            press(wxID_FORWARD);
            EXPECT_EQ(current(), m_wizard->getScrollingPage());
            press(wxID_BACKWARD);
            press(wxID_BACKWARD);
            EXPECT_TRUE(checked("ScrollingPageRadioButton"));
            press(wxID_BACKWARD);
            ASSERT_EQ(current(), m_wizard->getPositionPage());
            EXPECT_TRUE(checked("EndRadioButton"));
            // Forward to the type page again reloads the end credits.
            press(wxID_FORWARD);
            // The scrolling choice made earlier is gone here, since leaving the position page
            // forwards takes the type from the stored credits again. Moving back and forth between
            // the later pages does not do that.
            EXPECT_TRUE(checked("FadingPagesRadioButton"));
            press(wxID_FORWARD);
            press(wxID_FORWARD);
            ASSERT_EQ(current(), m_wizard->getFadingPage());
            EXPECT_EQ(fading->getPages()->getPageCount(), 2);
        },
        nullptr, end, *result);
    EXPECT_FALSE(finished);
    EXPECT_EQ(creditsXmlText(*end), endBefore) << "the timeline's credits stay as they were";
    EXPECT_EQ(creditsXmlText(*result), resultBefore);
}

// The refusal must hold in both directions, or Back would be a way to leave with a picture
// background that has no picture. The return value of run is not used, as the pages reached are
// what counts.
TEST_F(CreditsWizardTest, ThePictureBackgroundWithoutAFileKeepsTheWizardOnItsPage) {
    peru::P<CCreditsWizardResult> result = newCreditsResult();
    run(
        [&] {
            // From the position page over the type page to the background page, with the defaults
            // for a new result.
            press(wxID_FORWARD);
            press(wxID_FORWARD);
            ASSERT_EQ(current(), m_wizard->getBackgroundPage());
            check("UseBackgroundImageRadioButton");
            for (wxWindowID direction : {wxID_FORWARD, wxID_BACKWARD}) {
                // Emptied before each press, so the count of one belongs to this direction alone
                // and a message shown twice would fail.
                m_answers.messages.clear();
                press(direction);
                EXPECT_EQ(current(), m_wizard->getBackgroundPage()) << direction;
                EXPECT_EQ(m_answers.messages.size(), 1u) << direction;
            }
            // Another kind needs no file, so the same button now leads on. It leads to the
            // scrolling page because that is the type of a new result.
            check("TransparentRadioButton");
            press(wxID_FORWARD);
            EXPECT_EQ(current(), m_wizard->getScrollingPage());
        },
        nullptr, nullptr, *result);
}

// In this mode the result itself is the input, so no credits are passed for the start or the end.
// Its fading type picks the first page, and with no Back button the earlier pages cannot be
// reached.
TEST_F(CreditsWizardTest, EditOnlyOpensOnTheFadingPageAndCancelKeepsTheResult) {
    peru::P<CCreditsWizardResult> result = fadingCredits(3);
    const std::string before = creditsXmlText(*result);
    const bool finished = run(
        [&] {
            ASSERT_EQ(current(), m_wizard->getFadingPage());
            EXPECT_FALSE(button(wxID_BACKWARD)->IsShown());
            EXPECT_EQ(button(wxID_FORWARD)->GetLabel(), "Ok");
            EXPECT_FALSE(
                XRCCTRL(*m_wizard->getFadingPage(), "DurationTextField", wxWindow)->IsShown());
            CCreditsWizard::CEditFadingPage* fading = m_wizard->getFadingPage();
            EXPECT_EQ(fading->getPages()->getPageCount(), 3);
            // The edits come last, so the count of 3 above is that of the untouched result. They
            // change the page's contents before the cancel, and the XML comparison would show them
            // if they had reached the result.
            fading->applyTemplate(0);
            fading->addNewPage();
        },
        nullptr, nullptr, *result, true);
    EXPECT_FALSE(finished);
    EXPECT_EQ(creditsXmlText(*result), before);
}

TEST_F(CreditsWizardTest, EditOnlyRefusesATypeWithoutAnEditingPage) {
    peru::P<CCreditsWizardResult> result = newCreditsResult();
    result->setType(2);
    // Calls the wizard directly and not through the fixture's run, because a refusal opens no
    // modal loop in which queued steps could be carried out.
    EXPECT_FALSE(m_wizard->run(nullptr, nullptr, *result, true));
    EXPECT_FALSE(m_wizard->IsShown());
}

/// Where `window` lies on the screen once it has stopped moving (the same
/// answer three checks running).
wxRect settledRect(wxWindow* window) {
    wxRect last;
    int same = 0;
    runMainLoopUntil(
        [&] {
            const wxRect now = window->GetScreenRect();
            // Counts repeats of the last answer, so the first sight of a place counts 0 and the
            // fourth equal reading in a row ends the wait. A move, or a window that is not on the
            // screen, sets it back to 0.
            same = window->IsShownOnScreen() && now == last ? same + 1 : 0;
            last = now;
            return same >= 3;
        },
        std::chrono::seconds(20));
    // After 20 seconds without rest this is simply the last place seen, and the click then goes
    // there.
    return last;
}

/// Clicks the middle of `window` with xdotool, running the loop meanwhile.
void clickWithMouse(wxWindow* window) {
    const wxRect rect = settledRect(window);
    bool done = false;
    // The tool runs in its own thread, because the main thread has to keep handling events for the
    // click to arrive. The point is in screen coordinates: a button at x 100 with a width of 80 is
    // hit at 140.
    std::thread tool([&] {
        lumi_test::runTool("timeout 10 xdotool mousemove " +
                           std::to_string(rect.x + rect.width / 2) + " " +
                           std::to_string(rect.y + rect.height / 2) + " click 1");
        done = true;
    });
    // Waits a little longer than the 10 seconds after which the tool is stopped, so the join below
    // normally has nothing left to wait for. The join is required, since the thread uses local
    // variables of this function by reference.
    runMainLoopUntil([&] { return done; }, std::chrono::seconds(12));
    tool.join();
}

TEST_F(CreditsWizardTest, ClickedThroughToFinishItWritesAResultThatSurvivesItsXml) {
    peru::P<CCreditsWizardResult> result = newCreditsResult();
    const bool finished = run(
        [&] {
            // Returns whether the page was reached in time. The ASSERTs around its calls stop the
            // steps at the first page that does not come, so later clicks do not land on the wrong
            // page.
            const auto clickAndWaitFor = [&](wxWindowID id, wxWizardPage* page) {
                clickWithMouse(button(id));
                return runMainLoopUntil([&] { return current() == page; },
                                        std::chrono::seconds(20));
            };
            ASSERT_TRUE(clickAndWaitFor(wxID_FORWARD, m_wizard->getTypePage()));
            ASSERT_TRUE(clickAndWaitFor(wxID_FORWARD, m_wizard->getBackgroundPage()));
            ASSERT_TRUE(clickAndWaitFor(wxID_FORWARD, m_wizard->getScrollingPage()));
            // One step back and forward again, so the Back button is also tried with a real click.
            ASSERT_TRUE(clickAndWaitFor(wxID_BACKWARD, m_wizard->getBackgroundPage()));
            ASSERT_TRUE(clickAndWaitFor(wxID_FORWARD, m_wizard->getScrollingPage()));
            // The last page of a full run carries this label, while the edit-only mode shows "Ok"
            // on the same button.
            EXPECT_EQ(button(wxID_FORWARD)->GetLabel(), "&Create");
            m_wizard->getScrollingPage()->addTemplate(0, false);
            clickWithMouse(button(wxID_FORWARD));
            // The steps must not return while the wizard is still closing: the fixture's run would
            // find it modal, press Cancel and spoil the result under test.
            EXPECT_TRUE(
                runMainLoopUntil([&] { return !m_wizard->IsModal(); }, std::chrono::seconds(20)));
        },
        nullptr, nullptr, *result);
    ASSERT_TRUE(finished);
    // Nothing was chosen on the way, so type, position and background are the wizard's defaults
    // for new credits.
    EXPECT_EQ(result->getType(), ct_scrolling);
    EXPECT_EQ(result->getPosition(), cp_begin);
    // New credits take time of their own: on black, not over the pictures.
    EXPECT_EQ(result->getBackgroundType(), bt_singlecolor);
    EXPECT_EQ(result->getBackgroundColour(), *wxBLACK);
    ASSERT_EQ(result->getDocumentCount(), 1);
    // Template 0 was the one thing added, so the single document must hold as many elements as
    // that template.
    EXPECT_EQ(result->getDocument(0)->getCount(),
              m_wizard->getScrollingPage()->getTemplates()->getModuleDocument(0)->getCount())
        << "the spacer stays out";

    // Element ids are addresses, and a text's buffer is stored in the
    // toolkit's full form once it has been read: those parts are compared
    // after one round trip, the rest at once.
    peru::P<CCreditsWizardResult> once = throughCreditsXml(*result);
    peru::P<CCreditsWizardResult> twice = throughCreditsXml(*once);
    EXPECT_EQ(withoutIdsAndBuffers(creditsXmlText(*once)),
              withoutIdsAndBuffers(creditsXmlText(*result)));
    // This comparison keeps the buffers and all digits, so from the first round trip on the stored
    // form must no longer change.
    EXPECT_EQ(withoutIds(creditsXmlText(*twice)), withoutIds(creditsXmlText(*once)));
}

TEST_F(CreditsWizardTest, DestroyedWithItsPagesItLeavesNoListenerOnTheEditorHubs) {
    // An editor without a page around it gives the number of entries an editor has on its own
    // hubs. The tests below measure against that instead of fixed numbers.
    auto* bare = new graphics::components::CEditor(m_frame, wxID_ANY);
    const int changedStart = bare->getChangedHub()->getEntryCount();
    const int viewStart = bare->getViewHub()->getEntryCount();
    bare->Destroy();

    // The pointers keep the hubs alive after the wizard and its editors are gone, so their entries
    // can still be counted.
    const peru::P<graphics::components::CCustomEventHub> hubs[] = {
        m_wizard->getScrollingPage()->getEditor()->getChangedHub(),
        m_wizard->getScrollingPage()->getEditor()->getViewHub(),
        m_wizard->getFadingPage()->getEditor()->getChangedHub()};
    // Same order as the hubs: the view count belongs to the middle one, the changed count to the
    // two others.
    const int starts[] = {changedStart, viewStart, changedStart};
    // Shows first that the pages did register something. Without this the check after the deletion
    // would also pass for pages that listen to nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(hubs[i]->getEntryCount(), starts[i]) << i;
    delete m_wizard;
    m_wizard = nullptr;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hubs[i]->getEntryCount(), starts[i]) << i;
}

/// Records which elements the editor asked to edit, and cancels each.
class CEditRecorder : public graphics::components::IEditorListener {
public:
    void extendMenu(wxMenu*) override {}
    void extendElementMenu(wxMenu*) override {}
    void elementAdded(graphics::CGraphicElement*) override {}
    bool allowOperation(graphics::components::COperation*, bool, bool) override { return true; }
    void operationDone(graphics::components::COperation*, bool, bool) override {}
    // Both operation and handled are references, so the caller sees the changes: the null
    // operation is the cancel, and handled says that the request was dealt with here.
    void editElement(peru::P<graphics::components::COperation>& operation,
                     graphics::CGraphicElement* element, bool& handled) override {
        edited.push_back(element->getType());
        operation = nullptr;
        handled = true;
    }
    void selectionChanged() override {}
    void dragStarted() override {}
    void folderChosen(int32_t, const wxFileName&) override {}

    // Element types in the order of the requests, so a test can check the sequence as well as the
    // kinds.
    std::vector<int> edited;
};

/// The screen buttons the editor shows in its layer 99, by id.
std::map<int, peru::P<graphics::components::CGraphicScreenControl>>
screenButtons(graphics::components::CEditor& editor) {
    // The map sorts by id, so the order of the layers and controls does not matter to a
    // comparison. Layers without element controls are passed over.
    std::map<int, peru::P<graphics::components::CGraphicScreenControl>> buttons;
    for (const graphics::components::SViewLayer& layer : editor.getLayers())
        if (layer.id == 99 && layer.elementControls)
            for (int i = 0; i < layer.elementControls->getCount(); ++i) {
                peru::P<graphics::components::CGraphicScreenControl> control =
                    layer.elementControls->getControlAt(i);
                buttons[control->getId()] = control;
            }
    return buttons;
}

// The wizard is not opened here; its pages and their editors exist as soon as it is constructed.
// The scrolling page has two buttons more than the fading page.
TEST_F(CreditsWizardTest, NewElementButtonsInsertThroughTheEditorOfBothPages) {
    struct SCase {
        graphics::components::CEditor* editor;
        std::vector<int> buttons;
    };
    const SCase cases[] = {
        {m_wizard->getScrollingPage()->getEditor(), {6204, 6205, 6206, 6569, 6570}},
        {m_wizard->getFadingPage()->getEditor(), {6204, 6205, 6206}},
    };
    for (const SCase& c : cases) {
        CEditRecorder recorder;
        // The recorder lives for one round of the loop, so the editor must let go of it at the end
        // of the round, before it is destroyed.
        c.editor->setListener(&recorder);
        auto buttons = screenButtons(*c.editor);
        std::vector<int> ids;
        for (const auto& [id, button] : buttons)
            ids.push_back(id);
        EXPECT_EQ(ids, c.buttons);
        // Stacked at the top left, one below the other.
        double bottom = 0;
        // For each button the top must lie below the bottom of the one before, starting from 0, so
        // touching or overlapping buttons fail. The clicks follow the same order, which is why the
        // recorder must hold text, image and shape in that order.
        for (int id : {6204, 6205, 6206}) {
            const graphics::SRect rect = buttons[id]->getBoundingRect();
            EXPECT_EQ(rect.x, 4) << id;
            EXPECT_GT(rect.y, bottom) << id;
            bottom = rect.y + rect.height;
            buttons[id]->onClick(c.editor);
        }
        EXPECT_EQ(recorder.edited, (std::vector<int>{graphics::kTypeText, graphics::kTypeImage,
                                                     graphics::kTypeShape}));
        c.editor->setListener(nullptr);
    }
}

TEST_F(CreditsWizardTest, EditorCommandsReachTheEditorFromThePageAndFromTheWizard) {
    peru::P<CCreditsWizardResult> result = fadingCredits(1);
    run(
        [&] {
            CCreditsWizard::CEditFadingPage* fading = m_wizard->getFadingPage();
            ASSERT_EQ(current(), fading);
            fading->applyTemplate(0);
            graphics::components::CEditor* editor = fading->getEditor();
            // The editor takes the shown page at the end of its fade, on a paint.
            runMainLoopUntil([&] { return editor->getDocument()->getCount() > 1; },
                             std::chrono::seconds(10));
            const int elements = editor->getDocument()->getCount();
            ASSERT_GT(elements, 1);
            struct SCase {
                wxWindow* handler;
                wxWindow* origin;
            };
            // The same command is sent once to the page and once to the wizard, each with a
            // control of its own as the origin, so both routes to the editor are covered.
            const SCase cases[] = {
                {fading, XRCCTRL(*fading, "DurationTextField", wxWindow)},
                {m_wizard, button(wxID_CANCEL)},
            };
            for (const SCase& c : cases) {
                // Without this the second round could pass on the selection left by the first.
                editor->clearSelection(true);
                wxCommandEvent selectAll(wxEVT_MENU, graphics::components::kCmdSelectAll);
                selectAll.SetEventObject(c.origin);
                EXPECT_TRUE(c.handler->GetEventHandler()->ProcessEvent(selectAll));
                EXPECT_EQ(editor->getSelectionCount(), elements) << c.handler->GetName();
            }
        },
        nullptr, nullptr, *result, true);
}

/// A movie of a broken length whose pictures never come: none, or an empty
/// frame.
class CNoPictures : public ICreditsWizardImagePreviewListener {
public:
    double getMovieDuration() override { return -5; }
    std::unique_ptr<wxBitmap> getPreviewImage(double) override {
        // The count goes up before the test, so the first request gets null, the second an empty
        // bitmap, and so on in turn. Both forms of a missing picture therefore occur when at least
        // two are asked for.
        return ++asked % 2 ? nullptr : std::make_unique<wxBitmap>();
    }
    int asked = 0;
};

TEST_F(CreditsWizardTest, BadInputLeavesThePagesWorking) {
    CNoPictures noPictures;
    // With two types this makes eight rounds, each with a new wizard and a new result.
    const double durations[] = {0, -20, 1e12, std::nan("")};
    for (int type : {ct_scrolling, ct_fading})
        for (double duration : durations) {
            delete m_wizard;
            // Nothing here creates the modules file, so the template lists stay empty, which the
            // steps check first.
            m_wizard = new CCreditsWizard(m_frame, &noPictures, *m_app, *m_skins,
                                          wxFileName(m_folders->folder.path("none.xml")));
            peru::P<CCreditsWizardResult> result = newCreditsResult();
            result->setType(type);
            result->setTransparent();
            result->setPosition(cp_end);
            result->setDuration(duration);
            peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
            auto picture = peru::newObject<graphics::CGraphicImage>();
            // The picture has a size but no file behind it, and the second page has no elements at
            // all. Both must get through the editing page to the result.
            picture->setFileName(wxFileName(m_folders->folder.path("gone.png")));
            picture->setSize(graphics::SPoint(50, 20));
            page->add(picture.get());
            result->addDocument(page);
            result->addDocument(graphics::CGraphicDocument::create());

            const bool finished = run(
                [&] {
                    CCreditsWizard::CEditScrollingPage* scrolling = m_wizard->getScrollingPage();
                    CCreditsWizard::CEditFadingPage* fading = m_wizard->getFadingPage();
                    EXPECT_EQ(scrolling->getTemplates()->GetItemCount(), 0);
                    EXPECT_EQ(fading->getTemplates()->GetItemCount(), 0);
                    // With empty lists index 0 is already out of range, so these calls must do
                    // nothing harmful. Both pages are worked on, whichever is showing.
                    scrolling->addTemplate(0, true);
                    fading->applyTemplate(0);
                    fading->addNewPage();
                    fading->refreshChangedThumbnail();
                    // Paints the background layers, which ask for pictures.
                    (current() == scrolling ? scrolling->getEditor() : fading->getEditor())
                        ->Update();
                    // In edit-only mode this button finishes the wizard, so the fixture's run has
                    // nothing to cancel and returns true.
                    press(wxID_FORWARD);
                },
                nullptr, nullptr, *result, true);
            ASSERT_TRUE(finished) << type << " " << duration;
            EXPECT_GE(result->getDocumentCount(), 1) << type << " " << duration;
            // Of the four durations NaN is the one that is not finite, so it must have been
            // replaced on the way to the result.
            EXPECT_TRUE(std::isfinite(result->getDuration())) << type << " " << duration;
        }
    // The wizard was given the address of noPictures, which ends with this function, so it is
    // deleted here and not left to TearDown.
    delete m_wizard;
    m_wizard = nullptr;
}

}  // namespace
}  // namespace med
