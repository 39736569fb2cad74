// peru/i_value_store_factory.h: makers of value stores for URIs.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/i_value_store.h"
#include "peru/p.h"

namespace peru {

/// Opens value stores named by URIs. Any thread may use it.
class PERU_EXPORT IValueStoreFactory : public virtual IBase {
public:
    /// The store of `uri` opened with `flags` (`EValueStoreFlags`), or null
    /// when the factory does not serve the URI. Raises when it serves it but
    /// the store cannot be read.
    virtual P<IValueStore> createValueStore(const IURI* uri, int32_t flags) = 0;
};

}  // namespace peru
