// peru/multi_enum.h: enumerators that run through several enumerators one
// after the other: `CMultiEnum` over `IEnum` parts and `CConstMultiEnum`
// over `IConstEnum` parts.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_enum.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// The parts are added first; the first call of an enumerator operation
/// locks the list, and `addEnum` then raises `CInvalidObjectStateError`.
/// `getCount` is the sum of the parts' counts, -1 when any part answers -1.
/// `reset` restarts at the first part but does not reset the parts. Made
/// with `newObject`; one thread at a time. `next` past the end raises
/// `CEndOfEnumError`.
class PERU_EXPORT CMultiEnum : public CObject, public virtual IEnum {
public:
    CMultiEnum();
    ~CMultiEnum() override;

    /// Appends a part; answers its count.
    int32_t addEnum(IEnum* part);

    bool hasNext() override;
    int32_t getCount() override;
    void next(P<IBase>& element) override;
    void next(PC<IBase>& element) override;
    void reset() override;

private:
    void advance();

    P<IArray> m_parts;
    P<IEnum> m_current;
    int32_t m_index = 0;
    int32_t m_total = 0;
    bool m_locked = false;
};

/// The same over constant enumerators.
class PERU_EXPORT CConstMultiEnum : public CObject, public virtual IConstEnum {
public:
    CConstMultiEnum();
    ~CConstMultiEnum() override;

    int32_t addEnum(IConstEnum* part);

    bool hasNext() override;
    int32_t getCount() override;
    void next(PC<IBase>& element) override;
    void reset() override;

private:
    void advance();

    P<IArray> m_parts;
    P<IConstEnum> m_current;
    int32_t m_index = 0;
    int32_t m_total = 0;
    bool m_locked = false;
};

}  // namespace peru
