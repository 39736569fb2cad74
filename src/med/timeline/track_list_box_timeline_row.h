// med/timeline/track_list_box_timeline_row.h: the time scale at the top of the
// timeline: ticks and "%M:%S" labels that thin out as the zoom falls.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "peru/object.h"
#include "med_export.h"

namespace med {

class CSkinManager;

/// One whole second of the scale: its tick length in pixels (0: none) and
/// whether it has a label.
struct STimeScaleMark {
    int second = 0;
    int tick = 0;
    bool label = false;
};

/// A scale label: "MM:SS" below an hour, "H:MM:SS" from an hour on; a
/// negative time gets a leading "-".
MED_EXPORT wxString formatTimeScaleLabel(int seconds);

/// The marks from 10 seconds before `start` to 10 after `start` + `span` at
/// `pixelsPerSecond`: minutes and their multiples always tick, finer marks
/// tick and get labels only at higher zooms. Seconds without either are left out.
MED_EXPORT std::vector<STimeScaleMark> computeTimeScaleMarks(double start, double span,
                                                             double pixelsPerSecond);

/// A row without items that draws the time scale; its length follows the
/// slides. Made with `new`, held by `P<>`; main thread only.
class MED_EXPORT CTrackListBoxTimelineRow : public peru::CObject,
                                            public virtual IDynamicRowListBoxRow {
public:
    /// `box` is the track list box (not owned); `skin` gives the background
    /// and the colour.
    CTrackListBoxTimelineRow(CDynamicRowListBox* box, CSkinManager& skin);
    ~CTrackListBoxTimelineRow() override;

    int getItemCount() const override { return 0; }
    peru::P<CDynamicRowListBoxRowItem> getItem(int) const override;
    void removeItemAt(int) override {}
    CDynamicRowListBox* getOwner() const override { return m_box; }
    void setOwner(CDynamicRowListBox*) override {}
    /// 24 pixels at 96 dots per inch, following the screen's resolution.
    int getHeight() const override;
    double getEndTime() const override { return m_length; }
    void getLineRange(double start, double end, double& lineStart, double& lineEnd) const override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    peru::P<CDynamicRowListBoxRowItem> itemAt(const SDynamicRowListBoxContext&, int, int, int&,
                                              int&, int&) const override;
    void markAllDirty() override {}

    void setLength(double seconds) { m_length = seconds; }

private:
    double m_length = 0;
    CDynamicRowListBox* m_box;
    CSkinManager& m_skin;
    std::unique_ptr<wxBitmap> m_background;
};

}  // namespace med
