// brm/discmenuxml/dvd_palette.h: `CDVDPalette` (element "dvd-palette"): the
// colours of a page's DVD sub-pictures, 0xAARRGGBB each.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/discmenuxml/i_disc_menu_node.h"
#include "peru/object.h"

namespace brm::discmenuxml {

class BRM_DISCMENUXML_EXPORT CDVDPalette : public peru::CObject, public virtual IDiscMenuNode {
public:
    /// Three entries, all fully transparent black.
    CDVDPalette();
    ~CDVDPalette() override;

    int32_t getCount() const { return int32_t(m_colours.size()); }
    /// Both raise `CDiscMenuError` "invalid index for DVDPalette" for an
    /// index outside 0 to count - 1.
    uint32_t get(int32_t index) const;
    void set(int32_t index, uint32_t colour);
    /// True while every entry is fully transparent, as a new palette's are.
    bool isTransparent() const;

    /// Each entry read goes to the position its "index" names; entries
    /// without a usable index are skipped.
    void readXml(const TiXmlElement& element) override;
    /// Transparent entries are left out. Every other entry is written with
    /// its own position as "index", so that reading it back puts it where it
    /// was.
    void writeXml(TiXmlElement& element) const override;

private:
    void checkIndex(int32_t index) const;

    std::vector<uint32_t> m_colours;
};

}  // namespace brm::discmenuxml
