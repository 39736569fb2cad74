// graphics/animation/animation_prototypes.cpp
#include "graphics/animation/animation_prototypes.h"

#include "peru/global_obj_factory.h"

namespace graphics::animation {

namespace {
// Keeps one shared list of prototypes, created through the global registry; registration appends
// to it, and creation by type name asks the first match for a new object.
peru::P<CAnimationPrototypes> createPrototypes() {
    return peru::newObject<CAnimationPrototypes>();
}
}  // namespace

void CAnimationPrototypes::add(const peru::P<IAnimation>& prototype) {
    // Null is dropped here, so create can call each entry unchecked.
    if (prototype)
        m_prototypes.push_back(prototype);
}

peru::P<IAnimation> CAnimationPrototypes::create(const wxString& typeName) const {
    for (const peru::P<IAnimation>& prototype : m_prototypes) {
        if (prototype->getTypeName() == typeName)
            return prototype->createNew();
    }
    return nullptr;
}

const peru::P<CAnimationPrototypes>& getAnimationPrototypes() {
    // The address of this static, not its value, is the registry key, so it must be the same on
    // each call.
    static const char key = 0;
    return peru::getGlobalObject<CAnimationPrototypes>(&key, &createPrototypes);
}

void registerAnimationPrototype(const peru::P<IAnimation>& prototype) {
    getAnimationPrototypes()->add(prototype);
}

peru::P<IAnimation> createAnimationByType(const wxString& typeName) {
    return getAnimationPrototypes()->create(typeName);
}

}  // namespace graphics::animation
