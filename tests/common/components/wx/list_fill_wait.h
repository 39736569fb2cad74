// The file list's tests wait for a fill the same way: the fetch thread's end,
// then the batches it queued.
#pragma once

#include <chrono>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "support/main_loop.h"

namespace common::components::wx::list_testing {

/// Waits until `list` has fetched its folder and taken in every batch it
/// posted. The last batch is queued before the fetch counts as ended; on a
/// busy machine the loop's idle time, where the toolkit hands queued events
/// out, may not come soon, so they are handed out here.
inline void waitForFill(const CFilesFoldersListCtrl& list) {
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return !list.isFetching(); },
                                                std::chrono::seconds(10)));
    wxTheApp->ProcessPendingEvents();
    peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
}

}  // namespace common::components::wx::list_testing
