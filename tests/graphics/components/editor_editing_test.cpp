// Editing elements in their dialogs and picture files, inserting new ones,
// and the element and background commands, each judged by the document and
// the undo history it leaves. Fixture pictures and animations are made by
// ImageMagick and zip; file dialogs are answered by a provider.
#include "graphics/components/editor.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <wx/testing.h>

#include "graphics/animation/graphic_animation_image.h"
#include "graphics/animation/i_animation.h"
#include "graphics/components/app.h"
#include "graphics/components/dialog_expectations.h"
#include "graphics/components/edit_shape_dialog.h"
#include "graphics/components/edit_table_dialog.h"
#include "graphics/components/edit_text_dialog.h"
#include "graphics/components/editor_fixture.h"
#include "graphics/components/graphic_control.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/i_dialog_provider.h"
#include "graphics/components/operation_element_list.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/table_ctrl.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/graphic_text_circle.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components::test {
namespace {

// Drives a live editor through its edit, insert, arrange and history commands and compares the
// document, the selection and the undo history afterwards. Whatever would wait for a user is
// replaced: the file dialog provider returns a preset path, the host listener can refuse an
// operation or claim an edit, and a queued callback closes modal dialogs. A test sets these
// answers, runs a command, then reads back the document and the counters. Answers stay in force
// until they are changed, so a test that moves from one case to the next has to switch them in
// between.
class CChosenFileDialog : public peru::CObject, public virtual IDialogProvider {
public:
    // Empties `paths` first, so no entry the caller left in it can pass for a choice. With an
    // empty `answer` it returns false and no path, which is how a cancelled dialog is played.
    bool showFileDialog(wxArrayString& paths, wxWindow*, const wxString& title, const wxString&,
                        const wxString&, bool, long, const wxString&) override {
        titles.push_back(title);
        paths.Clear();
        if (!answer.empty())
            paths.Add(answer);
        return !answer.empty();
    }
    wxString answer;
    // Gains one entry per request, so comparing the whole vector checks both the wording and how
    // often a file was asked for.
    std::vector<wxString> titles;
};

/// Confirms the shape dialog as it is.
class CConfirmShapeDialog : public wxExpectModalBase<CEditShapeDialog, CConfirmShapeDialog> {
protected:
    // wxTEST_DIALOG makes this the result of ShowModal, so the values the dialog was opened with
    // are the ones confirmed.
    int OnInvoked(CEditShapeDialog*) const override { return wxID_OK; }
};

/// Counts the editor's hub events.
class CHubEventCounter : public wxEvtHandler {
public:
    // One counter serves all hubs, so the total tells how many notifications came but not from
    // which hub.
    void onEvent(CNotifyEvent&) { ++events; }
    int events = 0;
};

/// Records what the editor tells its host; refuses or takes over editing
/// when asked to.
class CHostListener : public IEditorListener {
public:
    void extendMenu(wxMenu*) override {}
    void extendElementMenu(wxMenu*) override {}
    void elementAdded(CGraphicElement*) override { ++added; }
    bool allowOperation(COperation*, bool undo, bool redo) override {
        // Two independent vetoes: `refuseUndo` stops undo only, `refuseAll` stops only fresh
        // operations, where both flags are false. A redo passes either way. With `refuseUndo` set,
        // a delete still runs and only taking it back fails.
        return !(refuseUndo && undo) && !(refuseAll && !undo && !redo);
    }
    void operationDone(COperation*, bool, bool) override { ++done; }
    // Counts the request even when it declines. With `handled` false the editor goes on with its
    // own dialog; with `handled` true and a null operation the host has claimed the edit and
    // supplied nothing to execute, which the insert tests use as a cancelled dialog.
    void editElement(peru::P<COperation>& operation, CGraphicElement*, bool& handled) override {
        ++editRequests;
        handled = takeOverEditing;
        operation = nullptr;
    }
    void selectionChanged() override { ++selectionChanges; }
    void dragStarted() override {}
    void folderChosen(int32_t kind, const wxFileName& folder) override {
        // Joins kind and path into one string, such as "0 /tmp/x", so that a test can compare
        // both, and the number of calls, with a single vector.
        folders.push_back(std::to_string(kind) + " " + folder.GetPath().ToStdString());
    }

