// web/portal_exception.cpp
#include "web/portal_exception.h"

namespace portal {

// Adds a code and the raising portal to the text and type of the base exception.
CPortalException::CPortalException(int32_t code, peru::IBase* portal, const peru::String& text,
                                   const peru::String& type)
    : CException(text, type), m_code(code), m_portal(portal) {}

CPortalException::~CPortalException() = default;

// Builds the derived type, since a copy as CException would drop both.
peru::P<peru::CException> CPortalException::clone() const {
    return peru::newObject<CPortalException>(*this);
}

}  // namespace portal
