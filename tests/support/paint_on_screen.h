// support/paint_on_screen.h: shows a window and waits, on conditions only,
// until the toolkit has painted it, so that a test sees what its paint
// handlers do (and the toolkit assertions they raise).
#pragma once

#include <functional>
#include <memory>

#include <wx/event.h>
#include <wx/window.h>

#include "support/wx_pump.h"

namespace lumi_test {

/// Shows `window`'s top-level window, asks for a repaint and pumps until
/// `window` or a window inside it handled a paint event; answers whether
/// one did within the pump's limit. The counting handlers stay bound and
/// pass every event on.
inline bool paintOnScreen(wxWindow& window) {
    auto painted = std::make_shared<int>(0);
    auto count = [painted](wxPaintEvent& event) {
        ++*painted;
        event.Skip();
    };
    // The toolkit's composite controls (a list, a grid) paint in child windows.
    std::function<void(wxWindow&)> bindAll = [&](wxWindow& inner) {
        inner.Bind(wxEVT_PAINT, count);
        for (wxWindow* child : inner.GetChildren())
            bindAll(*child);
    };
    bindAll(window);
    wxGetTopLevelParent(&window)->Show();
    window.Refresh();
    return peru::testing::pumpUntil([&painted] { return *painted > 0; }, 10);
}

}  // namespace lumi_test
