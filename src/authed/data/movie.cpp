// authed/data/movie.cpp: the movie base: fields, XML form, copy and clone.
// The descriptions and the engine record are movie_description.cpp.
#include "authed/data/movie.h"

#include <wx/xml/xml.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/movie_ids.h"
#include "authed/data/thumbnails.h"
#include "images/wxjng/register_jng_handler.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

// Each new movie draws an id of its own, even one that is about to be filled by `readXml` or
// `copyMovieFrom`, which can replace it.
CMovie::CMovie() : m_id(nextMovieId()) {
    // Stored thumbnails with alpha are JNG pictures.
    wxjng::registerJngHandler();
}

CMovie::~CMovie() = default;

void CMovie::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CEncodable::writeXml(node, store);
    // The kind is written for whoever must choose the class before loading; `readXml` does not
    // read it back, as the object's class already settles `getKind`.
    wxutil::setXmlAttribute(node, "type", MovieKindToXml(getKind()));
    wxutil::setXmlAttribute(node, "title", m_title);
    wxutil::setXmlAttributeDouble(node, "duration", m_duration);
    wxutil::setXmlBoolAttribute(node, "menu-entry", m_menuEntry);
    wxutil::setXmlBoolAttribute(node, "treat-169", m_treat169);
    wxutil::setXmlBoolAttribute(node, "normalizeaudio", m_normalizeAudio);
    wxutil::setXmlAttributeDouble(node, "min-duration", m_minDuration);
    wxutil::setXmlAttributeDouble(node, "audio-duration", m_audioDuration);
    wxutil::setXmlIntAttribute(node, "width", m_width);
    wxutil::setXmlIntAttribute(node, "height", m_height);
    wxutil::setXmlIntAttribute(node, "id", m_id);
    wxutil::setXmlAttribute(node, "aspect-ratio", ScreenTypeToXml(m_screenType));
    writeThumbnails(node, store,
                    {{"attachment-thumbnail", m_thumbnail.get()},
                     {"attachment-thumbnail-large", m_largeThumbnail.get()}});
    // A movie without chapters gets no "chapters" node, which `readXml` takes as an empty list.
    if (!m_chapters.empty()) {
        wxXmlNode* chapters = wxutil::addXmlChild(node, "chapters");
        for (const peru::P<CChapter>& chapter : m_chapters)
            chapter->writeXml(wxutil::addXmlChild(chapters, "chapter"), store);
    }
}

void CMovie::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CEncodable::readXml(node, store);
    readDoubleAttribute(node, "duration", m_duration);
    wxutil::readBoolAttribute(node, "menu-entry", m_menuEntry);
    wxutil::readBoolAttribute(node, "treat-169", m_treat169);
    wxutil::readBoolAttribute(node, "normalizeaudio", m_normalizeAudio);
    readDoubleAttribute(node, "min-duration", m_minDuration);
    readDoubleAttribute(node, "audio-duration", m_audioDuration);
    readIntAttribute(node, "width", m_width);
    readIntAttribute(node, "height", m_height);
    readIntAttribute(node, "id", m_id);
    wxString aspect;
    if (wxutil::readAttribute(node, "aspect-ratio", aspect) && !aspect.empty())
        m_screenType = ScreenTypeFromXml(aspect);
    // Both pictures are overwritten with whatever is read, while a missing title or an empty
    // aspect ratio leaves the former value.
    m_thumbnail = readThumbnail(node, store, "attachment-thumbnail");
    m_largeThumbnail = readThumbnail(node, store, "attachment-thumbnail-large");
    wxString title;
    if (wxutil::readAttribute(node, "title", title))
        setTitle(title);
    // Clearing stands outside the check below, so reading into a used movie neither appends to its
    // old chapters nor keeps them when the node is absent.
    m_chapters.clear();
    if (const wxXmlNode* chapters = wxutil::findXmlChild(node, "chapters")) {
        std::vector<wxXmlNode*> children;
        wxutil::findXmlChildren(chapters, "chapter", children);
        for (const wxXmlNode* child : children) {
            peru::P<CChapter> chapter = createChapter();
            chapter->readXml(child, store);
            m_chapters.push_back(chapter);
        }
    }
}

// The object's address serves as the id, so it is unique only among living objects and does not
// carry over to another run. A clone shares `m_id` with its source but differs here.
int64_t CMovie::getUniqueId() { return int64_t(reinterpret_cast<intptr_t>(this)); }

// `other` must not be null. Chapters are shared after this call, and a thumbnail that `other`
// lacks leaves this movie's own in place.
void CMovie::copyMovieFrom(CMovie* other) {
    CEncodable::copyFrom(other);
    setTitle(other->m_title);
    if (other->m_thumbnail)
        setThumbnail(*other->m_thumbnail);
    if (other->m_largeThumbnail)
        setLargeThumbnail(*other->m_largeThumbnail);
    m_duration = other->m_duration;
    m_menuEntry = other->m_menuEntry;
    m_minDuration = other->m_minDuration;
    m_audioDuration = other->m_audioDuration;
    m_screenType = other->m_screenType;
    m_width = other->m_width;
    m_height = other->m_height;
    // The copy keeps the source's id, so a search by id, such as the one in
    // `CGraphicMovieImage::resolveMovieReferences`, matches either of them.
    m_id = other->m_id;
    m_treat169 = other->m_treat169;
    m_normalizeAudio = other->m_normalizeAudio;
    // Only the pointers are copied: a change to a chapter then shows in both movies. `clone`
    // replaces them with separate chapters.
    m_chapters = other->m_chapters;
}

wxString CMovie::getKindDisplayName() const {
    switch (getKind()) {
    case kMovieFile:
        return wxutil::localizeWx(peru::String("authed.CMovie.Movie"), peru::String("Movie File"));
    case kSlideshow:
        return wxutil::localizeWx(peru::String("authed.CMovie.Slideshow"),
                                  peru::String("Slideshow"));
    case kEditedMovie:
        return wxutil::localizeWx(peru::String("authed.CMovie.EditedMovie"),
                                  peru::String("Edited Movie"));
    case kCustomMovie:
        return wxutil::localizeWx(peru::String("authed.CMovie.Custom"),
                                  peru::String("Custom Movie"));
    // Kinds without a case above have no display name here, so callers must be ready for an empty
    // string.
    default:
        return wxString();
    }
}

peru::P<CMovie> CMovie::clone() {
    // `createInstance` supplies the object to fill, so the base class need not name the concrete
    // one.
    peru::P<CMovie> copy = createInstance();
    copy->copyMovieFrom(this);
    // `copyMovieFrom` has just put the source's shared chapters in the list. Without clearing, a
    // movie with 3 chapters would give a copy with 6, the first 3 still shared. The source's own
    // list is not touched.
    copy->m_chapters.clear();
    for (const peru::P<CChapter>& chapter : m_chapters)
        copy->m_chapters.push_back(chapter->clone());
    return copy;
}

// Id 7 gives "movie7". As a clone keeps the id, it has the same node name as its source until one
// of the ids changes.
wxString CMovie::getNodeName() const { return wxString::Format("movie%d", m_id); }

void CMovie::setThumbnail(const wxBitmap& thumbnail) {
    // The new bitmap is made before the old one is freed, so passing the movie's own thumbnail
    // works. Raw pointers to the old bitmap are invalid afterwards.
    m_thumbnail = std::make_unique<wxBitmap>(thumbnail);
}

void CMovie::setLargeThumbnail(const wxBitmap& thumbnail) {
    m_largeThumbnail = std::make_unique<wxBitmap>(thumbnail);
}

}  // namespace authed::data
