// The text dialog run modally and driven from inside its loop: placement
// over a rectangle, the basic style of a first typed character, paragraph
// commands at their limits, the font button's label, plain text in mode 1,
// what OK and every other end write back, the circle tools and the preview,
// colours without a selection, URLs and symbols.
#include "graphics/components/edit_text_dialog.h"

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/toolbar.h>

#include "graphics/components/color_combo_box.h"
#include "graphics/components/dialog_expectations.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/symbol_picker_dialog.h"
#include "graphics/components/view.h"
#include "graphics/components/view_fixture.h"
#include "graphics/graphic_text_circle.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "tlm_lang_manager/language_manager.h"

namespace graphics::components::test {
namespace {

/// A buffer of one paragraph in one style.
void fill(wxRichTextBuffer& buffer, const wxString& text, const wxRichTextAttr& style) {
    // Earlier content is dropped so that the text starts at position 0. The style is set over the
    // whole range, which covers character attributes such as weight as well as paragraph ones such
    // as indent.
    buffer.Clear();
    buffer.AddParagraph(text);
    buffer.SetStyle(buffer.GetOwnRange(), style);
}

/// The attributes the character at `position` carries itself.
wxRichTextAttr ownStyle(wxRichTextBuffer& buffer, long position) {
    // GetStyle would merge in what the paragraph and the basic style contribute; the leaf object
    // shows what was set on the text itself. There is no leaf at a position outside the text, and
    // default attributes are returned then.
    wxRichTextObject* leaf = buffer.GetLeafObjectAtPosition(position);
    return leaf ? leaf->GetAttributes() : wxRichTextAttr();
}

// Unlike the table fixture, a test makes its dialog once and may run it many times, with a new
// buffer or the same one.
class EditTextDialogTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one of the base class, so the base has to be called by
        // name, and first, before anything of the toolkit is used.
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void TearDown() override {
        if (m_dialog)
            m_dialog->Destroy();
        peru::testing::drainMainLoop();
    }
    // Must be called before run, which uses m_dialog without a check. It does not destroy an
    // earlier dialog, so a test that makes a second one destroys the first itself.
    CEditTextDialog& make(CGraphicElement* element = nullptr, bool toolBar = true) {
        m_dialog =
            new CEditTextDialog(nullptr, nullptr, wxDEFAULT_FRAME_STYLE, true, toolBar, element);
        return *m_dialog;
    }
    /// Runs the dialog over `buffer`; `during` acts inside the modal run and
    /// ends it (or it ends with Cancel).
    bool run(wxRichTextBuffer& buffer, std::function<void(CEditTextDialog&)> during, int mode = 0,
             const wxRect& placement = wxRect()) {
        // Queued before editBuffer blocks, and dispatched by the modal loop that it starts. If the
        // function leaves the dialog open, Cancel closes it, so a forgotten end gives false and
        // not a hanging test.
        wxTheApp->CallAfter([this, during] {
            during(*m_dialog);
            if (m_dialog->IsModal() && !m_dialog->getModalData()->isEnded())
                m_dialog->EndModal(wxID_CANCEL);
        });
        return m_dialog->editBuffer(mode, buffer, placement, nullptr);
    }
    static void command(CEditTextDialog& dialog, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // Sends one character event directly to the field's handlers, which needs no keyboard focus.
    // Both the key code and the Unicode value are filled in, and the field's id is set so that
    // handlers bound by id match as well.
    static void type(CEditTextDialog& dialog, wxChar character) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = character;
        key.m_uniChar = character;
        key.SetId(kIdTextField);
        key.SetEventObject(dialog.getTextField());
        dialog.getTextField()->GetEventHandler()->ProcessEvent(key);
    }

