// zede/izadivaz_ov.h: the hardware identifier of this machine: two network
// adapter addresses, the processor and the installation's machine key.
#pragma once

#include "peru/i_processor_information.h"
#include "peru/mac_address.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace zede {

/// Made by `ISystem::getHardwareId` from the two first network adapters in
/// their sorted order (empty addresses where there are fewer), the processor
/// record and a key derived from the machine id (never the machine id
/// itself). Immutable; any thread may read it. Raises nothing.
class PERU_EXPORT DIzadivazOv : public peru::CObject {
public:
    /// `processor` may be null (no processor fields then).
    DIzadivazOv(const peru::CMacAddress& first, const peru::CMacAddress& second,
                peru::IProcessorInformation* processor,
                const peru::String& machineKey = peru::String());

    peru::P<peru::CMacAddress> getFirstMacAddress() const { return m_first; }
    peru::P<peru::CMacAddress> getSecondMacAddress() const { return m_second; }
    /// Null when made without one.
    peru::P<peru::IProcessorInformation> getProcessorInformation() const { return m_processor; }
    peru::String getMachineKey() const { return m_machineKey; }
    /// 64 lower-case hexadecimal digits: SHA-256 over the addresses, the
    /// processor's vendor, brand, family, model and stepping, and the machine
    /// key. Equal for equal parts, so stable across runs of one machine.
    peru::String getIdentifier() const;

private:
    peru::P<peru::CMacAddress> m_first;
    peru::P<peru::CMacAddress> m_second;
    peru::P<peru::IProcessorInformation> m_processor;
    peru::String m_machineKey;
};

}  // namespace zede
