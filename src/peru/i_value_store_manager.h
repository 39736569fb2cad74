// peru/i_value_store_manager.h: the process-wide list of value-store
// factories.
#pragma once

#include "peru/i_value_store_factory.h"

namespace peru {

/// A value-store factory that asks its factories in the order they were
/// added and answers the first store one of them makes.
class PERU_EXPORT IValueStoreManager : public virtual IValueStoreFactory {
public:
    /// Appends `factory` with a reference of its own.
    virtual void addValueStoreFactory(IValueStoreFactory* factory) = 0;
    /// Removes the first entry that is `factory`; nothing when it is absent.
    virtual void removeValueStoreFactory(IValueStoreFactory* factory) = 0;
};

}  // namespace peru
