#include "peru/gui/win32/double_buffer_pool.h"

#include <algorithm>

namespace peru::gui::win32 {

namespace {

constexpr size_t kMostIdleBuffers = 3;

}  // namespace

CDoubleBufferPool::CDoubleBufferPool() = default;

CDoubleBufferPool::~CDoubleBufferPool() = default;

P<CDoubleBuffer> CDoubleBufferPool::getDoubleBuffer(win32ui::HWND, IDraw* target) {
    const CRect clip = target->getClip();
    const CSize wanted{clip.width, clip.height};
    const int32_t width = std::max(1, wanted.width);
    const int32_t height = std::max(1, wanted.height);
    P<CDoubleBuffer> buffer;
    auto fits = std::find_if(m_idle.begin(), m_idle.end(), [&](const P<CDoubleBuffer>& idle) {
        CSize size = idle->getBufferSize();
        return size.width >= width && size.height >= height;
    });
    if (fits != m_idle.end()) {
        buffer = *fits;
        m_idle.erase(fits);
    } else {
        buffer = newObject<CDoubleBuffer>(CSize{width, height});
    }
    buffer->begin(target, wanted);
    return buffer;
}

void CDoubleBufferPool::releaseDoubleBuffer(const P<CDoubleBuffer>& buffer) {
    if (!buffer)
        return;
    buffer->reset();
    m_idle.push_back(buffer);
    if (m_idle.size() > kMostIdleBuffers)
        m_idle.erase(m_idle.begin());
}

}  // namespace peru::gui::win32
