// med/widgets/skin_manager_bitmap.h: the holder the editor skin manager hands its
// bitmaps out in: shared from the manager's cache or owned for one caller.
#pragma once

#include <wx/bitmap.h>

#include "peru/object.h"
#include "med_export.h"

namespace med {

/// Reference counted (`peru::newObject`). A holder that does not own its
/// bitmap points into the skin manager's cache, which lives until the
/// process ends. Main thread only; raises nothing.
class MED_EXPORT CSkinManagerBitmap : public peru::CObject {
public:
    /// Takes ownership of `bitmap` when `owned`.
    CSkinManagerBitmap(wxBitmap* bitmap, bool owned) : m_bitmap(bitmap), m_owned(owned) {}
    ~CSkinManagerBitmap() override;

    /// Never null; invalid when the skin file did not decode.
    wxBitmap* getBitmap() const { return m_bitmap; }
    bool isOwned() const { return m_owned; }

private:
    wxBitmap* m_bitmap;
    bool m_owned;
};

}  // namespace med
