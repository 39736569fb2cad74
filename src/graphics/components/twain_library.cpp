// graphics/components/twain_library.cpp
#include "graphics/components/twain_library.h"

#include "peru/dynamic_library_loader.h"
#include "peru/i_dynamic_library_loader.h"
#include "peru/string.h"

namespace graphics::components {

namespace {

/// The stand-in's name: "libtwain_32.so" in the program folder.
constexpr char kLibraryName[] = "twain_32.dll";

// The member passed in supplies the type for the cast. Nothing checks it against the library, so
// the signatures in the header must match the exported functions.
template <class FFunction>
bool lookUp(peru::IDynamicLibrary& library, FFunction& function, const char* name) {
    function = reinterpret_cast<FFunction>(library.getSymbol(peru::String(name)));
    return function != nullptr;
}

}  // namespace

peru::P<CTwainLibrary> CTwainLibrary::load() {
    peru::P<peru::IDynamicLibrary> library =
        peru::getDynamicLibraryLoader()->loadLibrary(peru::String(kLibraryName));
    if (!library || !library->isLoaded())
        return nullptr;
    auto twain = peru::newObject<CTwainLibrary>();
    // Holding the library here keeps it referenced for as long as the function pointers can be
    // used.
    twain->m_library = library;
    peru::IDynamicLibrary& from = *library;
    // The chain stops at the first missing name and leaves the later members null; such a partly
    // filled object is never returned.
    const bool complete =
        lookUp(from, twain->managerOpen, "twain32_manager_open") &&
        lookUp(from, twain->managerClose, "twain32_manager_close") &&
        lookUp(from, twain->sourceCount, "twain32_source_count") &&
        lookUp(from, twain->sourceName, "twain32_source_name") &&
        lookUp(from, twain->defaultSource, "twain32_default_source") &&
        lookUp(from, twain->setDefaultSource, "twain32_set_default_source") &&
        lookUp(from, twain->sourceOpen, "twain32_source_open") &&
        lookUp(from, twain->sourceClose, "twain32_source_close") &&
        lookUp(from, twain->setTransferCount, "twain32_set_transfer_count") &&
        lookUp(from, twain->enable, "twain32_enable") &&
        lookUp(from, twain->disable, "twain32_disable") &&
        lookUp(from, twain->cancel, "twain32_cancel") &&
        lookUp(from, twain->pollEvent, "twain32_poll_event") &&
        lookUp(from, twain->imageInfo, "twain32_image_info_get") &&
        lookUp(from, twain->transfer, "twain32_transfer") &&
        lookUp(from, twain->endTransfer, "twain32_end_transfer") &&
        lookUp(from, twain->strerror, "twain32_strerror");
    return complete ? twain : nullptr;
}

CTwainManagerHandle::CTwainManagerHandle(const peru::P<CTwainLibrary>& library)
    : m_library(library) {
    // Any result but 0 counts as failure. The null handle then makes listSources return an empty
    // list and the destructor skip the close.
    if (m_library->managerOpen(&m_manager) != 0)
        m_manager = nullptr;
}

CTwainManagerHandle::~CTwainManagerHandle() {
    if (m_manager)
        m_library->managerClose(m_manager);
}

std::vector<std::string> CTwainManagerHandle::listSources() const {
    std::vector<std::string> names;
    int32_t count = 0;
    if (!m_manager || m_library->sourceCount(m_manager, &count) != 0)
        return names;
    for (int32_t i = 0; i < count; ++i) {
        const char* name = nullptr;
        // The name is copied into the list. A source whose name cannot be read is left out, so
        // positions may differ from source indices: if index 1 of 3 fails, source 2 ends up at
        // position 1.
        if (m_library->sourceName(m_manager, i, &name) == 0 && name)
            names.emplace_back(name);
    }
    return names;
}

// The destructor body runs before the members are released, so m_library is still held when
// sourceClose is called.
CTwainSourceHandle::~CTwainSourceHandle() {
    if (m_source)
        m_library->sourceClose(m_source);
}

}  // namespace graphics::components
