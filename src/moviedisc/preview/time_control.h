// moviedisc/preview/time_control.h: the running time drawn over the preview picture.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "moviedisc/preview/base_control.h"

namespace moviedisc::wx::preview {

/// "mm:ss" (or "mm:ss.mmm") of seconds; minutes do not wrap at 60.
MOVIEDISC_PREVIEW_EXPORT wxString formatPreviewTime(double seconds, bool withMilliseconds);

/// The time as text in a font and colour; its size is that of the text it draws ("00:00", or
/// "00:00.000" with milliseconds) in the font, measured once. Made with peru::newObject on the
/// GUI thread; the time may be set while it paints.
class MOVIEDISC_PREVIEW_EXPORT CTimeControl : public CBaseControl {
public:
    CTimeControl(const SControlPosition& position, const wxFont& font, const wxColour& colour);

    void setTime(double seconds) { m_time = seconds; }
    double getTime() const { return m_time; }
    /// Kept, not drawn.
    void setDuration(double seconds) { m_duration = seconds; }
    double getDuration() const { return m_duration; }
    void setShowMilliseconds(bool show) { m_showMilliseconds = show; }
    bool getShowMilliseconds() const { return m_showMilliseconds; }
    wxSize getSize() override { return m_showMilliseconds ? m_millisecondsSize : m_plainSize; }
    void paint(const wxRect& area, wxDC& dc, unsigned char alpha) override;
    bool onMouseMove(const wxRect&, const wxPoint&) override { return false; }

private:
    wxFont m_font;
    wxColour m_colour;
    std::atomic<double> m_time{0};
    std::atomic<double> m_duration{1.0};
    std::atomic<bool> m_showMilliseconds{false};
    wxSize m_plainSize;
    wxSize m_millisecondsSize;
};

}  // namespace moviedisc::wx::preview
