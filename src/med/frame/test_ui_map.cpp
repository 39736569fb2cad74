// med/frame/test_ui_map.cpp: the test-only UI map's writer: a look of the
// main loop that lists the windows as a driver of keys and clicks needs them
// (with the texts of the message boxes shown, which the toolkit draws itself,
// and the help window's page), and replaces the file (write, then rename) only
// when the text changed.
#include "med/frame/test_ui_map.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include "graphics/components/graphic_screen_button.h"
#include "graphics/components/view.h"
#include "graphics/element_casts.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/frame/painted_looks.h"
#include "med/frame/slideshow_movie_editor_frame.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "moviedisc/preview/button_control.h"
#include "moviedisc/preview/time_control.h"

namespace med {

namespace {

constexpr unsigned kIntervalMs = 100;
/// Rows of a list control named in the map; a driver needs the first few.
constexpr int kListRows = 64;

std::string mapText(const wxString& text) {
    const std::string utf8 = text.utf8_string();
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

bool mapIsActive(wxWindow& window) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(&window);
    return top && top->IsActive();
}

std::string mapRect(const wxRect& rect) {
    return "[" + std::to_string(rect.x) + "," + std::to_string(rect.y) + "," +
           std::to_string(rect.width) + "," + std::to_string(rect.height) + "]";
}

/// "med::CTrackListBoxVideoItem" -> "CTrackListBoxVideoItem".
std::string mapClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    const size_t colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

/// A subtitle's lane (its bar lies 16 pixels lower per lane); nothing for other items.
std::string laneOf(const CDynamicRowListBoxRowItem& item) {
    auto* subtitle = dynamic_cast<const CTrackListBoxSubtitleItem*>(&item);
    return subtitle ? ",\"lane\":" + std::to_string(subtitle->getLane()) : std::string();
}

/// The slide's elements as the picture editor shows them: kind, text and screen rectangle.
std::string mapSlideElements(graphics::components::CView* view) {
    std::string out = "[";
    peru::P<graphics::CGraphicContainer> document = view ? view->getDocument() : nullptr;
    if (!document || !view->IsShownOnScreen())
        return out + "]";
    for (int i = 0; i < document->getCount(); ++i) {
        peru::P<graphics::CGraphicElement> element = document->getElement(i);
        peru::P<graphics::CGraphicText> text = graphics::toGraphicTextRef(element.get());
        wxRect rect =
            view->getTransform().transformRect(element->getBoundingRect()).getPixelCover();
        rect.SetPosition(view->ClientToScreen(rect.GetPosition()));
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"kind\":\"" + mapClassName(typeid(*element)) +
               "\",\"text\":" + mapText(text ? text->getPlainText() : wxString()) +
               ",\"rect\":" + mapRect(rect) + "}";
    }
    return out + "]";
}

void mapControls(wxWindow& window, const std::string& top, std::string& out) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShownOnScreen())
            continue;
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"top\":" + top + ",\"name\":" + mapText(child->GetName()) +
               ",\"label\":" + mapText(child->GetLabel()) +
               ",\"class\":" + mapText(child->GetClassInfo()->GetClassName()) +
               ",\"enabled\":" + (child->IsEnabled() ? "true" : "false") +
               ",\"rect\":" + mapRect(child->GetScreenRect());
        // Lists and choices name their rows, which a driver reaches by keys.
        if (auto* rows = dynamic_cast<wxItemContainerImmutable*>(child)) {
            out += ",\"selection\":" + std::to_string(rows->GetSelection()) + ",\"items\":[";
            for (unsigned i = 0; i < rows->GetCount(); ++i)
                out += std::string(i ? "," : "") + mapText(rows->GetString(i));
            out += "]";
        }
        if (child == wxWindow::FindFocus())
            out += ",\"focused\":true";
        if (auto* box = dynamic_cast<wxCheckBox*>(child))
            out += std::string(",\"checked\":") + (box->GetValue() ? "true" : "false");
        if (auto* radio = dynamic_cast<wxRadioButton*>(child))
            out += std::string(",\"checked\":") + (radio->GetValue() ? "true" : "false");
        // A field's text: a driver learns that its keys arrived and that the dialog took
        // what was typed (a file dialog empties its name field on taking a folder). A
        // password stays out of the file.
        auto* field = dynamic_cast<wxTextCtrl*>(child);
        if (field && !field->HasFlag(wxTE_PASSWORD))
            out += ",\"value\":" + mapText(field->GetValue());
        // The help window's page as text: a driver reads what the page says.
        if (auto* page = dynamic_cast<wxHtmlWindow*>(child))
            out += ",\"text\":" + mapText(page->ToText());
        if (auto* list = dynamic_cast<wxListCtrl*>(child)) {
            out += ",\"rows\":[";
            for (long i = 0; i < list->GetItemCount() && i < kListRows; ++i) {
                wxRect rect;
                if (!list->GetItemRect(i, rect))
                    continue;
                rect.SetPosition(list->ClientToScreen(rect.GetPosition()));
                out += std::string(out.back() == '[' ? "" : ",") +
                       "{\"text\":" + mapText(list->GetItemText(i)) + ",\"selected\":" +
                       (list->GetItemState(i, wxLIST_STATE_SELECTED) ? "true" : "false") +
                       ",\"rect\":" + mapRect(rect) + "}";
            }
            out += "]";
        }
        out += "}";
        mapControls(*child, top, out);
    }
}

