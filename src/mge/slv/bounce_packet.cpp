// mge/slv/bounce_packet.cpp: the echo test packet.
#include "mge/slv/bounce_packet.h"

#include "mge/slv/slv_error.h"
#include "mge/slv/wire_format.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace mge::slv {

// Carries a byte buffer as a 32-bit length followed by that many bytes, and limits the length it
// accepts when reading.
peru::String CBouncePacket::getTypeName() const { return "CBouncePacket"; }

void CBouncePacket::read(peru::IInStream* in) {
    int32_t length = readInt32(in);
    // Cleared before the length is judged, so a refused length leaves an empty packet and not the
    // previous bytes.
    m_bytes.clear();
    if (length < 1)
        return;
    if (length > kMaxBounceBytes)
        throw CSlvError("Bounce length too large");
    // Filled as a local first: if the stream fails part way, m_bytes stays empty.
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    in->readFully(bytes.data(), length);
    m_bytes = std::move(bytes);
}

void CBouncePacket::write(peru::IOutStream* out) const {
    if (!out)
        return;
    writeInt32(out, static_cast<int32_t>(m_bytes.size()));
    if (!m_bytes.empty())
        out->write(m_bytes.data(), static_cast<int32_t>(m_bytes.size()));
}

peru::String CBouncePacket::getDescription() const {
    return peru::String("<bounce length=\"") +
           peru::String::fromInt(static_cast<int>(m_bytes.size())) + "\" />";
}

}  // namespace mge::slv
