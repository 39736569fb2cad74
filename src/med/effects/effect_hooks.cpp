// med/effects/effect_hooks.cpp: the effects' creators for the application object.
#include "med/effects/effect_hooks.h"

#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_effect_list_loader.h"
#include "med/effects/ken_burns_random_params.h"
#include "med/effects/plugin_manager.h"
#include "med/effects/text_effect.h"
#include "med/shell/app_hooks.h"

namespace med {

namespace {

// The project's picture-information texts start with nothing shown.
THeld<CTextEffect> createTextEffect() { return THeld<CTextEffect>::of(peru::newObject<CTextEffect>()); }

THeld<CPluginManager> createPluginManager() {
    return THeld<CPluginManager>::of(CPluginManager::create());
}

// The built-in templates are read once; a missing file leaves the list empty.
THeld<CKenBurnsEffectListLoader> createKenBurnsEffectListLoader(const wxFileName& file) {
    peru::P<CKenBurnsEffectListLoader> loader = CKenBurnsEffectListLoader::create();
    loader->load(file);
    return THeld<CKenBurnsEffectListLoader>::of(loader);
}

}  // namespace

void registerEffectHooks() {
    SAppHooks& hooks = getAppHooks();
    hooks.createTextEffect = createTextEffect;
    hooks.createPluginManager = createPluginManager;
    hooks.createKenBurnsEffectListLoader = createKenBurnsEffectListLoader;
    setKenBurnsRandomMaker(makeRandomKenBurnsParams);
}

}  // namespace med
