// med/widgets/icon_list_rows.h: the rows of the editor's icon-view lists, kept as
// real rows of the control.
#pragma once

#include <wx/listctrl.h>

namespace med {

/// Makes `list` hold exactly `count` rows whose texts and icons are the
/// list's own `OnGetItemText` (column 0) and `OnGetItemImage`, as a virtual
/// list of that count would show them; rows below `count` keep their
/// selection. The toolkit's generic list asserts on every paint of a virtual
/// list in an icon view, so these lists are not virtual. `TList` is a
/// wxListCtrl whose two row callbacks are public; main thread.
template <class TList>
void showIconListRows(TList& list, long count) {
    while (list.GetItemCount() > count)
        list.DeleteItem(list.GetItemCount() - 1);
    for (long row = 0; row < count; ++row) {
        const wxString text = list.OnGetItemText(row, 0);
        const int image = list.OnGetItemImage(row);
        if (row < list.GetItemCount()) {
            list.SetItemText(row, text);
            list.SetItemImage(row, image);
        } else {
            list.InsertItem(row, text, image);
        }
    }
}

}  // namespace med