    CEditTextDialog* m_dialog = nullptr;
};

TEST_F(EditTextDialogTest, APlacementRectangleGrowsToTheFieldsMinimumAndWidthZeroCentres) {
    make();
    wxRichTextBuffer buffer;
    wxRect field;
    // The rectangle asks for 300 by 20, less than the field's minimum in both directions, so the
    // field ends up at 450 by 50. It is measured in screen coordinates while the dialog is open.
    run(
        buffer, [&](CEditTextDialog& dialog) { field = dialog.getTextField()->GetScreenRect(); }, 0,
        wxRect(200, 150, 300, 20));
    EXPECT_EQ(field.GetSize(), wxSize(450, 50));

    wxPoint centre;
    // No placement is given, so the default rectangle with width 0 is passed and the dialog
    // centres itself. The centre is compared horizontally, with two pixels of slack for halving
    // odd widths.
    run(buffer, [&](CEditTextDialog& dialog) {
        const wxRect frame = dialog.GetScreenRect();
        centre = frame.GetPosition() + wxPoint(frame.width / 2, frame.height / 2);
    });
    const wxRect screen = wxGetClientDisplayRect();
    EXPECT_NEAR(centre.x, screen.x + screen.width / 2, 2);
}

TEST_F(EditTextDialogTest, AnEmptyTextsFirstCharacterTakesTheBasicStyleOnce) {
    make();
    wxRichTextBuffer buffer;
    // The basic style of an empty text has no character to sit on, so the first one typed has to
    // receive it as its own attributes, which is why the test asks ownStyle for the size.
    wxRichTextAttr basic;
    basic.SetFontWeight(wxFONTWEIGHT_BOLD);
    basic.SetFontSize(20);
    buffer.SetBasicStyle(basic);
    ASSERT_TRUE(run(buffer, [](CEditTextDialog& dialog) {
        type(dialog, 'x');
        wxRichTextBuffer& text = dialog.getTextField()->GetBuffer();
        EXPECT_EQ(ownStyle(text, 0).GetFontSize(), 20);
        // x is set back to normal weight before y is typed in front of it. If the basic style were
        // applied again at the second key, x would turn bold once more.
        wxRichTextAttr normal;
        normal.SetFontWeight(wxFONTWEIGHT_NORMAL);
        dialog.getTextField()->SetStyle(0, 1, normal);
        dialog.getTextField()->SetInsertionPoint(0);
        type(dialog, 'y');
        dialog.EndModal(wxID_OK);
    }));
    EXPECT_EQ(buffer.GetText(), "yx");
    // x has moved to position 1, behind y.
    EXPECT_EQ(ownStyle(buffer, 1).GetFontWeight(), wxFONTWEIGHT_NORMAL);
}

TEST_F(EditTextDialogTest, AfterAClickTypedAndPastedTextStaysInTheOrderItCame) {
    // Each case clicks into the field (a new text has no paragraph at all), takes
    // its selection, writes `pasted` (as a paste does) and then types `typed` one
    // key at a time.
    struct SCase {
        const char* text;
        bool selectAll;
        const char* pasted;
        const char* typed;
        const char* want;
    };
    // The four cases cover typing into nothing, typing after a paste into nothing, typing over a
    // selection, and typing after a paste over a selection.
    const SCase cases[] = {
        {"", false, "", "Hello", "Hello"},
        {"", false, "Summer", " Holiday", "Summer Holiday"},
        {"old", true, "", "new", "new"},
        {"old", true, "Summer", "!", "Summer!"},
    };
    make();
    for (const SCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "into \"" << test.text << "\": " << test.pasted
                                        << "+" << test.typed);
        wxRichTextBuffer buffer;
        if (*test.text)
            buffer.AddParagraph(test.text);
        ASSERT_TRUE(run(buffer, [&](CEditTextDialog& dialog) {
            CRichTextCtrl& field = *dialog.getTextField();
            // The press and the release hit the same point, which makes a click and not a drag,
            // and lets the field's own mouse handling place the caret.
            for (wxEventType kind : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
                wxMouseEvent click(kind);
                click.m_x = 40;
                click.m_y = 60;
                click.m_leftDown = kind == wxEVT_LEFT_DOWN;
                click.SetEventObject(&field);
                field.GetEventHandler()->ProcessEvent(click);
            }
            // Comes after the click, because a click would drop the selection.
            if (test.selectAll)
                field.SelectAll();
            // A paste removes the selection and then writes. In the case without a paste, the
            // first typed key has to replace the selected text itself.
            if (*test.pasted) {
                field.DeleteSelectedContent();
                field.WriteText(test.pasted);
            }
            // Single keys show whether the caret moves on with the text: if it stayed at the
            // front, Hello would come out as olleH.
            for (const char* key = test.typed; *key; ++key)
                type(dialog, wxChar(*key));
            dialog.EndModal(wxID_OK);
        }));
        EXPECT_EQ(buffer.GetText(), test.want);
    }
}

