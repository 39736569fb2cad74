// brm/filesystem/dvd/disc.cpp: the frame of the authoring XML.
#include "brm/filesystem/dvd/disc.h"

#include <tinyxml.h>

#include "brm/filesystem/dvd/authoring_xml.h"
#include "moviedisc/infilexml/attribute_io.h"
#include "peru/object_error.h"

namespace brm::filesystem::dvd {

// Lays out the fixed elements of the authoring XML, then lets the display settings, the movies and
// the menu fill them in. Movies are kept in the order in which `addVideofile` receives them, and
// that position is the number under which the menu finds a movie by its name. All movies must
// therefore be added before `writeXml` runs.
CDisc::CDisc(peru::P<brm::discmenuxml::CDisplaySettings> settings,
             peru::P<brm::discmenuxml::CMenu> menu)
    : m_displaySettings(peru::newObject<CDisplaySettings>(settings)),
      m_menu(peru::newObject<CMenu>(menu, settings)) {}

CDisc::~CDisc() = default;

void CDisc::addVideofile(IVideofile* videofile) {
    m_videofiles.push_back(peru::P<IVideofile>(videofile));
}

peru::P<IVideofile> CDisc::getVideofile(int32_t index) {
    if (index < 0 || index >= getVideofileCount())
        throw peru::CInvalidArgError(peru::String("index"), peru::String("getVideofile"), this);
    return m_videofiles[size_t(index)];
}

void CDisc::writeXml(TiXmlElement& root) {
    // These references stay valid while more elements are appended, because TinyXML links
    // separately allocated nodes and does not move them.
    TiXmlElement& displaySystem = appendElement(root, "display-system");
    appendElement(root, "infile");
    appendElement(root, "clips");
    TiXmlElement& playlists = appendElement(root, "playlists");
    TiXmlElement& defaultPlay = appendElement(root, "default-play");
    appendElement(root, "label").LinkEndChild(new TiXmlText("dvd"));
    // Without menu pages there is no "menus" element, and the null pointer also decides what plays
    // first and whether the menu is written.
    TiXmlElement* menus = m_menu->hasPages() ? &appendElement(root, "menus") : nullptr;
    appendElement(playlists, "playlist").SetAttribute("id", "main");
    // The attribute's name is what varies: menu="main" with pages, playlist="main" without.
    defaultPlay.SetAttribute(menus ? "menu" : "playlist", "main");

    m_displaySettings->writeXml(displaySystem);
    ClipMap clipMap;
    for (size_t position = 0; position < m_videofiles.size(); ++position) {
        // A movie that cannot write XML is passed over but still takes its position, so the
        // numbers of later movies do not shift.
        auto* writer = dynamic_cast<IXmlWriter*>(m_videofiles[position].get());
        if (writer)
            writer->writeXml(root);
        // Two movies of one name share an entry, and the later position wins.
        clipMap[moviedisc::infilexml::codePageBytes(m_videofiles[position]->getName())] =
            int32_t(position);
    }
    // Must come before the menu is written, which is when the clip numbers have to be known.
    m_menu->setClipMap(std::move(clipMap));
    if (menus)
        m_menu->writeXml(*menus);
}

}  // namespace brm::filesystem::dvd
