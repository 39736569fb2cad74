// peru/method_target.h: an object bound to one of its methods, run later or
// on a new thread (see thread_manager.h).
#pragma once

#include <cstring>
#include <type_traits>

#include "peru/cast.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {

/// The object (its `IBase` part), the `owns` flag, the method to run and the
/// object to run it on. While `owns` is set and the object is not null the
/// record holds one count on the object; copies take their own. A default
/// record is empty and runs nothing. A record belongs to one thread at a
/// time; a thread that runs it keeps its own copy.
///
///     P<IThread> worker = createThread(bindMethod(swapper, &CSwapper::run));
class SMethodTarget {
public:
    SMethodTarget() noexcept = default;

    /// `object` must be a reference-counted object; `method` may be declared
    /// by any base class of it.
    template <class C, class M>
    SMethodTarget(C* object, void (M::*method)(), bool owns)
        : m_owns(owns), m_invoke(&invokeMember<M>), m_object(static_cast<M*>(object)) {
        static_assert(std::is_base_of_v<M, C>, "the method must belong to the object's class");
        static_assert(sizeof method <= sizeof m_method, "member pointer does not fit");
        std::memcpy(m_method, &method, sizeof method);
        if (object) {
            m_base = cast<IBase>(object);
            if (m_owns)
                m_base->addRef();
        }
    }

    SMethodTarget(const SMethodTarget& other) noexcept
        : m_base(other.m_base), m_owns(other.m_owns), m_invoke(other.m_invoke),
          m_object(other.m_object) {
        std::memcpy(m_method, other.m_method, sizeof m_method);
        if (m_base && m_owns)
            m_base->addRef();
    }

    /// Takes the new object's count before releasing the old one.
    SMethodTarget& operator=(const SMethodTarget& other) noexcept {
        if (other.m_base && other.m_owns)
            other.m_base->addRef();
        IBase* old = m_base;
        bool oldOwned = m_owns;
        m_base = other.m_base;
        m_owns = other.m_owns;
        m_invoke = other.m_invoke;
        m_object = other.m_object;
        std::memcpy(m_method, other.m_method, sizeof m_method);
        if (old && oldOwned)
            old->release();
        return *this;
    }

    ~SMethodTarget() {
        if (m_base && m_owns)
            m_base->release();
    }

    /// Runs the method on the object; nothing for an empty record. Errors of
    /// the method pass to the caller.
    void run() const {
        if (m_invoke && m_object)
            m_invoke(m_object, m_method);
    }

    IBase* getBase() const noexcept { return m_base; }
    bool owns() const noexcept { return m_owns; }
    void* getObject() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    // Big enough for a pointer to any member function (two words).
    using CAnyMethod = void (SMethodTarget::*)();
    using Invoker = void (*)(void* object, const unsigned char* method);

    template <class M>
    static void invokeMember(void* object, const unsigned char* method) {
        void (M::*member)();
        std::memcpy(&member, method, sizeof member);
        (static_cast<M*>(object)->*member)();
    }

    IBase* m_base = nullptr;
    bool m_owns = true;
    alignas(CAnyMethod) unsigned char m_method[sizeof(CAnyMethod)] = {};
    Invoker m_invoke = nullptr;
    void* m_object = nullptr;
};

/// Binds `object->method`; with `owns` (the default) the record keeps the
/// object alive.
template <class C, class M>
SMethodTarget bindMethod(C* object, void (M::*method)(), bool owns = true) {
    return SMethodTarget(object, method, owns);
}

template <class C, class M>
SMethodTarget bindMethod(const P<C>& object, void (M::*method)(), bool owns = true) {
    return SMethodTarget(object.get(), method, owns);
}

}  // namespace peru
