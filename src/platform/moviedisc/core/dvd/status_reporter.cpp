// quorvane/dvd/status_reporter.cpp: records of the seven status types.
#include "platform/moviedisc/core/dvd/status_reporter.h"

#include <algorithm>

#include "platform/moviedisc/core/dvd/dvd_error.h"

namespace quorvane::dvd {

namespace {

// Value-initialised, so every field a status type does not set reaches the call-back as zero or
// null. The record borrows the characters of `name`: the string must outlive the report, and the
// pointer is good only while the call-back runs.
quorvane_status record(int type, const std::string* name = nullptr) {
    quorvane_status s{};
    s.type = type;
    s.name = name ? name->c_str() : nullptr;
    return s;
}

}  // namespace

StatusReporter::StatusReporter(quorvane_status_callback callback, void* user)
    : m_callback(callback), m_user(user), m_start(std::chrono::steady_clock::now()) {}

void StatusReporter::report(quorvane_status& status) {
    // Without a call-back the test stops at its first half and the encoding goes on; any answer
    // but 0 goes on too.
    if (m_callback && m_callback(m_user, &status) == 0)
        throw DvdError(kAbortedText, m_subject);
}

void StatusReporter::streamStarted(const std::string& name, const char* kind, int index,
                                   int count) {
    reportStream(2, name, kind, index, count);
}

void StatusReporter::streamFinished(const std::string& name, const char* kind, int index,
                                    int count) {
    reportStream(3, name, kind, index, count);
}

void StatusReporter::reportStream(int type, const std::string& name, const char* kind, int index,
                                  int count) {
    quorvane_status s = record(type, &name);
    s.mediaKind = kind;
    s.value1 = index;
    s.value2 = count;
    report(s);
}

void StatusReporter::streamTime(const std::string& name, int index, double seconds) {
    quorvane_status s = record(5, &name);
    s.value1 = index;
    s.time = seconds;
    report(s);
}

void StatusReporter::picture(const std::string& name, int index, const uint8_t* bgrx, int width,
                             int height) {
    quorvane_status s = record(4, &name);
    s.value1 = index;
    s.pixels = bgrx;
    // Bytes from one line to the next, four per pixel with no padding: a width of 720 gives 2880.
    s.lineDelta = 4 * width;
    s.height = height;
    report(s);
}

void StatusReporter::progress(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    quorvane_status s = record(0);
    s.progress1 = fraction;
    // Remaining seconds, assuming the rest runs at the pace so far: 30 s elapsed at 0.25 gives 30
    // * 0.75 / 0.25 = 90. At 0 there is no pace to go by, and the test avoids dividing by zero.
    s.progress2 = fraction > 0 ? elapsed * (1 - fraction) / fraction : 0;
    report(s);
}

void StatusReporter::working() {
    quorvane_status s = record(1);
    report(s);
}

// Goes through report() like the others, so an answer of 0 still throws here.
void StatusReporter::finished() {
    quorvane_status s = record(6);
    report(s);
}

}  // namespace quorvane::dvd
