// graphics/components/edit_table_dialog_layout.cpp: the table dialog's menus,
// tool bar and body, made in code.
#include "graphics/components/edit_table_dialog.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "graphics/components/app.h"
#include "graphics/components/color_combo_box.h"
#include "graphics/components/dialog_art.h"
#include "graphics/components/table_ctrl.h"
#include "graphics/menu_items.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

wxString tableText(const char* key, const char* english) {
    return wxutil::localizeWx(peru::String(key), peru::String(english));
}

/// A menu item: normal with art or a check item; id 0 is a separator.
struct STableMenuItem {
    int id;
    const char* key;
    const char* english;
    const char* accelerator;
    const char* art;
    bool check;
};

void fillTableMenu(wxMenu* menu, std::initializer_list<STableMenuItem> items) {
    for (const STableMenuItem& item : items) {
        if (item.id == 0)
            menu->AppendSeparator();
        else if (item.check)
            appendCheckMenuItem(menu, item.id, tableText(item.key, item.english), item.accelerator);
        else
            createMenuItem(menu, item.id, tableText(item.key, item.english), item.accelerator,
                           getDialogArt(item.art));
    }
}

}  // namespace

void CEditTableDialog::buildMenuBar() {
    auto* edit = new wxMenu;
    fillTableMenu(edit, {
                            {kIdTableUndo, "graphics.CEditTableDialog.Undo", "Undo", "Ctrl+Z",
                             "16x16_Undo.png", false},
                            {kIdTableRedo, "graphics.CEditTableDialog.Redo", "Redo", "Ctrl+Y",
                             "16x16_Redo.png", false},
                            {0, "", "", "", "", false},
                            {kIdTableSelectAll, "graphics.CEditTableDialog.SelectAll",
                             "Select A&ll", "Ctrl+A", "", false},
                        });
    auto* format = new wxMenu;
    fillTableMenu(
        format,
        {
            {kIdTableBold, "graphics.CEditTableDialog.Bold", "&Bold", "Ctrl+B", "", true},
            {kIdTableItalic, "graphics.CEditTableDialog.Italic", "&Italic", "Ctrl+I", "", true},
            {kIdTableUnderline, "graphics.CEditTableDialog.Underline", "&Underline", "Ctrl+U", "",
             true},
            {0, "", "", "", "", false},
            {kIdTableAlignLeft, "graphics.CEditTableDialog.LeftAlign", "L&eft Align", "", "", true},
            {kIdTableAlignRight, "graphics.CEditTableDialog.RightAlign", "&Right Align", "", "",
             true},
            {kIdTableAlignCenter, "graphics.CEditTableDialog.CenterAlign", "&Center", "", "", true},
            {0, "", "", "", "", false},
            {kIdTableFont, "graphics.CEditTableDialog.Font", "&Font...", "", "16x16_font.png",
             false},
        });
    auto* table = new wxMenu;
    fillTableMenu(table, {
                             {kIdTableInsertCols, "graphics.CEditTableDialog.InsertCol",
                              "&Insert Columns", "", "16x16_insert_col.png", false},
                             {kIdTableInsertRow, "graphics.CEditTableDialog.InsertRow",
                              "&Insert Row", "", "16x16_insert_row.png", false},
                             {kIdTableAddRow, "graphics.CEditTableDialog.AddRow", "&Add Row",
                              "Insert", "16x16_add_row.png", false},
                             {0, "", "", "", "", false},
                             {kIdTableDeleteCols, "graphics.CEditTableDialog.DeleteCol",
                              "&Delete Column(s)", "Ctrl+C", "16x16_delete_col.png", false},
                             {kIdTableDeleteRows, "graphics.CEditTableDialog.DeleteRow",
                              "&Delete Row(s)", "Delete", "16x16_delete_row.png", false},
                             {kIdTableClearCells, "graphics.CEditTableDialog.DeleteCells",
                              "&Clear Cell(s)", "", "16x16_clear_content.png", false},
                             {0, "", "", "", "", false},
                             {kIdTableMoveRowUp, "graphics.CEditTableDialog.MoveRowUp",
                              "Move Row up", "", "16x16_up.png", false},
                             {kIdTableMoveRowDown, "graphics.CEditTableDialog.MoveRowDown",
                              "Move Row down", "", "16x16_Down.png", false},
                         });
    if (m_mode == 1)
        fillTableMenu(table,
                      {
                          {0, "", "", "", "", false},
                          {kIdTableCellContentId, "graphics.CEditTableDialog.EditCellContentId",
                           "Edit Cell(s) content Id(s)", "", "", false},
                          {kIdTableColContentId, "graphics.CEditTableDialog.EditColContentId",
                           "Edit Columns(s) content Id(s)", "", "", false},
                          {kIdTableRowContentId, "graphics.CEditTableDialog.EditRowContentId",
                           "Edit Row(s) content Id(s)", "", "", false},
                      });
    auto* bar = new wxMenuBar;
    bar->Append(edit, tableText("graphics.CEditTableDialog.Edit", "&Edit"));
    bar->Append(format, tableText("graphics.CEditTableDialog.Format", "F&ormat"));
    bar->Append(table, tableText("graphics.CEditTableDialog.Table", "&Table"));
    SetMenuBar(bar);
}

