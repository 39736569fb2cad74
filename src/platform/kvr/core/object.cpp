// kvr/core/object.cpp: reference counting; every object keeps its context alive.
#include "platform/kvr/core/object.h"

#include "platform/kvr/core/context.h"

#include <cstring>

namespace kvr {

// Object is not standard-layout (it has a vtable); g++ and clang place members at fixed offsets
// all the same, which is what the C handle check relies on.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const std::ptrdiff_t Object::kMagicOffset = offsetof(Object, m_magic);
#pragma GCC diagnostic pop

bool Object::isObject(const void *handle) {
    if (!handle)
        return false;
    uint32_t mark = 0;
    std::memcpy(&mark, static_cast<const char *>(handle) + kMagicOffset, sizeof mark);
    return mark == kMagic;
}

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
