// peru/object.cpp: the IBase side of every concrete object.
#include "peru/object.h"

#include "peru/string.h"
#include "peru/type_name.h"

namespace peru {

CObject::~CObject() = default;

void CObject::addRef() {
    CReferencable::addRef();
}

void CObject::release() {
    CReferencable::release();
}

bool CObject::queryCast(const std::type_info&, IBase*&, SCastCandidate*&) {
    return true;
}

String CObject::getDescription() const {
    return getTypeName(typeid(*this)) + " object";
}

}  // namespace peru
