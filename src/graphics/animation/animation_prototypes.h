// graphics/animation/animation_prototypes.h: the process-wide list of
// animation prototypes, by which documents recreate an animation from the
// type name they stored ("animation", "gif").
#pragma once

#include <vector>

#include <wx/string.h>

#include "graphics/animation/i_animation.h"
#include "graphics_animation_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics::animation {

/// Prototypes in registration order; lives in the global object registry
/// (`getAnimationPrototypes`). Main thread only; throws nothing.
class GRAPHICS_ANIMATION_EXPORT CAnimationPrototypes : public peru::CObject {
public:
    void add(const peru::P<IAnimation>& prototype);
    /// `createNew` of the first prototype whose type name equals `typeName`
    /// exactly (letter case counts); null when none does.
    peru::P<IAnimation> create(const wxString& typeName) const;

private:
    std::vector<peru::P<IAnimation>> m_prototypes;
};

GRAPHICS_ANIMATION_EXPORT const peru::P<CAnimationPrototypes>& getAnimationPrototypes();

/// Appends a prototype to the process-wide list.
GRAPHICS_ANIMATION_EXPORT void registerAnimationPrototype(const peru::P<IAnimation>& prototype);
/// A new, empty animation of the registered class named `typeName`, or null.
GRAPHICS_ANIMATION_EXPORT peru::P<IAnimation> createAnimationByType(const wxString& typeName);

}  // namespace graphics::animation
