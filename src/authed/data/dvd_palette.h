// authed/data/dvd_palette.h: the palette of a theme format, read from its
// "palette" child.
#pragma once

#include <vector>

#include "authed/data/i_palette.h"
#include "authed_data_export.h"
#include "peru/object.h"

namespace authed::data {

/// Rules of `IPalette`. A missing attribute reads 0, a text reads its
/// leading decimal number (0 without one); so a read palette has four
/// colours. Raises nothing.
class AUTHED_DATA_EXPORT CDVDPalette : public peru::CObject, public IPalette {
public:
    CDVDPalette();
    ~CDVDPalette() override;

    peru::P<IPalette> clone() override;
    void readXml(const wxXmlNode* node) override;
    void writeXml(wxXmlNode* node) override;
    int32_t getCount() override { return int32_t(m_colors.size()); }
    int32_t getColor(int32_t index) override { return m_colors.at(size_t(index)); }
    void addColor(int32_t color) override { m_colors.push_back(color); }

private:
    std::vector<int32_t> m_colors;
};

}  // namespace authed::data
