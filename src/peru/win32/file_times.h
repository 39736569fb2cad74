// peru/win32/file_times.h: the times of a file named by a URI.
#pragma once

#include "peru/file_times.h"
#include "peru/i_uri.h"

namespace peru::win32 {

/// Filled once from the file: creation is the birth time where the file
/// system keeps one, else the last change of the contents. All three stay 0
/// when the URI names no readable local file.
class PERU_EXPORT CFileTimes : public peru::CFileTimes {
public:
    explicit CFileTimes(const IURI* uri);
};

}  // namespace peru::win32
