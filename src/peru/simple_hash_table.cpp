// peru/simple_hash_table.cpp: the growth rule of the hash tables.
#include "peru/simple_hash_table.h"

#include <cmath>
#include <cstdint>

#include "peru/object_error.h"

namespace peru {

CSimpleHashTableTemplateBase::~CSimpleHashTableTemplateBase() = default;

int32_t CSimpleHashTableTemplateBase::grownBucketCount(int32_t count, double growthFactor) const {
    if (count <= 0)
        return 10;
    double grown = std::floor(static_cast<double>(count) * growthFactor);
    // Compared as doubles so that a huge or NaN product never reaches an
    // integer conversion.
    if (!(grown > count))
        grown = static_cast<double>(count) + 1;
    if (!(grown <= INT32_MAX)) {
        throw CInvalidArgError(String("bucket count"), String("rehash"), nullptr, &typeid(*this));
    }
    return static_cast<int32_t>(grown);
}

}  // namespace peru
