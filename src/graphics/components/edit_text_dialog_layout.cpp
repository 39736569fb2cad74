// graphics/components/edit_text_dialog_layout.cpp: the text dialog's menus,
// tool bar, editing field, preview and buttons.
#include "graphics/components/edit_text_dialog.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "graphics/components/app.h"
#include "graphics/components/color_combo_box.h"
#include "graphics/components/dialog_art.h"
#include "graphics/components/editor.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "graphics/menu_items.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

/// One row of a menu: a normal item with art, a check item, a plain text
/// item or (id 0) a separator.
struct STextMenuItem {
    // The id is tested before anything else, so a separator row may carry any kind and empty
    // texts.
    int id;
    const char* key;
    const char* english;
    const char* accelerator;
    const char* art;
    // The kind decides which fields are read: a normal row uses the accelerator and the art, a
    // check row only the accelerator, and a text row neither. Art or a key given to a text row has
    // no effect.
    enum { kNormal, kCheck, kText } kind;
};

// Appends the rows in list order, so the order written in the caller is the order on screen. The
// list is read only during the call; nothing keeps a pointer to a row.
void fillMenu(wxMenu* menu, std::initializer_list<STextMenuItem> items) {
    for (const STextMenuItem& item : items) {
        // Leaving the loop body here keeps the empty key of a separator away from the translation
        // lookup.
        if (item.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        // An ampersand in the text marks the mnemonic letter, so a translated text needs its own.
        const wxString label =
            wxutil::localizeWx(peru::String(item.key), peru::String(item.english));
        // Any kind other than check and text falls to the last branch, the only one that loads a
        // picture.
        if (item.kind == STextMenuItem::kCheck)
            appendCheckMenuItem(menu, item.id, label, item.accelerator);
        else if (item.kind == STextMenuItem::kText)
            appendMenuItemText(menu, item.id, label);
        else
            createMenuItem(menu, item.id, label, item.accelerator, getDialogArt(item.art));
    }
}

}  // namespace

// Builds the frame's bars first, then one vertical sizer with the editing area above the button
// row. With `preview` set, m_previewClone must already hold an element, because it is used without
// a null test.
void CEditTextDialog::buildLayout(bool menuBar, bool toolBar, bool preview, bool textCircle) {
    // The button-face colour makes the gaps between the controls match the controls themselves.
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    if (menuBar)
        buildMenuBar();
    // The font button and the colour box are made only on this path, so without a tool bar this
    // method creates neither.
    if (toolBar)
        buildToolBar(textCircle);

    auto* main = new wxBoxSizer(wxVERTICAL);
    // wxWANTS_CHARS lets the field receive keys such as Tab and Enter that the window would
    // otherwise use for moving between controls.
    m_textField =
        new CRichTextCtrl(this, kIdTextField, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxRE_MULTILINE | wxVSCROLL | wxHSCROLL | wxWANTS_CHARS);
    m_textField->SetFont(wxFont(12, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // The style sheet comes from the skin manager; the dialog makes none of its own.
    m_textField->SetStyleSheet(getSkinManager()->getStyleSheet());
    // The field has proportion 1 and the preview 0, so all extra width goes to the text. Both lie
    // inside a row with its own border, which puts the field 5 + 5 = 10 pixels from the edge,
    // against 5 without a preview.
    if (preview) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_textField, 1, wxALL | wxEXPAND, 5);
        m_preview = new CView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
        // A height of -1 sets no minimum; wxEXPAND stretches the preview to the height of the row
        // instead.
        m_preview->SetMinSize(wxSize(200, -1));
        // The preview shows a small document that holds just the clone, so the page being edited
        // is not what it displays.
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        // The editor may be null, and the preview then keeps the settings it was constructed with.
        if (m_editor)
            m_preview->copyFrom(*m_editor, m_edited);
        document->add(m_previewClone.get());
        m_preview->setDocument(document.get());
        // The area shown is the clone's own bounding box, so the element fills the preview
        // wherever it sits on its page. The box is measured once here and does not follow later
        // changes by itself.
        m_preview->setViewArea(m_previewClone->getBoundingRect());
        m_preview->setAlignment(4);
        row->Add(m_preview, 0, wxALL | wxEXPAND, 5);
        main->Add(row, 1, wxALL | wxEXPAND, 5);
    } else {
        main->Add(m_textField, 1, wxALL | wxEXPAND, 5);
    }

    // The buttons are added from left to right, and that is also their tab order, since windows
    // are tabbed in order of creation.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto text = [](const char* key, const char* english) {
        return wxutil::localizeWx(peru::String(key), peru::String(english));
    };
    // Without help the row simply starts with the spacer, and the other two buttons keep their
    // place.
    if (getApp()->hasHelp())
        buttons->Add(
            new wxButton(this, kIdTextHelp, text("graphics.CEditTextDialog.Help", "&Help")), 0,
            wxALL, 5);
    // The spacer takes all spare width, which holds Help at the left edge and pushes Ok and Cancel
    // to the right.
    buttons->AddStretchSpacer();
    // Ok carries an id of the dialog's own rather than wxID_OK, so the toolkit's standard handling
    // of that id does not apply to it.
    buttons->Add(new wxButton(this, kIdTextOk, text("graphics.CEditTextDialog.Ok", "&Ok")), 0,
                 wxALL, 5);
    buttons->Add(
        new wxButton(this, wxID_CANCEL, text("graphics.CEditTextDialog.Cancel", "&Cancel")), 0,
        wxALL, 5);
    // Proportion 0 keeps the row at its natural height, while wxEXPAND gives it the full width
    // that the stretch spacer needs.
    main->Add(buttons, 0, wxEXPAND, 5);
    // The window takes ownership of the sizer. Layout then places the children at once instead of
    // waiting for the next size event.
    SetSizer(main);
    Layout();
    // This comes last, when the text field and, if asked for, the font button exist.
    updateFontButton();
}

