// peru/i_icon.h: an icon picture.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// An icon made by the icon factory; what it shows stays fixed.
class PERU_EXPORT IIcon : public virtual IBase {
public:
    virtual void getSize(int32_t& width, int32_t& height) const = 0;
};

}  // namespace peru
