// med/production/status/encode_status_events.h: the events the production progress listener
// posts to the file production dialog: a progress position and a preview picture.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/event.h>

#include "med_production_export.h"

namespace med {

/// Ids of the production dialog's events (all of type wxEVT_NULL).
enum EEncodeStatusEventId : int {
    kEncodeStatusSetPositionEventId = 6544,
    kEncodeStatusSetPictureEventId = 6545,
};

/// A position of the whole production (0 to 1) and the pass it belongs to (1 the
/// analysis pass, 2 the second or only pass). A plain value; any thread may make it.
class MED_PRODUCTION_EXPORT CEncodeStatusSetPositionEvent : public wxCommandEvent {
public:
    CEncodeStatusSetPositionEvent(double fraction, int32_t pass);
    wxEvent* Clone() const override { return new CEncodeStatusSetPositionEvent(*this); }

    double getFraction() const { return m_fraction; }
    int32_t getPass() const { return m_pass; }

private:
    double m_fraction;
    int32_t m_pass;
};

/// A preview picture copied out of the worker's frame: width × height 32-bit pixels
/// (bytes blue, green, red, unused), rows top to bottom, packed. The frame comes from
/// another process, so `create` refuses sizes the dialog could not show.
class MED_PRODUCTION_EXPORT CEncodeStatusSetPictureEvent : public wxCommandEvent {
public:
    /// The largest width or height accepted.
    static constexpr int32_t kMaxSide = 8192;

    /// True for 0 < width, height <= kMaxSide and |stride| >= width × 4.
    static bool isAcceptable(int32_t width, int32_t height, int32_t stride);
    /// A copy of the picture whose first row is at `pixels`, the next `stride` bytes on
    /// (negative for bottom-up frames); null when `isAcceptable` refuses the sizes.
    static std::unique_ptr<CEncodeStatusSetPictureEvent>
    create(int32_t width, int32_t height, const uint8_t* pixels, int32_t stride);

    CEncodeStatusSetPictureEvent(const CEncodeStatusSetPictureEvent& other);
    ~CEncodeStatusSetPictureEvent() override;
    wxEvent* Clone() const override { return new CEncodeStatusSetPictureEvent(*this); }

    int32_t getWidth() const { return m_width; }
    int32_t getHeight() const { return m_height; }
    /// Row `y` starts at `getPixels() + y * width * 4`.
    const uint8_t* getPixels() const { return m_pixels.get(); }

private:
    CEncodeStatusSetPictureEvent(int32_t width, int32_t height);

    int32_t m_width;
    int32_t m_height;
    std::unique_ptr<uint8_t[]> m_pixels;
};

}  // namespace med