    bool refuseUndo = false;
    bool refuseAll = false;
    bool takeOverEditing = false;
    int added = 0, done = 0, editRequests = 0, selectionChanges = 0;
    std::vector<std::string> folders;
};

class CEditorEditingTest : public CEditorTest {
protected:
    void SetUp() override {
        // Has to come first: it creates `m_editor` and its document, which the lines below use.
        CEditorTest::SetUp();
        m_files = peru::newObject<CChosenFileDialog>();
        getApp()->setDialogProvider(m_files);
        m_editor->setListener(&m_listener);
        // Registers the same handler on each hub, so one change that notifies four hubs adds four
        // to the counter.
        for (int hub = 0; hub < kHubCount; ++hub)
            m_editor->getHubForTesting(EEditorHub(hub))
                ->add(&m_hubs, static_cast<NotifyHandler>(&CHubEventCounter::onEvent));
    }
    void TearDown() override {
        // Provider and acquirer are set on the application, not on the editor, so they are reset
        // here rather than left to the destruction of the editor. The acquirer is cleared even
        // though only the background test sets one.
        getApp()->setDialogProvider(nullptr);
        getApp()->setPictureAcquirer(nullptr);
        CEditorTest::TearDown();
    }
    /// Runs `recipe` (ImageMagick, zip, ...) in the temporary folder and
    /// answers the path of `name` there.
    std::string make(const std::string& name, const std::string& recipe) {
        const std::string path = m_folder.path() + "/" + name;
        // The recipe runs in a shell inside the folder, so it can use bare file names, including
        // those made by earlier calls in the same test. A failing tool is reported together with
        // its recipe, but the path is still returned and the test goes on.
        EXPECT_EQ(lumi_test::runTool("cd '" + m_folder.path() + "' && " + recipe).exitCode, 0)
            << recipe;
        return path;
    }
    void select(std::vector<peru::P<CGraphicElement>> elements) {
        m_editor->setSelection(elements, true);
    }
    /// Runs `action` while the modal frame of `TDialog` it opens is ended
    /// with OK after `inside` acted on it.
    template <class TDialog, class TAction>
    void withDialog(std::function<void(TDialog&)> inside, TAction action) {
        // Queued before `action` starts, because the action blocks in the modal loop of the dialog
        // and that loop is what runs the callback. `inside` is captured by value, so the callback
        // keeps its own copy however late it runs.
        wxTheApp->CallAfter([inside] {
            // The dialog is created deep inside the editor, so it is looked up among the top-level
            // windows by type. IsModal skips a dialog of that type that is not being shown
            // modally, for which EndModal would be invalid.
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<TDialog*>(window); dialog && dialog->IsModal()) {
                    inside(*dialog);
                    // Comes after `inside`, so the changes are in the dialog by the time the
                    // editor reads it on OK.
                    dialog->EndModal(wxID_OK);
                }
        });
        // Returns only once the dialog is closed, so results assigned in the action can be checked
        // right after withDialog.
        action();
    }

    lumi_test::CTempFolder m_folder;
    // Shared with the application, and kept here so that a test can change the answer between two
    // commands.
    peru::P<CChosenFileDialog> m_files;
    CHostListener m_listener;
    CHubEventCounter m_hubs;
};

