// The effects hand the application object their creators through its hooks.
#include "med/effects/effect_hooks.h"

#include <gtest/gtest.h>

#include "med/effects/ken_burns_effect_list_loader.h"
#include "med/effects/plugin_manager.h"
#include "med/shell/app_hooks.h"

namespace med {
namespace {

// Registers the effect hooks and calls both creators, one for the plugin manager and one for a
// loader of Ken Burns templates.
TEST(EffectHooksTest, RegistersTheCatalogueAndTheBuiltInTemplates) {
    // The hooks are shared by the whole process, so a copy is kept and put back at the end for the
    // tests that follow.
    SAppHooks saved = getAppHooks();
    registerEffectHooks();
    SAppHooks& hooks = getAppHooks();
    ASSERT_NE(hooks.createPluginManager, nullptr);
    ASSERT_NE(hooks.createKenBurnsEffectListLoader, nullptr);
    EXPECT_TRUE(hooks.createPluginManager());
    THeld<CKenBurnsEffectListLoader> templates = hooks.createKenBurnsEffectListLoader(
        wxFileName(LUMI_PROGRAM_DATA_DIR "/skins/default/kenburns_effects.xml"));
    ASSERT_TRUE(templates);
    EXPECT_GT(templates.get()->getCount(), 0);
    // A path that does not exist still gives a loader, only with no templates in it.
    EXPECT_EQ(hooks.createKenBurnsEffectListLoader(wxFileName("/nonexistent/k.xml"))
                  .get()
                  ->getCount(),
              0);
    hooks = saved;
}

}  // namespace
}  // namespace med
