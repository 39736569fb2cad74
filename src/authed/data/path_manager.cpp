// authed/data/path_manager.cpp: the global path manager.
#include "authed/data/path_manager.h"

#include "peru/global_obj_factory.h"

namespace authed::data {

namespace {

peru::P<CPathManager> createPathManager() { return peru::newObject<CPathManager>(); }

}  // namespace

CPathManager::CPathManager() = default;

CPathManager::~CPathManager() = default;

peru::P<CPathManager> getPathManager() {
    // The registry tells global objects apart by this address; being static, it stays the same for
    // every call and thus leads to the same manager.
    static char key;
    return peru::getGlobalObject<CPathManager>(&key, &createPathManager);
}

}  // namespace authed::data
