// brm/discmenuxml/page.h: `CPage` (element "page"): a menu page with its
// background and hover movies, DVD palettes and buttons; `CBackground` and
// `CHover` name the infiles of those movies.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/discmenuxml/button.h"
#include "brm/discmenuxml/dvd_palette.h"
#include "peru/p.h"

namespace brm::discmenuxml {

/// A node that names one infile by its id.
class BRM_DISCMENUXML_EXPORT CInfileReference : public peru::CObject,
                                                public virtual IDiscMenuNode {
public:
    CInfileReference();
    ~CInfileReference() override;

    peru::String getInfileId() const { return m_infileId; }
    void setInfileId(const peru::String& id) { m_infileId = id; }

protected:
    peru::String m_infileId;
};

/// Element "background": the infile shown behind the page; it must be set.
class BRM_DISCMENUXML_EXPORT CBackground : public CInfileReference {
public:
    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;
};

/// Element "hover": the infile whose pictures mark the selected button; may
/// be empty.
class BRM_DISCMENUXML_EXPORT CHover : public CInfileReference {
public:
    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;
};

class BRM_DISCMENUXML_EXPORT CPage : public peru::CObject, public virtual IDiscMenuNode {
public:
    CPage();
    ~CPage() override;

    peru::P<CBackground> getBackground() const { return m_background; }
    peru::P<CHover> getHover() const { return m_hover; }
    peru::P<CDVDPalette> getPalette() const { return m_palette; }
    /// The colours of a button being activated, index for index with the palette's; one
    /// left wholly transparent means the page has none of its own (and is not written).
    peru::P<CDVDPalette> getActionPalette() const { return m_actionPalette; }

    void addButton(const peru::P<CButton>& button) { m_buttons.push_back(button); }
    int32_t getButtonCount() const { return int32_t(m_buttons.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    peru::P<CButton> getButton(int32_t index) const;

    /// "mainpage" is the disc's main menu.
    peru::String getId() const { return m_id; }
    void setId(const peru::String& id) { m_id = id; }
    /// The button that has the focus when the page opens; may be empty.
    peru::String getFocusedId() const { return m_focusedId; }
    void setFocusedId(const peru::String& id) { m_focusedId = id; }
    peru::String getTitle() const { return m_title; }
    void setTitle(const peru::String& title) { m_title = title; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::P<CBackground> m_background;
    peru::P<CHover> m_hover;
    std::vector<peru::P<CButton>> m_buttons;
    peru::P<CDVDPalette> m_palette;
    peru::P<CDVDPalette> m_actionPalette;
    peru::String m_id;
    peru::String m_focusedId;
    peru::String m_title;
};

}  // namespace brm::discmenuxml
