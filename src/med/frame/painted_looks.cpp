// med/frame/painted_looks.cpp: the looks on GLib timeouts at idle priority, below the
// toolkit's redraw (a timer at the default priority that is always due again under
// load starves the redraw, which runs only when nothing of higher priority is ready).
#include "med/frame/painted_looks.h"

#include <utility>

#include <gtk/gtk.h>

namespace med {

namespace {

/// A look put off for events still to handle comes again this soon, after the toolkit's
/// frame clock (at most 60 paints a second) has painted them.
constexpr unsigned kSettleMs = 20;
/// Events that never run dry (a drag's motions) put a look off this many times at most.
constexpr unsigned kMostPutOffs = 10;

}  // namespace

CPaintedLooks::CPaintedLooks(unsigned intervalMs, std::function<void()> look)
    : m_intervalMs(intervalMs), m_look(std::move(look)) {
    lookAfter(m_intervalMs);
}

CPaintedLooks::~CPaintedLooks() {
    if (m_source)
        g_source_remove(m_source);
}

int CPaintedLooks::onDue(void* self) {
    auto& looks = *static_cast<CPaintedLooks*>(self);
    looks.m_source = 0;
    looks.due();
    return G_SOURCE_REMOVE;
}

void CPaintedLooks::lookAfter(unsigned milliseconds) {
    m_source = g_timeout_add_full(G_PRIORITY_DEFAULT_IDLE, milliseconds, &CPaintedLooks::onDue,
                                  this, nullptr);
}

void CPaintedLooks::due() {
    gdk_display_sync(gdk_display_get_default());
    if (gdk_events_pending() && ++m_putOff < kMostPutOffs) {
        lookAfter(kSettleMs);
        return;
    }
    m_putOff = 0;
    m_look();
    lookAfter(m_intervalMs);
}

}  // namespace med
