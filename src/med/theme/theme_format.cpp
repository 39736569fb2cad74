/*
 * Reads and writes one format's element of "theme.xml" and holds the content in memory. Reading
 * goes two ways: readSummary takes the stored tag names and pictures without building a document,
 * while readDocument builds the document and asks it for its tags. Both find the element through
 * the subclass's getElementName, so this base code serves the two formats. writeXml puts document,
 * tags and pictures back under the names the readers look for. For a load that may throw,
 * copyContentOf fills a scratch format and swapContent takes over the result.
 */
#include "med/theme/theme_format.h"

#include <utility>

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "graphics/resource_store.h"
#include "med/core/error.h"
#include "med/theme/theme_names.h"

namespace med::theme {
namespace {

// These names are shared by the reading and writing code and are part of the archive format. With
// a changed section name, readSummary would pass over the thumbnails of existing archives without
// an error.
const wxString kThemeThumbnailsNode = "thumbnails";
const wxString kThemeTransparentThumbnailsNode = "transparent-thumbnails";
const wxString kThumbnailPictureName = "imagedata";
constexpr double kThemeFormatWidth = 160.0;

// Gives the first element of that name, skipping text and comment nodes. A null parent gives null,
// so lookups can be chained without a check between them.
const wxXmlNode* formatChild(const wxXmlNode* parent, const wxString& name) {
    for (const wxXmlNode* child = parent ? parent->GetChildren() : nullptr; child;
         child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

/// Appends in order without walking the list for each child.
class CThemeChildAppender {
public:
    // The parent must have no children yet: the first add sets the head of its child list, and
    // later ones link behind m_last. The nodes belong to the parent, which deletes them with
    // itself.
    explicit CThemeChildAppender(wxXmlNode* parent) : m_parent(parent) {}
    wxXmlNode* add(const wxString& name) {
        auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, name);
        child->SetParent(m_parent);
        if (m_last)
            m_last->SetNext(child);
        else
            m_parent->SetChildren(child);
        m_last = child;
        return child;
    }

private:
    wxXmlNode* m_parent;
    wxXmlNode* m_last = nullptr;
};

// Takes a long so that an index parsed from XML is checked before it is narrowed; 0, 1 and 2 pass,
// -1 and 3 do not.
bool isThumbnailSlot(long index) { return index >= 0 && index < kThumbnailCount; }

}  // namespace

CThemeFormat::CThemeFormat() = default;
CThemeFormat::~CThemeFormat() = default;

// Creating the document here also makes hasDocument true, so a later writeXml writes an element
// even if the document stayed empty.
peru::P<graphics::CGraphicDocument> CThemeFormat::getDocument() {
    if (!m_document)
        resetDocument();
    return m_document;
}

// Shares the document instead of copying it. Null is allowed and makes the next getDocument start
// an empty one.
void CThemeFormat::setDocument(const peru::P<graphics::CGraphicDocument>& document) {
    m_document = document;
}

void CThemeFormat::resetDocument() {
    m_document = graphics::CGraphicDocument::create();
    m_document->setContentBox(getRect());
}

wxBitmap* CThemeFormat::getThumbnail(int index) const {
    return isThumbnailSlot(index) ? m_thumbnails[size_t(index)].get() : nullptr;
}

wxBitmap* CThemeFormat::getTransparentThumbnail(int index) const {
    return isThumbnailSlot(index) ? m_transparentThumbnails[size_t(index)].get() : nullptr;
}

void CThemeFormat::setThumbnail(int index, const wxBitmap& bitmap) {
    store(m_thumbnails, index, bitmap);
}

void CThemeFormat::setTransparentThumbnail(int index, const wxBitmap& bitmap) {
    store(m_transparentThumbnails, index, bitmap);
}

void CThemeFormat::store(TSlots& slots, int index, const wxBitmap& bitmap) {
    if (!isThumbnailSlot(index))
        return;
    // A deep copy: toolkit bitmaps share their pixels otherwise.
    slots[size_t(index)] = bitmap.IsOk() ? std::make_unique<wxBitmap>(bitmap.GetSubBitmap(
                                               wxRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight())))
                                         : nullptr;
}

const wxXmlNode* CThemeFormat::findElement(const wxXmlNode* formats) const {
    return formatChild(formats, getElementName());
}

// Entries with a missing, unreadable or out-of-range index are skipped, but an unreadable picture
// in a valid slot throws. If two entries name the same slot, the later one wins.
void CThemeFormat::readThumbnails(const wxXmlNode* parent, TSlots& slots,
                                  graphics::IResourceInputStore* store) {
    for (const wxXmlNode* child = parent ? parent->GetChildren() : nullptr; child;
         child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "thumbnail")
            continue;
        long index = -1;
        if (!child->GetAttribute("index").ToLong(&index) || !isThumbnailSlot(index))
            continue;
        wxFileName source;
        std::unique_ptr<wxBitmap> picture(store->getBitmap(child, kThumbnailPictureName, source));
        // Every thumbnail is written with its picture: one that does not
        // read means a damaged archive.
        if (!picture || !picture->IsOk())
            throw CError(kXmlError, "CTheme: the picture of a thumbnail cannot be read");
        slots[size_t(index)] = std::move(picture);
    }
}

