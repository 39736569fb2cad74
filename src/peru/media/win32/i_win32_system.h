// peru/media/win32/i_win32_system.h: marks the PortAudio audio system.
#pragma once

#include "peru/media/i_system.h"

namespace peru::media::win32 {

class PERU_MEDIA_EXPORT IWin32System : public virtual ISystem {};

}  // namespace peru::media::win32
