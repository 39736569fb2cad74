// authed/data/theme_catalogue.cpp: skins of theme archives by id.
#include "authed/data/theme_catalogue.h"

#include <wx/xml/xml.h>

#include "graphics/skin/skin.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_error.h"

namespace authed::data {

// Serves the resource requests of a theme archive: a skin comes from the installed packages by its
// "skin-id", and other kinds of resource are left to the ZIP catalogue.
CTheme::CMyZipCatalogue::CMyZipCatalogue(wxZipInputStream* stream,
                                         const peru::P<graphics::skin::CPackages>& skins)
    : graphics::CZipCatalogue(stream), m_skins(skins) {}

CTheme::CMyZipCatalogue::~CMyZipCatalogue() { m_skins = nullptr; }

peru::P<graphics::IReusableResource> CTheme::CMyZipCatalogue::getUniqueResource(
    const wxXmlNode* node, const wxString& type, graphics::IReusableResource* prototype) {
    // The prototype's class decides the route, not the `type` text, which is only passed on to the
    // base for other resources.
    if (!peru::query<graphics::skin::CSkin>(prototype))
        return graphics::CZipCatalogue::getUniqueResource(node, type, prototype);
    peru::P<graphics::skin::CSkin> skin;
    if (m_skins)
        skin = m_skins->findSkin(node->GetAttribute("skin-id"));
    if (!skin)
        throw wxutil::CWXError("Could not load skin");
    return skin;
}

}  // namespace authed::data
