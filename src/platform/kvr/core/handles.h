// kvr/core/handles.h: conversions between C handles and framework objects. A handle is the
// address of the object; checkedCast rejects null, foreign and mistyped handles.
#pragma once

#include "tlm_kvr.h"

#include "platform/kvr/core/error.h"
#include "platform/kvr/core/object.h"

namespace kvr {

template <class H>
H toHandle(Object *object) { return reinterpret_cast<H>(object); }

/// The object behind a handle, or Error(KVR_E_INVALID_ARG).
inline Object *checkedObject(const void *handle) {
    auto *o = static_cast<Object *>(const_cast<void *>(handle));
    if (!Object::isObject(handle))
        throw Error(KVR_E_INVALID_ARG, "invalid or released handle");
    return o;
}

template <class T>
T *checkedCast(const void *handle, Kind kind) {
    Object *o = checkedObject(handle);
    if (o->kind() != kind)
        throw Error(KVR_E_INVALID_ARG, "handle of the wrong kind");
    return static_cast<T *>(o);
}

}  // namespace kvr
