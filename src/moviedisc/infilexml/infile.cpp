// moviedisc/infilexml/infile.cpp: the description root and its split texts.
#include "moviedisc/infilexml/infile.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/disc_menu_error.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/object_error.h"

namespace moviedisc::infilexml {

namespace {

const char kVideoListName[] = "videotracklist";
const char kAudioListName[] = "audiotracklist";

void writeList(TiXmlElement& element, const char* name, const CTracklistBase* list) {
    if (!list)
        return;
    TiXmlElement* child = new TiXmlElement(name);
    element.LinkEndChild(child);
    list->writeXml(*child);
}

void writeParts(TiXmlElement& element, const peru::String& id, const CVideoTracklist* video,
                const CAudioTracklist* audio) {
    if (!id->isEmpty())
        setCodePageAttribute(element, "id", id);
    writeList(element, kVideoListName, video);
    writeList(element, kAudioListName, audio);
}

/// Parses a split text into a new list of type `T`, or raises.
template <class T>
peru::P<T> readSplitText(const peru::String& text, const char* listName) {
    TiXmlDocument document;
    parseXmlText(document, text);
    const TiXmlElement* root = document.RootElement();
    if (!root)
        throw peru::CError("movie description text has no root element");
    const TiXmlElement* element = root->FirstChildElement(listName);
    if (!element)
        throw peru::CError(peru::String("movie description text has no ") + listName +
                           " element");
    peru::P<T> list = peru::newObject<T>();
    list->readXml(*element);
    return list;
}

}  // namespace

CInfile::CInfile()
    : m_video(peru::newObject<CVideoTracklist>()), m_audio(peru::newObject<CAudioTracklist>()) {}

CInfile::~CInfile() = default;

peru::P<CInfile> CInfile::create() { return peru::newObject<CInfile>(); }

peru::P<CInfile> CInfile::create(const peru::String& id) {
    peru::P<CInfile> infile = peru::newObject<CInfile>();
    infile->setId(id);
    return infile;
}

void CInfile::addInfile(const peru::P<CInfile>& infile) {
    if (!infile)
        throw peru::CInvalidArgError("infile", "addInfile");
    m_infiles.push_back(infile);
}

peru::P<CInfile> CInfile::getInfile(int32_t index) const {
    if (index < 0 || index >= getInfileCount())
        throw peru::CInvalidArgError("index", "getInfile");
    return m_infiles[size_t(index)];
}

peru::P<CInfile> CInfile::findInfile(const peru::String& id) const {
    for (const peru::P<CInfile>& infile : m_infiles)
        if (infile->getId() == id)
            return infile;
    return nullptr;
}

void CInfile::readXml(const TiXmlElement& element) {
    m_id = codePageAttribute(element, "id");
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (hasName(*child, kVideoListName)) {
            if (!m_video)
                m_video = peru::newObject<CVideoTracklist>();
            m_video->readXml(*child);
        } else if (hasName(*child, kAudioListName)) {
            if (!m_audio)
                m_audio = peru::newObject<CAudioTracklist>();
            m_audio->readXml(*child);
        } else {
            throw brm::discmenuxml::CDiscMenuError("invalid element found in infile node");
        }
    }
}

void CInfile::writeXml(TiXmlElement& element) const {
    writeParts(element, m_id, m_video.get(), m_audio.get());
}

peru::String CInfile::printWith(const CVideoTracklist* video, const CAudioTracklist* audio) const {
    // Printed from a fresh element rather than by taking the other list out
    // of this description, so that nothing is lost when an item raises.
    TiXmlElement element("infile");
    writeParts(element, m_id, video, audio);
    return printXmlElement(element);
}

peru::String CInfile::getVideoXml() const { return printWith(m_video.get(), nullptr); }

peru::String CInfile::getAudioXml() const { return printWith(nullptr, m_audio.get()); }

void CInfile::setVideoXml(const peru::String& text) {
    m_video = readSplitText<CVideoTracklist>(text, kVideoListName);
}

void CInfile::setAudioXml(const peru::String& text) {
    m_audio = readSplitText<CAudioTracklist>(text, kAudioListName);
}

}  // namespace moviedisc::infilexml
