// peru/gui/file_drop_event.h: the event object of IFileDropEvent.
#pragma once

#include "peru/const_array.h"
#include "peru/gui/event_base.h"
#include "peru/gui/i_file_drop_event.h"
#include "peru/i_uri.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Owns its list of file URIs, filled while the event is built. Made with
/// `newObject` (or on the dispatcher's stack); GUI thread.
class PERU_GUI_EXPORT CFileDropEvent : public CEventBase, public virtual IFileDropEvent {
public:
    /// Starts with the elements of `files` when given, in order.
    CFileDropEvent(IBase* source, const CPoint& position, IConstArray* files = nullptr);
    ~CFileDropEvent() override;

    /// Appends one file.
    void addFile(const IURI* file);

    CPoint getPosition() override;
    P<IConstArray> getFiles() override;

private:
    CPoint m_position;
    P<CConstArray> m_files;
};

}  // namespace peru::gui
