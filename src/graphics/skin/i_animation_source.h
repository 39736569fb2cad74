// graphics/skin/i_animation_source.h: where a picture layer without a
// picture of its own gets one (a skin button answers with its attachment).
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"

class wxBitmap;

namespace graphics::skin {

/// Implemented by the element being drawn; borrowed for one paint.
class IAnimationSource : public virtual peru::IBase {
public:
    /// The picture for the layer's property name; still the source's, null
    /// when it has none.
    virtual const wxBitmap* getBitmap(const wxString& property) = 0;
};

}  // namespace graphics::skin
