// common/anvil/wx/i_data_project_writer.h: writes a data project onto a disc
// or erases the disc.
#pragma once

#include "common/anvil/wx/i_data_project.h"
#include "common/anvil/wx/i_project_writer.h"
#include "peru/p.h"

class wxEvtHandler;

namespace common::anvil::wx {

/// Made by a disc's `createWriter`. `write` and `erase` run on the caller's
/// thread and start a detached thread that posts `CProjectWriteEvent`s to
/// `handler` (null: no events). The handler is held weakly: once destroyed
/// it gets nothing more. False when nothing started; the caller then reads
/// the library's error text (`CAnvil::getErrorText`, same thread).
class COMMON_ANVIL_WX_EXPORT IDataProjectWriter : public virtual IProjectWriter {
public:
    /// `speed` above 0 sets the write speed, else the library's default.
    virtual bool write(const peru::P<IDataProject>& project, wxEvtHandler* handler,
                       double speed) = 0;
    /// Only rewritable discs can be erased.
    virtual bool erase(wxEvtHandler* handler, double speed) = 0;
};

}  // namespace common::anvil::wx
