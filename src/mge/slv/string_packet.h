// mge/slv/string_packet.h: a packet of one text; also carries every
// packet's type name.
#pragma once

#include "mge/slv/i_data_packet.h"
#include "peru/object.h"

namespace mge::slv {

/// Made with `peru::newObject`; holds the null string until set (sent as
/// length 0).
class MGE_SLV_EXPORT CStringPacket : public peru::CObject, public virtual IDataPacket {
public:
    CStringPacket();
    explicit CStringPacket(const peru::String& text);
    ~CStringPacket() override;

    const peru::String& getText() const { return m_text; }
    void setText(const peru::String& text) { m_text = text; }

    peru::String getTypeName() const override;
    void read(peru::IInStream* in) override;
    void write(peru::IOutStream* out) const override;
    /// "<CStringPacket>%s</CStringPacket>".
    peru::String getDescription() const override;

private:
    peru::String m_text;
};

}  // namespace mge::slv