// The longer side is limited to 3000 pixels with the proportions kept: 4000 x 2000 becomes 3000 x
// 1500. The element keeps its width of 200 and takes the 2:1 ratio, which gives a height of 100.
TEST_F(CEditorEditingTest, ALargePictureIsScaledDownAndTheElementTakesItsShape) {
    m_files->answer = make("big.png", "convert -size 4000x2000 xc:red big.png");
    auto image = peru::newObject<CGraphicImage>();
    image->setSize(SPoint(200, 200));
    image->setCenter(SPoint(100, 100));
    image->addStateFlags(kStateSelectable | kStateEditable);
    m_document->add(image);
    select({image});
    m_editor->runCommand(kCmdEdit);
    ASSERT_TRUE(image->getBitmap());
    EXPECT_EQ(image->getBitmap()->GetWidth(), 3000);
    EXPECT_EQ(image->getBitmap()->GetHeight(), 1500);
    EXPECT_EQ(image->getSize(), SPoint(200, 100));
    EXPECT_EQ(image->getName(), "big.png");
    EXPECT_EQ(m_listener.folders, std::vector<std::string>{"0 " + m_folder.path()});
    EXPECT_EQ(m_files->titles, std::vector<wxString>{"Open image "});

    // Picture and size were changed by one operation, so a single undo takes both back.
    m_editor->runCommand(kCmdUndo);
    EXPECT_FALSE(image->getBitmap());
    EXPECT_EQ(image->getSize(), SPoint(200, 200));

    // A file that is no picture: told, and nothing happens.
    m_files->answer = make("not.png", "echo nothing > not.png");
    select({image});
    wxString seen;
    // The message is caught by the expectation and its text stored in `seen`; without that the box
    // would wait for a click.
    wxTEST_DIALOG(m_editor->runCommand(kCmdEdit), CExpectMessage(seen));
    EXPECT_EQ(seen, "The image could not be loaded.");
    EXPECT_FALSE(image->getBitmap());
    // The only earlier step was undone above, so a failed load that still recorded a step would
    // show up here.
    EXPECT_FALSE(m_editor->getOperationHistory()->canUndo());
}

// The returned operation is inspected but not executed, so both rounds start from the same circle.
// An accepted dialog gives a stack of two operations, and a third joins only if the circle type
// differs from the one before.
TEST_F(CEditorEditingTest, CircularTextEditAddsTheCircleTypeOnlyWhenItChanged) {
    auto circle = peru::newObject<CGraphicTextCircle>();
    circle->setSize(SPoint(50, 50));
    circle->setPlainText("round", false);
    m_document->add(circle);
    for (const bool change : {false, true}) {
        peru::P<COperation> operation;
        withDialog<CEditTextDialog>(
            [change](CEditTextDialog& dialog) {
                // The types used here are 0 and 1, so subtracting from 1 picks the other one
                // whatever the dialog started with.
                if (change)
                    dialog.setCircleType(1 - dialog.getCircleType());
            },
            [&] { operation = m_editor->editText(circle); });
        auto* stack = dynamic_cast<COperationStackElement*>(operation.get());
        ASSERT_TRUE(stack) << change;
        EXPECT_EQ(stack->getCount(), change ? 3 : 2);
        EXPECT_EQ(stack->getName(), "Change Text");
    }
    // Cancelled: no operation.
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CEditTextDialog*>(window); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(m_editor->editText(circle));
}

// The box starts with its centre at 140 and a height of 16, so its bottom lies at 148. Growing
// about that centre would push it past the page end at 150, so the taller box has to move up until
// its bottom is exactly 150.
TEST_F(CEditorEditingTest, AnEditedTextThatWrapsGrowsItsBoxInsideThePageInTheSameStep) {
    // A one-line title box along the bottom of the 200 x 150 page.
    auto title = peru::newObject<CGraphicText>();
    title->setSize(SPoint(150, 16));
    title->setCenter(SPoint(100, 140));
    wxRichTextBuffer text;
    wxRichTextAttr big;
    big.SetFontFaceName("DejaVu Sans");
    big.SetFontPointSize(34);
    big.SetFontWeight(wxFONTWEIGHT_BOLD);
    text.AddParagraph("Happy Birthday!");
    // Styles the whole paragraph, since the large bold font is what makes the longer text too wide
    // for one line of 150.
    text.SetStyle(text.GetOwnRange(), big);
    title->setRichTextBuffer(&text);
    m_document->add(title);
    select({title});
    SPoint previewSize;
    withDialog<CEditTextDialog>(
        [&](CEditTextDialog& dialog) {
            // Written on in the title's own style, as typing at its end does.
            dialog.getTextField()->SetInsertionPointEnd();
            dialog.getTextField()->WriteText(" at the lake");
            // Read while the dialog is still open, to compare the preview with the size the
            // element gets after OK.
            previewSize = dialog.getPreviewClone()->getSize();
        },
        [&] { m_editor->runCommand(kCmdEdit); });
    EXPECT_EQ(title->getPlainText(), "Happy Birthday! at the lake");
    EXPECT_GT(title->getSize().y, 2 * 12.0) << "two lines of a 34-point font";
    EXPECT_EQ(title->getSize().x, 150);
    EXPECT_NEAR(title->getCenter().y + title->getSize().y / 2, 150, 1e-9) << "moved up";
    EXPECT_EQ(previewSize, title->getSize()) << "the preview placed it as OK did";

    // One undo has to bring back text, size and centre together; a separate step for the growth
    // would leave one of them changed.
    m_editor->runCommand(kCmdUndo);
    EXPECT_EQ(title->getPlainText(), "Happy Birthday!");
    EXPECT_EQ(title->getSize(), SPoint(150, 16));
    EXPECT_EQ(title->getCenter(), SPoint(100, 140));
}

