// brm/discmenuxml/content.h: `CContent` (element "content"), the root of the
// disc-menu document: display settings, menu and infiles, and the document's
// text form.
#pragma once

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"
#include "brm/discmenuxml/menu.h"
#include "peru/p.h"

namespace brm::discmenuxml {

/// The description of one disc. Built by the disc production and the
/// authoring model, read by the disc creators; one thread at a time.
class BRM_DISCMENUXML_EXPORT CContent : public peru::CObject, public virtual IDiscMenuNode {
public:
    /// Empty display settings, menu and infile list.
    CContent();
    ~CContent() override;

    peru::P<CDisplaySettings> getDisplaySettings() const { return m_displaySettings; }
    peru::P<CMenu> getMenu() const { return m_menu; }
    peru::P<CInfiles> getInfiles() const { return m_infiles; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

    /// The document as text: one tab per level, "\n" line breaks, no
    /// declaration. Raises what writing raises.
    peru::String toXmlString() const;
    /// A new document read from text that `toXmlString` or another writer
    /// made. Text that does not parse, or whose root is not "content", raises
    /// `CDiscMenuError`; so does everything reading raises.
    static peru::P<CContent> fromXmlString(const peru::String& text);

private:
    peru::P<CDisplaySettings> m_displaySettings;
    peru::P<CMenu> m_menu;
    peru::P<CInfiles> m_infiles;
};

}  // namespace brm::discmenuxml
