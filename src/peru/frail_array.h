// peru/frail_array.h: listener lists. Each entry owns its listener or not, as
// decided when it was added, so a subject need not keep its listeners alive.
#pragma once

#include <cstdint>

#include "peru/cast.h"
#include "peru/cleaning_simple_array.h"
#include "peru/i_frail_enum.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/p_frail.h"

namespace peru {

/// Base of every `TFrailArray<I>`; holds the enumerator, which does not depend
/// on the listener interface.
class PERU_EXPORT CFrailArrayTemplateBase : public CObject {
public:
    using CEntries = TCleaningSimpleArray<PFrail<IBase>>;

    /// Walks the entries of one list; keeps the list's entries alive.
    class PERU_EXPORT CFrailEnum : public CObject, public virtual IFrailEnum {
    public:
        explicit CFrailEnum(const P<CEntries>& entries);
        ~CFrailEnum() override;

        bool hasNext() override;
        int32_t getCount() override;
        PFrail<IBase> next() override;
        void reset() override;

    private:
        P<CEntries> m_entries;
        int32_t m_index = 0;
    };

    ~CFrailArrayTemplateBase() override;
};

/// A list of listeners of interface `I`. Entries hold each listener's `IBase`
/// part. A non-owning entry takes no count, and the listener must be removed
/// before it dies. An owning entry keeps the listener alive until it is
/// removed or the list dies. Not locked: subjects that change the list from
/// several threads guard it with their own mutex.
template <class I>
class PERU_EXPORT TFrailArray : public CFrailArrayTemplateBase {
public:
    TFrailArray() : m_entries(newObject<CEntries>(10)) {}

    void add(I* listener, bool owns) { m_entries->add(PFrail<IBase>(cast<IBase>(listener), owns)); }

    /// Removes the first entry of `listener`; false when it has none.
    bool remove(I* listener) {
        return m_entries->remove(PFrail<IBase>(cast<IBase>(listener), false));
    }

    bool contains(I* listener) const {
        return m_entries->contains(PFrail<IBase>(cast<IBase>(listener), false));
    }

    int32_t getCount() const { return m_entries->getCount(); }

    /// The listener of the entry at `index`, cast back to `I`.
    I* get(int32_t index) const { return cast<I>(m_entries->get(index).get()); }

    const PFrail<IBase>& getEntry(int32_t index) const { return m_entries->get(index); }

    /// An enumerator over the entries, sharing them with this list.
    P<IFrailEnum> createEnum() const { return newObject<CFrailEnum>(m_entries); }

private:
    P<CEntries> m_entries;
};

}  // namespace peru
