// med/main_window/main_menu_bar.cpp: the main window's menu bar.
#include "med/main_window/main_menu_bar.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>

#include "graphics/components/editor.h"
#include "graphics/menu_items.h"
#include "med/core/localize.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/main_window/main_window_command_ids.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// The internet-services library's menus.
enum EInternetMenu : int { kSettingsItems = 0, kOwnMenuItems = 1, kHelpItems = 2 };

// Puts the menu bar together in one pass from picture callbacks, an optional editor and an
// optional internet library. CMenuBarBuilder is a short-lived helper that turns a missing callback
// into an invalid bitmap and a missing library into a count of 0, so the build function needs few
// tests of its own. Library items go through appendInternetMenuItem, which decides whether an id
// may become a window command. The menus belong to the bar once appended, and the bar passes to
// the caller in the result.
class CMenuBarBuilder {
public:
    explicit CMenuBarBuilder(const SMainMenuBarSources& sources) : m_sources(sources) {}

    wxBitmap art(const wxString& name, bool modify) const {
        // Calling an empty std::function throws std::bad_function_call, so an unset callback is
        // tested first and stands for an invalid bitmap.
        return modified(m_sources.artBitmap ? m_sources.artBitmap(name) : wxBitmap(), modify);
    }
    wxBitmap skin(const wxString& name, bool modify) const {
        return modified(m_sources.skinBitmap ? m_sources.skinBitmap(name) : wxBitmap(), modify);
    }

    int itemCount(int menu) const {
        return m_sources.inetManager ? m_sources.inetManager->getMenuItemCount(menu) : 0;
    }
    void appendInternetItems(wxMenu* target, int menu) const {
        // Dereferences the library without a test: call this only after itemCount gave more than 0
        // for the menu, which also proves that there is a library.
        tlm_manager2::CTlmInetManager& manager = *m_sources.inetManager;
        // The result of appendInternetMenuItem is dropped, so a refused id is skipped and the
        // items after it still follow.
        for (int i = 0; i < manager.getMenuItemCount(menu); ++i)
            appendInternetMenuItem(target, manager.getMenuItemId(menu, i),
                                   wxutil::toWxString(manager.getMenuItemText(menu, i)),
                                   wxutil::toWxString(manager.getMenuItemImage(menu, i)));
    }

private:
    wxBitmap modified(const wxBitmap& icon, bool modify) const {
        // An invalid icon does not reach the modifier, and without a modifier a marked icon is
        // used unchanged.
        if (!modify || !icon.IsOk() || !m_sources.iconModifier)
            return icon;
        return m_sources.iconModifier->modifyIcon(icon);
    }

    // Held by reference, so the builder must not outlive the sources handed to buildMainMenuBar.
    const SMainMenuBarSources& m_sources;
};

}  // namespace

