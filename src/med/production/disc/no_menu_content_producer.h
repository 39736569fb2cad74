// med/production/disc/no_menu_content_producer.h: the content of a disc that
// plays the slideshow at once, without a menu.
#pragma once

#include "med/production/disc/menu_content_producer_base.h"

namespace med {

/// Fills the content document itself: display settings and the one
/// "slideshow" infile. Rules of `CMenuContentProducerBase`.
class MED_PRODUCTION_EXPORT CNoMenuContentProducer : public CMenuContentProducerBase {
public:
    using CMenuContentProducerBase::CMenuContentProducerBase;

    peru::P<brm::discmenuxml::CContent> produce() override;
};

}  // namespace med
