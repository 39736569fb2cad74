// peru/win32/processor_information.h: the processor record read with CPUID.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "peru/i_processor_information.h"
#include "peru/object.h"

namespace peru::win32 {

class PERU_EXPORT CProcessorInformation : public CObject, public virtual IProcessorInformation {
public:
    /// Answers one CPUID query (leaf, sub-leaf) into EAX, EBX, ECX, EDX; false
    /// when the leaf is not there.
    using CpuidQuery = std::function<bool(uint32_t, uint32_t, std::array<uint32_t, 4>&)>;

    /// Reads this machine's processor.
    CProcessorInformation();
    /// Reads through `query` (tests fabricate processors with it).
    CProcessorInformation(const CpuidQuery& query, int logicalProcessorCount);

    String getVendor() const override { return m_vendor; }
    String getBrandString() const override { return m_brandString; }
    int getSteppingId() const override { return m_steppingId; }
    int getModel() const override { return m_model; }
    int getFamily() const override { return m_family; }
    int getProcessorType() const override { return m_processorType; }
    int getExtendedModel() const override { return m_extendedModel; }
    int getExtendedFamily() const override { return m_extendedFamily; }
    int getBrandIndex() const override { return m_brandIndex; }
    int getCacheLineSize() const override { return m_cacheLineSize; }
    int getL2Associativity() const override { return m_l2Associativity; }
    int getL2CacheSize() const override { return m_l2CacheSize; }
    int getLogicalProcessorCount() const override { return m_logicalProcessorCount; }
    int getCoresPerPackage() const override { return m_coresPerPackage; }

private:
    void read(const CpuidQuery& query);

    String m_vendor;
    String m_brandString;
    int m_steppingId = 0;
    int m_model = 0;
    int m_family = 0;
    int m_processorType = 0;
    int m_extendedModel = 0;
    int m_extendedFamily = 0;
    int m_brandIndex = 0;
    int m_cacheLineSize = 0;
    int m_l2Associativity = 0;
    int m_l2CacheSize = 0;
    int m_logicalProcessorCount = 0;
    int m_coresPerPackage = 0;
};

}  // namespace peru::win32
