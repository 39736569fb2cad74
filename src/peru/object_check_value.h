// peru/object_check_value.h: the value a data stream writes after each object's own fields
// and checks when it reads one back, so that a reader out of step with its writer fails at
// that object rather than later on garbage.
#pragma once

#include <cstdint>

namespace peru {

inline constexpr int32_t kObjectCheckValue = 123456;

}  // namespace peru
