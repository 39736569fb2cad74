// med/main_window/main_menu_bar.h: the main window's menu bar: File and Settings, the
// clip editor's graphic-editor menus (Edit, Insert, Element, View), the
// internet-services items and the Help menu. The window sets it and binds
// the ids (slideshow_movie_editor_frame_menus.cpp).
#pragma once

#include <functional>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics/i_menu_bar_icon_modifier.h"
#include "med_export.h"
#include "peru/p.h"

class wxMenu;
class wxMenuBar;
class wxMenuItem;

namespace graphics::components {
class CEditor;
}
namespace tlm_manager2 {
class CTlmInetManager;
}

namespace med {

/// Where the menu bar takes its texts, pictures and foreign items from.
struct SMainMenuBarSources {
    /// The label of the produce item (6251).
    wxString produceLabel;
    /// Fills Edit, Insert, Element and View; null leaves them empty.
    graphics::components::CEditor* editor = nullptr;
    /// Lists the items of its menus 0 (Settings), 1 ("MyTolmerra") and 2 (Help); may be null.
    tlm_manager2::CTlmInetManager* inetManager = nullptr;
    /// The graphic editor's art and the editor skin, by file name (an invalid bitmap for none).
    std::function<wxBitmap(const wxString&)> artBitmap;
    std::function<wxBitmap(const wxString&)> skinBitmap;
    /// Applied to the icons of the items marked with it; may be null.
    peru::P<graphics::IMenuBarIconModifier> iconModifier;
};

struct SMainMenuBar {
    /// Owned by the caller until it is set on a frame.
    wxMenuBar* menuBar = nullptr;
    /// The produce item inside `menuBar`.
    wxMenuItem* produceItem = nullptr;
};

/// Main thread only; raises what the sources raise.
MED_EXPORT SMainMenuBar buildMainMenuBar(const SMainMenuBarSources& sources);

/// Item `id` of the internet-services library: 0 appends a separator; otherwise an item with
/// window id 6338 + id and the picture of `iconFile` when it loads. That id must be one of
/// the internet items (ids 1 to 100) or Language, problem report and About (202 to 204);
/// others would reach unrelated commands (transitions) and are left out (false).
MED_EXPORT bool appendInternetMenuItem(wxMenu* menu, int id, const wxString& text,
                                       const wxString& iconFile);

}  // namespace med