TEST_F(EditTextDialogTest, IndentAndSpacingLessStopAtZero) {
    struct SCase {
        int id;
        int indent, spacing;
        int wantIndent, wantSpacing;
    };
    // The two limits differ. Indent moves by 100 and is cut at zero, so 50 becomes 0 and 250
    // becomes 150. Spacing moves by 20 and is left alone when less than a full step remains, so 19
    // stays 19 while 20 becomes 0.
    const SCase cases[] = {
        {kIdTextIndentLess, 0, 0, 0, 0},
        {kIdTextIndentLess, 50, 0, 0, 0},
        {kIdTextIndentLess, 250, 0, 150, 0},
        {kIdTextIndentMore, 0, 0, 100, 0},
        {kIdTextParagraphSpacingLess, 0, 19, 0, 19},
        {kIdTextParagraphSpacingLess, 0, 20, 0, 0},
        {kIdTextParagraphSpacingMore, 0, 19, 0, 39},
    };
    make();
    for (const SCase& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << test.id << " from " << test.indent << "/" << test.spacing);
        wxRichTextBuffer buffer;
        wxRichTextAttr style;
        style.SetLeftIndent(test.indent, 0);
        style.SetParagraphSpacingAfter(test.spacing);
        fill(buffer, "paragraph", style);
        ASSERT_TRUE(run(buffer, [&](CEditTextDialog& dialog) {
            // Nothing is selected, so the command works on the paragraph that holds the caret.
            command(dialog, test.id);
            dialog.EndModal(wxID_OK);
        }));
        wxRichTextAttr after;
        buffer.GetStyle(0, after);
        EXPECT_EQ(after.GetLeftIndent(), test.wantIndent);
        EXPECT_EQ(after.GetParagraphSpacingAfter(), test.wantSpacing);
    }
}

TEST_F(EditTextDialogTest, TheFontButtonNamesBoldBeforeItalicAndNothingForSlanted) {
    make();
    struct SCase {
        wxFontWeight weight;
        wxFontStyle style;
        const char* label;
    };
    // The label has room for one word: bold hides italic, Normal needs both normal weight and
    // normal style, and a slanted style matches none of them, which leaves the text after the last
    // comma empty.
    const SCase cases[] = {
        {wxFONTWEIGHT_BOLD, wxFONTSTYLE_ITALIC, "Font: DejaVu Sans, 14, Bold"},
        {wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, "Font: DejaVu Sans, 14, Italic"},
        {wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, "Font: DejaVu Sans, 14, Normal"},
        {wxFONTWEIGHT_NORMAL, wxFONTSTYLE_SLANT, "Font: DejaVu Sans, 14, "},
        // Stored rich text of older versions writes bold as 92.
        {static_cast<wxFontWeight>(92), wxFONTSTYLE_NORMAL, "Font: DejaVu Sans, 14, Bold"},
    };
    for (const SCase& test : cases) {
        wxRichTextBuffer buffer;
        wxRichTextAttr style;
        style.SetFontFaceName("DejaVu Sans");
        style.SetFontSize(14);
        style.SetFontWeight(test.weight);
        style.SetFontStyle(test.style);
        fill(buffer, "styled", style);
        wxString label;
        run(buffer, [&](CEditTextDialog& dialog) {
            // The button's label is refreshed by the update events of idle time, which are forced
            // here because the callback has not gone back to the loop.
            dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
            label = dialog.getFontButton()->GetLabel();
        });
        EXPECT_EQ(label, test.label);
    }
}

