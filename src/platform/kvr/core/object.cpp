// kvr/core/object.cpp: reference counting; every object keeps its context alive.
#include "platform/kvr/core/object.h"

#include "platform/kvr/core/context.h"

namespace kvr {

Object::Object(Kind kind, Context *context) : m_kind(kind), m_context(context) {
    if (m_context && kind != Kind::Context)
        m_context->addRef();
}

Object::~Object() {
    m_magic = 0;
    if (m_context && m_kind != Kind::Context)
        m_context->release();
}

void Object::release() {
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

}  // namespace kvr
