// med/profile/media_formats_reader.cpp: the catalogue through the guarded
// TinyXML entry. Each level reads its own "param" children first, then its
// attributes, then its child levels, whose tables start as copies of its own.
#include "med/profile/media_formats_reader.h"

#include <cctype>
#include <climits>
#include <cstring>

#include <tinyxml.h>

#include "med/profile/media_formats.h"
#include "peru/guarded_xml.h"
#include "peru/string.h"

namespace med::profile {

namespace {

/// Calls `visit` for each direct child element named exactly `name`.
template <class Visit>
void forEachChild(const TiXmlElement& element, const char* name, Visit visit) {
    // The name goes to both calls, so siblings with other names are skipped. Matches come in
    // document order, which becomes the index order of the catalogue's lists.
    for (const TiXmlElement* child = element.FirstChildElement(name); child;
         child = child->NextSiblingElement(name))
        visit(*child);
}

std::string textAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    // Attribute returns null for a missing attribute, and a std::string must not be built from
    // null. Missing and empty therefore look the same to callers.
    return value ? value : "";
}

/// Like `atoi`: leading blanks, an optional sign and the leading digits; no
/// digits give 0, digits past the 32-bit range stop at its ends.
int32_t intAttribute(const TiXmlElement& element, const char* name, int32_t defaultValue) {
    // Only a missing attribute gives the default; one that is present but empty goes on and yields
    // 0.
    const char* text = element.Attribute(name);
    if (!text)
        return defaultValue;
    // The cast matters for UTF-8 text: bytes above 127 may be negative as plain char, which
    // isspace and isdigit do not accept.
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    // The sign must be noted before the pointer moves past it. Only one sign is skipped, so "+-5"
    // stops at the minus and gives 0, while "-12px" gives -12.
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        value = value * 10 + (*text - '0');
        // Clamping after each digit keeps the sum far below the 64-bit limit, however long the
        // text. The cap is 2147483648, one above INT_MAX, so that negating it still reaches
        // INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    // Only a positive value can still be one too large here: "99999999999" is held at 2147483648
    // and ends as 2147483647, while the same digits with a minus end as -2147483648.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int32_t>(value);
}

/// The whole text as a number with "." as decimal point; raises
/// `peru::CParseError` for anything else.
double doubleAttribute(const TiXmlElement& element, const char* name, double defaultValue) {
    const char* text = element.Attribute(name);
    if (!text)
        return defaultValue;
    return peru::String::toDouble(peru::String::fromUTF8(text, static_cast<int>(std::strlen(text))));
}

// A param without a name or value attribute is still passed on, with an empty text in its place.
// Callers run this before creating any child, because the child's table is built from this one.
void readParams(const TiXmlElement& element, CMediaParameter& table) {
    forEachChild(element, "param", [&](const TiXmlElement& param) {
        table.set(textAttribute(param, "name"), textAttribute(param, "value"));
    });
}

/// The "textid" and "text" of the first "description" child.
void readDescription(const TiXmlElement& element, std::string& textId, std::string& text) {
    // Both texts are attributes of the element, not its content. Without a description the two
    // strings keep what they had, which is empty for a new object.
    if (const TiXmlElement* description = element.FirstChildElement("description")) {
        textId = textAttribute(*description, "textid");
        text = textAttribute(*description, "text");
    }
}

struct SKeyword {
    const char* text;
    int32_t code;
};

// The comparison is exact and case-sensitive: "mpeg2" matches but "MPEG2" does not. An unknown
// word gives the same code as a missing attribute, so callers cannot tell the two apart.
int32_t keywordCode(const TiXmlElement& element, const char* name,
                    std::initializer_list<SKeyword> keywords, int32_t otherwise) {
    const char* text = element.Attribute(name);
    if (text) {
        for (const SKeyword& keyword : keywords) {
            if (std::strcmp(text, keyword.text) == 0)
                return keyword.code;
        }
    }
    return otherwise;
}

// Levels are appended, not replaced, so the aspect passed in must be a new one.
void readAspect(const TiXmlElement& element, CVideoAspect& aspect) {
    readParams(element, *aspect.parameters);
    forEachChild(element, "quality", [&](const TiXmlElement& child) {
        auto quality = peru::newObject<CVideoQuality>(aspect.parameters.get());
        readParams(child, *quality->parameters);
        quality->width = intAttribute(child, "width", 0);
        quality->height = intAttribute(child, "height", 0);
        quality->quality = doubleAttribute(child, "quality", 0);
        aspect.qualities.push_back(quality);
    });
}

void readFrameRates(const TiXmlElement& element, CFrameRate& frameRates) {
    frameRates.rates.clear();
    forEachChild(element, "framerate", [&](const TiXmlElement& child) {
        // Each attribute has its own default, so an empty "framerate" element means 1/25 of a
        // second, or 25 frames per second.
        frameRates.rates.emplace_back(intAttribute(child, "num", 1), intAttribute(child, "den", 25));
    });
}

void readVideo(const TiXmlElement& element, CVideo& video) {
    readParams(element, *video.parameters);
    video.type = keywordCode(element, "type",
                             {{"mpeg4", IVideo::vt_mpeg4},
                              {"mpeg2", IVideo::vt_mpeg2},
                              {"vc1", IVideo::vt_vc1},
                              {"h263", IVideo::vt_h263}},
                             IVideo::vt_none);
    forEachChild(element, "aspect", [&](const TiXmlElement& child) {
        std::string type = textAttribute(child, "type");
        // The slot points at the field itself, so the assignment below changes the video. A
        // repeated aspect starts again with a new object instead of adding its levels to the first
        // one's.
        peru::P<CVideoAspect>* slot = type == "16:9" ? &video.aspect16to9
                                      : type == "4:3" ? &video.aspect4to3
                                                      : nullptr;
        if (!slot)
            return;  // other aspects are not offered
        *slot = peru::newObject<CVideoAspect>(video.parameters.get());
        readAspect(child, **slot);
    });
    // Only the first "framerates" element counts; without one, the empty list from the constructor
    // stays.
    if (const TiXmlElement* rates = element.FirstChildElement("framerates"))
        readFrameRates(*rates, *video.frameRates);
}

void readAudio(const TiXmlElement& element, CAudio& audio) {
    readParams(element, *audio.parameters);
    audio.type = keywordCode(
        element, "type",
        {{"mp2", IAudio::at_mp2}, {"mp3", IAudio::at_mp3}, {"ac3", IAudio::at_ac3}},
        IAudio::at_none);
    forEachChild(element, "quality", [&](const TiXmlElement& child) {
        auto quality = peru::newObject<CAudioQuality>(audio.parameters.get());
        readParams(child, *quality->parameters);
        quality->sampleRate = intAttribute(child, "samplerate", 0);
        quality->bitrate = intAttribute(child, "bitrate", 0);
        // The attribute name is the singular "channel", unlike the field; a document that writes
        // "channels" gets 0.
        quality->channels = intAttribute(child, "channel", 0);
        quality->quality = doubleAttribute(child, "quality", 0);
        audio.qualities.push_back(quality);
    });
}

void readProfile(const TiXmlElement& element, CProfile& profile) {
    readParams(element, *profile.parameters);
    profile.type = keywordCode(element, "type",
                               {{"normal", IProfile::pt_normal}, {"hd", IProfile::pt_hd}},
                               IProfile::pt_none);
    profile.textId = textAttribute(element, "textid");
    profile.text = textAttribute(element, "text");
    profile.extension = textAttribute(element, "extension");
    profile.icon = textAttribute(element, "icon");
    readDescription(element, profile.descriptionTextId, profile.descriptionText);
    // Each entry is read completely before it joins the list, and all videos are read before the
    // audios, whatever their order in the document.
    forEachChild(element, "video", [&](const TiXmlElement& child) {
        auto video = peru::newObject<CVideo>(profile.parameters.get());
        readVideo(child, *video);
        profile.videos.push_back(video);
    });
    forEachChild(element, "audio", [&](const TiXmlElement& child) {
        auto audio = peru::newObject<CAudio>(profile.parameters.get());
        readAudio(child, *audio);
        profile.audios.push_back(audio);
    });
}

void readFormat(const TiXmlElement& element, CMediaFormat& format) {
    readParams(element, *format.parameters);
    format.type = keywordCode(element, "type",
                              {{"avi", IMediaFormat::mf_avi},
                               {"mpeg", IMediaFormat::mf_mpeg},
                               {"mpeg2", IMediaFormat::mf_mpeg2},
                               {"dvd", IMediaFormat::mf_dvd},
                               {"wmv", IMediaFormat::mf_wmv},
                               {"m2ts", IMediaFormat::mf_m2ts}},
                              IMediaFormat::mf_none);
    // The word "fileexport" needs no entry: it falls through to the default, as does any other
    // text.
    format.subtype = keywordCode(element, "subtype",
                                 {{"portalupload", IMediaFormat::mfs_portalupload}},
                                 IMediaFormat::mfs_fileexport);
    format.textId = textAttribute(element, "textid");
    format.text = textAttribute(element, "text");
    format.icon = textAttribute(element, "icon");
    format.topRightIcon = textAttribute(element, "toprighticon");
    readDescription(element, format.descriptionTextId, format.descriptionText);
    forEachChild(element, "profile", [&](const TiXmlElement& child) {
        auto profile = peru::newObject<CProfile>(format.parameters.get());
        readProfile(child, *profile);
        format.profiles.push_back(profile);
    });
}

}  // namespace

