// mge/slv/function_call_packet.h: a request, call-back or result of the
// worker protocol: a function id and named text parameters.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mge/slv/i_data_packet.h"
#include "peru/object.h"

namespace mge::slv {

/// The function ids of the worker protocol.
enum EFunctionId : int32_t {
    kFunctionNone = 0,
    kFunctionResult = 1,
    kFunctionCreateWmfBuilder = 2,
    kFunctionCreateFfmpegBuilder = 3,
    kFunctionCreateM2tsBuilder = 4,
    kFunctionSetMetadataFile = 5,
    kFunctionDeleteFirstPassFiles = 6,
    kFunctionDeleteOutputFiles = 7,
    kFunctionBuildEncoder = 8,
    kFunctionSetLogFile = 9,
    kFunctionSetEncoderType = 10,
    kFunctionRun = 11,
    kFunctionGraphWork = 12,
    kFunctionShouldAbortProcessing = 13,
    kFunctionProgressTimestamp = 14,
    kFunctionIsAborted = 15,
    kFunctionProgressPicture = 16,
};

/// Made with `peru::newObject` (id 0, no parameters). Parameters are kept
/// one value per name, in the order of the names' UTF-8 bytes (which is
/// the order of their characters), and written in that order. A received
/// id outside 0..16 raises `CSlvError` "invalid function call id: %d", a
/// count above `kMaxParameterCount` "Parameter count too large".
class MGE_SLV_EXPORT CFunctionCallPacket : public peru::CObject, public virtual IDataPacket {
public:
    CFunctionCallPacket();
    explicit CFunctionCallPacket(int32_t id);
    ~CFunctionCallPacket() override;

    int32_t getFunctionId() const { return m_id; }
    void setFunctionId(int32_t id) { m_id = id; }

    /// Replaces an earlier value of the name.
    void setParameter(const peru::String& name, const peru::String& value);
    /// Decimal text.
    void setIntParameter(const peru::String& name, int32_t value);
    /// "1" or "0".
    void setBoolParameter(const peru::String& name, bool value);
    /// The null string when the name is missing.
    peru::String getParameter(const peru::String& name) const;
    /// The whole value as a decimal integer; 0 when missing, empty or not a
    /// number.
    int32_t getIntParameter(const peru::String& name) const;
    /// 0.0 when missing or not a number.
    double getDoubleParameter(const peru::String& name) const;
    /// False when missing or exactly "0"; true for any other text.
    bool getBoolParameter(const peru::String& name) const;
    /// "%2.12f" in every locale ("2.500000000000").
    void setDoubleParameter(const peru::String& name, double value);
    int32_t getParameterCount() const { return static_cast<int32_t>(m_parameters.size()); }
    /// The names in the order they are written.
    std::vector<peru::String> getParameterNames() const;

    peru::String getTypeName() const override;
    void read(peru::IInStream* in) override;
    void write(peru::IOutStream* out) const override;
    /// "<CFunctionCallPacket type=\"%d\">" with a "parameters" list, values
    /// unescaped; for logs only.
    peru::String getDescription() const override;

private:
    int32_t m_id;
    std::map<std::string, peru::String> m_parameters;  // by UTF-8 name
};

}  // namespace mge::slv
