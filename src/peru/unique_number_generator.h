// peru/unique_number_generator.h: the global unique-number generator.
#pragma once

#include "peru/i_unique_number_generator.h"
#include "peru/p.h"

namespace peru {

/// The global generator (a global object of the registry).
PERU_EXPORT const P<IUniqueNumberGenerator>& getUniqueNumberGenerator();

}  // namespace peru
