// peru/gui/event_base.h: the part every input event shares: its source.
#pragma once

#include "peru/i_event.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Holds the source (the window that received the input, may be null) from
/// construction to destruction. Base of the event classes; GUI thread.
class PERU_GUI_EXPORT CEventBase : public CObject, public virtual IEvent {
public:
    P<IBase> getSource() override;

protected:
    explicit CEventBase(IBase* source);
    ~CEventBase() override;

private:
    P<IBase> m_source;
};

}  // namespace peru::gui
