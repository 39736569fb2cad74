// moviedisc/preview/frame_mailbox.cpp
#include "moviedisc/preview/frame_mailbox.h"

namespace moviedisc::wx::preview {

CFrameMailbox::CFrameMailbox(std::function<void()> wake) : m_wake(std::move(wake)) {}

void CFrameMailbox::present(SPlayerFrame&& frame) {
    bool wasEmpty;
    {
        std::lock_guard<std::mutex> locked(m_lock);
        wasEmpty = !m_slot;
        if (!wasEmpty)
            ++m_dropped;
        m_slot = std::move(frame);
    }
    // A full slot already has its wake-up on the way.
    if (wasEmpty && m_wake)
        m_wake();
}

std::optional<SPlayerFrame> CFrameMailbox::take() {
    std::lock_guard<std::mutex> locked(m_lock);
    std::optional<SPlayerFrame> frame;
    frame.swap(m_slot);
    if (frame)
        ++m_taken;
    return frame;
}

uint64_t CFrameMailbox::getDroppedCount() const {
    std::lock_guard<std::mutex> locked(m_lock);
    return m_dropped;
}

uint64_t CFrameMailbox::getTakenCount() const {
    std::lock_guard<std::mutex> locked(m_lock);
    return m_taken;
}

}  // namespace moviedisc::wx::preview
