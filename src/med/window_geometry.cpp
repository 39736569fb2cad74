// med/window_geometry.cpp: rectangle touch test and centring.
#include "med/window_geometry.h"

#include <wx/window.h>

namespace med {

bool rectsIntersect(const wxRect& a, const wxRect& b) {
    if (b.x + b.width < a.x || a.x + a.width < b.x || b.y + b.height < a.y)
        return false;
    return a.y + a.height >= b.y;
}

void centreOver(const wxWindow* reference, wxWindow* window) {
    wxRect outer = reference->GetRect();
    wxSize size = window->GetSize();
    window->Move(outer.x + (outer.width - size.x) / 2, outer.y + (outer.height - size.y) / 2);
}

}  // namespace med
