// authed/data/graphic_element_factory.h: makes the disc-menu element types
// (action buttons, movie images) known to graphic documents.
#pragma once

#include <wx/string.h>

#include "authed/data/graphic_action_button.h"
#include "authed_data_export.h"
#include "graphics/element_types.h"
#include "peru/object.h"

namespace authed::data {

/// Stateless; the editor and the worker register one at start-up, after the
/// animation factory and before the skin factory. Main thread.
class AUTHED_DATA_EXPORT CGraphicElementFactory : public peru::CObject,
                                                  public virtual graphics::IGraphicElementFactory {
public:
    /// "authed-state-button-action" or an empty name: an action button;
    /// "movie-image": a movie image (names in any letter case); null for
    /// other names, so that the next factory is asked.
    peru::P<graphics::CGraphicElement> create(const wxString& typeName) override;
    /// A new action button with the default action.
    static peru::P<CGraphicActionButton> createActionButton();
};

}  // namespace authed::data
