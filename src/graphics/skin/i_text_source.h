// graphics/skin/i_text_source.h: where a text layer gets the text it shows
// (a skin button answers with its label).
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"

namespace graphics::skin {

/// Implemented by the element being drawn; borrowed for one paint.
class ITextSource : public virtual peru::IBase {
public:
    /// The text for the layer's property name (may be empty).
    virtual wxString getText(const wxString& property) = 0;
};

}  // namespace graphics::skin
