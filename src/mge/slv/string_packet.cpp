// mge/slv/string_packet.cpp: the text packet.
#include "mge/slv/string_packet.h"

#include "mge/slv/wire_format.h"

namespace mge::slv {

CStringPacket::CStringPacket() : m_text(peru::SNull()) {}

CStringPacket::CStringPacket(const peru::String& text) : m_text(text) {}

CStringPacket::~CStringPacket() = default;

peru::String CStringPacket::getTypeName() const { return "CStringPacket"; }

// The text is replaced only once the whole body has been read: when `readStringBody` throws, the
// packet keeps its old text.
void CStringPacket::read(peru::IInStream* in) { m_text = readStringBody(in); }

// A null stream is skipped without an error, whereas `read` needs a real one.
void CStringPacket::write(peru::IOutStream* out) const {
    if (out)
        writeStringBody(out, m_text);
}

peru::String CStringPacket::getDescription() const {
    return peru::String("<CStringPacket>") + m_text + "</CStringPacket>";
}

}  // namespace mge::slv
