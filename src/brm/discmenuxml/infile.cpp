// brm/discmenuxml/infile.cpp: an infile and the infile list.
#include "brm/discmenuxml/infile.h"

#include <iterator>

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::discmenuxml {

namespace {

using namespace moviedisc::infilexml;

// Reads and writes the movies of the disc, each with its attributes, a nested movie description,
// the frame size and the chapter times. CInfiles creates a CInfile per element and lets it read
// itself; that CInfile takes its attributes first, then its children through readChild, and
// finally checks that the needed tracks arrived. The keyword tables serve both directions. Writing
// checks id, type and subtype before it adds anything to the element.
const SKeyword kTypes[] = {{0, "movie"}, {1, "background"}, {2, "dependent"}, {3, "hover"}};
const SKeyword kSubtypes[] = {
    {0, "movie"}, {1, "slideshow"}, {2, "edited-movie"}, {3, "background"}, {4, "theme-m3d"}};

const char kNoId[] = "id was not set for infile node";

// A null list counts as having no tracks.
bool hasTracks(const CTracklistBase* list) { return list && list->getTrackCount() > 0; }

}  // namespace

// The description exists from the start, so reading and writing can use it without a null test; a
// pointer passed to setMovieDescription has to be non-null for the same reason.
CInfile::CInfile() : m_description(moviedisc::infilexml::CInfile::create()) {}
CInfile::~CInfile() = default;

double CInfile::getChapter(int32_t index) const {
    return listEntry(m_chapters, index, "getChapter");
}

peru::String CInfile::getVideoXml() const { return m_description->getVideoXml(); }
peru::String CInfile::getAudioXml() const { return m_description->getAudioXml(); }

void CInfile::writeXml(TiXmlElement& element) const {
    if (m_id->isEmpty())
        raiseDiscMenuError(kNoId);
    setKeywordAttribute(element, "type", kTypes, std::size(kTypes), m_type,
                        "unknown infile type");
    setKeywordAttribute(element, "subtype", kSubtypes, std::size(kSubtypes), m_subtype,
                        "unknown infile subtype");
    setCodePageAttribute(element, "id", m_id);
    // An empty title is left out, and readXml turns the missing attribute back into the empty
    // text.
    if (!m_title->isEmpty())
        setUTF8Attribute(element, "title", m_title);
    element.SetAttribute("normalize-audio", m_normalizeAudio ? 1 : 0);

    // This inner "infile" is the movie description and shares its name with the outer element that
    // CInfiles writes. It is linked before it is filled, so the outer element already owns it if
    // the description's writeXml raises.
    TiXmlElement* description = new TiXmlElement("infile");
    element.LinkEndChild(description);
    m_description->writeXml(*description);

    TiXmlElement* video = new TiXmlElement("video");
    element.LinkEndChild(video);
    video->SetAttribute("width", int(m_width));
    video->SetAttribute("height", int(m_height));

    TiXmlElement* chapters = new TiXmlElement("chapters");
    element.LinkEndChild(chapters);
    for (double seconds : m_chapters) {
        TiXmlElement* chapter = new TiXmlElement("chapter");
        chapters->LinkEndChild(chapter);
        // Times are rounded to four decimals: 12.5 is written as "12.5000" and 1.23456 as
        // "1.2346".
        setFixedAttribute(*chapter, "time", seconds);
    }
}

void CInfile::readXml(const TiXmlElement& element) {
    if (!element.Attribute("id"))
        raiseDiscMenuError(kNoId);
    m_id = codePageAttribute(element, "id");
    m_title = utf8TextOrEmpty(element, "title");
    m_type = readKeywordAttribute(element, "type", kTypes, std::size(kTypes),
                                  "unknown infile type");
    m_subtype = readKeywordAttribute(element, "subtype", kSubtypes, std::size(kSubtypes),
                                     "unknown infile subtype");
    // A missing attribute leaves the flag as it was, and a number other than 0 sets it.
    int32_t normalize = 0;
    if (queryIntAttribute(element, "normalize-audio", normalize))
        m_normalizeAudio = normalize != 0;

    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement())
        readChild(*child);
    // Must follow the loop, because the track lists are filled by the "infile" child, which may
    // stand anywhere among the children.
    checkTracks();
}

// Handles one child in whatever order the children come. A repeated "video" replaces the size,
// while a repeated "chapters" adds to the list. Another element name raises instead of being
// skipped.
void CInfile::readChild(const TiXmlElement& child) {
    if (hasName(child, "infile")) {
        m_description->readXml(child);
    } else if (hasName(child, "video")) {
        m_width = 0;
        m_height = 0;
        queryIntAttribute(child, "width", m_width);
        queryIntAttribute(child, "height", m_height);
    } else if (hasName(child, "chapters")) {
        // Any child of "chapters" is a chapter; one without a time has no
        // place in the movie and is skipped.
        for (const TiXmlElement* chapter = child.FirstChildElement(); chapter;
             chapter = chapter->NextSiblingElement()) {
            double seconds = 0;
            if (queryDoubleAttribute(*chapter, "time", seconds))
                m_chapters.push_back(seconds);
        }
    } else {
        raiseDiscMenuError("invalid element found in infile node");
    }
}

// Relies on m_type being read already. A "dependent" infile may have video alone, whereas a
// "movie" without audio raises; missing video raises for every type.
void CInfile::checkTracks() const {
    const bool noAudio = !hasTracks(m_description->getAudioTracklist().get());
    const bool noVideo = !hasTracks(m_description->getVideoTracklist().get());
    if ((noAudio && m_type != TYPE_DEPENDENT) || noVideo)
        raiseDiscMenuError("video or audio xml was not set in infile node");
}

CInfiles::CInfiles() = default;
CInfiles::~CInfiles() = default;

peru::P<CInfile> CInfiles::getInfile(int32_t index) const {
    return listEntry(m_infiles, index, "getInfile");
}

void CInfiles::writeXml(TiXmlElement& element) const {
    for (const peru::P<CInfile>& infile : m_infiles)
        writeChild(element, "infile", *infile);
}

// Each infile joins the list only after it has been read completely, so an error keeps the earlier
// ones and drops the failing one. Children with other names are passed over.
void CInfiles::readXml(const TiXmlElement& element) {
    for (const TiXmlElement* child = element.FirstChildElement("infile"); child;
         child = child->NextSiblingElement("infile")) {
        peru::P<CInfile> infile = peru::newObject<CInfile>();
        infile->readXml(*child);
        m_infiles.push_back(infile);
    }
}

}  // namespace brm::discmenuxml
