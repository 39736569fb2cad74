// brm/discmenuxml/action.h: `CAction` (element "action"): what a remote
// control key does on a button: play an infile, select a button, go back,
// open a page, play everything.
#pragma once

#include <cstdint>

#include "brm/discmenuxml/i_disc_menu_node.h"
#include "peru/object.h"
#include "peru/string.h"

namespace brm::discmenuxml {

class BRM_DISCMENUXML_EXPORT CAction : public peru::CObject, public virtual IDiscMenuNode {
public:
    enum EType { TYPE_PLAY = 0, TYPE_SELECT = 1, TYPE_BACK = 2, TYPE_PAGE = 3, TYPE_PLAYALL = 4 };

    CAction();
    ~CAction() override;

    int32_t getType() const { return m_type; }
    void setType(int32_t type) { m_type = type; }
    /// The button (select) or page (page) the action goes to.
    peru::String getTarget() const { return m_target; }
    void setTarget(const peru::String& target) { m_target = target; }
    /// The infile that play starts, and its chapter (0: from the start).
    peru::String getInfileId() const { return m_infileId; }
    void setInfileId(const peru::String& id) { m_infileId = id; }
    int32_t getChapter() const { return m_chapter; }
    void setChapter(int32_t chapter) { m_chapter = chapter; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    int32_t m_type = TYPE_PLAY;
    peru::String m_target;
    peru::String m_infileId;
    int32_t m_chapter = 0;
};

}  // namespace brm::discmenuxml