// Fills three menus and hands them to the frame. Items share their ids with the tools of the tool
// bar, so one menu handler or update-UI handler per id serves both.
void CEditTextDialog::buildMenuBar() {
    auto* edit = new wxMenu;
    fillMenu(edit, {
                       {wxID_UNDO, "graphics.CEditTextDialog.Undo", "&Undo", "Ctrl+Z",
                        "16x16_Undo.png", STextMenuItem::kNormal},
                       {wxID_REDO, "graphics.CEditTextDialog.Redo", "&Redo", "Ctrl+Y",
                        "16x16_Redo.png", STextMenuItem::kNormal},
                       {0, "", "", "", "", STextMenuItem::kText},
                       {wxID_CUT, "graphics.CEditTextDialog.Cut", "Cu&t", "Ctrl+X", "16x16_Cut.png",
                        STextMenuItem::kNormal},
                       {wxID_COPY, "graphics.CEditTextDialog.Copy", "&Copy", "Ctrl+C",
                        "16x16_Copy.png", STextMenuItem::kNormal},
                       {wxID_PASTE, "graphics.CEditTextDialog.Paste", "&Paste", "Ctrl+V",
                        "16x16_Paste from Clipboard.png", STextMenuItem::kNormal},
                       {0, "", "", "", "", STextMenuItem::kText},
                       {wxID_SELECTALL, "graphics.CEditTextDialog.SetAllSelected", "Select A&ll",
                        "", "", STextMenuItem::kText},
                   });
    // The key is bound in the frame's accelerator table; the item only
    // names it.
    edit->FindItem(wxID_SELECTALL)->SetHelp("Ctrl+A");

    // Check rows show a state, while the indent, spacing and font rows only start an action. The
    // three alignments are separate check items, so the menu does not clear one when another is
    // ticked.
    auto* format = new wxMenu;
    fillMenu(format, {
                         {kIdTextBold, "graphics.CEditTextDialog.Bold", "&Bold", "Ctrl+B", "",
                          STextMenuItem::kCheck},
                         {kIdTextItalic, "graphics.CEditTextDialog.Italic", "&Italic", "Ctrl+I", "",
                          STextMenuItem::kCheck},
                         {kIdTextUnderline, "graphics.CEditTextDialog.Underline", "&Underline",
                          "Ctrl+U", "", STextMenuItem::kCheck},
                         {0, "", "", "", "", STextMenuItem::kText},
                         {kIdTextAlignLeft, "graphics.CEditTextDialog.LeftAlign", "L&eft Align", "",
                          "", STextMenuItem::kCheck},
                         {kIdTextAlignRight, "graphics.CEditTextDialog.RightAlign", "&Right Align",
                          "", "", STextMenuItem::kCheck},
                         {kIdTextAlignCentre, "graphics.CEditTextDialog.CenterAlign", "&Center", "",
                          "", STextMenuItem::kCheck},
                         {0, "", "", "", "", STextMenuItem::kText},
                         {kIdTextIndentMore, "graphics.CEditTextDialog.IndentMore", "Indent &More",
                          "", "16x16_indent_more.png", STextMenuItem::kNormal},
                         {kIdTextIndentLess, "graphics.CEditTextDialog.IndentLess", "Indent &Less",
                          "", "16x16_indent_less.png", STextMenuItem::kNormal},
                         {0, "", "", "", "", STextMenuItem::kText},
                         {kIdTextParagraphSpacingMore, "graphics.CEditTextDialog.IncreaseParagraph",
                          "Increase Paragraph &Spacing", "", "", STextMenuItem::kText},
                         {kIdTextParagraphSpacingLess, "graphics.CEditTextDialog.DecreaseParagraph",
                          "Decrease &Paragraph Spacing", "", "", STextMenuItem::kText},
                         {0, "", "", "", "", STextMenuItem::kText},
                         {kIdTextLineSpacingNormal, "graphics.CEditTextDialog.NormalLineSpacing",
                          "Normal Line Spacing", "", "", STextMenuItem::kText},
                         {kIdTextLineSpacingHalf, "graphics.CEditTextDialog.1.5LineSpacing",
                          "1.5x Line Spacing", "", "", STextMenuItem::kText},
                         {kIdTextLineSpacingDouble, "graphics.CEditTextDialog.DoubleLineSpacing",
                          "Double Line Spacing", "", "", STextMenuItem::kText},
                         {0, "", "", "", "", STextMenuItem::kText},
                         {kIdTextFont, "graphics.CEditTextDialog.Font", "&Font...", "",
                          "16x16_font.png", STextMenuItem::kNormal},
                     });

    // Ctrl+I stays Italic's: the symbol item names no key.
    auto* insert = new wxMenu;
    fillMenu(insert, {
                         {kIdTextInsertSymbol, "graphics.CEditTextDialog.Symbol", "&Symbol...", "",
                          "16x16_Symbol.png", STextMenuItem::kNormal},
                         {kIdTextInsertUrl, "graphics.CEditTextDialog.UrlMenu", "&URL...", "",
                          "16x16_url.png", STextMenuItem::kNormal},
                     });

    // The bar takes ownership of the menus and the frame takes ownership of the bar, so nothing
    // here is deleted by hand.
    auto* bar = new wxMenuBar;
    // The English titles give Alt+E, Alt+O and Alt+I; the letters must stay different within the
    // bar.
    bar->Append(edit, wxutil::localizeWx("graphics.CEditTextDialog.Edit", "&Edit"));
    bar->Append(format, wxutil::localizeWx("graphics.CEditTextDialog.Format", "F&ormat"));
    bar->Append(insert, wxutil::localizeWx("graphics.CEditTextDialog.Insert", "&Insert"));
    SetMenuBar(bar);
}

