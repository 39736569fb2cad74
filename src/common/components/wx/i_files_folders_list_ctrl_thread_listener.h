// common/components/wx/i_files_folders_list_ctrl_thread_listener.h: what the
// file list's fetch thread reports to the list.
#pragma once

#include <cstdint>

#include "common/components/wx/files_folders_list_ctrl_thread_item.h"
#include "common_components_wx_export.h"
#include "peru/exception.h"
#include "peru/p.h"

namespace common::components::wx {

/// Implemented by the file list; called on the fetch thread: zero or more
/// `itemFetched`, then exactly one of the three ends, the thread's last
/// touch of the listener (the list may be gone once it returns). Every
/// report carries the number of the fill it belongs to, so that reports of
/// an ended fill change nothing.
class COMMON_COMPONENTS_WX_EXPORT IFilesFoldersListCtrlThreadListener {
public:
    virtual ~IFilesFoldersListCtrlThreadListener() = default;
    virtual void itemFetched(const peru::P<CFilesFoldersListCtrlThreadItem>& item) = 0;
    /// The fetch stopped early because it was asked to, or could not start.
    virtual void fetchCancelled(int64_t generation) = 0;
    /// The folder was walked to its end (or the walk ended early).
    virtual void fetchFinished(int64_t generation) = 0;
    /// The walk raised `error`. With `deliverGathered` (an error of the
    /// base library) the entries gathered so far still reach the list as
    /// its last batch, before the error; otherwise they are dropped.
    virtual void fetchFailed(const peru::CException& error, int64_t generation,
                             bool deliverGathered) = 0;
};

}  // namespace common::components::wx
