// peru/gui/listener_snapshot.h: the one notification loop of the toolkit's
// listener lists (value lists, windows): last registered first, over the
// entries of the moment.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/frail_array.h"
#include "peru/p.h"

namespace peru {

/// Strong references to the entries of `listeners` of the moment, in
/// registration order.
template <class I> std::vector<P<I>> holdListeners(const TFrailArray<I>& listeners) {
    std::vector<P<I>> held;
    held.reserve(static_cast<size_t>(listeners.getCount()));
    for (int32_t i = 0; i < listeners.getCount(); ++i)
        held.emplace_back(listeners.get(i));
    return held;
}

/// Calls `call(listener)` with an `I*` for every entry of `listeners`, from
/// the last registered to the first. The entries are copied as strong
/// references before the first call, so a listener may add or remove entries
/// (its own included) while it is called: every listener of the moment is
/// called exactly once, and none dies before the loop ends.
template <class I, class F> void notifyLastFirst(const TFrailArray<I>& listeners, F&& call) {
    std::vector<P<I>> held = holdListeners(listeners);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        call(it->get());
}

/// Asks the same way, stopping at the first listener whose `ask(listener)`
/// answers false; false then, true when every listener agreed.
template <class I, class F> bool askLastFirst(const TFrailArray<I>& listeners, F&& ask) {
    std::vector<P<I>> held = holdListeners(listeners);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        if (!ask(it->get()))
            return false;
    return true;
}

}  // namespace peru
