// authed/data/theme_format.cpp: theme page templates.
#include "authed/data/theme_format.h"

#include <set>

#include <wx/xml/xml.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/dvd_palette.h"
#include "graphics/graphic_element.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

namespace {

// Builds page templates and fills them from their "format" nodes. The constructor and the reader
// both end by fitting the document's content box to the screen type, so the box follows the type
// in use. A screen type, usage or document left out of a node stays as it was, while both palettes
// are replaced by each read.
constexpr double kTemplateWidth = 160.0;

/// The palette of the child `name`; null when there is none.
peru::P<IPalette> readPalette(const wxXmlNode* node, const char* name) {
    const wxXmlNode* child = wxutil::findXmlChild(node, name);
    if (!child)
        return nullptr;
    peru::P<CDVDPalette> palette = peru::newObject<CDVDPalette>();
    palette->readXml(child);
    return palette;
}

}  // namespace

CThemeFormat::CThemeFormat() : CThemeFormat(kScreen16To9, kUsageMainMenu) {}

CThemeFormat::CThemeFormat(int32_t screenType, int32_t usage)
    : m_screenType(screenType), m_document(graphics::CGraphicDocument::create()), m_usage(usage) {
    fitContentBox();
}

CThemeFormat::~CThemeFormat() = default;

void CThemeFormat::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    wxString text;
    if (wxutil::readAttribute(node, "aspect-ratio", text) && !text.empty())
        m_screenType = ScreenTypeFromXml(text);
    // Assigned even when the node has no such child, so a second read drops the palette of the
    // first.
    m_palette = readPalette(node, "palette");
    m_actionPalette = readPalette(node, "action-palette");
    text.clear();
    if (wxutil::readAttribute(node, "usage", text) && !text.empty())
        m_usage = PageUsageFromXml(text);
    if (const wxXmlNode* document = wxutil::findXmlChild(node, "graphic-document"))
        m_document->readXml(document, store);
    // Runs last: the box depends on the screen type just read and has to hold whatever reading the
    // document did.
    fitContentBox();
}

// Collects indexes in a set, so the title and image of one movie count once: title 0, image 0 and
// title 1 give 2.
int32_t CThemeFormat::getMovieCapacity() const {
    std::set<int> indexes;
    for (int i = 0; i < m_document->getCount(); ++i) {
        peru::P<graphics::CGraphicElement> element = m_document->getElement(i);
        const wxString& id = element->getContentId();
        if (id == "$title.movie" || id == "$image.movie")
            indexes.insert(element->getContentIndex());
    }
    return int32_t(indexes.size());
}

void CThemeFormat::fitContentBox() {
    m_document->setContentBox(ScreenTypeRect(m_screenType, kTemplateWidth));
}

}  // namespace authed::data
