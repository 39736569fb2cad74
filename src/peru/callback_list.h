// peru/callback_list.h: the singly linked callback lists of the system object
// and the timers; callers link their own nodes at the head.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// One callback. `function` gets `argument` as its receiver and, from a timer,
/// the firing timer (else null). A node that `owns` holds one reference on
/// `object`, released when the list is cleared.
struct SCallbackNode {
    IBase* object = nullptr;
    bool owns = false;
    void (*function)(void* argument, IBase* source) = nullptr;
    void* argument = nullptr;
    SCallbackNode* next = nullptr;
};

/// Calls every node from the head; each node's `next` is read before its call,
/// so a callback may unlink and free its own node.
PERU_EXPORT void callCallbackList(SCallbackNode* head, IBase* source);
/// Frees every node (made with `new`), releasing the objects nodes own, and
/// leaves the head null.
PERU_EXPORT void clearCallbackList(SCallbackNode*& head);

}  // namespace peru
