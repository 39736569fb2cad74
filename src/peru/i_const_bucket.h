// peru/i_const_bucket.h: the twin of `IBucket` for constant elements.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/p.h"

namespace peru {

/// A collection of strong references to constant objects; each operation is
/// that of `IBucket`. Implemented by `CConstArray`; used by one thread at a
/// time.
class PERU_EXPORT IConstBucket : public virtual IBase {
public:
    virtual void add(const IBase* element) = 0;
    virtual void addAll(IConstEnum* elements) = 0;
    virtual bool remove(const IBase* element) = 0;
    virtual void removeAll(IConstEnum* elements) = 0;
    virtual void clear() = 0;
    virtual int32_t getCount() = 0;
    virtual bool contains(const IBase* element) = 0;
    virtual P<IConstEnum> createConstEnum() = 0;
    virtual bool isEmpty() = 0;
    virtual void clearAll() = 0;
    virtual void compact() = 0;
};

}  // namespace peru
