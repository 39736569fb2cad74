// web/dispparams_array.cpp
#include "web/dispparams_array.h"

#include "peru/cast.h"

namespace siec2 {

peru::P<peru::IVariant> CVariantIDispatch::clone() const {
    return peru::newObject<CVariantIDispatch>(getObject());
}

peru::P<peru::IVariant> CVariantIUnknown::clone() const {
    return peru::newObject<CVariantIUnknown>(getObject());
}

CDISPPARAMSArray::CDISPPARAMSArray(const SDispParams& params) {
    for (uint32_t i = 0; i < params.count; ++i)
        add(convert(params.args[i]).get());
}

peru::P<peru::IVariant> CDISPPARAMSArray::convert(const SVariant& variant) {
    if ((variant.vt & (kVtByRef | kVtVariant)) == (kVtByRef | kVtVariant) && variant.variantRef)
        return convert(*variant.variantRef);
    switch (variant.vt) {
    case kVtI4:
        return peru::newObject<peru::CVariantInteger>(variant.intValue);
    case kVtBstr:
        return peru::newObject<peru::CVariantString>(
            variant.text.empty() ? peru::String()
                                 : peru::String::fromUTF16(variant.text.data(),
                                                           static_cast<int>(variant.text.size())));
    case kVtDispatch:
        return peru::newObject<CVariantIDispatch>(variant.object);
    case kVtBool:
        return peru::newObject<peru::CVariantBoolean>(variant.boolValue == kVariantTrue);
    case kVtUnknown:
        return peru::newObject<CVariantIUnknown>(variant.object);
    default:
        return peru::newObject<peru::CVariantNull>();
    }
}

int32_t CDISPPARAMSArray::getInteger(int32_t index, int32_t defaultValue) const {
    peru::P<peru::IVariant> element = get(index);
    auto* integer = peru::query<peru::CVariantInteger>(element.get());
    return integer ? integer->getValue() : defaultValue;
}

}  // namespace siec2
