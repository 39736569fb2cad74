// med/timeline_items/empty_item_data.cpp: names of the blank item's kinds.
#include "med/timeline_items/empty_item_data.h"

namespace med {

wxString emptyItemBackgroundTypeName(int kind) {
    switch (kind) {
    case kEmptyItemColour:
        return "bt_singlecolor";
    case kEmptyItemGradient:
        return "bt_gradient";
    default:
        return wxString();
    }
}

bool isGradientBackground(const wxString& name) {
    return name == "bt_gradient";
}

}  // namespace med
