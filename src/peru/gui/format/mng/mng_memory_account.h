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
};

}  // namespace peru::gui::format::mng
