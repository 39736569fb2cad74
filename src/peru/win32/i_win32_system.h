// peru/win32/i_win32_system.h: the platform's extension of the system object.
#pragma once

#include "peru/i_system.h"

namespace peru::win32 {

// TODO(#6): the shell and version operations (item ID lists, special folder
// URIs, the Recycle Bin test, version tests) join this interface with the
// shell pieces.
class PERU_EXPORT IWin32System : public virtual ISystem {};

}  // namespace peru::win32
