// peru/i_base.h: the root interface of every reference-counted object, and the
// chain node a cast may be offered.
#pragma once

#include <typeinfo>

#include "peru_export.h"

namespace peru {

class String;
class IBase;

/// One node of the chain of objects that `queryCast` may offer to try after
/// the object itself. No class of ours fills it; the casts still follow it.
struct SCastCandidate {
    IBase* candidate = nullptr;
    SCastCandidate* next = nullptr;
};

/// Root of every reference-counted interface. Interfaces derive from it
/// virtually and declare pure virtual operations only; concrete classes reach
/// it through `CObject`, so an object holds exactly one `IBase` part.
/// Any thread may add and drop references; everything else follows the rules
/// of the concrete class.
class PERU_EXPORT IBase {
public:
    virtual ~IBase() = default;
    virtual void addRef() = 0;
    /// Drops one reference; the last one destroys the object on this thread.
    virtual void release() = 0;
    /// True when the object agrees to be seen as `type`. It may name a
    /// delegate to cast in its place, or a chain of candidates to try after it.
    virtual bool queryCast(const std::type_info& type, IBase*& delegate,
                           SCastCandidate*& candidates) = 0;
    /// A short text form of the object.
    virtual String getDescription() const = 0;
};

}  // namespace peru
