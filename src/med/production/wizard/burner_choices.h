// med/production/wizard/burner_choices.h: the burner page's choices that need no
// window: the animation for a disc state, the drive that starts selected and
// when the speed list may be used. The page itself lives with the wizard.
#pragma once

#include <cstdint>

#include "med_production_export.h"

namespace med {

/// "insert_disc.anm" for no disc (0), "burnfailed.anm" for a disc that
/// cannot be written (1), "burndone.anm" for a writable one (2); null for
/// any other state.
MED_PRODUCTION_EXPORT const char* discStateAnimation(int32_t discState);
/// The stored drive when it is one of `driveCount` drives, else the first;
/// -1 without drives.
MED_PRODUCTION_EXPORT int32_t initialDriveSelection(int32_t lastDriveIndex, int32_t driveCount);
/// A speed can be chosen only for a writable disc and with at least one
/// speed beside "automatic".
MED_PRODUCTION_EXPORT bool isSpeedChoiceEnabled(int32_t entryCount, int32_t discState);

}  // namespace med