// The row is appended to the table held by the dialog's control, and reaches the document's table
// only when the operation runs after OK. That keeps the original at one row for the undo.
TEST_F(CEditorEditingTest, TableEditAssignsTheEditedCopyInOneStep) {
    auto table = peru::newObject<CGraphicTable>();
    table->insertColumns(0, 2, 30);
    table->appendRow(10);
    table->setSize(SPoint(60, 10));
    table->addStateFlags(kStateSelectable | kStateEditable);
    m_document->add(table);
    select({table});
    withDialog<CEditTableDialog>(
        [](CEditTableDialog& dialog) { dialog.getTableCtrl()->getTable()->appendRow(10); },
        [&] { m_editor->runCommand(kCmdEdit); });
    EXPECT_EQ(table->getRowCount(), 2);
    EXPECT_EQ(m_editor->getUndoOperation()->getName(), "Change Table");
    m_editor->runCommand(kCmdUndo);
    EXPECT_EQ(table->getRowCount(), 1);
}

// The listener is asked first in either case. It declines for the circle, for which the editor
// then does nothing, and claims the rectangle. Neither path may leave a step in the history.
TEST_F(CEditorEditingTest, EditingIsSkippedForCirclesAndWhenTheHostTookItOver) {
    auto circle = peru::newObject<CGraphicCircle>();
    circle->setSize(SPoint(40, 40));
    circle->setCenter(SPoint(100, 75));
    circle->addStateFlags(kStateDefault | kStateSelectable | kStateEditable);
    m_document->add(circle);
    select({circle});
    m_editor->runCommand(kCmdEdit);
    EXPECT_EQ(m_listener.editRequests, 1);
    EXPECT_FALSE(m_editor->getOperationHistory()->canUndo());

    auto shape = add(SRect(10, 10, 30, 30));
    m_listener.takeOverEditing = true;
    // Off the handles, which lie on the corners, the edges' middles and the centre.
    const wxPoint inside = pixelOf(SPoint(18, 32));
    mouse(wxEVT_LEFT_DOWN, inside);
    mouse(wxEVT_LEFT_UP, inside);
    // The double click below is meant to edit the selected shape, so the test stops here if the
    // single click selected something else.
    ASSERT_EQ(selection(), std::vector<peru::P<CGraphicElement>>{shape});
    mouse(wxEVT_LEFT_DCLICK, inside);
    EXPECT_EQ(m_listener.editRequests, 2);
    EXPECT_FALSE(m_editor->getOperationHistory()->canUndo());
}

