// peru/wxutil/swapped_bitmap.h: `wxutil::CSwappedBitmap`, a toolkit bitmap
// that the memory object swapper can move out of memory as PNG data.
#pragma once

#include "peru/i_dynamic_memory_object.h"
#include "peru/object.h"
#include "peru_wxutil_export.h"

class wxBitmap;

namespace wxutil {

/// Owns one wxBitmap, or none while the picture is swapped out. Its swapped
/// form is the data-stream string "png" followed by the picture as a PNG
/// file, written and read by the toolkit's PNG handler. Made with
/// `peru::newObject`; registered with the swapper by its owner. Main thread
/// only: the owner's swapper must run its passes there (the process-wide
/// one does) and the owner retrieves it there. `swapOut` keeps the bitmap
/// when it fails; `swapIn` raises `peru::CError` for an unknown tag or
/// unreadable PNG data; stream errors pass through both.
class PERU_WXUTIL_EXPORT CSwappedBitmap : public peru::CObject,
                                          public virtual peru::IDynamicMemoryObject {
public:
    class CwxOutStreamMapper;
    class CwxInStreamMapper;

    /// Takes ownership of `bitmap` (may be null).
    explicit CSwappedBitmap(wxBitmap* bitmap);
    ~CSwappedBitmap() override;

    /// The bitmap while swapped in, null while swapped out; still owned by
    /// this object.
    wxBitmap* getBitmap() const { return m_bitmap; }

    void swapOut(peru::IOutStream* out) override;
    void swapIn(peru::IInStream* in) override;

private:
    wxBitmap* m_bitmap;
};

}  // namespace wxutil
