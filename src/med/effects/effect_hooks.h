// med/effects/effect_hooks.h: hands the application object the effects' managers:
// the picture-information text effect, the plug-in catalogue, the built-in
// Ken Burns templates and the random Ken Burns movements.
#pragma once

#include "med_export.h"

namespace med {

/// Fills the effects' fields of `getAppHooks` and the random Ken Burns
/// maker. Call once at start, before the application object is made.
MED_EXPORT void registerEffectHooks();

}  // namespace med
