// Generic owners for the scroll-panel, drop-list, select-field, bar and
// date-time picker tests: plain windows that answer from public fields, log
// what their cores tell them, and make their cores with the controls'
// creators. Also a message handler that counts the messages a core sends to
// its own window.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "peru/cast.h"
#include "peru/frail_array.h"
#include "peru/gui/i_date_time_picker.h"
#include "peru/gui/i_drop_list.h"
#include "peru/gui/i_progress_bar.h"
#include "peru/gui/i_scroll_panel.h"
#include "peru/gui/i_select_field.h"
#include "peru/gui/i_slider_bar.h"
#include "peru/gui/layout_group.h"
#include "peru/gui/win32/i_win32_message_handler.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/gui/window.h"

namespace peru::gui::win32::testing {

/// A child window whose core `TCore::create(this, system)` makes.
template <class TCore> class TControlOwner : public CWindow {
public:
    TControlOwner() : CWindow(nullptr, nullptr) {}
    TCore* core() { return query<TCore>(getNativeWindow().get()); }
    std::vector<std::string> log;

protected:
    void createCoreWindow() override {
        auto* system = query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
        P<TCore> made = TCore::create(this, system);
        setCoreWindow(made.get());
    }
};

/// A content or top panel: a layout item with a size and fixed requests.
class CFakePanel : public CLayoutGroup {
public:
    SLayoutSize requests[3] = {{0, 0, true, true}, {0, 0, true, true}, {-1, -1, true, true}};
    SLayoutSize computeSizeRequest(int32_t kind) override { return requests[kind]; }
};

/// A drop list without items. `getItem` is also a layout operation of every
/// window, so an owner answers the list as a delegate of its own.
class CEmptyDropListModel : public CObject, public virtual IDropList {
public:
    int32_t getItemCount() override { return 0; }
    P<IDropListItem> getItem(int32_t) override { return nullptr; }
    int32_t indexOf(IDropListItem*) override { return -1; }
    void setSelectedIndex(int32_t) override {}
    int32_t getSelectedIndex() override { return -1; }
    P<IFrailEnum> getTextChangeListeners() override { return nullptr; }
    int32_t getStyle() override { return 1; }
};

/// A window of class `TBase` that answers an empty drop list as its
/// `IDropList` delegate.
template <class TBase> class TEmptyDropListOwner : public TBase {
public:
    P<CEmptyDropListModel> model = newObject<CEmptyDropListModel>();
    bool queryCast(const std::type_info& type, IBase*& delegate,
                   SCastCandidate*& candidates) override {
        if (type == typeid(IDropList)) {
            delegate = model.get();
            return true;
        }
        return TBase::queryCast(type, delegate, candidates);
    }
};

/// Counts messages of one kind (or all kinds, 0) that reach a core window.
class CMessageCounter : public CObject, public virtual IWin32MessageHandler {
public:
    explicit CMessageCounter(win32ui::UINT watched) : m_watched(watched) {}
    bool handleMessage(ICoreWindow*, win32ui::LRESULT&, win32ui::UINT message, win32ui::WPARAM,
                       win32ui::LPARAM) override {
        if (message == m_watched)
            ++count;
        return false;
    }
    int count = 0;

private:
    win32ui::UINT m_watched;
};

}  // namespace peru::gui::win32::testing
