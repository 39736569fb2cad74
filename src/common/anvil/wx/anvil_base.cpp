// common/anvil/wx/anvil_base.cpp
#include "common/anvil/wx/anvil_base.h"

#include "dskb2.h"

namespace common::anvil::wx {

// Keeps the count of the shared library instance balanced: construction adds a reference,
// `attachInstance` takes one over without adding, and destruction gives back the one held.
CAnvilBase::CAnvilBase(uint32_t instance) : m_instance(instance) {
    if (m_instance)
        DSKB_AddRef(m_instance);
}

CAnvilBase::~CAnvilBase() {
    if (m_instance)
        DSKB_Release(m_instance);
}

void CAnvilBase::attachInstance(uint32_t instance) {
    if (m_instance)
        DSKB_Release(m_instance);
    m_instance = instance;
}

}  // namespace common::anvil::wx
