// med/clip_editor/found_cut_event.h: the event that carries a scene-cut search's result to the clip
// editor panel.
#pragma once

#include <wx/event.h>

#include "med_export.h"

namespace med {

/// Id of the found-cut command.
constexpr int kFoundCutCommand = 6560;

/// Made on the search thread and queued to the panel (`QueueEvent`), which owns it; carries
/// the timeline time to show. Throws nothing.
class MED_EXPORT CFoundCutEvent : public wxCommandEvent {
public:
    explicit CFoundCutEvent(double time);
    wxEvent* Clone() const override { return new CFoundCutEvent(*this); }
    double getTime() const { return m_time; }

private:
    double m_time;
};

MED_EXPORT wxDECLARE_EVENT(EVT_FOUND_CUT, CFoundCutEvent);

}  // namespace med
