// peru/gui/opacity_factor_table.h: the 16.16 weights of the 256 alpha values,
// and the clamp that turns an overall opacity into a table index.
#pragma once

#include <cstdint>

#include "peru_gui_export.h"

namespace peru::gui {

/// F[i] = floor(i * 65536 / 255) + 1: the weight of alpha i in 16.16 fixed
/// point (F[0] = 1, F[255] = 65537). One constant table for the process,
/// filled before `main`; any thread may read it. Throws nothing.
class PERU_GUI_EXPORT COpacityFactorTable {
public:
    static const COpacityFactorTable& get();

    uint32_t operator[](int32_t alpha) const { return m_factors[alpha]; }
    const uint32_t* data() const { return m_factors; }

private:
    COpacityFactorTable();

    uint32_t m_factors[256];
};

/// `opacity` clamped to [0, 1]; NaN gives 0, so a scaled alpha always stays
/// inside the table.
PERU_GUI_EXPORT double clampOpacity(double opacity);

}  // namespace peru::gui
