// peru/i_key_combination.h: `IKeyCombination`, a set of keys held down
// together (one step of a key trigger).
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru_export.h"

namespace peru {

class PERU_EXPORT IKeyCombination : public virtual IBase {
public:
    virtual int32_t getKeyCount() = 0;
    virtual int32_t getKey(int32_t index) = 0;
};

}  // namespace peru
