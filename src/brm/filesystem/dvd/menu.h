// brm/filesystem/dvd/menu.h: the DVD writer of the disc's menu pages, their palettes,
// backgrounds, highlight sub-pictures and buttons.
#pragma once

#include "brm_filesystem_dvd_export.h"

#include <cstdint>
#include <map>
#include <string>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/menu.h"
#include "brm/filesystem/i_menu.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::filesystem::dvd {

/// Position of each movie in the disc's video file list, by its name (UTF-8 bytes).
using ClipMap = std::map<std::string, int32_t>;

/// Writes one "menu" per disc-menu page into "menus". Made by `CDisc`, which sets the clip
/// map before writing; one thread at a time. Raises `CError` "invalid action for dvd menu"
/// for a first action of type back (or unknown); the document's palette error passes
/// through. Writes no files.
class BRM_FILESYSTEM_DVD_EXPORT CMenu : public peru::CObject, public virtual IMenu {
public:
    CMenu(peru::P<brm::discmenuxml::CMenu> menu,
          peru::P<brm::discmenuxml::CDisplaySettings> settings);
    ~CMenu() override;

    void setClipMap(ClipMap clipMap) { m_clipMap = std::move(clipMap); }
    /// True when the disc menu has a page (the disc then starts in its menus).
    bool hasPages() const { return m_menu->getPages()->getPageCount() > 0; }

    void writeXml(TiXmlElement& menus) override;
    void write(const peru::IURI*) override {}

private:
    void writePage(TiXmlElement& menus, const brm::discmenuxml::CPage& page);
    void writeButton(TiXmlElement& buttons, const brm::discmenuxml::CButton& button);
    void writeAction(TiXmlElement& action, const brm::discmenuxml::CAction& source);

    peru::P<brm::discmenuxml::CMenu> m_menu;
    peru::P<brm::discmenuxml::CDisplaySettings> m_settings;
    ClipMap m_clipMap;
};

}  // namespace brm::filesystem::dvd
