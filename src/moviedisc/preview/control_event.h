// moviedisc/preview/control_event.h: what an on-screen control posts to its host window.
#pragma once

#include "moviedisc_preview_export.h"

#include <wx/event.h>

#include "moviedisc/preview/i_control.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

class CwxControlEvent;

/// The event type of CwxControlEvent (host windows bind it, or test the id 18999).
wxDECLARE_EXPORTED_EVENT(MOVIEDISC_PREVIEW_EXPORT, EVT_PREVIEW_CONTROL, CwxControlEvent);

/// Posted (queued) by a control to its host when the user operates it; handled on the GUI
/// thread. Holds a reference to the control until it is deleted.
class MOVIEDISC_PREVIEW_EXPORT CwxControlEvent : public wxEvent {
public:
    static constexpr int kWindowId = 18999;

    CwxControlEvent(peru::P<IControl> control, int data);
    wxEvent* Clone() const override { return new CwxControlEvent(*this); }

    const peru::P<IControl>& getControl() const { return m_control; }
    /// The value the control's creator gave it (which button, which slider).
    int getData() const { return m_data; }
    /// A slider's value; 0 for buttons.
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    peru::P<IControl> m_control;
    int m_data;
    double m_value = 0;
};

}  // namespace moviedisc::wx::preview
