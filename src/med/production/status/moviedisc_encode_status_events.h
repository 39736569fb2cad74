// med/production/status/moviedisc_encode_status_events.h: the events the disc
// creator's listener bridge posts to the disc production dialog: the movie's
// picture and the overall progress.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/bitmap.h>
#include <wx/event.h>

#include "med/production/status/encode_status_events.h"
#include "med/production/status/moviedisc_encode_status_dialog.h"

namespace med {

/// A copy of one picture of the movie being encoded (32-bit pixels, bytes
/// blue, green, red, unused). Made on the encode thread by `create`, which
/// refuses absurd sizes; read on the GUI thread.
class MED_PRODUCTION_EXPORT CMoviediscEncodeStatusDialog::CMoviediscImageEvent
    : public wxCommandEvent {
public:
    /// Null when the sizes are refused (see `CEncodeStatusSetPictureEvent`);
    /// `std::bad_alloc` when the copy cannot be allocated.
    static std::unique_ptr<CMoviediscImageEvent> create(int32_t width, int32_t height,
                                                        const uint32_t* pixels, int32_t stride);
    CMoviediscImageEvent(const CMoviediscImageEvent& other);
    ~CMoviediscImageEvent() override;
    wxEvent* Clone() const override { return new CMoviediscImageEvent(*this); }

    int32_t getRowBytes() const { return m_picture->getWidth() * 4; }
    int32_t getHeight() const { return m_picture->getHeight(); }
    /// A 32-bit bitmap of the picture; GUI thread.
    wxBitmap toBitmap() const;

private:
    explicit CMoviediscImageEvent(std::unique_ptr<CEncodeStatusSetPictureEvent> picture);

    std::unique_ptr<CEncodeStatusSetPictureEvent> m_picture;
};

/// The creator's overall progress (0 to 1) and the seconds it expects to
/// need still. A plain value; any thread may make it.
class MED_PRODUCTION_EXPORT CMoviediscEncodeStatusDialog::CMovieDiscProgressEvent
    : public wxCommandEvent {
public:
    CMovieDiscProgressEvent(double fraction, double remainingSeconds)
        : wxCommandEvent(wxEVT_NULL, kProgressEventId), m_fraction(fraction),
          m_remainingSeconds(remainingSeconds) {}
    wxEvent* Clone() const override { return new CMovieDiscProgressEvent(*this); }

    double getFraction() const { return m_fraction; }
    double getRemainingSeconds() const { return m_remainingSeconds; }

private:
    double m_fraction;
    double m_remainingSeconds;
};

}  // namespace med
