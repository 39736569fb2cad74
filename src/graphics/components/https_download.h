// graphics/components/https_download.h: a picture's bytes from an https
// address through the web client, with the server's certificate checked and
// redirects kept on https. The http road reads a stream (picture_download.h).
#pragma once

#include "graphics/components/picture_download.h"
#include "graphics_components_acquire_export.h"
#include "peru/i_memory_block.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {
class IURI;
}

namespace graphics::components {

/// The body at the https `uri` within `limits` (the stall time-out in whole
/// seconds, at least one), with progress and Abort in `status` (may be
/// null); `authorityFile` names the certificate authorities to trust (null:
/// the system's). Null when the body goes past the cap or the user aborted;
/// `peru::CException` (the web client's errors) for a failed transfer, a
/// refused certificate or redirect, a stall, or a status other than 2xx.
/// Main thread only; pending events are dispatched while bytes arrive.
GRAPHICS_COMPONENTS_ACQUIRE_EXPORT peru::P<peru::IMemoryBlock>
downloadOverHttps(const peru::IURI& uri, common::dialog::wx::CStatusFrame* status,
                  const SDownloadLimits& limits, const peru::String& authorityFile);

}  // namespace graphics::components
