// peru/win32/icon.h: the icon object over an icon handle.
#pragma once

#include "peru/object.h"
#include "peru/p.h"
#include "peru/win32/i_win32_icon.h"

namespace peru::win32 {

class CIconHandleTable;

/// An icon over a handle of the icon table; when `owned` the handle is
/// destroyed with the object. Made by the icon factory; any thread (the
/// picture never changes).
class PERU_EXPORT CIcon : public CObject, public virtual IWin32Icon {
public:
    CIcon(HICON handle, bool owned);
    ~CIcon() override;

    void getSize(int32_t& width, int32_t& height) const override;
    HICON getHandle() const override { return m_handle; }
    std::shared_ptr<const SIconPixels> getPixels() const override { return m_pixels; }

private:
    P<CIconHandleTable> m_table;  // kept: the handle goes back to it
    HICON m_handle;
    bool m_owned;
    std::shared_ptr<const SIconPixels> m_pixels;
};

}  // namespace peru::win32
