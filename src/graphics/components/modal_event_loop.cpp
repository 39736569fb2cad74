// graphics/components/modal_event_loop.cpp
#include "graphics/components/modal_event_loop.h"

#include "graphics/components/dialog_modal_data.h"

namespace graphics::components {

CModalEventLoop::CModalEventLoop(wxWindow* window, CDialogModalData& data)
    : wxModalEventLoop(window), m_data(data) {}

void CModalEventLoop::OnExit() {
    // The other windows come back before anything that ran the loop sees it end.
    m_data.removeEventFilters();
    wxModalEventLoop::OnExit();
}

}  // namespace graphics::components