TEST_F(CEditorEditingTest, AnimationsLoadFromAGifOrAZipOfFrames) {
    // Makes the two frames that both recipes below read; the path returned for "frames" is not
    // used.
    make("frames", "convert -size 30x20 xc:red f1.png && convert -size 30x20 xc:blue f2.png");
    const struct {
        const char* name;
        const char* recipe;
    } cases[] = {{"anim.gif", "convert -delay 10 f1.png f2.png anim.gif"},
                 {"frames.zip", "zip -q frames.zip f1.png f2.png"}};
    for (const auto& c : cases) {
        m_files->answer = make(c.name, c.recipe);
        auto element = peru::newObject<animation::CGraphicAnimationImage>();
        element->setSize(SPoint(90, 90));
        m_document->add(element);
        // changeAnimation only builds the operation. The element has no animation until
        // executeOperation runs it.
        peru::P<COperation> operation = m_editor->changeAnimation(element);
        ASSERT_TRUE(operation) << c.name;
        m_editor->executeOperation(operation);
        ASSERT_TRUE(element->hasAnimation()) << c.name;
        EXPECT_EQ(element->getAnimation()->getWidth(), 30) << c.name;
        EXPECT_TRUE(element->getAnimation()->isLoop()) << c.name;
        // The 30 x 20 frames have a ratio of 3:2, so the width of 90 is kept and the height drops
        // from 90 to 60.
        EXPECT_EQ(element->getSize(), SPoint(90, 60)) << c.name;
    }
    // The file has a GIF signature but no image data, so it gets as far as the decoder before
    // failing. The result is a message and a null operation.
    m_files->answer = make("broken.gif", "echo GIF89a > broken.gif");
    auto element = peru::newObject<animation::CGraphicAnimationImage>();
    wxString seen;
    wxTEST_DIALOG(EXPECT_FALSE(m_editor->changeAnimation(element)), CExpectMessage(seen));
    EXPECT_EQ(seen, "The image could not be loaded.");
}

// Passing -1, -1 leaves the position to the editor, which puts each further insert 10 right and 10
// down: centres (60, 35), then (70, 45). A text with a content id goes in without an edit request.
TEST_F(CEditorEditingTest, HostInsertsStepAlongTheDiagonalAndOnlyEmptyTextsOpenTheDialog) {
    peru::P<CGraphicText> first = m_editor->addText(-1, -1, "$title", true);
    peru::P<CGraphicText> second = m_editor->addText(-1, -1, "$title", true);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getCenter(), SPoint(60, 35));
    EXPECT_EQ(second->getCenter(), SPoint(70, 45));
    EXPECT_EQ(first->getSize(), SPoint(60, 20));  // 0.3 of the 200 wide content box
    EXPECT_EQ(first->getContentId(), "$title");
    EXPECT_EQ(m_listener.editRequests, 0);
    EXPECT_EQ(m_listener.added, 2);
    EXPECT_EQ(selection(), std::vector<peru::P<CGraphicElement>>{second});

    // Without a content id the text dialog is asked for; cancelled, nothing is added.
    m_listener.takeOverEditing = true;
    EXPECT_FALSE(m_editor->addText(-1, -1, "", true));
    EXPECT_EQ(m_listener.editRequests, 1);
    EXPECT_EQ(m_document->getCount(), 2);

    // At a point: the top-left corner goes there.
    m_listener.takeOverEditing = false;
    peru::P<CGraphicShape> shape;
    // The shape dialog is confirmed unchanged. The size is 0.3 of the 200 x 150 page, that is 60 x
    // 45, and the given point becomes the top-left corner, not the centre.
    wxTEST_DIALOG(shape = m_editor->addShape(5, 6, 2, nullptr, false), CConfirmShapeDialog());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getTopLeft(), SPoint(5, 6));
    EXPECT_EQ(shape->getSize(), SPoint(60, 45));
    EXPECT_EQ(shape->getShapeType(), 2);

    // A veto from allowOperation has to leave the document as it was: the count stays at three,
    // two texts and one shape.
    m_listener.refuseAll = true;
    EXPECT_FALSE(m_editor->addText(-1, -1, "$x", true));
    EXPECT_EQ(m_document->getCount(), 3);
}

// The point (110, 60) lies in the control that spans 100 to 180 and 50 to 90. The circle goes to
// the control's centre (140, 70) rather than to the point, with 0.3 of the control's height of 40
// as its size.
TEST_F(CEditorEditingTest, ACircularTextOverAReferenceControlIsCentredInIt) {
    auto controls = CGraphicControls::create();
    controls->add(peru::newObject<CGraphicHotspot>(SRect(100, 50, 80, 40)));
    m_editor->setReferenceContainer(controls);
    m_listener.takeOverEditing = true;
    EXPECT_FALSE(m_editor->addTextCircle(110, 60, "", true));  // the dialog was cancelled

    withDialog<CEditTextDialog>(
        [](CEditTextDialog&) {},
        [&] {
            // Has to be reset inside the action, before addTextCircle, or the host would claim the
            // edit again and no dialog would open for the queued callback.
            m_listener.takeOverEditing = false;
            peru::P<CGraphicTextCircle> circle = m_editor->addTextCircle(110, 60, "", true);
            ASSERT_TRUE(circle);
            EXPECT_EQ(circle->getCenter(), SPoint(140, 70));
            EXPECT_NEAR(circle->getSize().x, 12, 1e-9);  // 0.3 of the smaller side
        });
}

