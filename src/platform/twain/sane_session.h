// platform/twain/sane_session.h: SANE's process-wide initialisation, shared
// by every open manager: the first opening initialises SANE, the last
// closing ends it, so that two managers never end each other's devices.
#pragma once

namespace twain {

/// Initialises SANE on the first call; throws `CTwainError`
/// (TWAIN32_E_UNAVAILABLE) when it fails. Any thread.
void openSaneSession();
/// Ends SANE when the last opening closes. Any thread.
void closeSaneSession();

/// The SANE status as a code of the interface's table.
int codeOfSaneStatus(int status);

}  // namespace twain