/// A menu's items in order: a driver that opens the menu by keys counts the
/// enabled non-separator items to reach one (the toolkit skips the others).
std::string mapMenuItems(const wxMenu& menu) {
    std::string out = "[";
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        out += out.back() == '[' ? "" : ",";
        if (item->IsSeparator()) {
            out += "{\"separator\":true}";
            continue;
        }
        out += "{\"id\":" + std::to_string(item->GetId()) +
               ",\"label\":" + mapText(item->GetItemLabelText()) +
               ",\"enabled\":" + (item->IsEnabled() ? "true" : "false");
        if (item->IsCheckable())
            out += std::string(",\"checked\":") + (item->IsChecked() ? "true" : "false");
        if (const wxMenu* sub = item->GetSubMenu())
            out += ",\"items\":" + mapMenuItems(*sub);
        out += "}";
    }
    return out + "]";
}

/// `updateItems`: asks the update handlers first, as the toolkit does on opening;
/// otherwise the items are as they were last updated.
std::string mapMenuBar(wxFrame& frame, bool updateItems) {
    std::string out = "[";
    if (wxMenuBar* bar = frame.GetMenuBar())
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
            wxMenu* menu = bar->GetMenu(i);
            if (updateItems)
                menu->UpdateUI(&frame);
            out += std::string(i ? ",\n" : "\n") + " {\"title\":" +
                   mapText(wxStripMenuCodes(bar->GetMenuLabel(i))) +
                   ",\"label\":" + mapText(bar->GetMenuLabel(i)) +
                   ",\"open\":" + (gtk_widget_get_mapped(menu->m_menu) ? "true" : "false") +
                   ",\"items\":" + mapMenuItems(*menu) + "}";
        }
    return out + "]";
}

/// How many menus are open on the screen, the menu bar's and pop-up ones: keys
/// pressed before a menu has opened go to the window under it.
int countOpenMenus() {
    int open = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at; at = at->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(at->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child))
            ++open;
    }
    g_list_free(windows);
    return open;
}

/// The message boxes on the screen: the toolkit draws them itself, with no window of
/// ours behind them, so a driver learns their texts only here.
std::string mapMessageBoxes() {
    std::string out = "[";
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at; at = at->next) {
        GtkWidget* widget = GTK_WIDGET(at->data);
        if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget))
            continue;
        gchar* text = nullptr;
        gchar* secondary = nullptr;
        g_object_get(G_OBJECT(widget), "text", &text, "secondary-text", &secondary, nullptr);
        const gchar* title = gtk_window_get_title(GTK_WINDOW(widget));
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"title\":" + mapText(wxString::FromUTF8(title ? title : "")) +
               ",\"text\":" + mapText(wxString::FromUTF8(text ? text : "")) +
               ",\"secondary\":" + mapText(wxString::FromUTF8(secondary ? secondary : "")) + "}";
        g_free(text);
        g_free(secondary);
    }
    g_list_free(windows);
    return out + "]";
}

