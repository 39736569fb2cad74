// peru/gui/win32/core_check_table_view.cpp: the check table view.
#include "peru/gui/win32/core_check_table_view.h"

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "peru/object_error.h"

namespace peru::gui::win32 {

using namespace win32ui;

// Builds a list view whose check marks live in the rows rather than in the control. The callback
// mask makes the control ask for each state image, and the display-information handlers answer
// from the row. A click flips the row's checked bit and then has the item redrawn, which brings
// the question round again. The view also owns an optional image list for the two marks, which it
// must detach from the control before destroying it.
P<CCoreCheckTableView> CCoreCheckTableView::create(IWindow* owner,
                                                   IWin32WindowSystem* windowSystem) {
    ICheckTableViewOwner* checkOwner = cast<ICheckTableViewOwner>(owner);
    HWND hwnd = createListView(owner, kCheckStyle);
    // A zero mask in wParam makes the control take both extended styles as given.
    SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    // Without this mask the control would keep its own state image per item and not ask the row
    // for it.
    SendMessageW(hwnd, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
    P<CCoreCheckTableView> view =
        newObject<CCoreCheckTableView>(owner, checkOwner, windowSystem, hwnd);
    // Setup runs after construction, so the virtual call reaches this class and finds its members
    // ready.
    view->initialize();
    return view;
}

CCoreCheckTableView::CCoreCheckTableView(IWindow* window, ICheckTableViewOwner* owner,
                                         IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreTableView(window, owner, windowSystem, hwnd), m_checkOwner(owner) {}

CCoreCheckTableView::~CCoreCheckTableView() {
    // Detaching comes first, since the control may outlive this step and must not be left with a
    // destroyed list.
    detachImageLists();
    if (m_stateImages)
        ImageList_Destroy(m_stateImages);
}

void CCoreCheckTableView::initialize() {
    CCoreTableView::initialize();
    P<IBase> unchecked = m_checkOwner->getUncheckedIcon();
    P<IBase> checked = m_checkOwner->getCheckedIcon();
    // With only one icon the control keeps its own check images.
    if (unchecked && checked)
        setCheckIcons(unchecked.get(), checked.get());
}

void CCoreCheckTableView::detachImageLists() {
    CCoreTableView::detachImageLists();
    HWND hwnd = getHWND();
    // The list is taken away only while the window exists and still uses this very list.
    // `kCheckStyle` drops LVS_SHAREIMAGELISTS, so a list left in the control would be destroyed
    // with the window and then a second time by the view.
    if (m_stateImages && hwnd && IsWindow(hwnd) &&
        SendMessageW(hwnd, LVM_GETIMAGELIST, LVSIL_STATE, 0) ==
            reinterpret_cast<LRESULT>(m_stateImages))
        SendMessageW(hwnd, LVM_SETIMAGELIST, LVSIL_STATE, 0);
}

void CCoreCheckTableView::setCheckIcons(IBase* unchecked, IBase* checked) {
    if (!unchecked || !checked)
        throw CInvalidArgError(String("icon"), String("setCheckIcons"), this);
    // Both casts first: an icon of another kind changes nothing.
    HICON uncheckedHandle = cast<peru::win32::IWin32Icon>(unchecked)->getHandle();
    HICON checkedHandle = cast<peru::win32::IWin32Icon>(checked)->getHandle();
    HIMAGELIST list = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                       ILC_COLOR16 | ILC_MASK, 0, 16);
    // The order fixes the meaning: state images count from 1, so the first icon added is image 1,
    // unchecked, and the second is image 2, checked. `stateImageOf` relies on this.
    ImageList_ReplaceIcon(list, -1, uncheckedHandle);
    ImageList_ReplaceIcon(list, -1, checkedHandle);
    // The control takes the new list before the old one goes, so it never
    // holds a destroyed list; the view alone destroys its lists.
    send(LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(list));
    // The field is updated before the old list is destroyed, so it does not name a dead list.
    HIMAGELIST old = m_stateImages;
    m_stateImages = list;
    if (old)
        ImageList_Destroy(old);
}

bool CCoreCheckTableView::notify(LRESULT& result, WPARAM wParam, LPARAM header) {
    return CCoreTableView::notify(result, wParam, header);
}

uint32_t CCoreCheckTableView::stateImageOf(int32_t index) {
    P<ITableRow> row = rowAt(index);
    // A row that cannot be found yields 0, which means no state image, so neither mark is drawn.
    if (!row)
        return 0;
    return row->getState(kTableRowChecked) ? INDEXTOSTATEIMAGEMASK(2) : INDEXTOSTATEIMAGEMASK(1);
}

bool CCoreCheckTableView::onGetDispInfoW(LRESULT& result, NMLVDISPINFOW& info) {
    // The state image is added only when the control asks for those bits; the base class then
    // fills in the rest of the same request.
    if ((info.item.mask & LVIF_STATE) && (info.item.stateMask & LVIS_STATEIMAGEMASK))
        info.item.state |= stateImageOf(info.item.iItem);
    return CCoreTableView::onGetDispInfoW(result, info);
}

bool CCoreCheckTableView::onGetDispInfoA(LRESULT& result, NMLVDISPINFOA& info) {
    if ((info.item.mask & LVIF_STATE) && (info.item.stateMask & LVIS_STATEIMAGEMASK))
        info.item.state |= stateImageOf(info.item.iItem);
    return CCoreTableView::onGetDispInfoA(result, info);
}

bool CCoreCheckTableView::onMouseButton(LRESULT& result, UINT message, WPARAM wParam,
                                        const CPoint& point) {
    if (message == WM_LBUTTONUP) {
        // The button's release toggles, not its press. The control turns the point into an item
        // index, and -1 means that no item was hit.
        LVHITTESTINFO hit;
        hit.pt = POINT{point.x, point.y};
        send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (P<ITableRow> row = hit.iItem >= 0 ? rowAt(hit.iItem) : P<ITableRow>()) {
            bool checked = row->getState(kTableRowChecked) != 0;
            // Only the checked bit toggles; selection and focus stay.
            row->setState(checked ? 0 : kTableRowChecked, kTableRowChecked);
            // The control holds no copy of the check state, so it has to be told to redraw the
            // item before the new mark shows.
            send(LVM_UPDATE, WPARAM(hit.iItem), 0);
        }
    }
    return CCoreTableView::onMouseButton(result, message, wParam, point);
}

void CCoreCheckTableView::toToolkitState(int32_t& newState, int32_t& changedMask,
                                         uint32_t listNewState, uint32_t listChangedMask) {
    CCoreTableView::toToolkitState(newState, changedMask, listNewState, listChangedMask);
    // The state image index sits in bits 12 to 15, so image 2 is 0x2000. It is compared as a whole
    // index, since image 3 would share that bit.
    if ((listNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2))
        newState |= kTableRowChecked;
    if ((listChangedMask & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2))
        changedMask |= kTableRowChecked;
}

void CCoreCheckTableView::pushRowState(int32_t index, ITableRow* row) {
    CCoreTableView::pushRowState(index, row);
    // The checked bit is not pushed as a value; the redraw makes the control fetch it from the
    // row.
    send(LVM_UPDATE, WPARAM(index), 0);
}

int32_t CCoreCheckTableView::computeColumnWidth(int32_t index) {
    int32_t width = CCoreTableView::computeColumnWidth(index);
    // The check mark is drawn in front of the first column's content, so that column alone needs
    // extra width.
    if (index == 0)
        width += GetSystemMetrics(SM_CYSMCAPTION);
    return width;
}

}  // namespace peru::gui::win32
