// med/production/status/upload_status_event.h: the upload status event the portal's progress
// call-backs post to the file production dialog.
#pragma once

#include <wx/event.h>

#include "med_production_export.h"

namespace med {

/// Id of `CUpdateUploadStatusEvent` (type wxEVT_NULL).
constexpr int kUpdateUploadStatusEventId = 6550;

/// Speed in bytes per second and the sent share of the file (0 to 1). A plain value,
/// made on the uploading thread and handled on the GUI thread.
class MED_PRODUCTION_EXPORT CUpdateUploadStatusEvent : public wxCommandEvent {
public:
    CUpdateUploadStatusEvent(double speed, double value)
        : wxCommandEvent(wxEVT_NULL, kUpdateUploadStatusEventId), m_speed(speed), m_value(value) {}
    wxEvent* Clone() const override { return new CUpdateUploadStatusEvent(*this); }

    double getSpeed() const { return m_speed; }
    double getValue() const { return m_value; }

private:
    double m_speed;
    double m_value;
};

}  // namespace med
