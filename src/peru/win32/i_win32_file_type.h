// peru/win32/i_win32_file_type.h: a file type with its perceived type.
#pragma once

#include <cstdint>

#include "peru/i_file_type.h"

namespace peru::win32 {

/// Perceived types: what kind of content a file type holds.
enum EPerceivedType : int32_t {
    kPerceivedUnknown = 0,
    kPerceivedText = 1,
    kPerceivedImage = 2,
    kPerceivedAudio = 3,
    kPerceivedVideo = 4,
    kPerceivedCompressed = 5,
    kPerceivedSystem = 7,
};

/// An `IFileType` of the platform layer; the group entries of the
/// enumeration gather the extensions of one perceived type.
class PERU_EXPORT IWin32FileType : public virtual IFileType {
public:
    virtual bool isPerceivedTypeGroup() = 0;
    virtual int32_t getPerceivedType() = 0;
};

}  // namespace peru::win32
