// peru/win32/debug_output.cpp: debugger output on stderr, with a capture for
// tests.
#include "peru/win32/debug_output.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

std::mutex& captureLock() {
    static std::mutex lock;
    return lock;
}

// Null while no capture runs; never freed, so texts written at exit are safe.
std::string*& capture() {
    static std::string* text = nullptr;
    return text;
}

}  // namespace

void outputDebugText(const String& text) {
    std::string bytes = text->isNull() ? std::string() : toUTF8Bytes(text);
    {
        std::lock_guard<std::mutex> hold(captureLock());
        if (capture())
            capture()->append(bytes);
    }
    if (std::getenv("PERU_TRACE") != nullptr)
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

void startDebugOutputCaptureForTesting() {
    std::lock_guard<std::mutex> hold(captureLock());
    if (!capture())
        capture() = new std::string();
    capture()->clear();
}

std::string stopDebugOutputCaptureForTesting() {
    std::lock_guard<std::mutex> hold(captureLock());
    std::string result;
    if (capture()) {
        result.swap(*capture());
        delete capture();
        capture() = nullptr;
    }
    return result;
}

}  // namespace peru::win32
