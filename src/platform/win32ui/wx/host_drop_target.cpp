// win32ui/wx/host_drop_target.cpp: GTK file drops as WM_DROPFILES.
#include "host_drop_target.h"

#include "peru/exception.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "win32ui_host.h"
#include "win32ui_test.h"

namespace win32ui::wx {
namespace {

/// The local path of one URI, empty when it names no file of this host.
std::u16string localPathOfUri(const std::string& text) {
    try {
        peru::P<peru::IURI> uri =
            peru::makeURI(peru::String::fromUTF8(text.data(), int(text.size())));
        if (!uri->isScheme("file"))
            return {};
        peru::String units = peru::uriToPathViaSystem(uri.get(), 0).toUTF16();
        return std::u16string(static_cast<const char16_t*>(units->getData()),
                              size_t(units->getByteLength()) / 2);
    } catch (const peru::CError&) {
        return {};  // not a URI
    }
}

}  // namespace

std::vector<std::u16string> localPathsOfUriList(const std::string& list) {
    std::vector<std::u16string> paths;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        std::string line = list.substr(start, end - start);
        start = end + 1;
        // Lines end in CR LF; a sender may add a terminating zero.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\0'))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::u16string path = localPathOfUri(line);
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

CHostDropTarget::CHostDropTarget(std::function<HWND()> window)
    : m_window(std::move(window)), m_uris(new wxCustomDataObject(wxDataFormat("text/uri-list"))) {
    SetDataObject(m_uris);
}

bool CHostDropTarget::screenPointOf(wxCoord x, wxCoord y, POINT* screen) const {
    HWND window = m_window();
    // The panel's points are the window's client points.
    *screen = POINT{x, y};
    return window && ClientToScreen(window, screen);
}

bool CHostDropTarget::acceptsAt(wxCoord x, wxCoord y) const {
    POINT screen;
    return screenPointOf(x, y, &screen) && findFileDropWindow(screen) != nullptr;
}

wxDragResult CHostDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) {
    return OnDragOver(x, y, suggested);
}

wxDragResult CHostDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult) {
    // Dropped files are always copied: the window gets their paths.
    return acceptsAt(x, y) ? wxDragCopy : wxDragNone;
}

bool CHostDropTarget::OnDrop(wxCoord x, wxCoord y) { return acceptsAt(x, y); }

wxDragResult CHostDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested) {
    POINT screen;
    if (!screenPointOf(x, y, &screen) || !GetData())
        return wxDragNone;
    std::string list(static_cast<const char*>(m_uris->GetData()), m_uris->GetSize());
    std::vector<std::u16string> paths = localPathsOfUriList(list);
    if (paths.empty() || !test::dropFiles(screen, paths))
        return wxDragNone;
    return wxDragCopy;
}

}  // namespace win32ui::wx
