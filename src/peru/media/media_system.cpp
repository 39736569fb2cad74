// peru/media/media_system.cpp
#include "peru/media/media_system.h"

#include "peru/global_obj_factory.h"
#include "peru/media/win32/system.h"

namespace peru::media {

const void* getMediaSystemKey() {
    // Only the address matters: a static yields the same pointer on each call, and no other object
    // shares it.
    static char key;
    return &key;
}

const P<ISystem>& getMediaSystem() {
    return getGlobalObject<ISystem>(getMediaSystemKey(), &win32::createSystem);
}

}  // namespace peru::media
