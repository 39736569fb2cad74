// common/anvil/wx/anvil_base.h: the disc library instance that the wrapper's
// objects share.
#pragma once

#include <cstdint>

#include "common_anvil_wx_export.h"
#include "peru/object.h"

namespace common::anvil::wx {

/// Base of `CAnvil`, `CAnvilDrive` and `CAnvilDisc`: holds one reference to
/// the library instance (0: none yet), so that drives and discs stay usable
/// while they live. Thread rule of the subclass.
class COMMON_ANVIL_WX_EXPORT CAnvilBase : public peru::CObject {
public:
    /// Adds a reference to `instance` when it is not 0.
    explicit CAnvilBase(uint32_t instance = 0);
    ~CAnvilBase() override;
    CAnvilBase(const CAnvilBase&) = delete;
    CAnvilBase& operator=(const CAnvilBase&) = delete;

    uint32_t getInstance() const { return m_instance; }

protected:
    /// Takes over a reference the caller holds.
    void attachInstance(uint32_t instance);

private:
    uint32_t m_instance;
};

}  // namespace common::anvil::wx
