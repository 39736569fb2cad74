// med/timeline_items/empty_item_data.h: the look of a blank timeline item (a slide without
// a picture): one colour, plain or as a gradient, and the project file's
// names of the two kinds.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include "peru/object.h"
#include "med_export.h"

namespace med {

enum EmptyItemKind : int {
    kEmptyItemColour = 0,
    kEmptyItemGradient = 1,
};

/// Reference counted (`peru::newObject`); a plain value owned by its
/// timeline item. Main thread only; raises nothing.
class MED_EXPORT CEmptyItemData : public peru::CObject {
public:
    /// White, single colour.
    CEmptyItemData() = default;

    wxColour getColour() const { return m_colour; }
    void setColour(const wxColour& colour) { m_colour = colour; }
    /// An `EmptyItemKind`.
    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }

private:
    wxColour m_colour = *wxWHITE;
    int m_kind = kEmptyItemColour;
};

/// "bt_singlecolor" for 0, "bt_gradient" for 1, "" for any other kind.
MED_EXPORT wxString emptyItemBackgroundTypeName(int kind);
/// True exactly for "bt_gradient" (case-sensitive).
MED_EXPORT bool isGradientBackground(const wxString& name);

}  // namespace med
