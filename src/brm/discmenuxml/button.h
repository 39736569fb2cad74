// brm/discmenuxml/button.h: `CButton` (element "button"): a button of a menu
// page with its place, its state pictures and an action list per remote
// control key.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/state.h"
#include "peru/p.h"

namespace brm::discmenuxml {

class BRM_DISCMENUXML_EXPORT CButton : public peru::CObject, public virtual IDiscMenuNode {
public:
    /// The remote control keys, in the order of the action lists.
    enum EKey { KEY_SELECT = 0, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_COUNT };

    CButton();
    ~CButton() override;

    /// Fractions of the menu display size.
    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    void setRect(double x, double y, double width, double height);

    peru::String getId() const { return m_id; }
    void setId(const peru::String& id) { m_id = id; }

    void addState(const peru::P<CState>& state) { m_states.push_back(state); }
    int32_t getStateCount() const { return int32_t(m_states.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    peru::P<CState> getState(int32_t index) const;
    /// The first state with name code `name`, or null.
    peru::P<CState> findState(int32_t name) const;

    /// The action lists by key; a key outside `EKey` raises
    /// `peru::CInvalidArgError`.
    void addAction(EKey key, const peru::P<CAction>& action);
    int32_t getActionCount(EKey key) const;
    peru::P<CAction> getAction(EKey key, int32_t index) const;

    void addSelectAction(const peru::P<CAction>& action) { addAction(KEY_SELECT, action); }
    void addLeftAction(const peru::P<CAction>& action) { addAction(KEY_LEFT, action); }
    void addRightAction(const peru::P<CAction>& action) { addAction(KEY_RIGHT, action); }
    void addUpAction(const peru::P<CAction>& action) { addAction(KEY_UP, action); }
    void addDownAction(const peru::P<CAction>& action) { addAction(KEY_DOWN, action); }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    const std::vector<peru::P<CAction>>& actions(EKey key) const;

    std::vector<peru::P<CState>> m_states;
    std::vector<peru::P<CAction>> m_actions[KEY_COUNT];
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    peru::String m_id;
};

}  // namespace brm::discmenuxml
