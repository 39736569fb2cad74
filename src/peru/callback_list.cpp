// peru/callback_list.cpp: calling and clearing callback lists.
#include "peru/callback_list.h"

namespace peru {

void callCallbackList(SCallbackNode* head, IBase* source) {
    for (SCallbackNode* node = head; node != nullptr;) {
        SCallbackNode* next = node->next;
        if (node->function)
            node->function(node->argument, source);
        node = next;
    }
}

void clearCallbackList(SCallbackNode*& head) {
    while (head != nullptr) {
        SCallbackNode* node = head;
        head = node->next;
        if (node->owns && node->object)
            node->object->release();
        delete node;
    }
}

}  // namespace peru
