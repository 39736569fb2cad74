// common/components/wx/files_folders_list_ctrl_rows.cpp: the file list's
// rows: filters, row texts, icons with their check boxes, and sorting.
#include "common/components/wx/files_folders_list_ctrl.h"

#include <exception>

#include <wx/imaglist.h>
#include <wx/settings.h>

#include "common/components/wx/files_folders_list_ctrl_simple_file_object.h"
#include "common/components/wx/icon_bitmaps.h"
#include "med/core/byte_size.h"
#include "peru/exception.h"
#include "peru/i_icon.h"
#include "peru/numeric_based_string_comparer.h"
#include "peru/time_manager.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::IURI;
using peru::P;
using peru::String;

namespace {

// Standard icons of the icon factory.
constexpr int32_t kGenericFileIcon = 1;
constexpr int32_t kClosedFolderIcon = 3;

// Compares instead of subtracting: a difference of 4294967296 would become 0 when cut to a 32-bit
// int, and the two values would look equal.
int compareNumbers(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

struct SSortOrder {
    int column;
    bool ascending;
};

// The list passes the item data set in addRow, not row numbers, so both pointers are CItemData
// objects kept alive by m_rows. Sorting moves the list's rows but not m_rows, so after a sort an
// index into one does not fit the other; go through the item data.
int wxCALLBACK compareRows(wxIntPtr first, wxIntPtr second, wxIntPtr order) {
    const auto* a = reinterpret_cast<const CFilesFoldersListCtrl::CItemData*>(first);
    const auto* b = reinterpret_cast<const CFilesFoldersListCtrl::CItemData*>(second);
    const auto* sort = reinterpret_cast<const SSortOrder*>(order);
    int answer = 0;
    switch (sort->column) {
    case 0:
        // Folders come first whichever way the names run.
        if (a->isFolder != b->isFolder)
            return a->isFolder ? -1 : 1;
        answer = peru::CNumericBasedStringComparer::getDefault()->compare(a->name, b->name);
        break;
    case 1:
        // addRow has divided the times by 1000, so 5200 and 5900 both became 5 and compare equal
        // here.
        answer = compareNumbers(a->time, b->time);
        break;
    case 2:
        answer = a->typeName->compare(b->typeName.get());
        break;
    case 3:
        answer = compareNumbers(a->size, b->size);
        break;
    default:
        return 0;
    }
    return sort->ascending ? answer : -answer;
}

/// The icon of `iconURI`, or the standard icon for its kind when it cannot
/// be made; null when neither can.
P<peru::IIcon> loadListIcon(peru::IIconFactory* factory, const IURI* iconURI, bool folderForm) {
    try {
        return factory->loadIcon(iconURI);
    } catch (const peru::CException&) {
        // Fall back to the standard icon below.
    } catch (const std::exception&) {
        // The same: a broken icon file shows the standard icon.
    }
    try {
        P<IURI> standard = peru::getIconFactory()->getStandardIconURI(
            folderForm ? kClosedFolderIcon : kGenericFileIcon);
        return standard ? factory->loadIcon(standard.get()) : nullptr;
    } catch (const peru::CException&) {
        // No icon at all: the row shows none.
        return nullptr;
    }
}

}  // namespace

// Runs the filters first, so a rejected entry costs no icon and leaves nothing in m_rows. One
// refusal is enough to drop it. The row is appended at the end whatever the current sort; sortRows
// puts it in its place.
void CFilesFoldersListCtrl::addRow(const P<CFilesFoldersListCtrlThreadItem>& entry) {
    if (!m_filters.empty()) {
        P<CSimpleFileObject> object = peru::newObject<CSimpleFileObject>(entry);
        for (IFilesFoldersFilter* filter : m_filters) {
            if (!filter->accept(object.get()))
                return;
        }
    }
    P<CItemData> data = peru::newObject<CItemData>();
    data->uri = entry->getURI();
    data->name = entry->getName();
    data->typeName = entry->getTypeName();
    data->isFolder = entry->isFolder();
    data->size = entry->getSize();
    data->time = entry->getTime() / 1000;
    if (data->uri) {
        // Check states are kept by URI apart from the rows, so an entry whose key is already known
        // gets its earlier state back.
        auto state = m_checkStates.find(checkKeyOf(data->uri.get()));
        if (state != m_checkStates.end())
            data->checkState = state->second;
    }
    data->imageIndex = iconImageIndex(entry->getClosedIconURI().get(), -1, data->uri.get());
    // The list stores only the raw pointer given to SetData; this reference keeps the object alive
    // for as long as the row may be sorted or read.
    m_rows.push_back(data);
    // One insert with text, image and data: the list measures every text
    // it is given, so each call counts.
    wxListItem item;
    item.SetId(GetItemCount());
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
    item.SetText(wxutil::toWxString(data->name));
    item.SetImage(data->imageIndex < 0 ? -1 : data->imageIndex + data->checkState);
    item.SetData(data.get());
    const long row = InsertItem(item);
    // A time of 0 leaves the cell blank. The text is made from the full time, not from the divided
    // one used for sorting.
    if (entry->getTime() != 0) {
        const P<peru::ITimeManager>& times = peru::getTimeManager();
        SetItem(row, 1,
                wxutil::toWxString(times->formatDateTime(times->utcToLocal(entry->getTime()))));
    }
    if (!data->typeName->isNull())
        SetItem(row, 2, wxutil::toWxString(data->typeName));
    // Folders and negative sizes show a blank cell, yet data->size still counts in sorting: -1
    // comes before 0 in ascending order.
    if (!data->isFolder && data->size >= 0)
        SetItem(row, 3, wxutil::toWxString(med::formatFileSize(data->size, false)));
    // Without check boxes, a remembered state of 1 is shown as a selected row instead.
    if (!m_checkBoxMode && data->checkState == 1)
        SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Returns the image list index for an icon, drawing it on first use and taking it from m_iconCache
// afterwards. `iconURI` chooses the picture, while `uri` only tells whether the entry is a folder
// and whether it is virtual. `defaultIndex` comes back when no image could be made.
int CFilesFoldersListCtrl::iconImageIndex(const IURI* iconURI, int defaultIndex, const IURI* uri) {
    bool folderForm = false;
    bool isVirtual = false;
    if (uri && !uri->isEmpty()) {
        folderForm = uri->isFolder();
        isVirtual = m_fileSystem && m_fileSystem->isURISupported(uri) &&
                    m_fileSystem->isVirtualURI(uri);
    }
    std::string key;
    P<peru::IIcon> icon;
    if (iconURI) {
        // The folder mark is part of the key because the standard icon used when loading fails
        // differs between folders and files, even for the same icon URI.
        key = peru::win32::toUTF8Bytes(iconURI->getDescription()) + (folderForm ? "1" : "0");
        auto cached = m_iconCache.find(key);
        if (cached != m_iconCache.end())
            return cached->second;
        if (m_iconFactory)
            icon = loadListIcon(m_iconFactory.get(), iconURI, folderForm);
    } else {
        // Without an icon URI there is nothing to draw, except in check box mode, where the box is
        // part of the image and a row without an icon still needs one.
        if (!m_checkBoxMode)
            return defaultIndex;
        key = "noiconfound-checkbox";
        auto cached = m_iconCache.find(key);
        if (cached != m_iconCache.end())
            return cached->second;
        if (folderForm && m_iconFactory) {
            P<IURI> folderIcon = m_iconFactory->getStandardIconURI(kClosedFolderIcon);
            icon = folderIcon ? loadListIcon(m_iconFactory.get(), folderIcon.get(), true) : nullptr;
        }
    }
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    int first = -1;
    if (m_checkBoxMode) {
        // The order matters: addRow adds the check state to the first index. If the first image
        // lands at 6, then 6 is unchecked, 7 checked and 8 partly checked. A virtual entry gets
        // three images without a box, so the same sum still finds a valid image.
        const int flags[3] = {isVirtual ? kNoCheckBox : kCheckBoxUnchecked,
                              isVirtual ? kNoCheckBox : kCheckBoxChecked,
                              isVirtual ? kNoCheckBox : kCheckBoxPartlyChecked};
        for (int flag : flags) {
            const int added = m_images->Add(drawIconBitmap(this, icon.get(), 32, flag, background));
            if (first < 0)
                first = added;
        }
    } else if (icon) {
        first = m_images->Add(drawIconBitmap(this, icon.get(), 16, kNoCheckBox, background));
    }
    // Reached when no icon was found outside check box mode, or when the image list refused the
    // bitmap. Nothing is cached, so the next row with this icon tries again.
    if (first < 0)
        return defaultIndex;
    m_iconCache.emplace(key, first);
    return first;
}

void CFilesFoldersListCtrl::sortRows() {
    SSortOrder order{m_sortColumn, m_sortAscending};
    // The address of a local is enough, since SortItems finishes all comparisons before it
    // returns.
    SortItems(compareRows, reinterpret_cast<wxIntPtr>(&order));
}

void CFilesFoldersListCtrl::onColumnClick(wxListEvent& event) {
    const int column = event.GetColumn();
    // A click on the current column reverses the order; another column starts ascending. From
    // column 0, clicking 3 twice sorts by size upwards, then downwards.
    if (column == m_sortColumn) {
        m_sortAscending = !m_sortAscending;
    } else {
        m_sortColumn = column;
        m_sortAscending = true;
    }
    sortRows();
}

}  // namespace common::components::wx
