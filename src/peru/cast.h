// peru/cast.h: casts between the interfaces of one object: `cast` raises
// `CCastError` where `query` answers null.
#pragma once

#include <typeinfo>

#include "peru/i_base.h"

namespace peru {

/// Raises `CCastError` for `object` refusing `target` (kept out of line so that
/// this header needs no error classes).
[[noreturn]] PERU_EXPORT void raiseCastError(IBase* object, const std::type_info& target);

/// The non-raising cast: null for a null object, an object that refuses the
/// type, or one that has no such interface. With `followDelegate` a delegate
/// the object names is cast in its place.
template <class T>
T* query(IBase* object, bool followDelegate = true) {
    if (!object)
        return nullptr;
    IBase* delegate = nullptr;
    SCastCandidate* candidates = nullptr;
    if (!object->queryCast(typeid(T), delegate, candidates))
        return nullptr;
    if (delegate && followDelegate)
        return query<T>(delegate, true);
    if (T* result = dynamic_cast<T*>(object))
        return result;
    for (SCastCandidate* node = candidates; node; node = node->next) {
        if (T* result = query<T>(node->candidate, false))
            return result;
    }
    return nullptr;
}

/// The raising cast, for callers that rely on the interface being there.
/// A null object gives null.
template <class T>
T* cast(IBase* object) {
    if (!object)
        return nullptr;
    IBase* delegate = nullptr;
    SCastCandidate* candidates = nullptr;
    if (object->queryCast(typeid(T), delegate, candidates)) {
        T* result = nullptr;
        if (delegate) {
            result = query<T>(delegate, true);
        } else {
            result = dynamic_cast<T*>(object);
            for (SCastCandidate* node = candidates; !result && node; node = node->next)
                result = query<T>(node->candidate, false);
        }
        if (result)
            return result;
    }
    raiseCastError(object, typeid(T));
}

/// Any interface pointer to the object's one `IBase` part.
template <>
inline IBase* cast<IBase>(IBase* object) {
    return object;
}

}  // namespace peru