void CEditTableDialog::buildToolBar() {
    wxToolBar* bar = CreateToolBar();
    auto tool = [bar](int id, const char* art, const char* key, const char* english, bool toggle) {
        bar->AddTool(id, wxEmptyString, getDialogArt(art), wxNullBitmap,
                     toggle ? wxITEM_CHECK : wxITEM_NORMAL, tableText(key, english), wxEmptyString);
    };
    tool(kIdTableUndo, "16x16_Undo.png", "graphics.CEditTableDialog.ToolUndo", "Undo", false);
    tool(kIdTableRedo, "16x16_Redo.png", "graphics.CEditTableDialog.ToolRedo", "Redo", false);
    bar->AddSeparator();
    tool(kIdTableBold, "16x16_bold.png", "graphics.CEditTableDialog.ToolBold", "Bold", true);
    tool(kIdTableItalic, "16x16_italic.png", "graphics.CEditTableDialog.ToolItalic", "Italic",
         true);
    tool(kIdTableUnderline, "16x16_underline.png", "graphics.CEditTableDialog.ToolUnderline",
         "Underline", true);
    bar->AddSeparator();
    tool(kIdTableAlignLeft, "16x16_align_left.png", "graphics.CEditTableDialog.ToolAlignLeft",
         "Align Left", true);
    tool(kIdTableAlignCenter, "16x16_align_center.png", "graphics.CEditTableDialog.ToolAlignCenter",
         "Center", true);
    tool(kIdTableAlignRight, "16x16_align_right.png", "graphics.CEditTableDialog.ToolAlignRight",
         "Align Right", true);
    bar->AddSeparator();
    tool(kIdTableFont, "16x16_font.png", "graphics.CEditTableDialog.ToolFont", "Font", false);
    m_colourCombo = new CColorComboBox(bar, kIdTableColour, wxDefaultPosition, wxSize(50, -1));
    m_colourCombo->Disable();
    bar->AddControl(m_colourCombo);
    bar->AddSeparator();
    tool(kIdTableInsertCols, "16x16_insert_col.png", "graphics.CEditTableDialog.ToolInsertCol",
         "Insert columns", false);
    tool(kIdTableInsertRow, "16x16_insert_row.png", "graphics.CEditTableDialog.ToolInsertRow",
         "Insert rows", false);
    tool(kIdTableAddRow, "16x16_add_row.png", "graphics.CEditTableDialog.ToolAddRow", "Add rows",
         false);
    bar->AddSeparator();
    tool(kIdTableDeleteCols, "16x16_delete_col.png", "graphics.CEditTableDialog.ToolDeleteCol",
         "Delete columns", false);
    tool(kIdTableDeleteRows, "16x16_delete_row.png", "graphics.CEditTableDialog.ToolDeleteRow",
         "Delete rows", false);
    tool(kIdTableClearCells, "16x16_clear_content.png", "graphics.CEditTableDialog.ToolClearCells",
         "Clear cells", false);
    bar->Realize();
}

void CEditTableDialog::buildForm() {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    buildMenuBar();
    buildToolBar();

    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_tableCtrl = new CTableCtrl(this, kIdTableCtrl);
    body->Add(m_tableCtrl, 1, wxALL | wxEXPAND, 5);

    auto* side = new wxBoxSizer(wxVERTICAL);
    auto button = [this, side](int id, const char* key, const char* english) {
        auto* made = new wxButton(this, id, tableText(key, english));
        side->Add(made, 0, wxALL | wxEXPAND, 5);
        return made;
    };
    m_newRowButton = button(kIdTableAddRow, "graphics.CEditTableDialog.NewRow", "New Row");
    m_removeButton = button(kIdTableDeleteRows, "graphics.CEditTableDialog.Remove", "Remove");
    side->Add(new wxStaticLine(this, wxID_ANY), 0, wxALL | wxEXPAND, 5);
    m_moveUpButton = button(kIdTableMoveRowUp, "graphics.CEditTableDialog.MoveUp", "Move Up");
    m_moveDownButton =
        button(kIdTableMoveRowDown, "graphics.CEditTableDialog.MoveDown", "Move Down");
    side->Add(0, 10, 1, wxALL | wxEXPAND, 5);
    side->Add(new wxStaticText(
                  this, wxID_ANY,
                  m_mode == 1
                      ? tableText("graphics.CEditTableDialog.HiddenColumns", "Hidden Columns:")
                      : tableText("graphics.CEditTableDialog.VisibleColumns", "Visible Columns:")),
              0, wxALL, 5);
    m_columnList = new wxCheckListBox(this, kIdTableColumnList);
    side->Add(m_columnList, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_moveLeftButton =
        button(kIdTableMoveColLeft, "graphics.CEditTableDialog.MoveLeft", "Move Left");
    m_moveRightButton =
        button(kIdTableMoveColRight, "graphics.CEditTableDialog.MoveRight", "Move Right");
    body->Add(side, 0, 0, 0);
    main->Add(body, 1, wxALL | wxEXPAND, 5);
    main->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND, 0);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    if (getApp()->hasHelp())
        bottom->Add(
            new wxButton(this, kIdTableHelp, tableText("graphics.CEditTableDialog.Help", "&Help")),
            0, wxALL, 5);
    bottom->AddStretchSpacer();
    bottom->Add(new wxButton(this, kIdTableOk, tableText("graphics.CEditTableDialog.Ok", "&Ok")), 0,
                wxALL, 5);
    bottom->Add(
        new wxButton(this, wxID_CANCEL, tableText("graphics.CEditTableDialog.Cancel", "&Cancel")),
        0, wxALL, 5);
    main->Add(bottom, 0, wxEXPAND | wxALL, 5);
    SetSizer(main);
    Layout();
}

}  // namespace graphics::components
