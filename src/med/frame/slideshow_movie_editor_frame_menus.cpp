// med/frame/slideshow_movie_editor_frame_menus.cpp: the main window's menu bar, built once
// before the window shows (the internet-services items present then stay).
#include "med/frame/slideshow_movie_editor_frame.h"

#include <wx/menu.h>

#include "graphics/components/editor.h"
#include "graphics/skin_manager.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/main_window/main_menu_bar.h"
#include "med/main_window/main_window_texts.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

// Swaps in a freshly built bar through buildMenuBar() and then forces a layout by changing the
// window's size.
void CSlideshowMovieEditorFrame::rebuildMenuBar() {
    buildMenuBar();
    // Makes the toolkit lay the window out again under the new menu bar.
    const wxSize size = GetSize();
    // Setting the same size again would change nothing for the toolkit, so the new size is one
    // pixel less each way: 1000 x 700 becomes 999 x 699.
    SetSize(size.x - 1, size.y - 1);
}

// Gathers what the bar depends on into one sources object, lets buildMainMenuBar() make the bar
// from it, and then takes the old bar's place.
void CSlideshowMovieEditorFrame::buildMenuBar() {
    SMainMenuBarSources sources;
    const std::map<wxString, wxString> labels = getProduceMenuLabels();
    const auto produce = labels.find("med.menu.produce");
    // A missing label is no error: the produce label then keeps the default of the sources object.
    if (produce != labels.end())
        sources.produceLabel = produce->second;
    sources.editor = m_clipEditor ? m_clipEditor->getEditor() : nullptr;
    sources.inetManager = m_application->getInetManager();
    // Pictures are handed over by value; a name the skin does not know gives an invalid wxBitmap,
    // never a null pointer.
    sources.artBitmap = [](const wxString& name) {
        const wxBitmap* bitmap = graphics::getSkinManager()->getBitmap(name, true);
        return bitmap ? *bitmap : wxBitmap();
    };
    // Two things can be absent here, the skin entry and the bitmap inside it, so both are tested
    // before the copy.
    sources.skinBitmap = [](const wxString& name) {
        peru::P<CSkinManagerBitmap> bitmap = med::getSkinManager()->getBitmap(name);
        return bitmap && bitmap->getBitmap() ? *bitmap->getBitmap() : wxBitmap();
    };
    sources.iconModifier = m_application->getMenuBarIconModifier();
    const SMainMenuBar built = buildMainMenuBar(sources);
    // Points into the bar just built, so it has to be renewed on each build: the items of the
    // previous bar are deleted with it below.
    m_produceMenuItem = built.produceItem;
    // SetMenuBar() only detaches the old bar, which leaves its deletion to this method. It is
    // deleted after the new one is attached, and on the first build it is null, which delete
    // accepts.
    wxMenuBar* previous = GetMenuBar();
    SetMenuBar(built.menuBar);
    delete previous;
}

bool CSlideshowMovieEditorFrame::appendInternetMenuItem(wxMenu* menu, int index,
                                                        const wxString& text,
                                                        const wxString& iconFile) {
    // The med:: is needed: without it the name would find this member again and call itself
    // without end.
    return med::appendInternetMenuItem(menu, index, text, iconFile);
}

wxString CSlideshowMovieEditorFrame::getProjectFileFilter() {
    return formatProjectFileFilter(getProjectFileTypeName(), getProjectFileExtension());
}

wxArrayString CSlideshowMovieEditorFrame::getProjectFileWildcards() {
    return makeProjectFileWildcards(getProjectFileExtension());
}

bool CSlideshowMovieEditorFrame::hasAnySuffix(const wxArrayString& suffixes,
                                              const wxString& fileName) {
    // Qualified for the same reason as in appendInternetMenuItem().
    return med::hasAnySuffix(suffixes, fileName);
}

}  // namespace med
