// med/app/entry.h: the editor program's entry, from the process start to
// its exit status.
#pragma once

#include "med_app_export.h"

namespace med {

/// The text printed when the toolkit finds no display.
inline constexpr const char* kNoDisplayText =
    "lumivista: no graphical display found (DISPLAY is not set)";

/// Ends at once with 0 when another editor runs; 1 after `kNoDisplayText`
/// when GTK cannot start; otherwise starts the toolkit, makes the
/// application object, installs the crash report writer and runs
/// `StartWxApp` (with the project after "-open") inside the guarded region
/// of `runGuarded`. Its value (0 after a caught exception) is the exit
/// status; the crash report is marked or deleted before the toolkit and the
/// global objects are released. Main thread, once.
MED_APP_EXPORT int main(int argc, char** argv);

}  // namespace med
