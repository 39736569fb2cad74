// mge/slv/i_data_packet.h: a packet of the worker pipe.
#pragma once

#include "mge_slv_export.h"
#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace mge::slv {

/// One packet: its type name (also its class name) travels first, then its
/// body. Packets live for one exchange and stay on one thread. `read` raises
/// `CSlvError` for a body it refuses and the stream's errors for missing
/// bytes.
class MGE_SLV_EXPORT IDataPacket : public virtual peru::IBase {
public:
    virtual peru::String getTypeName() const = 0;
    /// Replaces the content with a body read from `in`.
    virtual void read(peru::IInStream* in) = 0;
    /// Writes the body; a null stream writes nothing.
    virtual void write(peru::IOutStream* out) const = 0;
};

}  // namespace mge::slv
