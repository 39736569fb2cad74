// peru/case_tables_data.h: the packed case maps that the library's build
// generates from the Unicode character data (case_tables_data.cpp in the build
// folder, written by tools/make_case_tables.py). Internal to the library.
#pragma once

#include "peru/case_tables.h"

namespace peru {

/// Simple case maps of Unicode 4.0 below 0x2FA1E, in the packed form.
extern const SPackedCaseTables kPackedCaseTables;

}  // namespace peru
