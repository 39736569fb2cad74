// med/widgets/main_window_layout.cpp
#include "med/widgets/main_window_layout.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

namespace med {

// Works out widths for the main window and applies them to the window and its splitter.
// fitFirstWindow uses oneRowWidth to size the window; keepSash puts the sash where
// usableSashPosition allows, at once and again after each size event, until a drag ends that.
int oneRowWidth(wxSizer& sizer) {
    int width = 0;
    for (wxSizerItem* item : sizer.GetChildren()) {
        if (!item->IsShown())
            continue;
        item->CalcMin();
        width += item->GetMinSizeWithBorder().x;
    }
    return width;
}

int usableSashPosition(int position, int width, int sashSize) {
    // For width 1000 and sash 5, usable is 320, so position 100 becomes 320 and 900 becomes 675.
    // For width 405 it is 200, and both limits meet at 200.
    const int usable = std::min(kUsablePaneWidth, std::max(0, width - sashSize) / 2);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(position, usable, std::max(usable, width - sashSize - usable));
}

void fitFirstWindow(wxTopLevelWindow& window) {
    wxWindow* row = window.FindWindow(XRCID("EditorButtonPanel"));
    auto* splitter = dynamic_cast<wxSplitterWindow*>(window.FindWindow(XRCID("MainSplitter")));
    if (!row || !row->GetSizer() || !splitter)
        return;
    window.Layout();
    // The row and the splitter span the client area, the splitter beside the theme list.
    const wxSize client = window.GetClientSize();
    // The client width beyond the row's present width is what stands beside the row, so it is
    // added to the row's need.
    const int rowWidth = oneRowWidth(*row->GetSizer()) + client.x - row->GetSize().x;
    const int panesWidth =
        2 * kUsablePaneWidth + splitter->GetSashSize() + client.x - splitter->GetSize().x;
    const int found = wxDisplay::GetFromWindow(&window);
    const wxRect screen = wxDisplay(found != wxNOT_FOUND ? unsigned(found) : 0u).GetClientArea();
    const wxSize borders = window.GetSize() - client;
    window.SetClientSize(
        std::min(std::max({client.x, rowWidth, panesWidth}), screen.width - borders.x),
        std::min(client.y, screen.height - borders.y));
    window.CentreOnScreen(wxBOTH);
}

void keepSash(wxSplitterWindow& splitter, int position) {
    wxWeakRef<wxSplitterWindow> shown(&splitter);
    // Shared by the copies of both handlers, so that one drag stops later placements, even one
    // already queued.
    auto kept = std::make_shared<bool>(true);
    std::function<void()> place = [shown, position, kept] {
        if (!shown || !*kept)
            return;
        const int width = shown->GetClientSize().x;
        const int wanted = position > 0 ? position : int(width * shown->GetSashGravity());
        const int at = usableSashPosition(wanted, width, shown->GetSashSize());
        if (at != shown->GetSashPosition())
            shown->SetSashPosition(at, true);
    };
    // After the splitter's own handling of the size, which applies its gravity.
    splitter.Bind(wxEVT_SIZE, [shown, place](wxSizeEvent& event) {
        event.Skip();
        if (shown)
            shown->CallAfter(place);
    });
    splitter.Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [kept](wxSplitterEvent& event) {
        event.Skip();
        *kept = false;
    });
    place();
}

}  // namespace med
