// med/app/app_hook_registration.h: the program fills every application hook
// from the libraries that own the behaviour, before the application object
// is made.
#pragma once

#include "med_app_export.h"

namespace med {

/// Fills every field of `getAppHooks`, the network layer's creators and the
/// picture acquirer of the graphic editor. Main thread, once at start (a
/// second call sets the same values).
MED_APP_EXPORT void registerAppHooks();

}  // namespace med
