#include "peru/gui/win32/double_buffer.h"

namespace peru::gui::win32 {

CDoubleBuffer::CDoubleBuffer(const CSize& size)
    : CDIBDraw(size), m_bufferWidth(size.width), m_bufferHeight(size.height) {
    m_initialState = saveState();
    image().setOpaque(true);
}

CDoubleBuffer::~CDoubleBuffer() = default;

void CDoubleBuffer::reset() {
    restoreState(m_initialState.get());
    m_region = CRect{};
    image().fill(0, 1.0);
    image().setOpaque(true);
}

void CDoubleBuffer::begin(IDraw* target, const CSize& size) {
    reset();
    m_region = target->getClip();
    if (m_region.width < 1 || m_region.height < 1)
        m_region = CRect{0, 0, size.width, size.height};
    // Drawing in the target's coordinates lands at the buffer's origin.
    pushClip(CRect{0, 0, m_region.width, m_region.height});
    translate(CPoint{-m_region.x, -m_region.y});
    setFont(target->getFont().get());
    setColour(target->getColour());
    setOpacity(target->getOpacity());
}

void CDoubleBuffer::commitTo(IDraw* target) {
    const CRect drawn{0, 0, m_region.width, m_region.height};
    target->drawImage(CPoint{m_region.x, m_region.y}, getImage().get(), &drawn);
}

}  // namespace peru::gui::win32