// The original is centred at (20, 20). Its first copy lands at (30, 30) and a second copy of the
// same original at (40, 40), so repeated duplicates do not cover each other.
TEST_F(CEditorEditingTest, DuplicatesStepTenAndCutComesBackWithUndo) {
    auto a = add(SRect(10, 10, 20, 20));
    select({a});
    m_editor->runCommand(kCmdDuplicate);
    ASSERT_EQ(m_document->getCount(), 2);
    peru::P<CGraphicElement> copy1 = m_document->getElement(1);
    EXPECT_NE(copy1.get(), a.get());
    EXPECT_EQ(copy1->getCenter(), SPoint(30, 30));
    select({a});
    m_editor->runCommand(kCmdDuplicate);
    ASSERT_EQ(m_document->getCount(), 3);
    EXPECT_EQ(m_document->getElement(2)->getCenter(), SPoint(40, 40));
    EXPECT_EQ(selection(), std::vector<peru::P<CGraphicElement>>{m_document->getElement(2)});

    // Leaves out the second copy, so one element remains after the cut.
    select({a, copy1});
    m_editor->runCommand(kCmdCut);
    EXPECT_EQ(m_document->getCount(), 1);
    EXPECT_TRUE(selection().empty());
    m_editor->runCommand(kCmdUndo);
    ASSERT_EQ(m_document->getCount(), 3);
    // Undo has to restore the stacking order as well, not just the count: the original returns to
    // index 0, below the copy that was never cut.
    EXPECT_EQ(m_document->getElement(0).get(), a.get());
}

// The centres (10, 5) and (30, 5) turn about (20, 5), so both end at x = 20 and lie 20 apart
// vertically. The absolute difference leaves open which one is on top.
TEST_F(CEditorEditingTest, RotateAndFlipTurnTheSelectionAboutItsCentre) {
    auto a = add(SRect(0, 0, 20, 10));
    auto b = add(SRect(20, 0, 20, 10));
    select({a, b});
    m_editor->rotateSelection(90);
    EXPECT_NEAR(a->getCenter().x, 20, 1e-9);
    EXPECT_NEAR(b->getCenter().x, 20, 1e-9);
    EXPECT_NEAR(std::fabs(a->getCenter().y - b->getCenter().y), 20, 1e-9);
    EXPECT_NEAR(a->getRotation(), 90, 1e-9);

    auto c = add(SRect(100, 100, 20, 10));
    auto d = add(SRect(130, 120, 10, 10));
    select({c, d});
    const SPoint before = c->getCenter();
    m_editor->runCommand(kCmdFlipHorizontal);
    // The selection spans x from 100 to 140, so its axis is at 120 and a centre at 110 is mirrored
    // to 130. The y of 105 stays.
    EXPECT_EQ(c->getCenter(), SPoint(130, 105));
    EXPECT_TRUE(c->isMirror(1));
    // A second flip has to cancel the first in both position and mirror flag.
    m_editor->runCommand(kCmdFlipHorizontal);
    EXPECT_EQ(c->getCenter(), before);
    EXPECT_FALSE(c->isMirror(1));
}

