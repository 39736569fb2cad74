// peru/gui/window_listener_list.h: one listener list of a window, with the
// four operations every list offers and the mirror to the core window.
#pragma once

#include <cstdint>
#include <functional>

#include "peru/frail_array.h"
#include "peru/gui/listener_snapshot.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Plain (non-owning) and owned entries of listeners of interface `I`, in
/// insertion order; a listener may stand in it more than once. A mirrored
/// list passes every add and remove to the core window's copy first while
/// one is attached. Held by value by its window; GUI thread only, no lock.
template <class I> class TWindowListenerList {
public:
    explicit TWindowListenerList(bool mirrored) : m_mirrored(mirrored) {}
    TWindowListenerList(const TWindowListenerList&) = delete;
    TWindowListenerList& operator=(const TWindowListenerList&) = delete;

    /// Appends a plain entry: the listener must be removed before it dies.
    void add(I* listener) {
        if (m_core)
            m_core->add(listener);
        m_entries.add(listener, false);
        changed();
    }
    /// Appends an owned entry, which keeps the listener alive.
    void addOwned(I* listener) {
        if (m_core)
            m_core->addOwned(listener);
        m_entries.add(listener, true);
        changed();
    }
    /// Removes the first entry of `listener` (releasing it when owned);
    /// false when it has none.
    bool remove(I* listener) {
        if (m_core)
            m_core->remove(listener);
        bool found = m_entries.remove(listener);
        changed();
        return found;
    }
    /// A new enumerator over the entries with their owned flags.
    P<IFrailEnum> getListeners() const { return m_entries.createEnum(); }
    int32_t getCount() const { return m_entries.getCount(); }
    bool isMirrored() const { return m_mirrored; }

    /// Calls `call(I*)` for every listener of the moment, the last first
    /// (see `notifyLastFirst`).
    template <class F> void notify(F&& call) const { notifyLastFirst(m_entries, call); }

    /// For a mirrored list: copies every entry (with its owned flag) to
    /// `core`, the core window's list, and passes later changes to it until
    /// `detachCore`. Nothing for a list that is not mirrored.
    void attachCore(TWindowListenerList& core) {
        if (!m_mirrored)
            return;
        for (int32_t i = 0; i < m_entries.getCount(); ++i) {
            if (m_entries.getEntry(i).owns())
                core.addOwned(m_entries.get(i));
            else
                core.add(m_entries.get(i));
        }
        m_core = &core;
    }
    void detachCore() { m_core = nullptr; }

    /// Called after every add and remove: a core window follows its own
    /// copy's count this way (mouse tracking, touch registration).
    void setChangeHook(std::function<void()> hook) { m_changeHook = std::move(hook); }

private:
    void changed() {
        if (m_changeHook)
            m_changeHook();
    }

    TFrailArray<I> m_entries;
    bool m_mirrored;
    TWindowListenerList* m_core = nullptr;  // the core window's copy; not owned
    std::function<void()> m_changeHook;
};

}  // namespace peru::gui
