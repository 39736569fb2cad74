/*
 * Starts rulers as black on white; the header's initialisers set the rest.
 */
#include "graphics/components/ruler_param.h"

#include <wx/gdicmn.h>

namespace graphics::components {

CRulerParam::CRulerParam() : background(*wxWHITE), foreground(*wxBLACK) {}

}  // namespace graphics::components
