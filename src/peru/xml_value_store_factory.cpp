// peru/xml_value_store_factory.cpp: which URIs name XML value stores.
#include "peru/xml_value_store_factory.h"

#include "peru/xml_value_store.h"

namespace peru {

CXmlValueStoreFactory::CXmlValueStoreFactory() = default;

CXmlValueStoreFactory::~CXmlValueStoreFactory() = default;

P<IValueStore> CXmlValueStoreFactory::createValueStore(const IURI* uri, int32_t /*flags*/) {
    if (!uri || !uri->isScheme("file") || !uri->isExtension(".xml"))
        return nullptr;
    return newObject<CXmlValueStore>(*uri);
}

}  // namespace peru
