// quorvane/dvd/status_reporter.h: the status records of a DVD encoding, handed to the
// caller's call-back; an answer of 0 stops the encoding.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "quorvane.h"

namespace quorvane::dvd {

/// Confined to the thread that encodes. Every report throws DvdError "aborted" (subject
/// the one set last) once the call-back answers 0; without a call-back nothing is reported.
class StatusReporter {
public:
    StatusReporter(quorvane_status_callback callback, void* user);

    /// What an abort names: the clip being encoded, or "dvdauthor".
    void setSubject(const std::string& subject) { m_subject = subject; }

    /// Type 2 and 3: a "video" or "audio" stream of title `index` of `count` starts or ends.
    void streamStarted(const std::string& name, const char* kind, int index, int count);
    void streamFinished(const std::string& name, const char* kind, int index, int count);
    /// Type 5: the title's stream reached `seconds`.
    void streamTime(const std::string& name, int index, double seconds);
    /// Type 4: a preview picture of B,G,R,X bytes, top line first.
    void picture(const std::string& name, int index, const uint8_t* bgrx, int width, int height);
    /// Type 0: `fraction` of the whole work is done; the remaining time is estimated from
    /// the time since the reporter was made.
    void progress(double fraction);
    /// Type 1: still working; lets the call-back stop the encoding between two steps.
    void working();
    /// Type 6: the encoding has finished.
    void finished();

private:
    void report(quorvane_status& status);
    void reportStream(int type, const std::string& name, const char* kind, int index, int count);

    quorvane_status_callback m_callback;
    void* m_user;
    std::string m_subject;
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace quorvane::dvd
