// moviedisc/kvrstatus/i_image.h: a progress picture and its raw form.
#pragma once

#include <cstdint>

#include "moviedisc_kvrstatus_export.h"
#include "peru/i_base.h"

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace moviedisc::kvrstatus {

/// A picture handed to process listeners, also across the worker pipe in its
/// raw form: int32 little-endian width and height, then the pixel lines
/// packed. Held in `peru::P<>`; confined to the thread that uses it.
class MOVIEDISC_KVRSTATUS_EXPORT IImage : public virtual peru::IBase {
public:
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    /// Replaces the picture with the raw form read from the stream; raises
    /// `peru::CStreamError` for a size it refuses and the stream's errors for
    /// missing bytes, leaving the picture as it was.
    virtual void readFrom(peru::IInStream* in) = 0;
    /// Writes the raw form, each line packed.
    virtual void writeTo(peru::IOutStream* out) = 0;
};

}  // namespace moviedisc::kvrstatus