TEST_F(CEditorEditingTest, ArrangeMovesOrFitsAndLeavesAFlatAxisUnscaled) {
    auto a = add(SRect(0, 0, 50, 50));
    auto b = add(SRect(50, 0, 50, 50));
    select({a, b});
    // Moves without scaling: the target spans y from 200 to 250, so the centres go to 225 while x
    // is kept.
    m_editor->arrange(kArrangeCenterVertical, SRect(0, 200, 100, 50));
    EXPECT_EQ(a->getCenter(), SPoint(25, 225));
    m_editor->runCommand(kCmdUndo);
    EXPECT_EQ(a->getCenter(), SPoint(25, 25));

    select({a, b});
    // The selection is 100 x 50 and the target 200 x 200, so x is scaled by 2 and y by 4: a 50 x
    // 50 element becomes 100 x 200, and the centre (75, 25) becomes (150, 100).
    m_editor->arrange(kArrangeFit, SRect(0, 0, 200, 200));
    EXPECT_EQ(a->getSize(), SPoint(100, 200));
    EXPECT_EQ(b->getCenter(), SPoint(150, 100));

    // Both lines lie at x = 10, so the selection has no width and a scale of 30 / 0 would spoil
    // the coordinates. The axis is only moved, to the target's left edge at 50.
    auto line1 = add(SRect(10, 100, 0, 20));
    auto line2 = add(SRect(10, 130, 0, 20));
    select({line1, line2});
    m_editor->arrange(kArrangeFit, SRect(50, 0, 30, 100));
    EXPECT_EQ(line1->getSize().x, 0);
    EXPECT_TRUE(std::isfinite(line1->getCenter().x));
    EXPECT_EQ(line1->getCenter().x, 50);
}

TEST_F(CEditorEditingTest, HistoryCommandsAskTheListenerAndTellTheHubs) {
    // With an empty history, undo and redo must reach neither the listener nor the hubs.
    m_editor->runCommand(kCmdUndo);
    m_editor->runCommand(kCmdRedo);
    EXPECT_EQ(m_hubs.events, 0);
    EXPECT_EQ(m_listener.done, 0);

    auto a = add(SRect(0, 0, 50, 50));
    select({a});
    m_editor->runCommand(kCmdDelete);
    EXPECT_EQ(m_document->getCount(), 0);
    m_listener.refuseUndo = true;
    // The refused undo has to keep its step in the history, because the same command succeeds once
    // the veto is lifted.
    m_editor->runCommand(kCmdUndo);
    EXPECT_EQ(m_document->getCount(), 0);
    m_listener.refuseUndo = false;
    // Drops the events of the delete, so that the count below belongs to the one undo.
    m_hubs.events = 0;
    m_editor->runCommand(kCmdUndo);
    EXPECT_EQ(m_document->getCount(), 1);
    EXPECT_EQ(m_hubs.events, 4);  // history, document, selection, elements

    // A new document: no undo, no redo.
    m_editor->runCommand(kCmdRedo);
    m_editor->runCommand(kCmdUndo);
    EXPECT_TRUE(m_editor->getOperationHistory()->canRedo());
    m_editor->setDocument(documentOf(SRect(0, 0, 100, 100)));
    EXPECT_FALSE(m_editor->getOperationHistory()->canUndo());
    EXPECT_FALSE(m_editor->getOperationHistory()->canRedo());
}

// Indexes follow the stacking order. Bringing the first element to the front makes it index 1, so
// the text added later gets index 2, the place its replacement takes at the end.
TEST_F(CEditorEditingTest, OrderGroupClearAndConvertAreUndoableSteps) {
    auto a = add(SRect(0, 0, 50, 50));
    auto b = add(SRect(50, 0, 50, 50));
    select({a});
    m_editor->runCommand(kCmdToFront);
    EXPECT_EQ(m_document->getElement(1).get(), a.get());
    select({a, b});
    m_editor->runCommand(kCmdGroup);
    EXPECT_TRUE(a->sharesGroupWith(b));
    m_editor->runCommand(kCmdUngroup);
    EXPECT_FALSE(a->sharesGroupWith(b));

    auto text = peru::newObject<CGraphicText>();
    text->setSize(SPoint(40, 20));
    text->setPlainText("words", false);
    m_document->add(text);
    select({a, text});
    m_editor->runCommand(kCmdConvertToTextCircle);  // not all texts: nothing
    EXPECT_EQ(m_document->indexOf(text), 2);
    select({text});
    // Clearing empties the text but leaves the element in the document, so undo brings back the
    // words in the same object.
    m_editor->runCommand(kCmdClear);
    EXPECT_TRUE(text->isEmpty());
    m_editor->runCommand(kCmdUndo);
    EXPECT_FALSE(text->isEmpty());
    select({text});
    m_editor->runCommand(kCmdConvertToTextCircle);
    // Conversion swaps in a new element, so the old one is no longer found, while the new one sits
    // at its index.
    EXPECT_EQ(m_document->indexOf(text), -1);
    EXPECT_EQ(m_document->getElement(2)->getType(), 4);
}

