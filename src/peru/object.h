// peru/object.h: the usual base of concrete classes, joining the reference
// count to the single `IBase` part of the object.
#pragma once

#include <typeinfo>

#include "peru/i_base.h"
#include "peru/referencable.h"

namespace peru {

/// Base of every concrete reference-counted class. A class derives from it
/// (directly or through another concrete class) and virtually from each
/// interface it implements. Made with `new` and attached to a `P<T>` by its
/// creator; destroyed by its last release. Counting is thread-safe; the rest
/// belongs to the subclass.
class PERU_EXPORT CObject : public CReferencable, public virtual IBase {
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    ~CObject() override;

    void addRef() override;
    void release() override;
    bool queryCast(const std::type_info& type, IBase*& delegate,
                   SCastCandidate*& candidates) override;
    /// The dynamic type's name followed by " object".
    String getDescription() const override;
};

}  // namespace peru