void CThemeFormat::readSummary(const wxXmlNode* formats, graphics::IResourceInputStore* store) {
    const wxXmlNode* format = findElement(formats);
    if (!format)
        return;
    m_tags.clear();
    if (const wxXmlNode* tags = formatChild(format, "tags"))
        for (const wxXmlNode* tag = tags->GetChildren(); tag; tag = tag->GetNext())
            if (tag->GetType() == wxXML_ELEMENT_NODE && tag->GetName() == "tag")
                m_tags.push_back(tag->GetAttribute("name"));
    readThumbnails(formatChild(format, kThemeThumbnailsNode), m_thumbnails, store);
    readThumbnails(formatChild(format, kThemeTransparentThumbnailsNode), m_transparentThumbnails,
                   store);
    // Set last, so a thumbnail that throws does not mark the format as read.
    m_read = true;
}

void CThemeFormat::readDocument(const wxXmlNode* formats, graphics::IResourceInputStore* store) {
    // Drops the reference instead of reading into the existing document. After copyContentOf that
    // document is shared with the source format, which must stay intact if readXml throws.
    m_document = nullptr;
    m_tags.clear();
    const wxXmlNode* format = findElement(formats);
    if (const wxXmlNode* document = formatChild(format, "graphicdocument")) {
        resetDocument();
        m_document->readXml(document, store);
        m_tags = m_document->getAllTags();
    }
    m_read = true;
}

// Empty slots are left out, so the index attribute carries the position: with slots 0 and 2
// filled, two entries are written, and the second returns to slot 2 on reading.
void CThemeFormat::writeThumbnails(wxXmlNode* format, const wxString& name, const TSlots& slots,
                                   graphics::IResourceOutputStore* store) {
    CThemeChildAppender thumbnails(new wxXmlNode(format, wxXML_ELEMENT_NODE, name));
    for (size_t index = 0; index < slots.size(); ++index) {
        if (!slots[index])
            continue;
        wxXmlNode* thumbnail = thumbnails.add("thumbnail");
        thumbnail->AddAttribute("index", wxString::Format("%d", int(index)));
        store->addBitmap(thumbnail, kThumbnailPictureName, *slots[index], wxFileName());
    }
}

void CThemeFormat::writeXml(wxXmlNode* formats, graphics::IResourceOutputStore* store) {
    if (!m_document)
        return;
    auto* format = new wxXmlNode(wxXML_ELEMENT_NODE, getElementName());
    formats->AddChild(format);
    CThemeChildAppender children(format);
    m_document->writeXml(children.add("graphicdocument"), store);
    // The tag names are stored a second time beside the document so that readSummary can list them
    // without parsing it. They come from the document, not from m_tags, and so reflect its current
    // elements.
    CThemeChildAppender tags(children.add("tags"));
    for (const wxString& name : m_document->getAllTags())
        tags.add("tag")->AddAttribute("name", name);
    writeThumbnails(format, kThemeThumbnailsNode, m_thumbnails, store);
    writeThumbnails(format, kThemeTransparentThumbnailsNode, m_transparentThumbnails, store);
}

void CThemeFormat::copyContentOf(const CThemeFormat& other) {
    m_read = other.m_read;
    m_document = other.m_document;
    m_tags = other.m_tags;
    for (int index = 0; index < kThumbnailCount; ++index) {
        const size_t slot = size_t(index);
        // An empty source slot is passed as an invalid bitmap, which store turns into an empty
        // slot, so no old picture survives here.
        store(m_thumbnails, index,
              other.m_thumbnails[slot] ? *other.m_thumbnails[slot] : wxBitmap());
        store(m_transparentThumbnails, index,
              other.m_transparentThumbnails[slot] ? *other.m_transparentThumbnails[slot]
                                                  : wxBitmap());
    }
}

// Exchanges pointers without copying pixels; the old content ends up in the other format and lives
// as long as that does. Both should be of the same subclass, since element name and area do not
// move along.
void CThemeFormat::swapContent(CThemeFormat& other) {
    std::swap(m_read, other.m_read);
    std::swap(m_document, other.m_document);
    std::swap(m_tags, other.m_tags);
    std::swap(m_thumbnails, other.m_thumbnails);
    std::swap(m_transparentThumbnails, other.m_transparentThumbnails);
}

wxString CThemeFormat_43::getDisplayName() const { return formatName43(); }

// 160 / (4/3) gives a height of 120; the 16:9 format gets 90 the same way. The cast cuts any
// fraction, keeping the height whole.
graphics::SRect CThemeFormat_43::getRect() const {
    return graphics::SRect(0, 0, kThemeFormatWidth, double(int(kThemeFormatWidth / (4.0 / 3.0))));
}

wxString CThemeFormat_169::getDisplayName() const { return formatName169(); }

graphics::SRect CThemeFormat_169::getRect() const {
    return graphics::SRect(0, 0, kThemeFormatWidth, double(int(kThemeFormatWidth / (16.0 / 9.0))));
}

}  // namespace med::theme
