// authed/data/chapter.cpp: chapter marks and their XML form.
#include "authed/data/chapter.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "authed/data/thumbnails.h"
#include "graphics/resource_store.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

CChapter::CChapter() = default;

CChapter::~CChapter() = default;

// The new bitmap is made before the old one is destroyed, so passing the chapter's own thumbnail
// works. Pointers obtained earlier from getThumbnail are invalid afterwards.
void CChapter::setThumbnail(const wxBitmap& thumbnail) {
    m_thumbnail = std::make_unique<wxBitmap>(thumbnail);
}

void CChapter::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) const {
    wxutil::setXmlAttributeDouble(node, "timestamp", m_timestamp);
    wxutil::setXmlAttribute(node, "name", m_name);
    // The attribute name must stay the same as in readXml, or saved thumbnails are not found
    // again.
    writeThumbnails(node, store, {{"attachment-thumbnail", m_thumbnail.get()}});
}

void CChapter::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    // Read into a local first, so the former time stays when the read reports failure.
    double timestamp = 0;
    if (readDoubleAttribute(node, "timestamp", timestamp))
        m_timestamp = timestamp;
    wxutil::readAttribute(node, "name", m_name);
    // Replaces the former thumbnail even when the result is null.
    m_thumbnail = readThumbnail(node, store, "attachment-thumbnail");
}

peru::P<CChapter> CChapter::clone() const {
    peru::P<CChapter> copy = createChapter();
    copy->m_timestamp = m_timestamp;
    copy->m_name = m_name;
    if (m_thumbnail)
        copy->setThumbnail(*m_thumbnail);
    return copy;
}

peru::P<CChapter> createChapter() { return peru::newObject<CChapter>(); }

}  // namespace authed::data
