// moviedisc/preview/buffered_extractor_listener.cpp
#include "moviedisc/preview/buffered_extractor_listener.h"

namespace moviedisc::wx::preview {

void CBufferedExtractorListener::clearActive(int) { m_active = false; }

void CBufferedExtractorListener::reportBufferState(int, int filled, int capacity) {
    m_filled = filled;
    m_capacity = capacity;
}

void CBufferedExtractorListener::setActive(int) { m_active = true; }

void CBufferedExtractorListener::getState(int& filled, int& capacity) const {
    if (!m_enabled) {
        filled = capacity = kDisabledState;
        return;
    }
    filled = m_filled;
    capacity = m_capacity;
}

void CBufferedExtractorListener::setEnabled(bool enabled) { m_enabled = enabled; }

}  // namespace moviedisc::wx::preview
