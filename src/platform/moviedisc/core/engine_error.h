// quorvane/engine_error.h: the exception of the engine's inside; the C entry points turn it
// into the calling thread's last error (engine_api.cpp).
#pragma once

#include <stdexcept>
#include <string>

namespace quorvane {

/// A failure with an English text naming what failed (a file, a description).
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& what, int code = 1)
        : std::runtime_error(what), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

}  // namespace quorvane
