// peru/gui/win32/double_buffer_pool.h: the idle double buffers that window
// painting borrows, so that steady painting makes no new DIB sections. The
// window system holds one pool.
#pragma once

#include <vector>

#include "peru/gui/win32/double_buffer.h"

namespace peru::gui::win32 {

/// At most three idle buffers, oldest first. Owned by value by its holder;
/// GUI thread only, no lock. `getDoubleBuffer` raises as `CDIBDraw` when it
/// has to make a buffer.
class PERU_GUI_WIN32_EXPORT CDoubleBufferPool {
public:
    CDoubleBufferPool();
    ~CDoubleBufferPool();
    CDoubleBufferPool(const CDoubleBufferPool&) = delete;
    CDoubleBufferPool& operator=(const CDoubleBufferPool&) = delete;

    /// A buffer bound to `target` (`CDoubleBuffer::begin`), large enough for
    /// its clip rectangle (each side at least 1): the oldest idle one that
    /// fits, else a new one of that size. `window` is the painting window;
    /// the choice does not depend on it.
    P<CDoubleBuffer> getDoubleBuffer(win32ui::HWND window, IDraw* target);
    /// Resets the buffer and keeps it; a fourth idle buffer releases the
    /// oldest.
    void releaseDoubleBuffer(const P<CDoubleBuffer>& buffer);

    size_t getIdleCount() const { return m_idle.size(); }

private:
    std::vector<P<CDoubleBuffer>> m_idle;  // oldest first
};

}  // namespace peru::gui::win32
