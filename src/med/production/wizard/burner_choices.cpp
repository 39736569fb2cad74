// med/production/wizard/burner_choices.cpp
#include "med/production/wizard/burner_choices.h"

namespace med {

// Maps plain disc states and counts to the burner page's choices; the three functions are
// independent and keep no state.
const char* discStateAnimation(int32_t discState) {
    switch (discState) {
    case 0:
        return "insert_disc.anm";
    case 1:
        return "burnfailed.anm";
    case 2:
        return "burndone.anm";
    default:
        return nullptr;
    }
}

int32_t initialDriveSelection(int32_t lastDriveIndex, int32_t driveCount) {
    if (driveCount <= 0)
        return -1;
    // With 2 drives, a stored index of 2 is past the end and gives 0.
    return lastDriveIndex >= 0 && lastDriveIndex < driveCount ? lastDriveIndex : 0;
}

bool isSpeedChoiceEnabled(int32_t entryCount, int32_t discState) {
    return entryCount >= 2 && discState == 2;
}

}  // namespace med
