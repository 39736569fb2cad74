// kvr/core/log.cpp: bounded log text.
#include "platform/kvr/core/log.h"

namespace kvr {

// Appends lines to one string under a mutex; past 256 KiB it keeps roughly the newest 128 KiB, cut
// after a line break so that no partial line leads.
void Log::write(const std::string &line) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_text += line;
    m_text += '\n';
    if (m_text.size() > kMaxBytes) {
        size_t cut = m_text.find('\n', m_text.size() - kMaxBytes / 2);
        m_text.erase(0, cut == std::string::npos ? m_text.size() - kMaxBytes / 2 : cut + 1);
    }
}

std::string Log::text() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_text;
}

}  // namespace kvr
