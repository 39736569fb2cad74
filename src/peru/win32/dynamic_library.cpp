// peru/win32/dynamic_library.cpp: a library loaded with dlopen.
#include "peru/win32/dynamic_library.h"

#include "peru/win32/os/dynamic_library.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

CDynamicLibrary::CDynamicLibrary(const String& name)
    : m_handle(os::openLibrary(toUTF8Bytes(name))) {}

CDynamicLibrary::~CDynamicLibrary() {
    if (m_handle)
        os::closeLibrary(m_handle);
}

void* CDynamicLibrary::getSymbol(const String& name) {
    if (!m_handle)
        return nullptr;
    return os::findSymbol(m_handle, toUTF8Bytes(name));
}

bool CDynamicLibrary::isLoaded() {
    return m_handle != nullptr;
}

void* CDynamicLibrary::getHandle() {
    return m_handle;
}

}  // namespace peru::win32
