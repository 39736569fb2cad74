// peru/xml_value_store_factory.h: the factory of XML file value stores.
#pragma once

#include "peru/i_value_store_factory.h"
#include "peru/object.h"

namespace peru {

/// Serves "file" URIs ending in ".xml" (either case) with a
/// `CXmlValueStore`; null for every other URI. Stateless; any thread.
/// Raises what reading the file raises.
class PERU_EXPORT CXmlValueStoreFactory : public CObject, public virtual IValueStoreFactory {
public:
    CXmlValueStoreFactory();
    ~CXmlValueStoreFactory() override;

    /// `flags` are ignored.
    P<IValueStore> createValueStore(const IURI* uri, int32_t flags) override;
};

}  // namespace peru
