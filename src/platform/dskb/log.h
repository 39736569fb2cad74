// platform/dskb/log.h: the library's log lines, shared by an instance and
// everything made from it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace dskb2 {

/// Log lines of one instance. Made by the instance and shared (shared_ptr)
/// with its drives, discs and projects; any thread, guarded by m_lock.
class CLog {
public:
    void add(const std::string& line);
    /// Every line, each ended by "\r\n".
    std::string text() const;

private:
    mutable std::mutex m_lock;  // guards m_lines
    std::vector<std::string> m_lines;
};

}  // namespace dskb2
