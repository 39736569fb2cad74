// graphics/menu_items.cpp: menu and tool-bar items.
#include "graphics/menu_items.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

namespace graphics {
namespace {

wxString withAccelerator(const wxString& label, const wxString& accelerator) {
    // wxWidgets splits an item text at the tab and takes the part after it as the shortcut, so no
    // tab may be added for an empty accelerator.
    return accelerator.empty() ? label : label + "\t" + accelerator;
}

bool isShowable(const wxBitmap& bitmap) {
    // IsOk comes first so that the size of an invalid bitmap is not asked for.
    return bitmap.IsOk() && bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0;
}

}  // namespace

wxMenuItem* appendCheckMenuItem(wxMenu* menu, int id, const wxString& label,
                                const wxString& accelerator) {
    return menu->AppendCheckItem(id, withAccelerator(label, accelerator));
}

void appendMenuSeparator(wxMenu* menu) {
    const size_t count = menu->GetMenuItemCount();
    // The count is unsigned, so it is tested before 1 is subtracted; on an empty menu the
    // subtraction would wrap. An empty menu does get a separator.
    if (count > 0 && menu->FindItemByPosition(count - 1)->IsSeparator())
        return;
    menu->AppendSeparator();
}

wxMenuItem* appendSubMenu(wxMenu* menu, wxMenu* subMenu, const wxString& label,
                          const wxBitmap& bitmap) {
    // wxID_ANY lets wxWidgets choose the id, as a submenu entry needs none of its own.
    auto* item = new wxMenuItem(menu, wxID_ANY, label, wxString(), wxITEM_NORMAL, subMenu);
    if (isShowable(bitmap))
        item->SetBitmap(bitmap);
    return menu->Append(item);
}

wxMenuItem* createMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& accelerator,
                           const wxBitmap& bitmap) {
    auto* item = new wxMenuItem(menu, id, withAccelerator(label, accelerator));
    // The bitmap is set before Append, since some ports only take up the picture while the item is
    // being appended.
    if (isShowable(bitmap))
        item->SetBitmap(bitmap);
    // The menu owns the item from here on; callers may use the returned pointer but must not
    // delete it.
    return menu->Append(item);
}

wxToolBarToolBase* createToolBarTool(wxToolBar* toolBar, int id, const wxString& label,
                                     const wxString& accelerator, const wxBitmap& bitmap) {
    // The null bitmap leaves the disabled look to wxWidgets. New tools show up only after the
    // caller has called Realize on the tool bar.
    return toolBar->AddTool(id, withAccelerator(label, accelerator), bitmap, wxNullBitmap,
                            wxITEM_NORMAL, label, wxString());
}

wxMenuItem* appendMenuItemText(wxMenu* menu, int id, const wxString& label) {
    return createMenuItem(menu, id, label, wxString(), wxNullBitmap);
}

wxMenuItem* appendMenuItem(wxMenu* menu, int id, const wxString& label, const wxBitmap& bitmap) {
    return createMenuItem(menu, id, label, wxString(), bitmap);
}

wxToolBarToolBase* addToolBarTool(wxToolBar* toolBar, int id, const wxString& label,
                                  const wxBitmap& bitmap) {
    return createToolBarTool(toolBar, id, label, wxString(), bitmap);
}

}  // namespace graphics
