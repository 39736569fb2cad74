// authed/data/theme_catalogue.h: the resource store over a theme archive:
// a ZIP catalogue whose skin requests go to the installed skin packages.
// Used by the theme and its tests.
#pragma once

#include "authed/data/theme.h"
#include "graphics/skin/packages.h"
#include "graphics/zip_catalogue.h"

namespace authed::data {

/// Rules of `graphics::CZipCatalogue`; holds the packages while it lives.
/// A skin request reads "skin-id" of the node and raises what the packages
/// raise for an unknown id, or `wxutil::CWXError` "Could not load skin"
/// without packages.
class AUTHED_DATA_EXPORT CTheme::CMyZipCatalogue : public graphics::CZipCatalogue {
public:
    CMyZipCatalogue(wxZipInputStream* stream, const peru::P<graphics::skin::CPackages>& skins);
    ~CMyZipCatalogue() override;

    peru::P<graphics::IReusableResource> getUniqueResource(
        const wxXmlNode* node, const wxString& type, graphics::IReusableResource* prototype) override;

private:
    peru::P<graphics::skin::CPackages> m_skins;
};

}  // namespace authed::data
