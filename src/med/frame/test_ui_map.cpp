// med/frame/test_ui_map.cpp: the test-only UI map's writer: a timer of the
// main window that lists the windows as a driver of keys and clicks needs them,
// and replaces the file (write, then rename) only when the text changed.
#include "med/frame/test_ui_map.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>

#include <wx/ctrlsub.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "med/dynamic_row_list_box_row_item.h"
#include "med/frame/slideshow_movie_editor_frame.h"
#include "med/i_dynamic_row_list_box_row.h"
#include "med/slideshow_track_list_box.h"

namespace med {

namespace {

constexpr int kIntervalMs = 100;

std::string jsonText(const wxString& text) {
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

std::string jsonRect(const wxRect& rect) {
    return "[" + std::to_string(rect.x) + "," + std::to_string(rect.y) + "," +
           std::to_string(rect.width) + "," + std::to_string(rect.height) + "]";
}

/// "med::CTrackListBoxVideoItem" -> "CTrackListBoxVideoItem".
std::string className(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    const size_t colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

void listControls(wxWindow& window, const std::string& top, std::string& out) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShownOnScreen())
            continue;
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"top\":" + top + ",\"name\":" + jsonText(child->GetName()) +
               ",\"label\":" + jsonText(child->GetLabel()) +
               ",\"class\":" + jsonText(child->GetClassInfo()->GetClassName()) +
               ",\"enabled\":" + (child->IsEnabled() ? "true" : "false") +
               ",\"rect\":" + jsonRect(child->GetScreenRect());
        // Lists and choices name their rows, which a driver reaches by keys.
        if (auto* rows = dynamic_cast<wxItemContainerImmutable*>(child)) {
            out += ",\"selection\":" + std::to_string(rows->GetSelection()) + ",\"items\":[";
            for (unsigned i = 0; i < rows->GetCount(); ++i)
                out += std::string(i ? "," : "") + jsonText(rows->GetString(i));
            out += "]";
        }
        out += "}";
        listControls(*child, top, out);
    }
}

std::string describe(CSlideshowMovieEditorFrame& frame) {
    std::string out = "{\"windows\":[";
    for (wxWindow* window : wxTopLevelWindows) {
        if (!window->IsShownOnScreen())
            continue;
        out += out.back() == '[' ? "\n" : ",\n";
        out += " {\"title\":" + jsonText(window->GetLabel()) +
               ",\"name\":" + jsonText(window->GetName()) +
               ",\"active\":" + (window->IsActive() ? "true" : "false") +
               ",\"rect\":" + jsonRect(window->GetScreenRect()) + "}";
    }
    out += "],\n\"controls\":[";
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShownOnScreen())
            listControls(*window, jsonText(window->GetLabel()), out);
    out += "],\n\"timeline\":[";
    if (CSlideshowTrackListBox* timeline = frame.getTimeline()) {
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
                       ",\"kind\":\"" + className(typeid(*item)) + "\"" +
                       ",\"from\":" + std::to_string(item->getFrom()) +
                       ",\"to\":" + std::to_string(item->getTo()) +
                       ",\"shown\":" + (visible.Intersects(rect) ? "true" : "false") +
                       ",\"rect\":" + jsonRect(rect) + "}";
            }
        }
    }
    out += "],\n\"status\":[";
    if (auto* status =
            dynamic_cast<wxStatusBar*>(wxWindow::FindWindowByName("StatusBar", &frame)))
        for (int i = 0; i < status->GetFieldsCount(); ++i)
            out += std::string(i ? "," : "") + jsonText(status->GetStatusText(i));
    return out + "]}\n";
}

class CTestUiMapWriter : public wxTimer {
public:
    CTestUiMapWriter(CSlideshowMovieEditorFrame& frame, std::string path)
        : m_frame(frame), m_path(std::move(path)) {}

    void Notify() override {
        const std::string text = describe(m_frame);
        if (text == m_last)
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

private:
    CSlideshowMovieEditorFrame& m_frame;
    std::string m_path;
    std::string m_last;
};

}  // namespace

void startTestUiMapForTesting(CSlideshowMovieEditorFrame& frame) {
    const char* path = std::getenv("LUMI_TEST_UI_MAP");
    if (!path || !*path)
        return;
    auto* writer = new CTestUiMapWriter(frame, path);
    writer->Start(kIntervalMs);
    frame.Bind(wxEVT_DESTROY, [writer, &frame](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != &frame)
            return;
        writer->Stop();
        delete writer;
    });
}

}  // namespace med
