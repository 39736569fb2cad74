// mge/slv/function_call_packet.cpp: the call packet.
#include "mge/slv/function_call_packet.h"

#include <charconv>

#include "mge/slv/slv_error.h"
#include "mge/slv/wire_format.h"
#include "peru/win32/utf8_text.h"

namespace mge::slv {

using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

CFunctionCallPacket::CFunctionCallPacket() : m_id(kFunctionNone) {}

CFunctionCallPacket::CFunctionCallPacket(int32_t id) : m_id(id) {}

CFunctionCallPacket::~CFunctionCallPacket() = default;

void CFunctionCallPacket::setParameter(const peru::String& name, const peru::String& value) {
    // Each access converts the name to UTF-8 in the same way, so the lookups here, in
    // `getParameter` and in `read` meet on the same key.
    m_parameters[toUTF8Bytes(name)] = value;
}

void CFunctionCallPacket::setIntParameter(const peru::String& name, int32_t value) {
    setParameter(name, peru::String::fromInt(value));
}

void CFunctionCallPacket::setBoolParameter(const peru::String& name, bool value) {
    setParameter(name, value ? "1" : "0");
}

peru::String CFunctionCallPacket::getParameter(const peru::String& name) const {
    auto found = m_parameters.find(toUTF8Bytes(name));
    // A missing name gives the null string, which differs from a parameter present with an empty
    // text; `getBoolParameter` depends on that difference.
    return found == m_parameters.end() ? peru::String(peru::SNull()) : found->second;
}

int32_t CFunctionCallPacket::getIntParameter(const peru::String& name) const {
    peru::String value = getParameter(name);
    // Missing and empty values are settled here without the cost of an exception; other text goes
    // to `toInt`, whose failure is turned into 0 below.
    if (value->isNull() || value->isEmpty())
        return 0;
    try {
        return peru::String::toInt(value);
    } catch (const peru::CException&) {
        return 0;  // a value that is no number counts as 0
    }
}

double CFunctionCallPacket::getDoubleParameter(const peru::String& name) const {
    peru::String value = getParameter(name);
    if (value->isNull() || value->isEmpty())
        return 0.0;
    try {
        return peru::String::toDouble(value);
    } catch (const peru::CException&) {
        return 0.0;  // a value that is no number counts as 0
    }
}

bool CFunctionCallPacket::getBoolParameter(const peru::String& name) const {
    peru::String value = getParameter(name);
    // The test is on text, not on a number: "0" is false, while "00", "false" and a present but
    // empty value are true. `getIntParameter` gives 0 for that same empty value.
    return !value->isNull() && toUTF8Bytes(value) != "0";
}

void CFunctionCallPacket::setDoubleParameter(const peru::String& name, double value) {
    // Large enough for any finite double: a sign, up to 309 digits before the point, the point and
    // 12 decimals make 323 characters.
    char text[400];
    std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 12);
    // `std::to_chars` adds no terminating zero, so the length is passed along; 2.5 becomes
    // "2.500000000000", 14 characters.
    setParameter(name, peru::String::fromUTF8(text, static_cast<int>(end.ptr - text)));
}

std::vector<peru::String> CFunctionCallPacket::getParameterNames() const {
    std::vector<peru::String> names;
    for (const auto& entry : m_parameters)
        names.push_back(fromUTF8Bytes(entry.first));
    return names;
}

peru::String CFunctionCallPacket::getTypeName() const { return "CFunctionCallPacket"; }

void CFunctionCallPacket::read(peru::IInStream* in) {
    int32_t id = readInt32(in);
    // The cast lets one comparison refuse both ends of the range: -1 becomes 4294967295, which is
    // above 16. A function id added after the last one needs this bound raised too.
    if (static_cast<uint32_t>(id) > kFunctionProgressPicture)
        throw CSlvError(peru::String("invalid function call id: ") + peru::String::fromInt(id));
    m_id = id;
    int32_t count = readInt32(in);
    // Checked before the loop, so a huge count from the pipe can't make it read and store
    // parameters without limit.
    if (count > kMaxParameterCount)
        throw CSlvError("Parameter count too large");
    // The new id is already in place by now, and a stream error in the loop leaves the parameters
    // read so far, so a packet whose `read` has thrown should be dropped, as `readPacketFrom`
    // does.
    m_parameters.clear();
    for (int32_t i = 0; i < count; ++i) {
        peru::String name = readStringBody(in);
        peru::String value = readStringBody(in);
        // A name sent twice keeps its last value, so `getParameterCount` can then be lower than
        // the count received.
        m_parameters[toUTF8Bytes(name)] = value;
    }
}

void CFunctionCallPacket::write(peru::IOutStream* out) const {
    if (!out)
        return;
    // The order of id, count and then name and value pairs is the one `read` expects; the fields
    // carry no tags, so both methods must change together.
    writeInt32(out, m_id);
    writeInt32(out, static_cast<int32_t>(m_parameters.size()));
    for (const auto& [name, value] : m_parameters) {
        writeStringBody(out, fromUTF8Bytes(name));
        writeStringBody(out, value);
    }
}

peru::String CFunctionCallPacket::getDescription() const {
    std::string text = "<CFunctionCallPacket type=\"" + std::to_string(m_id) + "\">\n";
    text += "  <parameters>\n";
    for (const auto& [name, value] : m_parameters)
        text += "    <param>\n      <name>" + name + "</name>\n      <value>" + toUTF8Bytes(value) +
                "</value>\n    </param>\n";
    text += "  </parameters>\n</CFunctionCallPacket>";
    return fromUTF8Bytes(text);
}

}  // namespace mge::slv
