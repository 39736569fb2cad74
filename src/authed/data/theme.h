// authed/data/theme.h: a disc-menu theme, the ".authedtheme" ZIP archive
// that holds one page template per screen type and page usage. Its skin
// buttons name skins of the installed skin packages by id.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "authed/data/theme_format.h"
#include "authed_data_export.h"
#include "graphics/graphic_container.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
namespace skin {
class CPackages;
}
}  // namespace graphics

namespace authed::data {

/// Made empty by its owner (six default formats: 4:3 and 16:9, each for
/// none, main menu and sub menu), loaded, shared through `peru::P`. Main
/// thread. Loading answers false for an archive without a readable
/// "theme.xml"; a skin id no package knows (`peru::CError`), and errors of
/// the document reader, pass out of `load`, which then records nothing.
class AUTHED_DATA_EXPORT CTheme : public peru::CObject {
public:
    /// The archive's resource store, which takes skins from the packages.
    class CMyZipCatalogue;

    CTheme();
    ~CTheme() override;

    /// Reads the archive with wx logging silenced for the time of the call.
    /// With `settingsOnly` the document and formats are left alone.
    bool load(const peru::P<graphics::skin::CPackages>& skins, const wxFileName& file,
              bool settingsOnly);
    /// Reads the root of "theme.xml".
    void readXml(const wxXmlNode* root, graphics::IResourceInputStore* store, bool settingsOnly);

    /// The default format of that pair ("chapter" is looked up as "submenu");
    /// null when none.
    peru::P<CThemeFormat> getFormat(int32_t screenType, int32_t usage) const;
    /// The file's name without folder and extension.
    wxString getName() const { return m_file.GetName(); }
    /// 0 or 1.
    int32_t getCategory() const { return m_category; }
    wxFileName getFile() const { return m_file; }
    bool isSettingsOnly() const { return m_settingsOnly; }
    /// Null when there is none; kept by the theme.
    const wxBitmap* getThumbnail() const { return m_thumbnail.get(); }
    peru::P<graphics::CGraphicDocument> getDocument() const { return m_document; }
    const wxString& getCustomDisplayName() const { return m_customDisplayName; }

private:
    void readFormats(const wxXmlNode* formats, graphics::IResourceInputStore* store);

    wxFileName m_file;
    peru::P<graphics::skin::CPackages> m_skins;
    bool m_settingsOnly = false;
    std::unique_ptr<wxBitmap> m_thumbnail;
    peru::P<graphics::CGraphicDocument> m_document;
    std::vector<peru::P<CThemeFormat>> m_formats;
    wxString m_customDisplayName;
    int32_t m_category = 0;
};

}  // namespace authed::data
