// peru/gui/format/mng/mng_memory_account.h: the record of libmng's memory for
// one handle, kept apart from mng_library.h so that headers need no libmng.
#pragma once

#include <cstdint>

namespace peru::gui::format::mng {

/// The bytes libmng holds for one handle, and whether a block was refused
/// because it would have taken them over the picture budget.
struct SMNGMemoryAccount {
    int64_t bytes = 0;
    bool overBudget = false;
    /// Set to stop a display that runs on inside libmng: callbacks that cannot fail
    /// the display (a refresh inside a frame loop) make its next allocation fail.
    bool refused = false;
};

}  // namespace peru::gui::format::mng
