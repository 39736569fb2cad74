// peru/gui/opacity_factor_table.cpp: the alpha weight table.
#include "peru/gui/opacity_factor_table.h"

namespace peru::gui {

COpacityFactorTable::COpacityFactorTable() {
    for (uint32_t i = 0; i < 256; ++i)
        m_factors[i] = i * 65536 / 255 + 1;
}

const COpacityFactorTable& COpacityFactorTable::get() {
    static const COpacityFactorTable table;
    return table;
}

namespace {
// Built while the library loads, so drawing threads never race its creation.
[[maybe_unused]] const COpacityFactorTable& g_opacityFactorsAtStart = COpacityFactorTable::get();
}  // namespace

double clampOpacity(double opacity) {
    // Written so that NaN fails both comparisons' "keep" branch.
    if (!(opacity > 0.0))
        return 0.0;
    return opacity < 1.0 ? opacity : 1.0;
}

}  // namespace peru::gui
