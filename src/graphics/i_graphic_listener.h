// graphics/i_graphic_listener.h: the observer of a graphic object's geometry
// and visibility.
#pragma once

#include "peru/i_base.h"

namespace graphics {

class CGraphicBase;

/// Told when a graphic object it was added to changes. Containers and
/// documents implement it; objects do not own their listeners. Called on
/// the thread that changes the object.
class IGraphicListener : public virtual peru::IBase {
public:
    virtual void graphicChanged(CGraphicBase* graphic) = 0;
};

}  // namespace graphics
