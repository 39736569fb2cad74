// med/shell/anvil_handler_factory.h: makes the application's disc-writer binding.
// The binding over the disc library registers its creator in the
// application hooks; without it the editor sees no drives.
#pragma once

#include "med/shell/i_anvil_handler.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// Makes the binding over the disc library.
using TAnvilHandlerCreator = peru::P<IAnvilHandler> (*)();

/// A new binding from the creator of `SAppHooks`; without one a binding
/// that lists no drive and answers every query with its "no drive" value
/// (one log line says so). Main thread.
MED_EXPORT peru::P<IAnvilHandler> createAnvilHandler();

}  // namespace med
