// kvr/core/object.h: reference-counted base of every framework object behind a handle.
// Handles are pointers to these objects; checkedCast validates a handle before use.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kvr {

class Context;

enum class Kind : uint8_t {
    Context, Plugin, Graph, Node, Port, Connector, Log,
    // values (what a table entry or list entry can hold)
    Int, Double, String, Fract, Data, Table, List,
};

/// Base of all objects. Made with one reference held by the maker; released by
/// release(). Counting is atomic, so references may move between threads; the
/// rest of an object is confined to the thread that drives its context.
class Object {
public:
    Object(Kind kind, Context *context);
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object();

    void addRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void release();
    Kind kind() const { return m_kind; }
    bool isValue() const { return m_kind >= Kind::Int; }
    /// The owning context (the context itself for a context).
    Context *context() const { return m_context; }
    /// True when handle carries an object's mark. Reads the mark as plain bytes,
    /// so that a foreign pointer is rejected rather than used as an object.
    static bool isObject(const void *handle);

private:
    static constexpr uint32_t kMagic = 0x6b767221;
    static const std::ptrdiff_t kMagicOffset;
    uint32_t m_magic = kMagic;
    std::atomic<int> m_refs{1};
    Kind m_kind;
    Context *m_context;
};

/// Intrusive owning pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    /// Adopts one reference.
    static Ref adopt(T *p) { Ref r; r.m_p = p; return r; }
    /// Takes a new reference.
    static Ref share(T *p) { if (p) p->addRef(); return adopt(p); }
    Ref(const Ref &o) : m_p(o.m_p) { if (m_p) m_p->addRef(); }
    Ref(Ref &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U>
    Ref(Ref<U> &&o) noexcept : m_p(o.detach()) {}
    template <class U>
    Ref(const Ref<U> &o) : m_p(o.get()) { if (m_p) m_p->addRef(); }
    Ref &operator=(Ref o) noexcept { std::swap(m_p, o.m_p); return *this; }
    ~Ref() { if (m_p) m_p->release(); }

    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    T &operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    /// Hands the reference to the caller.
    T *detach() { return std::exchange(m_p, nullptr); }

private:
    T *m_p = nullptr;
};

template <class T, class... A>
Ref<T> make(A &&...args) { return Ref<T>::adopt(new T(std::forward<A>(args)...)); }

}  // namespace kvr
