// mge/slv/bounce_packet.h: the echo test packet, a byte buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "mge/slv/i_data_packet.h"
#include "peru/object.h"

namespace mge::slv {

/// Made with `peru::newObject`, without buffer. The editor sends none; the
/// worker sends back any it receives. A received length above
/// `kMaxBounceBytes` raises `CSlvError` "Bounce length too large".
class MGE_SLV_EXPORT CBouncePacket : public peru::CObject, public virtual IDataPacket {
public:
    /// Empty: no buffer.
    const std::vector<uint8_t>& getBytes() const { return m_bytes; }
    void setBytes(std::vector<uint8_t> bytes) { m_bytes = std::move(bytes); }

    peru::String getTypeName() const override;
    /// A length below 1 reads nothing and leaves no buffer.
    void read(peru::IInStream* in) override;
    void write(peru::IOutStream* out) const override;
    /// "<bounce length=\"%d\" />".
    peru::String getDescription() const override;

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace mge::slv
