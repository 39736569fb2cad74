// graphics/components/dialog_modal_data.cpp
#include "graphics/components/dialog_modal_data.h"

#include <algorithm>

#include <wx/event.h>
#include <wx/eventfilter.h>

#include "graphics/components/modal_event_loop.h"

namespace graphics::components {

CDialogModalData::CDialogModalData(wxWindow* window) : m_window(window) {}

CDialogModalData::~CDialogModalData() { removeEventFilters(); }

int CDialogModalData::runLoop() {
    if (m_ended || m_loop)
        return 0;
    m_loop = std::make_unique<CModalEventLoop>(m_window, *this);
    for (wxEventFilter* filter : m_filters)
        wxEvtHandler::AddFilter(filter);
    m_filtersInstalled = true;
    // The loop lives for this run only, also when a handler's exception
    // leaves Run.
    struct SLoopReset {
        std::unique_ptr<CModalEventLoop>& loop;
        ~SLoopReset() { loop.reset(); }
    } reset{m_loop};
    return m_loop->Run();
}

void CDialogModalData::endModal(int code) {
    m_returnCode = code;
    leaveLoop();
}

void CDialogModalData::exitLoop() { leaveLoop(); }

bool CDialogModalData::isRunning() const { return m_loop && m_loop->isInsideRun(); }

void CDialogModalData::leaveLoop() {
    m_ended = true;
    // ScheduleExit, unlike Exit, also serves a loop that a nested one runs
    // inside: the toolkit leaves the inner loop's level, which enters it
    // again, and this one ends when the inner one does.
    if (isRunning())
        m_loop->ScheduleExit(0);
}

void CDialogModalData::addEventFilter(wxEventFilter* filter) {
    if (!filter || std::find(m_filters.begin(), m_filters.end(), filter) != m_filters.end())
        return;
    m_filters.push_back(filter);
    if (m_filtersInstalled)
        wxEvtHandler::AddFilter(filter);
}

void CDialogModalData::removeEventFilter(wxEventFilter* filter) {
    auto found = std::find(m_filters.begin(), m_filters.end(), filter);
    if (found == m_filters.end())
        return;
    if (m_filtersInstalled)
        wxEvtHandler::RemoveFilter(filter);
    m_filters.erase(found);
}

void CDialogModalData::removeEventFilters() {
    if (m_filtersInstalled)
        for (wxEventFilter* filter : m_filters)
            wxEvtHandler::RemoveFilter(filter);
    m_filtersInstalled = false;
    m_filters.clear();
}

}  // namespace graphics::components
