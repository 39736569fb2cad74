// med/media/movie_disc_handler_movie_info.cpp: reading the engine's "media-info" XML.
#include "med/media/movie_disc_handler_movie_info.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include <tinyxml.h>
#include <wx/log.h>

#include "peru/guarded_xml.h"
#include "quorvane.h"

namespace med {

namespace {

// The system media-object decoder, whose use the "dmoused" flag tells.
constexpr const char* kCustomDecoder = "customds.decoder";

// Passes a null parent through as null, so lookups can be chained and a missing element anywhere
// ends in empty texts and zeros.
const TiXmlElement* child(const TiXmlElement* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

wxString textAttribute(const TiXmlElement* element, const char* name) {
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? wxString::FromUTF8(value) : wxString();
}

/// Numbers are written in the C locale whatever the user's language; anything else is 0.
template <class T> T numberAttribute(const TiXmlElement* element, const char* name) {
    const char* value = element ? element->Attribute(name) : nullptr;
    T number{};
    if (value) {
        std::string_view text(value);
        // `from_chars` accepts neither leading spaces nor a plus sign, so both are removed first:
        // " +25" is read as 25.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        // Reading stops at the first character that does not fit, so "25.5" read as `int` gives
        // 25. Text that is no number, or one out of range, leaves the initial 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
    }
    return number;
}

// Flags are numbers in this XML: "1" is true, while the word "true" reads as 0 and so as false.
bool flagAttribute(const TiXmlElement* element, const char* name) {
    return numberAttribute<int>(element, name) != 0;
}

}  // namespace

CMovieDiscHandlerMovieInfo::CMovieDiscHandlerMovieInfo(const char* xml,
                                                       const quorvane_picture* thumbnail,
                                                       int thumbnailWidth, int thumbnailHeight) {
    if (xml && *xml)
        readXml(xml);
    // One line that says what its flag is, not a bare "true" of its own.
    wxLogDebug("Used decoder: %s (licence-free: %s)", m_audioDecoder,
               m_audioLicenseFree ? "yes" : "no");
    // Runs after `readXml`, since a side of 0 means the XML gave none. A sound file without a
    // "video" element, asked for with a 160 by 120 thumbnail, reports 160 by 120.
    if (m_pictureSize.x == 0)
        m_pictureSize.x = thumbnailWidth;
    if (m_pictureSize.y == 0)
        m_pictureSize.y = thumbnailHeight;
    // Without usable pixels `m_thumbnail` stays null.
    if (thumbnail && thumbnail->pixels && thumbnail->width > 0 && thumbnail->height > 0)
        m_thumbnail = std::make_unique<CWXMovieDiscImage>(*thumbnail);
}

CMovieDiscHandlerMovieInfo::~CMovieDiscHandlerMovieInfo() = default;

void CMovieDiscHandlerMovieInfo::readXml(const char* xml) {
    // Owns every element used below, so no element pointer may be kept past this method; the texts
    // are copied into `wxString` members.
    TiXmlDocument document;
    int errorRow = 0;
    // Text the engine could not finish leaves the information empty, as none would.
    if (!peru::parseXmlGuarded(document, std::string_view(xml, strlen(xml)), TIXML_ENCODING_UTF8,
                               errorRow))
        return;
    const TiXmlElement* root = document.RootElement();
    // Both early exits come before the first assignment, so a refused document leaves all members
    // at their initial values.
    if (!root || strcmp(root->Value(), "media-info") != 0)
        return;

    const TiXmlElement* video = child(root, "video");
    // `video` may be null here; both sides are then 0 and the constructor fills them in.
    m_pictureSize = wxSize(numberAttribute<int>(video, "width"),
                           numberAttribute<int>(video, "height"));
    m_videoDuration = numberAttribute<double>(video, "duration");
    m_audioDuration = numberAttribute<double>(child(root, "audio"), "duration");

    const TiXmlElement* videoDecode = child(root, "decodeinfo-video");
    m_videoDecoder = textAttribute(videoDecode, "decoder");
    m_videoDecoderDll = textAttribute(videoDecode, "dll");
    // Stands only for files without a "decodeinfo-audio" element, which otherwise overwrites it
    // below.
    m_seekSupported = flagAttribute(videoDecode, "seek-supported");
    m_decodedSize = wxSize(numberAttribute<int>(videoDecode, "width"),
                           numberAttribute<int>(videoDecode, "height"));
    m_aspectRatioText = textAttribute(videoDecode, "aspect-ratio");
    m_videoLicenseFree = flagAttribute(videoDecode, "licensefree");

    if (const TiXmlElement* audioDecode = child(root, "decodeinfo-audio")) {
        m_audioDecoder = textAttribute(audioDecode, "decoder");
        m_audioDecoderDll = textAttribute(audioDecode, "dll");
        m_audioLicenseFree = flagAttribute(audioDecode, "licensefree");
        // The sound decoder decides whether the file can be sought.
        m_seekSupported = flagAttribute(audioDecode, "seek-supported");
        // The flag is looked up for this one decoder alone; with any other,
        // `m_mediaObjectDecoderUsed` keeps its initial value.
        if (m_audioDecoder == kCustomDecoder) {
            for (const TiXmlElement* flag = child(child(audioDecode, "metadata"), "bool"); flag;
                 flag = flag->NextSiblingElement("bool")) {
                const char* key = flag->Attribute("key");
                // The loop does not stop at a match, so if the key occurs twice the last one
                // counts. An entry without a "key" attribute is passed over, as `strcmp` must not
                // get null.
                if (key && strcmp(key, "dmoused") == 0)
                    m_mediaObjectDecoderUsed = flagAttribute(flag, "value");
            }
        }
    }
}

}  // namespace med