// Returns null with a reason for malformed XML or a wrong root, and leaves the reason untouched on
// success. A quality factor that is not a number is reported differently: its CParseError passes
// through to the caller.
peru::P<IMediaFormats> readMediaFormats(std::string_view bytes, std::string& reason) {
    TiXmlDocument document;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(document, bytes, TIXML_ENCODING_UTF8, errorRow)) {
        reason = "not well-formed XML (line " + std::to_string(errorRow) + ")";
        return nullptr;
    }
    const TiXmlElement* root = document.RootElement();
    // An empty document may have no root, so the null test must come before the name is compared.
    if (!root || std::strcmp(root->Value(), "mediaformats") != 0) {
        reason = "the root element is not \"mediaformats\"";
        return nullptr;
    }
    // Only local pointers hold the catalogue until the return, so an exception halfway through
    // never hands a partly filled one to the caller.
    auto catalogue = peru::newObject<CMediaFormats>();
    // The root's own params come first, even if they stand after the formats in the document, so
    // every format starts from the full root table.
    readParams(*root, *catalogue->parameters);
    forEachChild(*root, "format", [&](const TiXmlElement& child) {
        auto format = peru::newObject<CMediaFormat>(catalogue->parameters.get());
        readFormat(child, *format);
        catalogue->formats.push_back(format);
    });
    return peru::P<IMediaFormats>(catalogue.get());
}

}  // namespace med::profile
