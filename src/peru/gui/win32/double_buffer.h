// peru/gui/win32/double_buffer.h: the DIB drawing a window paints into
// instead of its paint DC, copied onto the DC in one image operation. The
// pool that lends these buffers is double_buffer_pool.h.
#pragma once

#include "peru/gui/win32/dib_draw.h"

namespace peru::gui::win32 {

/// A `CDIBDraw` of a fixed capacity, always flagged opaque. `begin` binds it
/// to a target drawing: the target's clip rectangle becomes the buffer's
/// origin, and the target's font, colour and opacity are copied; `commitTo`
/// draws what was drawn back at the clip rectangle; `reset` unbinds it and
/// clears it to opaque black with the state it was made with. Made with
/// `newObject` (raises as `CDIBDraw`); GUI thread only.
class PERU_GUI_WIN32_EXPORT CDoubleBuffer : public CDIBDraw {
public:
    explicit CDoubleBuffer(const CSize& size);
    ~CDoubleBuffer() override;

    CSize getBufferSize() const { return CSize{m_bufferWidth, m_bufferHeight}; }
    /// `size` stands in for a target clip without area. The caller lends a
    /// buffer at least as large as the region.
    void begin(IDraw* target, const CSize& size);
    void commitTo(IDraw* target);
    void reset();
    /// Where the buffer lies in the target's coordinates; all 0 when unbound.
    const CRect& getBoundRegion() const { return m_region; }

private:
    int32_t m_bufferWidth;
    int32_t m_bufferHeight;
    P<IDrawState> m_initialState;
    CRect m_region;
};

}  // namespace peru::gui::win32
