// graphics/components/twain_library.h: the scanner stand-in libtwain_32.so,
// loaded at run time by absolute path from the program folder, with its
// functions looked up by name, and the RAII holders of its manager and
// source handles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru/i_dynamic_library.h"
#include "peru/object.h"
#include "peru/p.h"
#include "platform/twain/include/twain_32.h"

namespace graphics::components {

/// The stand-in's functions. `load` answers null when the library or one of
/// its functions is missing. Reference counted; the functions stay valid
/// while it lives. Calls on its handles follow the stand-in's thread rules
/// (the creating thread).
class CTwainLibrary : public peru::CObject {
public:
    static peru::P<CTwainLibrary> load();

    int (*managerOpen)(twain32_manager_s**) = nullptr;
    int (*managerClose)(twain32_manager_s*) = nullptr;
    int (*sourceCount)(twain32_manager_s*, int32_t*) = nullptr;
    int (*sourceName)(twain32_manager_s*, int32_t, const char**) = nullptr;
    int (*defaultSource)(twain32_manager_s*, const char**) = nullptr;
    int (*setDefaultSource)(twain32_manager_s*, const char*) = nullptr;
    int (*sourceOpen)(twain32_manager_s*, const char*, twain32_source_s**) = nullptr;
    int (*sourceClose)(twain32_source_s*) = nullptr;
    int (*setTransferCount)(twain32_source_s*, int32_t) = nullptr;
    int (*enable)(twain32_source_s*, int64_t) = nullptr;
    int (*disable)(twain32_source_s*) = nullptr;
    int (*cancel)(twain32_source_s*) = nullptr;
    int (*pollEvent)(twain32_source_s*, int32_t*) = nullptr;
    int (*imageInfo)(twain32_source_s*, twain32_image_info*) = nullptr;
    int (*transfer)(twain32_source_s*, const uint8_t**, twain32_image_info*) = nullptr;
    int (*endTransfer)(twain32_source_s*, int32_t*) = nullptr;
    const char* (*strerror)(int) = nullptr;

private:
    peru::P<peru::IDynamicLibrary> m_library;
};

/// An open manager, closed with its holder. Confined to its thread.
class CTwainManagerHandle {
public:
    /// Opens the manager; `isOpen` tells whether that worked.
    explicit CTwainManagerHandle(const peru::P<CTwainLibrary>& library);
    ~CTwainManagerHandle();
    CTwainManagerHandle(const CTwainManagerHandle&) = delete;
    CTwainManagerHandle& operator=(const CTwainManagerHandle&) = delete;

    bool isOpen() const { return m_manager != nullptr; }
    twain32_manager_s* get() const { return m_manager; }
    /// The names of the sources; empty when none or the listing failed.
    std::vector<std::string> listSources() const;

private:
    peru::P<CTwainLibrary> m_library;
    twain32_manager_s* m_manager = nullptr;
};

/// An open source, closed with its holder (which stops its scan).
class CTwainSourceHandle {
public:
    CTwainSourceHandle(const peru::P<CTwainLibrary>& library, twain32_source_s* source)
        : m_library(library), m_source(source) {}
    ~CTwainSourceHandle();
    CTwainSourceHandle(const CTwainSourceHandle&) = delete;
    CTwainSourceHandle& operator=(const CTwainSourceHandle&) = delete;

    twain32_source_s* get() const { return m_source; }

private:
    peru::P<CTwainLibrary> m_library;
    twain32_source_s* m_source;
};

}  // namespace graphics::components
