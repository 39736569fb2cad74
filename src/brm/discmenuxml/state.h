// brm/discmenuxml/state.h: `CState` (element "state"): the picture of a
// button in one state, and the offset and size the DVD menu writer applies
// to the button for the hover state.
#pragma once

#include <cstdint>

#include "brm/discmenuxml/i_disc_menu_node.h"
#include "peru/object.h"
#include "peru/string.h"

namespace brm::discmenuxml {

class BRM_DISCMENUXML_EXPORT CState : public peru::CObject, public virtual IDiscMenuNode {
public:
    enum EName { NAME_NORMAL = 0, NAME_HOVER = 1 };

    CState();
    ~CState() override;

    int32_t getName() const { return m_name; }
    void setName(int32_t name) { m_name = name; }
    /// The path of the state's picture file.
    peru::String getSource() const { return m_source; }
    void setSource(const peru::String& source) { m_source = source; }
    /// In display pixels; written as whole numbers.
    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    void setRect(double x, double y, double width, double height);

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    int32_t m_name = NAME_NORMAL;
    peru::String m_source;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
};

}  // namespace brm::discmenuxml
