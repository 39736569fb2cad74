// peru/win32/icon_handle_uri.cpp: handle URIs.
#include "peru/win32/icon_handle_uri.h"

#include <string>

#include "peru/win32/icon_handle_table.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

String pathOf(HICON handle) {
    return fromUTF8Bytes("/" + std::to_string(reinterpret_cast<uintptr_t>(handle)));
}

}  // namespace

CWin32IconHandleURI::CWin32IconHandleURI(HICON handle)
    : CURI(String(u"winHandle"), pathOf(handle), String(SNull()), String(SNull()), String(SNull()),
           String(SNull()), String(SNull())),
      m_handle(handle) {}

CWin32IconHandleURI::~CWin32IconHandleURI() {
    if (m_handle)
        getIconHandleTable()->destroyIcon(m_handle);
}

HICON CWin32IconHandleURI::detachHandle() {
    HICON handle = m_handle;
    m_handle = nullptr;
    return handle;
}

}  // namespace peru::win32
