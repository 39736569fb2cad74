// graphics/text_wrapper.h: breaking a text into lines that fit a pixel
// width for one font.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/string.h>

#include "graphics_export.h"
#include "peru/object.h"

namespace graphics {

/// Measures with a memory DC of its own: GUI thread only.
class GRAPHICS_EXPORT CTextWrapper : public peru::CObject {
public:
    explicit CTextWrapper(const wxFont& font);
    ~CTextWrapper() override;

    /// Line breaks go between words (ending at " ,:-?."), before a word that
    /// would overflow; a word wider than `width` stands alone, uncut. The
    /// text's own line breaks stay.
    wxString wrap(const wxString& text, int width);
    wxMemoryDC& getDC() { return m_dc; }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

}  // namespace graphics
