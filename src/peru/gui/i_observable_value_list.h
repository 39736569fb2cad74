// peru/gui/i_observable_value_list.h: a value list that tells listeners of
// its changes.
#pragma once

#include "peru/gui/i_value_list_listener.h"
#include "peru/i_value_list.h"
#include "peru_gui_export.h"

namespace peru {

/// A value list whose `set`, `remove` and `clear` notify the listeners, the
/// last registered first; the typed setters and `assign` change values
/// silently. Implemented by `CObservableValueList`; one thread.
class PERU_GUI_EXPORT IObservableValueList : public virtual IValueList {
public:
    /// Appends an owning entry: the list keeps the listener alive.
    virtual void addListener(IValueListListener* listener) = 0;
    /// Appends a non-owning entry: the listener must remove itself before it
    /// dies.
    virtual void addWeakListener(IValueListListener* listener) = 0;
    /// Removes the first entry of `listener`; false when it has none.
    virtual bool removeListener(IValueListListener* listener) = 0;
    /// Takes the content and case rule of `other` without telling anybody;
    /// answers this list.
    IObservableValueList* assign(IValueList* other) override = 0;
};

}  // namespace peru