// Adds the tools in groups from left to right; `textCircle` appends the two toggles for the curve
// direction.
void CEditTextDialog::buildToolBar(bool textCircle) {
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxNO_BORDER, wxID_ANY);
    // The label stays empty and the translated text becomes the tool tip. The null bitmap leaves
    // the greyed picture to the toolkit.
    auto tool = [bar](int id, const char* art, const char* key, const char* english, bool toggle) {
        bar->AddTool(id, wxEmptyString, getDialogArt(art), wxNullBitmap,
                     toggle ? wxITEM_CHECK : wxITEM_NORMAL,
                     wxutil::localizeWx(peru::String(key), peru::String(english)), wxEmptyString);
    };
    tool(wxID_CUT, "16x16_Cut.png", "graphics.CEditTextDialog.ToolCut", "Cut", false);
    tool(wxID_COPY, "16x16_Copy.png", "graphics.CEditTextDialog.ToolCopy", "Copy", false);
    tool(wxID_PASTE, "16x16_Paste from Clipboard.png", "graphics.CEditTextDialog.ToolPaste",
         "Paste", false);
    bar->AddSeparator();
    tool(kIdTextBold, "16x16_bold.png", "graphics.CEditTextDialog.ToolBold", "Bold", true);
    tool(kIdTextItalic, "16x16_italic.png", "graphics.CEditTextDialog.ToolItalic", "Italic", true);
    tool(kIdTextUnderline, "16x16_underline.png", "graphics.CEditTextDialog.ToolUnderline",
         "Underline", true);
    bar->AddSeparator();
    // These are check tools and not radio tools, so pressing one does not release the others;
    // whoever handles the ids has to keep the three states in step.
    tool(kIdTextAlignLeft, "16x16_align_left.png", "graphics.CEditTextDialog.ToolAlignLeft",
         "Align Left", true);
    tool(kIdTextAlignCentre, "16x16_align_center.png", "graphics.CEditTextDialog.ToolAlignCentre",
         "Centre", true);
    tool(kIdTextAlignRight, "16x16_align_right.png", "graphics.CEditTextDialog.ToolAlignRight",
         "Align Right", true);
    bar->AddSeparator();
    // The button starts without a label. Its parent must be the bar, as AddControl requires. It
    // shares its id with the Font menu item but sends a button event, not a menu event, so each
    // needs its own binding.
    m_fontButton = new wxButton(bar, kIdTextFont, wxEmptyString, wxDefaultPosition, wxSize(150, -1),
                                wxBU_LEFT);
    bar->AddControl(m_fontButton);
    m_colourCombo = new CColorComboBox(bar, kIdTextColour, wxDefaultPosition, wxSize(50, -1));
    bar->AddControl(m_colourCombo);
    bar->AddSeparator();
    tool(kIdTextInsertSymbol, "16x16_Symbol.png", "graphics.CEditTextDialog.ToolInsertSymbol",
         "Insert symbol", false);
    tool(kIdTextInsertUrl, "16x16_url.png", "graphics.CEditTextDialog.ToolInsertUrl", "Insert URL",
         false);
    // The separator belongs to the condition too, so that other texts do not end with an empty
    // group.
    if (textCircle) {
        bar->AddSeparator();
        tool(kIdTextConvex, "16x16_Convex.png", "graphics.CEditTextDialog.ToolCOnvex", "Convex",
             true);
        tool(kIdTextConcave, "16x16_Concav.png", "graphics.CEditTextDialog.ToolConcav", "Concav",
             true);
    }
    // Realize has to follow the last addition, because tools added after it would not appear until
    // it is called again.
    bar->Realize();
}

}  // namespace graphics::components
