/*
 * Turns a type name from a document into a newly built element with default contents; nothing is
 * cached, so two calls with the same name give two separate objects.
 */
#include "authed/data/graphic_element_factory.h"

#include "authed/data/graphic_movie_image.h"

namespace authed::data {

peru::P<graphics::CGraphicElement> CGraphicElementFactory::create(const wxString& typeName) {
    if (typeName.empty() || typeName.IsSameAs("authed-state-button-action", false))
        return createActionButton();
    if (typeName.IsSameAs(CGraphicMovieImage::kCustomTypeName, false))
        return peru::newObject<CGraphicMovieImage>();
    return nullptr;
}

peru::P<CGraphicActionButton> CGraphicElementFactory::createActionButton() {
    return peru::newObject<CGraphicActionButton>();
}

}  // namespace authed::data
