// moviedisc/preview/button_control.h: an on-screen button (play, stop, close to minimum).
#pragma once

#include "moviedisc_preview_export.h"

#include "moviedisc/preview/hover_image_control.h"

class wxEvtHandler;

namespace moviedisc::wx::preview {

/// A hover picture with a 200 ms fade that posts a CwxControlEvent with its data to its host
/// when pressed, and shows the hand cursor on the host window while the pointer is over it.
/// Made with peru::newObject; GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CButtonControl : public CHoverImageControl {
public:
    /// handler: the host that gets the events (borrowed; null posts nothing).
    CButtonControl(const SControlPosition& position, wxBitmap* normal, wxBitmap* hover,
                   bool ownsPictures, wxEvtHandler* handler, int data);

    bool onMouseMove(const wxRect& area, const wxPoint& point) override;
    bool onMouseDown(const wxRect& area, const wxPoint& point) override;

private:
    void setCursor(int cursor);

    wxEvtHandler* m_handler;
    int m_data;
};

}  // namespace moviedisc::wx::preview
