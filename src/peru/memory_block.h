// peru/memory_block.h: the everyday memory block, owning its bytes or
// referring to bytes that another object keeps alive, and `makeMemoryBlock`.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/memory_block_base.h"
#include "peru/p.h"

namespace peru {

/// A memory block that either owns its bytes (allocated with array new) or
/// refers, without copying, to bytes kept alive by an owner object it holds
/// a reference to. A referring block turns into an owning one when an
/// operation needs to move or change the bytes: at `setCapacity`, at
/// `reserve` or `setSize` beyond its capacity, at `fill`, `remove` and
/// `makeOwn`, and, unless it was made over writable bytes, at `assign` and
/// `append`; it never returns to referring. Made with `new` or
/// `makeMemoryBlock` and held through `P<>`, or held by value. One thread at a
/// time; raises what `IMemoryBlock` names.
class PERU_EXPORT CMemoryBlock : public CMemoryBlockBase {
public:
    /// Whether a referring block may write into the bytes it refers to.
    enum class EReferredBytes { ReadOnly, Writable };

    /// An owning block of `size` bytes copied from `data`, or left unset
    /// when `data` is null; empty for a size of 0 or less.
    explicit CMemoryBlock(int32_t size = 0, const void* data = nullptr);
    /// A block over `size` bytes at `data` that `owner` (may be null) keeps
    /// alive. Only `Writable` bytes are ever written in place (by `assign`
    /// and `append` within the capacity); read-only bytes, such as a
    /// string's text, are copied first.
    CMemoryBlock(int32_t size, const void* data, IBase* owner,
                 EReferredBytes access = EReferredBytes::ReadOnly);
    ~CMemoryBlock() override;

    void setCapacity(int32_t capacity) override;
    void assign(const void* data, int32_t size) override;
    void append(const void* data, int32_t size) override;
    uint8_t* makeOwn() override;

    /// True while the block owns its bytes.
    bool ownsData() const { return m_owns; }

private:
    /// Copies referred read-only bytes before they would be written.
    void ensureWritable();

    P<IBase> m_owner;     // null for an owning block
    bool m_owns = true;   // the data is this block's own allocation
    bool m_writable = true;  // referred bytes may be written in place
};

/// A new owning block of `size` bytes with unset contents.
PERU_EXPORT P<CMemoryBlock> makeMemoryBlock(int32_t size);

}  // namespace peru