TEST_F(EditTextDialogTest, ModeOneReturnsTheCharactersInTheFirstCharactersStyle) {
    make();
    wxRichTextBuffer buffer;
    buffer.Clear();
    // The two paragraphs put A and b at 0 and 1, the paragraph end at 2, and c and d at 3 and 4;
    // the check below therefore leaves out position 2.
    buffer.AddParagraph("Ab");
    buffer.AddParagraph("cd");
    wxRichTextAttr first;
    first.SetFontWeight(wxFONTWEIGHT_BOLD);
    first.SetTextColour(*wxRED);
    buffer.SetStyle(wxRichTextRange(0, 1), first);
    // The text after the first character becomes italic, so losing the italics shows that the
    // first character's style was laid over the whole text.
    wxRichTextAttr rest;
    rest.SetFontStyle(wxFONTSTYLE_ITALIC);
    buffer.SetStyle(wxRichTextRange(1, 5), rest);
    // In mode 1 the result is rebuilt from the plain characters even when the user just presses
    // OK.
    ASSERT_TRUE(run(
        buffer, [](CEditTextDialog& dialog) { dialog.EndModal(wxID_OK); }, 1));
    EXPECT_EQ(buffer.GetText(), "Ab\ncd");
    for (long position : {0L, 1L, 3L, 4L}) {
        wxRichTextAttr style;
        ASSERT_TRUE(buffer.GetStyle(position, style));
        EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_BOLD) << position;
        EXPECT_EQ(style.GetTextColour(), *wxRED) << position;
        EXPECT_NE(style.GetFontStyle(), wxFONTSTYLE_ITALIC) << position;
    }
}

