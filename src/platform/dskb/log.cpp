// platform/dskb/log.cpp: log lines, also echoed to standard error when
// DSKB_LOG_STDERR is set (for people reading a test run).
#include "platform/dskb/log.h"

#include <cstdio>
#include <cstdlib>

namespace dskb2 {

void CLog::add(const std::string& line) {
    if (std::getenv("DSKB_LOG_STDERR"))
        std::fprintf(stderr, "dskb2: %s\n", line.c_str());
    std::lock_guard<std::mutex> locked(m_lock);
    m_lines.push_back(line);
}

std::string CLog::text() const {
    std::lock_guard<std::mutex> locked(m_lock);
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\r\n";
    return text;
}

}  // namespace dskb2
