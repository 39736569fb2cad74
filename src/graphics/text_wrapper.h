// graphics/text_wrapper.h: breaks a text into lines that fit a pixel width
// in one font, measuring with a memory DC of its own. Captions of skin text
// layers, skinned buttons and the art provider are laid out with it.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/string.h>

#include "graphics_export.h"
#include "peru/object.h"

namespace graphics {

/// Made with `peru::newObject`; main thread only (it holds a bitmap and a
/// DC). Throws nothing.
class GRAPHICS_EXPORT CTextWrapper : public peru::CObject {
public:
    /// `flag` is accepted for callers that pass one and changes nothing.
    explicit CTextWrapper(const wxFont& font, int flag = 0);
    ~CTextWrapper() override;

    /// The text with "\n" inserted before every word that would overflow
    /// `width` pixels. Words end after one of " ,:-?." and keep it; the
    /// text's own line breaks stay and restart the count. A word wider than
    /// the width stands alone on its line, uncut (with a break before it even
    /// when it opens a line).
    wxString wrap(const wxString& text, int width);

    /// Measures and draws in the wrapper's font.
    wxMemoryDC& getDC() { return m_dc; }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

}  // namespace graphics
