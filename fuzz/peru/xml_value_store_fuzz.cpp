// Reads arbitrary bytes as a value store file and walks every value and
// sub-store in it. A parse error is the expected outcome for most inputs.
#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "peru/i_const_array.h"
#include "peru/i_string.h"
#include "peru/uri.h"
#include "peru/xml_value_store_factory.h"
#include "support/fuzz_input.h"

namespace {

using namespace peru;

void walk(IValueStore& store, int depth) {
    P<IConstArray> names = store.getValueNames();
    for (int32_t i = 0; i < names->getCount(); ++i) {
        String name(const_cast<IString*>(dynamic_cast<const IString*>(names->get(i))));
        store.getString(name, String(""));
        store.getInt64(name, 0);
        store.getDouble(name, 0);
        store.getBool(name, false);
    }
    if (depth == 0)
        return;
    P<IConstArray> stores = store.getSubStoreNames();
    for (int32_t i = 0; i < stores->getCount(); ++i) {
        String name(const_cast<IString*>(dynamic_cast<const IString*>(stores->get(i))));
        if (P<IValueStore> sub = store.getSubStore(name, 1))
            walk(*sub, depth - 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    std::string path = lumi_fuzz::writeInputFile(data, size, "settings.xml");
    try {
        P<IURI> uri = makeURI(String(("file://" + path).c_str()));
        // Flags 1: read only, so that nothing is written back.
        P<IValueStore> store = newObject<CXmlValueStoreFactory>()->createValueStore(uri.get(), 1);
        if (store)
            walk(*store, 8);
    } catch (const CException&) {
        // The refusal of a bad file is the expected outcome.
    }
    return 0;
}