TEST_F(EditTextDialogTest, OkWritesBackUnchangedTextAndEveryOtherEndLeavesTheBuffer) {
    make();
    wxRichTextBuffer buffer;
    buffer.AddParagraph("keep");
    // The flag is cleared so that finding it set afterwards proves that OK wrote to the buffer
    // although nothing was edited.
    buffer.Modify(false);
    ASSERT_TRUE(run(buffer, [](CEditTextDialog& dialog) { dialog.EndModal(wxID_OK); }));
    EXPECT_TRUE(buffer.IsModified());
    EXPECT_EQ(buffer.GetText(), "keep");

    // Each entry is a name for the failure trace and a way of closing the dialog without OK.
    const std::pair<const char*, std::function<void(CEditTextDialog&)>> ends[] = {
        {"cancel button",
         [](CEditTextDialog& dialog) {
             // The click is sent to the button itself and, being a command event, travels up to
             // the dialog when the button does not handle it.
             wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
             click.SetEventObject(dialog.FindWindow(wxID_CANCEL));
             dialog.FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
         }},
        {"escape",
         [](CEditTextDialog& dialog) {
             // Escape is sent as a character hook, the event a window gets before normal key
             // handling.
             wxKeyEvent key(wxEVT_CHAR_HOOK);
             key.m_keyCode = WXK_ESCAPE;
             key.SetEventObject(&dialog);
             dialog.GetEventHandler()->ProcessEvent(key);
         }},
        {"close box", [](CEditTextDialog& dialog) { dialog.Close(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        buffer.Modify(false);
        // A lambda cannot capture a structured binding directly in C++17, so the binding is
        // captured through a new name.
        EXPECT_FALSE(run(buffer, [&end = end](CEditTextDialog& dialog) {
            // The field's text is changed first, so a write-back by mistake would show in the
            // buffer.
            dialog.getTextField()->SetValue("changed");
            end(dialog);
            // Has to be checked in here: if the end did nothing, run would close the dialog with
            // Cancel and the result outside would look the same.
            EXPECT_TRUE(dialog.getModalData()->isEnded());
        }));
        EXPECT_EQ(buffer.GetText(), "keep");
        EXPECT_FALSE(buffer.IsModified());
    }
}

TEST_F(EditTextDialogTest, TheCircleToolsBelongToCirclesAndRepaintThePreviewAtOnce) {
    // An ordinary text gets a preview but no circle tools; it is the counterpart to the circle
    // below.
    auto text = peru::newObject<CGraphicText>();
    text->setSize(SPoint(60, 20));
    make(text.get());
    EXPECT_NE(m_dialog->getPreview(), nullptr);
    EXPECT_EQ(m_dialog->GetToolBar()->FindById(kIdTextConvex), nullptr);
    // make replaces the pointer, so the first dialog is destroyed while it can still be reached.
    m_dialog->Destroy();

    auto circle = peru::newObject<CGraphicTextCircle>();
    circle->setSize(SPoint(60, 60));
    wxRichTextBuffer words;
    words.AddParagraph("AROUND THE CIRCLE");
    circle->setRichTextBuffer(&words);
    make(circle.get());
    ASSERT_NE(m_dialog->GetToolBar()->FindById(kIdTextConcave), nullptr);
    // Gives the preview a real area to paint on before the first picture is taken.
    m_dialog->SetClientSize(700, 400);
    m_dialog->Layout();
    wxRichTextBuffer buffer;
    buffer.AddParagraph("AROUND THE CIRCLE");
    ASSERT_TRUE(run(buffer, [](CEditTextDialog& dialog) {
        // The picture from before the command is kept for comparison with the one painted right
        // after it, without going back to the event loop in between.
        const wxImage convex = paintedImage(*dialog.getPreview());
        command(dialog, kIdTextConcave);
        auto* clone = dynamic_cast<CGraphicTextCircle*>(dialog.getPreviewClone().get());
        // A failed assertion leaves just this lambda; run then cancels the dialog, and the outer
        // assertion fails on the false result.
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->getCircleData(), CGraphicTextCircle::kConcave);
        EXPECT_TRUE(dialog.GetToolBar()->GetToolState(kIdTextConcave));
        EXPECT_FALSE(dialog.GetToolBar()->GetToolState(kIdTextConvex));
        const wxImage concave = paintedImage(*dialog.getPreview());
        // An image holds three bytes per pixel, so the whole picture is compared. The size is that
        // of the first image, which relies on the preview not being resized between the two.
        EXPECT_NE(0, memcmp(convex.GetData(), concave.GetData(),
                            size_t(convex.GetWidth()) * convex.GetHeight() * 3));
        dialog.EndModal(wxID_OK);
    }));
    // The choice can still be read from the dialog after it has closed; 1 is the concave setting
    // here.
    EXPECT_EQ(m_dialog->getCircleType(), 1);
}

TEST_F(EditTextDialogTest, AColourWithoutSelectionColoursWhatIsTypedNext) {
    make();
    wxRichTextBuffer buffer;
    buffer.AddParagraph("ab");
    ASSERT_TRUE(run(buffer, [](CEditTextDialog& dialog) {
        // The caret is set between a and b with nothing selected, so the colour has no text to
        // apply to and must wait for the next key.
        dialog.getTextField()->SetInsertionPoint(1);
        CColorComboBox* combo = dialog.getColourCombo();
        combo->selectColour(wxColour(255, 0, 0));
        // Selecting a colour in code sends no event, so one is sent under the id of the colour
        // control, with the selected index.
        wxCommandEvent choose(wxEVT_COMBOBOX, kIdTextColour);
        choose.SetInt(combo->GetSelection());
        choose.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(choose);
        type(dialog, 'z');
        dialog.EndModal(wxID_OK);
    }));
    EXPECT_EQ(buffer.GetText(), "azb");
    wxRichTextAttr typed, kept;
    buffer.GetStyle(1, typed);
    // Position 0 is the a that was there before; it must not be coloured by the choice.
    buffer.GetStyle(0, kept);
    EXPECT_EQ(typed.GetTextColour(), wxColour(255, 0, 0));
    EXPECT_NE(kept.GetTextColour(), wxColour(255, 0, 0));
}

TEST_F(EditTextDialogTest, ASymbolComesInWithTheChosenFontAndJapaneseStartsOnHiragana) {
    make();
    // The current language belongs to a manager that other tests share, so it is kept here and put
    // back after the run.
    const tlm_lang::CLanguageCode before = tlm_lang::getLanguageManager()->getCurrentLanguage();
    tlm_lang::getLanguageManager()->setCurrentLanguageID(
        tlm_lang::CLanguageCode(u"ja-JP", tlm_lang::CLanguageCode::byTag));
    wxRichTextBuffer buffer;
    buffer.AddParagraph("xy");
    wxString subset, font;
    ASSERT_TRUE(run(buffer, [&](CEditTextDialog& dialog) {
        // Must be queued before the command below, because the command blocks while the symbol
        // dialog is open. The nested modal loop dispatches this call, which then finds the picker
        // among the top-level windows and closes it.
        wxTheApp->CallAfter([&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* picker = dynamic_cast<CSymbolPickerDialog*>(window)) {
                    // Read before anything is touched, so this is the subset the picker opened
                    // with for Japanese.
                    subset = picker->getSubsetListForTesting()->GetStringSelection();
                    wxComboBox* fonts = picker->getFontListForTesting();
                    // Setting the selection sends no event, so the picker learns of the font
                    // through the one sent below.
                    fonts->SetSelection(1);
                    font = fonts->GetString(1);
                    wxCommandEvent choose(wxEVT_COMBOBOX, fonts->GetId());
                    choose.SetEventObject(fonts);
                    fonts->GetEventHandler()->ProcessEvent(choose);
                    picker->EndModal(wxID_OK);
                }
        });
        dialog.getTextField()->SetInsertionPoint(1);
        command(dialog, kIdTextInsertSymbol);
        dialog.EndModal(wxID_OK);
    }));
    tlm_lang::getLanguageManager()->setCurrentLanguageID(before);
    EXPECT_EQ(subset, "Hiragana");
    // The callback picks a font but no symbol, so the picker's preset symbol, the asterisk, goes
    // in at the caret between x and y.
    EXPECT_EQ(buffer.GetText(), "x*y");
    wxRichTextAttr symbol;
    buffer.GetStyle(1, symbol);
    EXPECT_EQ(symbol.GetFontFaceName(), font);
}

TEST_F(EditTextDialogTest, AnAnsweredUrlBecomesABlueUnderlinedLinkAndCancelInsertsNothing) {
    make();
    wxRichTextBuffer buffer;
    buffer.AddParagraph("");
    ASSERT_TRUE(run(buffer, [](CEditTextDialog& dialog) {
        // The answer is inserted both as the visible text and as the link's target. The cancelled
        // second call must add nothing, so the text is exactly one address.
        wxTEST_DIALOG(command(dialog, kIdTextInsertUrl), CExpectTextEntry("https://example.org"));
        wxTEST_DIALOG(command(dialog, kIdTextInsertUrl), CExpectTextEntry::cancelled());
        dialog.EndModal(wxID_OK);
    }));
    EXPECT_EQ(buffer.GetText(), "https://example.org");
    wxRichTextAttr link;
    // Position 3 lies inside the address, so it shows the style of the link text itself.
    buffer.GetStyle(3, link);
    EXPECT_EQ(link.GetURL(), "https://example.org");
    EXPECT_TRUE(link.GetFontUnderlined());
    EXPECT_EQ(link.GetTextColour(), *wxBLUE);
}

}  // namespace
}  // namespace graphics::components::test
