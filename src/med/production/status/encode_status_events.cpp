// med/production/status/encode_status_events.cpp: the position and picture events.
#include "med/production/status/encode_status_events.h"

#include <cstdlib>
#include <cstring>

namespace med {

namespace {

// Builds the two events that carry encoding progress to the dialog, which recognises them by id. A
// picture event owns a packed copy of the frame's pixels, so it stays valid after the source
// buffer is gone and can be cloned for the pending-event queue.
size_t byteCount(int32_t width, int32_t height) {
    // At most 8192 × 8192 × 4 bytes: computed in 64 bits, it cannot wrap.
    return size_t(uint64_t(width) * uint64_t(height) * 4u);
}

}  // namespace

CEncodeStatusSetPositionEvent::CEncodeStatusSetPositionEvent(double fraction, int32_t pass)
    : wxCommandEvent(wxEVT_NULL, kEncodeStatusSetPositionEventId), m_fraction(fraction),
      m_pass(pass) {}

// The stride is widened before taking its absolute value, so even the smallest 32-bit number is
// handled. A width of 640 needs a stride of at least 2560 or at most -2560.
bool CEncodeStatusSetPictureEvent::isAcceptable(int32_t width, int32_t height, int32_t stride) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           std::llabs(int64_t(stride)) >= int64_t(width) * 4;
}

std::unique_ptr<CEncodeStatusSetPictureEvent>
CEncodeStatusSetPictureEvent::create(int32_t width, int32_t height, const uint8_t* pixels,
                                     int32_t stride) {
    if (!pixels || !isAcceptable(width, height, stride))
        return nullptr;
    std::unique_ptr<CEncodeStatusSetPictureEvent> event(
        new CEncodeStatusSetPictureEvent(width, height));
    const size_t rowBytes = size_t(width) * 4u;
    // Copies row by row to drop padding and to turn bottom-up frames over: with a stride of -2560,
    // row 1 is read 2560 bytes before `pixels`.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(event->m_pixels.get() + size_t(y) * rowBytes,
                    pixels + ptrdiff_t(y) * ptrdiff_t(stride), rowBytes);
    return event;
}

// The buffer starts uninitialised; create checks the sizes beforehand and fills it afterwards.
CEncodeStatusSetPictureEvent::CEncodeStatusSetPictureEvent(int32_t width, int32_t height)
    : wxCommandEvent(wxEVT_NULL, kEncodeStatusSetPictureEventId), m_width(width), m_height(height),
      m_pixels(new uint8_t[byteCount(width, height)]) {}

// Clone needs this deep copy, as a unique_ptr member rules out the implicit one.
CEncodeStatusSetPictureEvent::CEncodeStatusSetPictureEvent(
    const CEncodeStatusSetPictureEvent& other)
    : wxCommandEvent(other), m_width(other.m_width), m_height(other.m_height),
      m_pixels(new uint8_t[byteCount(other.m_width, other.m_height)]) {
    std::memcpy(m_pixels.get(), other.m_pixels.get(), byteCount(m_width, m_height));
}

CEncodeStatusSetPictureEvent::~CEncodeStatusSetPictureEvent() = default;

}  // namespace med