/// The toolkit's tool bar at or under `widget`; null when there is none.
GtkWidget* findToolkitBar(GtkWidget* widget) {
    if (!widget || GTK_IS_TOOLBAR(widget))
        return widget;
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child && !found; child = child->next)
        found = findToolkitBar(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

/// The tool bar's tools with their screen rectangles. Tools are no windows and wx cannot
/// place them on this toolkit: the toolkit's item at the tool's position knows its box.
std::string mapTools(wxToolBar* bar) {
    std::string out = "[";
    if (!bar || !bar->IsShownOnScreen())
        return out + "]";
    GtkWidget* widget = findToolkitBar(bar->GetHandle());
    if (!widget)
        return out + "]";
    const wxPoint origin = bar->GetScreenPosition();
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(int(i));
        GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(widget), int(i));
        if (!tool || !item || tool->IsSeparator() || tool->IsControl())
            continue;
        int x = 0, y = 0;
        GtkAllocation box;
        gtk_widget_get_allocation(GTK_WIDGET(item), &box);
        if (!gtk_widget_translate_coordinates(GTK_WIDGET(item), widget, 0, 0, &x, &y))
            continue;
        const wxRect rect(origin.x + x, origin.y + y, box.width, box.height);
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"id\":" + std::to_string(tool->GetId()) +
               ",\"help\":" + mapText(tool->GetShortHelp()) +
               ",\"enabled\":" + (tool->IsEnabled() ? "true" : "false") +
               ",\"rect\":" + mapRect(rect) + "}";
    }
    return out + "]";
}

std::string describeScreen(CSlideshowMovieEditorFrame& frame, bool updateMenus) {
    std::string out = "{\"windows\":[";
    for (wxWindow* window : wxTopLevelWindows) {
        if (!window->IsShownOnScreen())
            continue;
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"title\":" + mapText(window->GetLabel()) +
               ",\"name\":" + mapText(window->GetName()) +
               ",\"active\":" + (mapIsActive(*window) ? "true" : "false") +
               ",\"rect\":" + mapRect(window->GetScreenRect()) + "}";
    }
    out += "],\n\"controls\":[";
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShownOnScreen())
            mapControls(*window, mapText(window->GetLabel()), out);
    out += "],\n\"timeline\":[";
    CSlideshowTrackListBox* timeline = frame.getTimeline();
    if (timeline && timeline->IsShownOnScreen()) {
        const wxRect visible = timeline->GetScreenRect();
        for (int r = 0; r < timeline->getRowCount(); ++r) {
            IDynamicRowListBoxRow* row = timeline->getRow(r);
            for (int i = 0; i < row->getItemCount(); ++i) {
                peru::P<CDynamicRowListBoxRowItem> item = row->getItem(i);
                if (!item)
                    continue;
                wxRect rect = timeline->itemRectForTesting(*item);
                rect.SetPosition(timeline->ClientToScreen(rect.GetPosition()));
                out += out.back() == '[' ? "\n" : ",\n";
                out += " {\"row\":" + std::to_string(r) + ",\"index\":" + std::to_string(i) +
                       ",\"kind\":\"" + mapClassName(typeid(*item)) + "\"" +
                       ",\"from\":" + std::to_string(item->getFrom()) +
                       ",\"to\":" + std::to_string(item->getTo()) +
                       ",\"text\":" + mapText(item->getInfoText()) + laneOf(*item) +
                       ",\"shown\":" + (visible.Intersects(rect) ? "true" : "false") +
                       ",\"rect\":" + mapRect(rect) + "}";
            }
        }
    }
    // The buttons drawn over the picture editor are no windows of their own.
    out += "],\n\"overlay\":[";
    if (CSlideshowVideoEditorPanelEditor* clip = frame.getClipEditor()) {
        graphics::components::CView* view = clip->getEditorWindow();
        using C = CSlideshowVideoEditorPanelEditor;
        const std::pair<const char*, int> buttons[] = {
            {"KenBurnsButton", C::kKenBurnsButton},
            {"TransitionButton", C::kTransitionButton},
            {"NewTextButton", C::kNewTextButton},
            {"NewImageButton", C::kNewImageButton},
            {"NewShapeButton", C::kNewShapeButton},
            {"RotateLeftButton", C::kRotateLeftButton},
            {"RotateRightButton", C::kRotateRightButton},
            {"ThemeButton", C::kThemeButton}};
        for (const auto& [name, id] : buttons) {
            graphics::components::CGraphicScreenButton* button = clip->getButton(id);
            if (!view || !button || !button->isVisible() || !view->IsShownOnScreen())
                continue;
            const wxRect rect(view->ClientToScreen(view->getControlPosition(button)),
                              view->getControlSize(button));
            out += out.back() == '[' ? "\n" : ",\n";
            out += std::string(" {\"name\":\"") + name + "\",\"rect\":" + mapRect(rect) + "}";
        }
    }
    // So are the preview's play and stop buttons and its time display.
    if (CSlideshowMovieEditorPreviewPanel* preview = frame.getPreviewPanel()) {
        const wxRect inner = preview->getInnerArea();
        const wxRect area(wxPoint(0, 0), inner.GetSize());
        const std::pair<const char*, moviedisc::wx::preview::CBaseControl*> controls[] = {
            {"PreviewPlayButton", preview->getPlayButtonForTesting()},
            {"PreviewStopButton", preview->getStopButtonForTesting()},
            {"PreviewTimeDisplay", preview->getTimeControlForTesting()}};
        for (const auto& [name, control] : controls) {
            if (!control || !control->isVisible() || !preview->IsShownOnScreen())
                continue;
            wxRect rect = control->getControlRect(area);
            rect.Offset(inner.GetPosition());
            rect.SetPosition(preview->ClientToScreen(rect.GetPosition()));
            out += out.back() == '[' ? "\n" : ",\n";
            out += std::string(" {\"name\":\"") + name + "\",\"rect\":" + mapRect(rect) + "}";
        }
    }
    out += "],\n\"slide\":" + mapSlideElements(frame.getClipEditor()
                                                   ? frame.getClipEditor()->getEditorWindow()
                                                   : nullptr);
    out += ",\n\"menus\":" + mapMenuBar(frame, updateMenus);
    out += ",\n\"openMenus\":" + std::to_string(countOpenMenus());
    out += ",\n\"messageBoxes\":" + mapMessageBoxes();
    out += ",\n\"tools\":" + mapTools(frame.getToolBar());
    // Where the preview plays (the timeline's play marker, -1 while stopped) and where the
    // slide editor stands.
    if (CSlideshowTrackListBox* timeline = frame.getTimeline())
        out += ",\n\"playMarker\":" + std::to_string(timeline->getTimeMarker(0));
    if (CSlideshowVideoEditorPanelEditor* clip = frame.getClipEditor())
        out += ",\n\"editorTime\":" + std::to_string(clip->getCurrentTime());
    out += ",\n\"status\":[";
    if (auto* status = dynamic_cast<wxStatusBar*>(wxWindow::FindWindowByName("StatusBar", &frame)))
        for (int i = 0; i < status->GetFieldsCount(); ++i)
            out += std::string(i ? "," : "") + mapText(status->GetStatusText(i));
    return out + "]}\n";
}

