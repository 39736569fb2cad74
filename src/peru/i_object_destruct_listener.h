// peru/i_object_destruct_listener.h: the observer of an object that is
// being taken down.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// Told at the start of an object's teardown, while the object is still
/// whole (it holds a reference to itself during the call).
class PERU_EXPORT IObjectDestructListener : public virtual IBase {
public:
    virtual void objectDestructing(IBase* object) = 0;
};

}  // namespace peru
