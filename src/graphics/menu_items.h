// graphics/menu_items.h: menu and tool-bar items with accelerator texts and
// bitmaps. Main thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics_export.h"

class wxMenu;
class wxMenuItem;
class wxToolBar;
class wxToolBarToolBase;

namespace graphics {

/// The label, then a tab and the accelerator when it is not empty.
GRAPHICS_EXPORT wxMenuItem* appendCheckMenuItem(wxMenu* menu, int id, const wxString& label,
                                                const wxString& accelerator);
/// Unless the last item already is a separator.
GRAPHICS_EXPORT void appendMenuSeparator(wxMenu* menu);
/// The bitmap only when valid with a positive size.
GRAPHICS_EXPORT wxMenuItem* appendSubMenu(wxMenu* menu, wxMenu* subMenu, const wxString& label,
                                          const wxBitmap& bitmap);
GRAPHICS_EXPORT wxMenuItem* createMenuItem(wxMenu* menu, int id, const wxString& label,
                                           const wxString& accelerator, const wxBitmap& bitmap);
/// The plain label is the short help.
GRAPHICS_EXPORT wxToolBarToolBase* createToolBarTool(wxToolBar* toolBar, int id,
                                                     const wxString& label,
                                                     const wxString& accelerator,
                                                     const wxBitmap& bitmap);

/// `createMenuItem` without accelerator and bitmap.
GRAPHICS_EXPORT wxMenuItem* appendMenuItemText(wxMenu* menu, int id, const wxString& label);
/// `createMenuItem` without accelerator.
GRAPHICS_EXPORT wxMenuItem* appendMenuItem(wxMenu* menu, int id, const wxString& label,
                                           const wxBitmap& bitmap);
/// `createToolBarTool` without accelerator.
GRAPHICS_EXPORT wxToolBarToolBase* addToolBarTool(wxToolBar* toolBar, int id,
                                                  const wxString& label, const wxBitmap& bitmap);

}  // namespace graphics
