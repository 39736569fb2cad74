// kvr/core/log.h: the context's log, a bounded text of lines (oldest lines dropped first).
#pragma once

#include <mutex>
#include <string>

#include "platform/kvr/core/object.h"

namespace kvr {

/// Made by its context; any thread may write and read it (guarded by m_lock).
class Log : public Object {
public:
    explicit Log(Context *c) : Object(Kind::Log, c) {}
    void write(const std::string &line);
    std::string text() const;

private:
    static constexpr size_t kMaxBytes = 256 * 1024;
    mutable std::mutex m_lock;
    std::string m_text;  // guarded by m_lock
};

}  // namespace kvr