/// Writes the map from painted looks: a driver that reads a state in the map finds it
/// on the screen, and a write, which costs a round trip to the X server per control,
/// never keeps a busy editor from painting.
class CTestUiMapWriter {
public:
    CTestUiMapWriter(CSlideshowMovieEditorFrame& frame, std::string path)
        : m_frame(frame), m_path(std::move(path)), m_looks(kIntervalMs, [this] { write(); }) {}

private:
    void write() {
        // Inside a yield (the clipboard waits for its owner that way) the window's update
        // handlers must not run again, but the map is still written: on a busy machine the
        // editor's idle-time question to the clipboard can hold nearly every look inside
        // one, and a menu opened meanwhile would never reach the map. The menus' items
        // are then as last updated; the first look outside a yield updates them.
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        std::string text = describeScreen(m_frame, !(loop && loop->IsYielding()));
        // A driver removes the map to wait for a fresh one; a state that is back to the
        // last one written (a menu closed and opened again between two looks) is
        // written again then.
        std::error_code missing;
        if (text == m_last && std::filesystem::exists(m_path, missing))
            return;
        const std::string temporary = m_path + ".new";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file << text;
            if (!file.flush())
                return;
        }
        if (std::rename(temporary.c_str(), m_path.c_str()) == 0)
            m_last = text;
    }

    CSlideshowMovieEditorFrame& m_frame;
    std::string m_path;
    std::string m_last;
    CPaintedLooks m_looks;  // last: no look after the members it reads are gone
};

}  // namespace

void startTestUiMapForTesting(CSlideshowMovieEditorFrame& frame) {
    const char* path = std::getenv("LUMI_TEST_UI_MAP");
    if (!path || !*path)
        return;
    auto* writer = new CTestUiMapWriter(frame, path);
    frame.Bind(wxEVT_DESTROY, [writer, &frame](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != &frame)
            return;
        delete writer;
    });
}

}  // namespace med
