// moviedisc/preview/slider_control.h: the base of on-screen sliders: a value under the pointer,
// posted to the host on a press and, with live drag, on every move while dragging.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>

#include "moviedisc/preview/base_control.h"

class wxEvtHandler;

namespace moviedisc::wx::preview {

/// The slider never changes its own value: the host applies a posted value and sets it back
/// with setValue. Size and painting belong to the subclass. GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CSliderControl : public CBaseControl {
public:
    /// handler: the host that gets the events (borrowed; null posts nothing).
    CSliderControl(const SControlPosition& position, wxEvtHandler* handler, int data,
                   bool liveDrag);

    bool onMouseMove(const wxRect& area, const wxPoint& point) override;
    bool onMouseUp(const wxRect& area, const wxPoint& point) override;
    bool onMouseDown(const wxRect& area, const wxPoint& point) override;
    /// The value at a point of the control: from the left inset (0) to the track width less
    /// the right inset (maximum), clamped.
    virtual double valueAtPoint(const wxRect& area, const wxPoint& point);

    void setValue(double value) { m_value = value; }
    double getValue() const { return m_value; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    double getMaximum() const { return m_maximum; }
    void setTrackWidth(int width) { m_trackWidth = width; }
    bool isDragging() const { return m_dragging; }

protected:
    void setInsets(int left, int right) { m_leftInset = left, m_rightInset = right; }
    int getLeftInset() const { return m_leftInset; }
    int getRightInset() const { return m_rightInset; }
    /// Sets dragging; true when that changed it.
    bool startDrag();
    void endDrag() { m_dragging = false; }

private:
    wxEvtHandler* m_handler;
    int m_data;
    bool m_liveDrag;
    std::atomic<bool> m_dragging{false};
    std::atomic<double> m_value{0};
    std::atomic<double> m_maximum{1.0};
    int m_trackWidth = -1;
    int m_leftInset = 0;
    int m_rightInset = 0;
};

}  // namespace moviedisc::wx::preview
