// peru/i_serializable.h: an object that writes its fields to a data stream
// and reads them back.
#pragma once

#include "peru/i_base.h"

namespace peru {

class IDataInStream;
class IDataOutStream;

/// An object that serialises itself in the binary format of the data
/// streams. The format carries no type: the reader supplies the object to
/// read into. Errors of the streams pass through.
class PERU_EXPORT ISerializable : public virtual IBase {
public:
    virtual void write(IDataOutStream* out) = 0;
    /// The result is not looked at by `readObject`.
    virtual bool read(IDataInStream* in) = 0;
};

}  // namespace peru
