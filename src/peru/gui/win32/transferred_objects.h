// peru/gui/win32/transferred_objects.h: the objects this process offers in
// its drags, by random token. A drag carries the process id and the token,
// never an address, so a payload from elsewhere cannot name memory.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// The 12-byte payload of the in-process object format: process id, token.
struct STransferredObjectPayload {
    uint32_t processId = 0;
    uint64_t token = 0;
};
constexpr size_t kTransferredObjectPayloadSize = 12;

/// Keeps `object` until withdrawn; answers its new random token. Any thread.
PERU_GUI_WIN32_EXPORT uint64_t offerTransferredObject(IBase* object);
PERU_GUI_WIN32_EXPORT void withdrawTransferredObject(uint64_t token);
/// The object of a token this process offered and has not withdrawn, or null.
PERU_GUI_WIN32_EXPORT P<IBase> findTransferredObject(uint64_t token);

/// The payload bytes, little-endian as the platform lays out integers.
PERU_GUI_WIN32_EXPORT void writeTransferredObjectPayload(const STransferredObjectPayload& payload,
                                                         uint8_t* into);
/// The object a payload names: null unless the block is exactly 12 bytes,
/// the process is this one and the token is live.
PERU_GUI_WIN32_EXPORT P<IBase> readTransferredObjectPayload(const uint8_t* bytes, size_t size);

}  // namespace peru::gui::win32
