// Reads arbitrary bytes as a registry hive file, read-only, and walks its
// keys and values. A parse error is the expected outcome for most inputs.
#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "peru/win32/registry_hive.h"
#include "support/fuzz_input.h"

namespace {

using peru::win32::CRegistryHive;
using peru::win32::TRegistryKeyPath;

void walk(const CRegistryHive& hive, TRegistryKeyPath& key) {
    for (const std::string& name : hive.valueNames(key)) {
        uint32_t type = 0;
        std::string value;
        hive.queryValue(key, name, type, value);
    }
    if (key.size() >= 8)
        return;
    for (const std::string& name : hive.subKeyNames(key)) {
        key.push_back(name);
        walk(hive, key);
        key.pop_back();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    std::string path = lumi_fuzz::writeInputFile(data, size, "HKCU.xml");
    try {
        CRegistryHive hive(path, true);
        TRegistryKeyPath key;
        walk(hive, key);
    } catch (const peru::CException&) {
        // The refusal of a bad hive is the expected outcome.
    }
    return 0;
}
