// support/list_rows.h: the rows a list control really holds, as text and
// image index, for tests that judge what the control shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/listctrl.h>

namespace lumi_test {

using SListRows = std::vector<std::pair<std::string, int>>;

/// Column 0's text and the image index of every row, as the control stores them.
inline SListRows listRows(const wxListCtrl& list) {
    SListRows rows;
    for (long row = 0; row < list.GetItemCount(); ++row) {
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE);
        list.GetItem(item);
        rows.emplace_back(item.GetText().utf8_string(), item.GetImage());
    }
    return rows;
}

}  // namespace lumi_test
