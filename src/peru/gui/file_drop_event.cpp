// peru/gui/file_drop_event.cpp: the list of dropped files.
#include "peru/gui/file_drop_event.h"

namespace peru::gui {

CFileDropEvent::CFileDropEvent(IBase* source, const CPoint& position, IConstArray* files)
    : CEventBase(source), m_position(position), m_files(CConstArray::create()) {
    if (files)
        m_files->insertArray(-1, files);
}

CFileDropEvent::~CFileDropEvent() = default;

void CFileDropEvent::addFile(const IURI* file) { m_files->add(file); }

CPoint CFileDropEvent::getPosition() { return m_position; }

P<IConstArray> CFileDropEvent::getFiles() {
    // A copy over the same elements: listeners must not change the event.
    P<CConstArray> view = CConstArray::create();
    view->insertArray(-1, m_files.get());
    return view;
}

}  // namespace peru::gui
