// authed/data/theme_format.h: one page template of a disc-menu theme: the
// graphic document for a screen type and page usage, with optional DVD
// highlight palettes for a selected and an activated button.
#pragma once

#include <cstdint>

#include "authed/data/i_palette.h"
#include "authed_data_export.h"
#include "graphics/graphic_container.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
}

namespace authed::data {

/// Held by its theme through `peru::P` and shared with the page builder.
/// The document's content box is always the screen type's shape at width
/// 160. Main thread; reading passes on the document reader's errors.
class AUTHED_DATA_EXPORT CThemeFormat : public peru::CObject {
public:
    /// 16:9, main menu.
    CThemeFormat();
    CThemeFormat(int32_t screenType, int32_t usage);
    ~CThemeFormat() override;

    /// A "format" node: "aspect-ratio", "usage", "palette", "action-palette",
    /// "graphic-document".
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store);

    int32_t getScreenType() const { return m_screenType; }
    int32_t getUsage() const { return m_usage; }
    peru::P<graphics::CGraphicDocument> getDocument() const { return m_document; }
    /// Null when the format has none.
    peru::P<IPalette> getPalette() const { return m_palette; }
    /// The colours of a button being activated, entry for entry with the
    /// palette's; null when the format has none.
    peru::P<IPalette> getActionPalette() const { return m_actionPalette; }
    /// How many movies (or chapters) a page of this format shows: the
    /// distinct content indexes of its "$title.movie" and "$image.movie"
    /// elements.
    int32_t getMovieCapacity() const;

private:
    void fitContentBox();

    int32_t m_screenType;
    peru::P<graphics::CGraphicDocument> m_document;
    int32_t m_usage;
    peru::P<IPalette> m_palette;
    peru::P<IPalette> m_actionPalette;
};

}  // namespace authed::data
