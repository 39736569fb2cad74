// peru/gui/format/picture_budget.cpp: the budget check and picture buffers.
#include "peru/gui/format/picture_budget.h"

#include "peru/file_error.h"
#include "peru/out_of_memory_exception.h"
#include "peru/win32/os/large_buffer.h"

namespace peru::gui {

// Limits pictures by pixel count and obtains their buffers; the check divides instead of
// multiplying so that huge sizes cannot overflow: at height 16384, width 16384 passes and 16385
// throws.
void checkPictureSize(int64_t width, int64_t height, const IURI* uri) {
    if (width < 0 || height < 0 || (height > 0 && width > kMaxPicturePixels / height))
        throw CFileCorruptedError(uri);
}

uint8_t* allocatePictureBuffer(size_t bytes) {
    void* buffer = win32::os::allocateLargeBuffer(bytes);
    if (!buffer)
        throw COutOfmemoryException(String("Not enough memory for a picture."));
    return static_cast<uint8_t*>(buffer);
}

// Takes only buffers from `allocatePictureBuffer`, as both ends use the large-buffer allocator.
void freePictureBuffer(uint8_t* buffer) { win32::os::freeLargeBuffer(buffer); }

}  // namespace peru::gui
