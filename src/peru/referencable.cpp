// peru/referencable.cpp: counting and self-destruction.
#include "peru/referencable.h"

#include "peru/atomic_counter.h"

namespace peru {

CReferencable::~CReferencable() = default;

void CReferencable::addRef() {
    atomicIncrement(m_count);
}

void CReferencable::release() {
    if (atomicDecrement(m_count))
        return;
    m_count.store(kDestroyingCount, std::memory_order_relaxed);
    destroy();
}

void CReferencable::destroy() {
    delete this;
}

}  // namespace peru
