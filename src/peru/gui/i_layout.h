// peru/gui/i_layout.h: the pluggable layout object of a group, as the group
// calls it. The program sets none; the contract is what a group must call.
#pragma once

#include <cstdint>

#include "peru/gui/layout_size.h"
#include "peru/i_base.h"
#include "peru/point.h"
#include "peru/rect.h"
#include "peru_gui_export.h"

namespace peru::gui {

class ILayoutClient;

/// Measures and arranges the children of one group (its client). Sizes and
/// points arrive in the group's layout coordinates. GUI thread only.
class PERU_GUI_EXPORT ILayout : public virtual IBase {
public:
    /// The group it serves, or null when it is taken off the group.
    virtual void setClient(ILayoutClient* client) = 0;
    virtual void invalidateSizeRequest() = 0;
    virtual bool updateLayout(bool force) = 0;
    virtual void invalidateLayout() = 0;
    /// Places the children for a group placed at `origin`.
    virtual void arrange(const CPoint& origin) = 0;
    virtual void sizeRequestChanged(const SLayoutSize& request) = 0;
    virtual SLayoutSize computeSizeRequest(int32_t kind) = 0;
    virtual bool hasLayoutPreference() = 0;
    virtual void adjustSize(SLayoutSize& size) = 0;
    /// Places the children within `rect`.
    virtual void arrange(const CRect& rect) = 0;
};

}  // namespace peru::gui
