// graphics/components/view_commands.cpp: the canvas's zoom commands as menu
// items, tools and accelerators.
#include "graphics/components/view.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "graphics/menu_items.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {
// One row feeds the menu item, the tool and the label lookup of a command. The accelerator text
// here goes only to the menu item; the keys that act are listed again in `collectAccelerators`, so
// a changed key has to be changed in both places.
struct SZoomCommand {
    int id;
    const char* key;
    const char* label;
    const char* accelerator;
    const char* art;
};

/// In menu and tool order.
const SZoomCommand kZoomCommands[] = {
    {kIdZoomAll, "graphics.CView.ZoomSelection", "Zoom all Objects", "F8", "16x16_Zoom_All.png"},
    {kIdZoomIn, "graphics.CView.ZoomPlus", "Zoom In", "Ctrl+U", "16x16_Zoom_Plus.png"},
    {kIdZoomOut, "graphics.CView.ZoomMinus", "Zoom Out", "Ctrl+J", "16x16_Zoom_Minus.png"},
};

wxBitmap artBitmap(const wxString& name) {
    const wxBitmap* bitmap = getSkinManager()->getBitmap(name, true);
    return bitmap ? *bitmap : wxNullBitmap;
}
}  // namespace

wxBitmap CView::menuBitmap(const wxString& art) const { return modifyMenuBitmap(artBitmap(art)); }

wxBitmap CView::modifyMenuBitmap(const wxBitmap& bitmap) const {
    // The modifier is handed valid pictures only; a missing one passes through, so `menuBitmap`
    // can still return the null bitmap.
    if (bitmap.IsOk() && m_menuIconModifier)
        return m_menuIconModifier->modifyIcon(bitmap);
    return bitmap;
}

wxBitmap CView::toolBitmap(const wxString& art) {
    wxBitmap bitmap = artBitmap(art);
    return bitmap.IsOk() ? bitmap : wxBitmap(16, 16);
}

// The tab makes wxWidgets show the rest as the shortcut column of a menu item: "Zoom In" with
// "Ctrl+U" gives "Zoom In\tCtrl+U".
wxString CView::getCommandLabel(int id, const wxString& acceleratorText) {
    for (const SZoomCommand& command : kZoomCommands) {
        if (command.id != id)
            continue;
        wxString label = wxutil::localizeWx(command.key, command.label);
        if (!acceleratorText.empty())
            label += "\t" + acceleratorText;
        return label;
    }
    return wxString();
}

void CView::appendMenuItems(wxMenu* menu) {
    // The label is fetched without accelerator text because the accelerator is passed as an
    // argument of its own.
    for (const SZoomCommand& command : kZoomCommands)
        createMenuItem(menu, command.id, getCommandLabel(command.id, wxString()),
                       command.accelerator, menuBitmap(command.art));
}

void CView::appendToolBarItems(wxToolBar* toolBar) {
    for (const SZoomCommand& command : kZoomCommands)
        addToolBarTool(toolBar, command.id, getCommandLabel(command.id, wxString()),
                       toolBitmap(command.art));
}

void CView::collectAccelerators(std::vector<wxAcceleratorEntry>& list) {
    list.emplace_back(wxACCEL_NORMAL, WXK_F8, kIdZoomAll);
    list.emplace_back(wxACCEL_CTRL, int('U'), kIdZoomIn);
    list.emplace_back(wxACCEL_CTRL, int('J'), kIdZoomOut);
}

void CView::updateAccelerators() {
    std::vector<wxAcceleratorEntry> list;
    collectAccelerators(list);
    // Entries beyond the first 100 are dropped from the end, so an override of
    // `collectAccelerators` that appends many loses its last ones.
    if (list.size() > 100)
        list.resize(100);
    SetAcceleratorTable(wxAcceleratorTable(int(list.size()), list.data()));
}

void CView::onZoomCommand(wxCommandEvent& event) {
    switch (event.GetId()) {
    case kIdZoomIn:
        // `setZoom` honours an anchor only when both coordinates are above 0, so (0, 0) zooms
        // without one.
        zoomIn(wxPoint(0, 0));
        break;
    case kIdZoomOut:
        zoomOut(wxPoint(0, 0));
        break;
    default:
        resetZoom();
        break;
    }
}

}  // namespace graphics::components
