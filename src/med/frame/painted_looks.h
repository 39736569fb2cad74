// med/frame/painted_looks.h: looks at the windows as the screen shows them, for a
// driver that reads what they list and then takes a screenshot. A look runs from the
// main loop below the toolkit's redraw, after the X server has done every request the
// process made, and is put off while the events that brought in (a closed window's
// uncovered area) are still to be handled and painted; the next comes a while after
// the last one ended, so looks that cost much never crowd out the paints.
#pragma once

#include <functional>

#include "med_frame_export.h"

namespace med {

/// Main thread, once the toolkit runs; the looks stop with the object.
class MED_FRAME_EXPORT CPaintedLooks {
public:
    /// Calls `look` every `intervalMs` after the last call returned, the first after
    /// `intervalMs` from now.
    CPaintedLooks(unsigned intervalMs, std::function<void()> look);
    ~CPaintedLooks();
    CPaintedLooks(const CPaintedLooks&) = delete;
    CPaintedLooks& operator=(const CPaintedLooks&) = delete;

private:
    static int onDue(void* self);
    void lookAfter(unsigned milliseconds);
    void due();

    unsigned m_intervalMs;
    std::function<void()> m_look;
    unsigned m_source = 0;  // the GLib source of the next look
    unsigned m_putOff = 0;  // looks put off in a row for events still to handle
};

}  // namespace med
