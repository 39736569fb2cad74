// brm/discmenuxml/display_settings.h: `CDisplaySettings` (element
// "display-settings"): the disc format, aspect, TV standard and menu size.
#pragma once

#include <cstdint>

#include "brm/discmenuxml/i_disc_menu_node.h"
#include "peru/object.h"

namespace brm::discmenuxml {

// Holds the disc's format, aspect, TV standard and menu size as plain integers. The setters accept
// any value; writeXml is where a code without a keyword raises. Reading replaces all five values
// unless it raises on the way.
class BRM_DISCMENUXML_EXPORT CDisplaySettings : public peru::CObject,
                                                public virtual IDiscMenuNode {
public:
    // The unset value -1 has no keyword, so it marks a setting that must be chosen before the node
    // can be written.
    enum EFormat { FORMAT_UNSET = -1, FORMAT_DVD = 0, FORMAT_MINIDVD = 1, FORMAT_BLURAY = 2 };
    enum EAspect { ASPECT_UNSET = -1, ASPECT_169 = 0, ASPECT_43 = 1 };
    // Codes start at 1 and there is no unset value; 0 has no keyword and raises on writing.
    enum EDisplayFormat { DISPLAY_PAL = 1, DISPLAY_NTSC = 2 };

    CDisplaySettings();
    ~CDisplaySettings() override;

    int32_t getFormat() const { return m_format; }
    void setFormat(int32_t format) { m_format = format; }
    int32_t getAspect() const { return m_aspect; }
    void setAspect(int32_t aspect) { m_aspect = aspect; }
    int32_t getDisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(int32_t displayFormat) { m_displayFormat = displayFormat; }
    int32_t getWidth() const { return m_width; }
    void setWidth(int32_t width) { m_width = width; }
    int32_t getHeight() const { return m_height; }
    void setHeight(int32_t height) { m_height = height; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    int32_t m_format = FORMAT_UNSET;
    int32_t m_aspect = ASPECT_UNSET;
    // Starts with a writable value, unlike format and aspect.
    int32_t m_displayFormat = DISPLAY_PAL;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

}  // namespace brm::discmenuxml
