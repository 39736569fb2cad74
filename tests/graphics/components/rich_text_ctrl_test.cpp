// The text dialog's rich-text field: an empty buffer shows empty with no
// history; light text gets a dark field; the content given back keeps its styles,
// replaces what the target held, and its XML form is well formed (judged by xmllint).
#include "graphics/components/rich_text_ctrl.h"

#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextxml.h>

#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"

namespace graphics::components {
namespace {

// Each test works on a fresh control inside a shown frame. Content goes in through `setBuffer`, is
// edited with the ordinary wxRichTextCtrl calls, and is read back from the control or through
// `copyBufferTo`. The frame is the control's parent and deletes it, so `m_control` is valid only
// until `TearDown`.
class RichTextCtrlTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "text");
        m_control = new CRichTextCtrl(m_frame);
        m_frame->Show();
    }
    void TearDown() override {
        // `Destroy` on a frame only queues the deletion; draining the loop carries it out before
        // the next test builds its own frame.
        m_frame->Destroy();
        peru::testing::drainMainLoop();
    }

    wxFrame* m_frame = nullptr;
    CRichTextCtrl* m_control = nullptr;
};

TEST_F(RichTextCtrlTest, AnEmptyBufferLeavesAnEmptyControlWithoutHistory) {
    // Gives the control text, a moved caret and an undo step, so that the three checks below fail
    // if `setBuffer` leaves any of them behind.
    m_control->WriteText("typed before");
    wxRichTextBuffer empty;
    EXPECT_TRUE(m_control->setBuffer(empty));
    EXPECT_EQ(m_control->GetValue(), "");
    EXPECT_EQ(m_control->GetInsertionPoint(), 0);
    EXPECT_FALSE(m_control->CanUndo());
}

TEST_F(RichTextCtrlTest, TheLegacyWeight92CountsAsBold) {
    wxRichTextBuffer stored;
    wxRichTextAttr legacy;
    // The cast is needed because a plain number does not convert to the enum.
    legacy.SetFontWeight(static_cast<wxFontWeight>(92));
    stored.AddParagraph("old bold", &legacy);
    m_control->setBuffer(stored);
    wxRichTextAttr style;
    // Position 2 lies inside "old bold", so the style read is that of the stored run.
    ASSERT_TRUE(m_control->GetStyle(2, style));
    EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST_F(RichTextCtrlTest, MostlyLightTextGetsADarkFieldAndDarkTextTheUsualOne) {
    // Read before any content is set, as the later calls change the background and the test must
    // compare with the untouched colour.
    const wxColour usual = m_control->GetBackgroundColour();
    // Sums the channels, so a higher result means a lighter colour, from 0 for black to 765 for
    // white. The limit of 3 * 100 stands for an average of 100 per channel.
    auto darkness = [](const wxColour& c) { return c.Red() + c.Green() + c.Blue(); };
    wxRichTextAttr white;
    white.SetTextColour(*wxWHITE);
    wxRichTextBuffer title;
    title.AddParagraph("Happy Birthday!", &white);
    m_control->setBuffer(title);
    EXPECT_LT(darkness(m_control->GetBackgroundColour()), 3 * 100) << "white text, dark field";

    // Recoloured while edited: the field follows when asked.
    m_control->SelectAll();
    wxRichTextAttr black;
    black.SetTextColour(*wxBLACK);
    // Restricts the change to the characters, leaving the paragraph's own attributes alone, so the
    // contrast has to be judged by the colour the text really shows.
    m_control->SetStyleEx(m_control->GetSelectionRange(), black,
                          wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    m_control->contrastWithText();
    EXPECT_EQ(m_control->GetBackgroundColour(), usual);

    wxRichTextBuffer empty;
    // With no characters to look at, the basic style is the only source for the text colour. The
    // field was back to its usual colour just before, so a dark one must come from this buffer.
    empty.SetBasicStyle(white);
    m_control->setBuffer(empty);
    EXPECT_LT(darkness(m_control->GetBackgroundColour()), 3 * 100)
        << "an empty text is typed in its basic style's white";
}

TEST_F(RichTextCtrlTest, CopiedContentKeepsItsStylesAndReplacesTheTargets) {
    wxRichTextBuffer source;
    source.AddParagraph("plain");
    m_control->setBuffer(source);
    // Puts the caret behind "plain"; otherwise the new paragraph could be opened in front of it.
    m_control->SetInsertionPointEnd();
    m_control->Newline();
    // The Begin calls push styles on a stack and the End calls pop them, so they must be closed in
    // reverse order. Bold is closed before "red" is written and must not reach it.
    m_control->BeginBold();
    m_control->WriteText("bold");
    m_control->EndBold();
    m_control->BeginItalic();
    m_control->BeginUnderline();
    m_control->BeginTextColour(wxColour(200, 10, 20));
    m_control->WriteText("red");
    m_control->EndTextColour();
    m_control->EndUnderline();
    m_control->EndItalic();
    wxRichTextAttr centred;
    centred.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    // Alignment belongs to paragraphs, not characters, yet the style read for "red" further down
    // must report it as well.
    m_control->SetStyle(wxRichTextRange(0, m_control->GetLastPosition()), centred);
    peru::testing::drainMainLoop();

    wxRichTextBuffer target;
    target.AddParagraph("earlier content");
    m_control->copyBufferTo(target);
    // The result holds only the new text, which shows that the target was replaced and not
    // appended to.
    EXPECT_EQ(target.GetText(), "plain\nboldred");

    const long bold = target.GetText().Find("bold");
    wxRichTextAttr style;
    // Ranges on the buffer include their last position. In "plain\nboldred" the word "bold" starts
    // at 6 and covers 6 to 9, and "red" covers 10 to 12; the paragraph break takes one position,
    // so text offsets and buffer positions agree.
    ASSERT_TRUE(target.GetStyleForRange(wxRichTextRange(bold, bold + 3), style));
    EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_BOLD);
    const long red = target.GetText().Find("red");
    ASSERT_TRUE(target.GetStyleForRange(wxRichTextRange(red, red + 2), style));
    EXPECT_EQ(style.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(style.GetFontUnderlined());
    EXPECT_EQ(style.GetTextColour(), wxColour(200, 10, 20));
    EXPECT_EQ(style.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);

    // The XML form the copy went through is well formed.
    wxRichTextXMLHandler handler;
    wxMemoryOutputStream out;
    ASSERT_TRUE(handler.SaveFile(&target, out));
    // The string is sized first because `CopyTo` fills existing memory and does not grow it.
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    // Joining the error stream to the output lets a failure print the complaint of xmllint.
    const lumi_test::SToolResult lint = lumi_test::runTool("xmllint --noout @FILE@ 2>&1", bytes);
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
}

}  // namespace
}  // namespace graphics::components
