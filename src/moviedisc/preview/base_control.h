// moviedisc/preview/base_control.h: what every on-screen control shares: tag, position,
// visibility and the rectangle it takes in an area.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>

#include "moviedisc/preview/i_control.h"
#include "peru/object.h"

class wxEvtHandler;

namespace moviedisc::wx::preview {

/// Base of the controls (GUI thread; visibility may be read while painting elsewhere). Presses
/// and releases are not taken unless a subclass says otherwise.
class MOVIEDISC_PREVIEW_EXPORT CBaseControl : public peru::CObject, public virtual IControl {
public:
    explicit CBaseControl(const SControlPosition& position);

    void setPosition(const SControlPosition& position) override { m_position = position; }
    SControlPosition getPosition() override { return m_position; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool isVisible() override { return m_visible; }
    void setTag(int tag) override { m_tag = tag; }
    int getTag() override { return m_tag; }
    bool onMouseUp(const wxRect&, const wxPoint&) override { return false; }
    bool onMouseDown(const wxRect&, const wxPoint&) override { return false; }

    /// Where the control of getSize() lies in area: pixel offsets as given, shares centred on
    /// their anchor but kept inside the area.
    wxRect getControlRect(const wxRect& area);

protected:
    /// Queues a control event with data and value to handler (nothing without a handler).
    void post(wxEvtHandler* handler, int data, double value);

private:
    int m_tag = 0;
    SControlPosition m_position;
    std::atomic<bool> m_visible{true};
};

}  // namespace moviedisc::wx::preview