// The larger of the two scale factors is used so that no part of the page stays bare. For 40 x 10
// on 200 x 150 these are 5 and 15, giving 600 x 150; for 10 x 30 they are 20 and 5, giving 200 x
// 600.
TEST_F(CEditorEditingTest, BackgroundReplacesTheLastOneInOneStepAndCoversTheContent) {
    const wxBitmap wide(40, 10);
    // A bitmap passed in is used directly; the command further down gets its picture through the
    // file dialog provider.
    peru::P<CGraphicImage> first = m_editor->loadBackground(&wide);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->hasTag("background"));
    EXPECT_EQ(first->getSize(), SPoint(600, 150));  // covers 200 x 150
    EXPECT_EQ(first->getCenter(), SPoint(100, 75));
    EXPECT_EQ(m_document->indexOf(first), 0);

    m_files->answer = make("tall.png", "convert -size 10x30 xc:green tall.png");
    m_editor->runCommand(kCmdLoadBackground);
    ASSERT_EQ(m_document->getCount(), 1);
    peru::P<CGraphicElement> second = m_document->getElement(0);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->getSize(), SPoint(200, 600));
    EXPECT_EQ(m_listener.folders, std::vector<std::string>{"1 " + m_folder.path()});
    // Removing the old background and adding the new one form one step, so a single undo brings
    // back the very same first image.
    m_editor->runCommand(kCmdUndo);
    ASSERT_EQ(m_document->getCount(), 1);
    EXPECT_EQ(m_document->getElement(0).get(), first.get());

    m_editor->runCommand(kCmdClearBackground);
    EXPECT_EQ(m_document->getCount(), 0);
    m_editor->runCommand(kCmdClearBackground);  // nothing left: no step
    // Shows that the second clear recorded nothing: otherwise this undo would take back that empty
    // step and the count would stay at 0.
    m_editor->runCommand(kCmdUndo);
    EXPECT_EQ(m_document->getCount(), 1);

    // An acquired picture goes in as a picture or as the background.
    getApp()->setPictureAcquirer([](CEditor*) { return wxBitmap(16, 8); });
    // True inserts an ordinary picture, placed like the first host insert at (60, 35); false makes
    // it the background, at index 0 beneath the rest.
    peru::P<CGraphicElement> acquired = m_editor->acquirePicture(true);
    ASSERT_TRUE(acquired);
    EXPECT_TRUE(acquired->hasTag("acquired"));
    EXPECT_EQ(acquired->getCenter(), SPoint(60, 35));
    acquired = m_editor->acquirePicture(false);
    ASSERT_TRUE(acquired);
    EXPECT_TRUE(acquired->hasTag("acquired") && acquired->hasTag("acquired-background"));
    EXPECT_EQ(m_document->indexOf(acquired), 0);
}

TEST_F(CEditorEditingTest, EveryCommandTakesAnyElementAndALockedEditorOffersNone) {
    // Claimed edits open no dialog, and the file provider has no answer set, so it reports a
    // cancel. The loop can thus run through the ids without waiting for input.
    m_listener.takeOverEditing = true;
    for (int id = kCmdFirstCommand; id <= kCmdLastCommand; ++id) {
        // These open prompts of their own; their cases are tested above.
        if (id == kCmdMoveResize || id == kCmdInsertTextId || id == kCmdInsertContentIndex)
            continue;
        // A square and an element of no size, in a fresh document each time.
        m_document = documentOf(SRect(0, 0, 200, 150));
        m_editor->setDocument(m_document);
        select({add(SRect(0, 0, 50, 50)), add(SRect(50, 0, 0, 0))});
        EXPECT_NO_THROW(m_editor->runCommand(id)) << id;
    }
    m_editor->setLocked(true);
    // Covers the full range, including the three ids skipped above, because asking whether a
    // command is enabled does not run it.
    for (int id = kCmdFirstCommand; id <= kCmdLastCommand; ++id)
        EXPECT_FALSE(m_editor->isCommandEnabled(id)) << id;
}

}  // namespace
}  // namespace graphics::components::test
