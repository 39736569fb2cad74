// med/clip_editor/found_cut_event.cpp: the found-cut event type.
#include "med/clip_editor/found_cut_event.h"

namespace med {

wxDEFINE_EVENT(EVT_FOUND_CUT, CFoundCutEvent);

CFoundCutEvent::CFoundCutEvent(double time)
    : wxCommandEvent(EVT_FOUND_CUT, kFoundCutCommand), m_time(time) {}

}  // namespace med
