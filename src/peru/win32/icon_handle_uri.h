// peru/win32/icon_handle_uri.h: a "winHandle" URI that carries a live icon.
#pragma once

#include "peru/uri.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

/// The URI "winHandle:/<n>" of an icon handle, which it owns: the handle is
/// destroyed with the URI unless a load took it over (`detachHandle`). Must
/// not be loaded from two threads at once.
class PERU_EXPORT CWin32IconHandleURI : public CURI {
public:
    explicit CWin32IconHandleURI(HICON handle);
    ~CWin32IconHandleURI() override;

    HICON getIconHandle() const { return m_handle; }
    /// The URI no longer destroys the handle; answers it.
    HICON detachHandle();

private:
    HICON m_handle;
};

}  // namespace peru::win32
