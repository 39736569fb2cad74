// med/production/status/moviedisc_encode_status_events.cpp: the picture event's copy
// and its bitmap.
#include "med/production/status/moviedisc_encode_status_events.h"

#include <wx/image.h>

namespace med {

// Null from the inner factory is passed on, not thrown: the bridge then counts a dropped picture
// and leaves its pending flag clear, so the next picture is tried.
std::unique_ptr<CMoviediscEncodeStatusDialog::CMoviediscImageEvent>
CMoviediscEncodeStatusDialog::CMoviediscImageEvent::create(int32_t width, int32_t height,
                                                           const uint32_t* pixels, int32_t stride) {
    std::unique_ptr<CEncodeStatusSetPictureEvent> picture = CEncodeStatusSetPictureEvent::create(
        width, height, reinterpret_cast<const uint8_t*>(pixels), stride);
    if (!picture)
        return nullptr;
    return std::unique_ptr<CMoviediscImageEvent>(new CMoviediscImageEvent(std::move(picture)));
}

CMoviediscEncodeStatusDialog::CMoviediscImageEvent::CMoviediscImageEvent(
    std::unique_ptr<CEncodeStatusSetPictureEvent> picture)
    : wxCommandEvent(wxEVT_NULL, kImageEventId), m_picture(std::move(picture)) {}

// Copies the pixels too, so a clone and its source each own their picture and either may be
// destroyed first.
CMoviediscEncodeStatusDialog::CMoviediscImageEvent::CMoviediscImageEvent(
    const CMoviediscImageEvent& other)
    : wxCommandEvent(other), m_picture(new CEncodeStatusSetPictureEvent(*other.m_picture)) {}

CMoviediscEncodeStatusDialog::CMoviediscImageEvent::~CMoviediscImageEvent() = default;

wxBitmap CMoviediscEncodeStatusDialog::CMoviediscImageEvent::toBitmap() const {
    const int width = m_picture->getWidth();
    const int height = m_picture->getHeight();
    // False leaves the pixels uncleared, which is fine because the loop below writes all three
    // bytes of each one.
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    const uint8_t* source = m_picture->getPixels();
    // Source pixels take four bytes and wxImage's three, in reverse colour order: pixel 1 reads
    // bytes 6, 5, 4 and writes 3, 4, 5. Rows must lie without gaps, as no stride is applied.
    for (size_t i = 0, count = size_t(width) * size_t(height); i < count; ++i, source += 4) {
        rgb[3 * i] = source[2];
        rgb[3 * i + 1] = source[1];
        rgb[3 * i + 2] = source[0];
    }
    return wxBitmap(image, 32);
}

}  // namespace med
