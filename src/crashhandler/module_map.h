// crashhandler/module_map.h: the files mapped into this process (programs and
// libraries), read from the kernel's map list without allocating.
#pragma once

#include <cstddef>
#include <cstdint>

namespace crashhandler {

struct SModule {
    uint64_t base = 0;  ///< start of the file's first mapping
    uint64_t end = 0;   ///< end of its last mapping
    char name[128] = {};  ///< the file name without its folder, cut to fit
};

/// The loaded modules in address order. Storage is fixed; `load` is
/// async-signal-safe. Confined to the thread that loads it.
class CModuleMap {
public:
    static constexpr size_t kMaxModules = 512;

    /// Reads the map list again; false when it cannot be read.
    bool load();
    size_t count() const { return m_count; }
    const SModule& at(size_t index) const { return m_modules[index]; }
    /// The module whose range holds `address`, or null.
    const SModule* find(uint64_t address) const;

private:
    void addMapping(uint64_t start, uint64_t end, const char* path);

    SModule m_modules[kMaxModules];
    size_t m_count = 0;
    // The full path of the last module, to join its consecutive mappings.
    char m_lastPath[512] = {};
};

}  // namespace crashhandler
