// peru/i_processor_information.h: what the processor says about itself.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {

/// Read once when made; immutable afterwards. Numbers the processor does not
/// report are 0, a missing vendor or brand is empty.
class PERU_EXPORT IProcessorInformation : public virtual IBase {
public:
    virtual String getVendor() const = 0;
    virtual String getBrandString() const = 0;
    virtual int getSteppingId() const = 0;
    virtual int getModel() const = 0;
    virtual int getFamily() const = 0;
    virtual int getProcessorType() const = 0;
    virtual int getExtendedModel() const = 0;
    virtual int getExtendedFamily() const = 0;
    virtual int getBrandIndex() const = 0;
    /// Bytes.
    virtual int getCacheLineSize() const = 0;
    /// The processor's code for the second-level cache's associativity.
    virtual int getL2Associativity() const = 0;
    /// Kilobytes.
    virtual int getL2CacheSize() const = 0;
    virtual int getLogicalProcessorCount() const = 0;
    virtual int getCoresPerPackage() const = 0;
};

}  // namespace peru
