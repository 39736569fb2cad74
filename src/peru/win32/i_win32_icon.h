// peru/win32/i_win32_icon.h: an icon with its handle.
#pragma once

#include <memory>

#include "peru/cast.h"
#include "peru/i_icon.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

struct SIconPixels;

/// An `IIcon` of the platform layer: its handle in the icon table and the
/// picture, which GUI code turns into its own bitmaps.
class PERU_EXPORT IWin32Icon : public virtual IIcon {
public:
    virtual HICON getHandle() const = 0;
    /// The picture (never null while the icon lives).
    virtual std::shared_ptr<const SIconPixels> getPixels() const = 0;
};

/// The platform face of an icon made by the icon factory; null for null and
/// for icons of another kind.
inline IWin32Icon* toWin32Icon(IBase* icon) { return query<IWin32Icon>(icon); }

}  // namespace peru::win32
