// web/dispparams_array.h: `siec2::CDISPPARAMSArray`, an event's arguments as
// base-library variants, with `CVariantIDispatch` and `CVariantIUnknown`
// for the engine's object arguments.
#pragma once

#include "peru/variant.h"
#include "peru/variant_array.h"
#include "web/dispatch_arguments.h"
#include "web_export.h"

namespace siec2 {

/// An object argument of the engine; it is only passed on (its text is
/// empty). The engine keeps the object alive for the event's duration.
class WEB_EXPORT CVariantObject : public peru::CObject, public virtual peru::IVariant {
public:
    explicit CVariantObject(void* object) : m_object(object) {}
    void* getObject() const { return m_object; }
    peru::String toString() const override { return peru::String(); }

private:
    void* m_object;
};

class WEB_EXPORT CVariantIDispatch : public CVariantObject {
public:
    using CVariantObject::CVariantObject;
    peru::P<peru::IVariant> clone() const override;
};

class WEB_EXPORT CVariantIUnknown : public CVariantObject {
public:
    using CVariantObject::CVariantObject;
    peru::P<peru::IVariant> clone() const override;
};

/// One element per argument, in argument order: 4-byte integers, texts,
/// flags, objects and referenced variants converted; anything else null.
/// Made with `newObject`; one thread at a time.
class WEB_EXPORT CDISPPARAMSArray : public peru::CVariantArray {
public:
    explicit CDISPPARAMSArray(const SDispParams& params);

    /// The element at `index` when it is a 4-byte integer (not a flag);
    /// else `defaultValue`.
    int32_t getInteger(int32_t index, int32_t defaultValue) const;

    static peru::P<peru::IVariant> convert(const SVariant& variant);
};

}  // namespace siec2