SMainMenuBar buildMainMenuBar(const SMainMenuBarSources& sources) {
    const CMenuBarBuilder build(sources);
    SMainMenuBar result;

    auto* file = new wxMenu;
    graphics::appendMenuItem(file, kCmdNewProject, localizeToWx("med.menu.new", "New"),
                             build.art("16x16_New.png", false));
    file->AppendSeparator();
    graphics::appendMenuItem(file, kCmdLoadProject,
                             localizeToWx("med.menu.loadproject", "Load project"),
                             build.art("16x16_Open.png", true));
    graphics::appendMenuItem(file, kCmdSaveProject,
                             localizeToWx("med.menu.saveproject", "Save project"),
                             build.art("16x16_Save.png", true));
    graphics::appendMenuItem(file, kCmdSaveProjectAs,
                             localizeToWx("med.menu.saveprojectas", "Save project as..."),
                             build.art("16x16_Save As.png", true));
    file->AppendSeparator();
    // The pointer goes to the caller for later access to this one item; the File menu owns it, so
    // it is valid only as long as the bar.
    result.produceItem = graphics::appendMenuItem(file, kCmdProduce, sources.produceLabel,
                                                  build.art("16x16_Save.png", true));
    file->AppendSeparator();
    // Ctrl+Q is Quit's alone; the element editor's commands keep off it.
    graphics::appendMenuItem(file, kCmdQuit, localizeToWx("med.menu.quit", "Quit") + "\tCtrl+Q",
                             build.skin("16x16_close.png", false));

    auto* settings = new wxMenu;
    graphics::appendMenuItem(settings, kCmdCommonSettings,
                             localizeToWx("med.menu.commonsettings", "Common"),
                             build.skin("16x16_movieeditor_settings.png", true));

    auto* view = new wxMenu;
    auto* edit = new wxMenu;
    auto* insert = new wxMenu;
    auto* element = new wxMenu;
    // Without an editor these four menus stay empty but still join the bar below, so the positions
    // of the other menus do not change.
    if (sources.editor) {
        sources.editor->appendMenuItems(view);
        sources.editor->appendEditMenuItems(edit);
        sources.editor->appendInsertMenuItems(insert);
        sources.editor->appendElementMenuItems(element);
    }

    auto* bar = new wxMenuBar;
    bar->Append(file, localizeToWx("med.menu.file", "&File"));
    bar->Append(edit, localizeToWx("med.menu.edit", "&Edit"));
    bar->Append(insert, localizeToWx("med.menu.insert", "&Insert"));
    bar->Append(element, localizeToWx("med.menu.element", "&Element"));
    bar->Append(view, localizeToWx("med.menu.view", "&View"));
    bar->Append(settings, localizeToWx("med.menu.settings", "Settings"));

    // The bar owns the Settings menu by now, but the pointer stays valid and items added later
    // still appear in it.
    settings->AppendSeparator();
    graphics::appendMenuItem(settings, kCmdSelectLanguage,
                             localizeToWx("med.menu.SelectLanguage", "Language"),
                             build.skin("16x16_language_id_tool.png", true));
    // The separator is added only when the library lists items for this menu; otherwise Language
    // stays the last entry.
    if (build.itemCount(kSettingsItems) > 0) {
        settings->AppendSeparator();
        build.appendInternetItems(settings, kSettingsItems);
    }

    if (build.itemCount(kOwnMenuItems) > 0) {
        auto* own = new wxMenu;
        build.appendInternetItems(own, kOwnMenuItems);
        bar->Append(own, localizeToWx("med.menu.Internet", "&MyTolmerra"));
    }

    auto* help = new wxMenu;
    graphics::appendMenuItemText(help, kCmdHelpContents,
                                 localizeToWx("med.menu.HelpMenu", "Contents"));
    help->AppendSeparator();
    if (build.itemCount(kHelpItems) > 0) {
        build.appendInternetItems(help, kHelpItems);
        help->AppendSeparator();
    }
    graphics::appendMenuItem(help, kCmdAbout, localizeToWx("med.menu.About", "About.."),
                             build.skin("16x16_about.png", true));
    bar->Append(help, localizeToWx("med.menu.Help", "&?"));

    result.menuBar = bar;
    return result;
}

bool appendInternetMenuItem(wxMenu* menu, int id, const wxString& text,
                            const wxString& iconFile) {
    if (id == 0) {
        menu->AppendSeparator();
        return true;
    }
    // For example, id 5 gives 6343, an internet item; 100 gives 6438, the last of them; 101 gives
    // 6439, the first transition command, and is refused; 202 gives 6540, the Language command. A
    // negative id fails both range tests.
    const int command = kCmdFirstInternetItem + id;
    const bool internetItem = id > 0 && command <= kCmdLastInternetItem;
    const bool serviceCommand = command >= kCmdSelectLanguage && command <= kCmdAbout;
    if (!internetItem && !serviceCommand)
        return false;
    wxBitmap icon;
    if (!iconFile.empty()) {
        wxLogNull quiet;  // a picture that does not load leaves the item without one
        wxImage image;
        if (image.LoadFile(iconFile, wxBITMAP_TYPE_ANY))
            icon = wxBitmap(image);
    }
    graphics::appendMenuItem(menu, command, text, icon);
    return true;
}

}  // namespace med
