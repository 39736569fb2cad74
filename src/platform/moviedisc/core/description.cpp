// quorvane/description.cpp: reading "infile" text into the renderer's model. Numbers are
// read with the C locale's "%lf"/"%d" rules through TinyXML's queries.
#include "platform/moviedisc/core/description.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <tinyxml.h>

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/xml_guard.h"

namespace quorvane {

namespace {

// Turns the XML text of a movie description into track lists, tracks and items, and answers typed
// questions about their parameters. readDescription parses the text and fills the video and audio
// lists; readTracklist and readItem call each other for nested content, with a depth count that
// bounds the recursion. Absent attributes mostly leave the model's defaults in place, while
// unknown item kinds are refused. Lengths are not judged while reading: checkProductionLengths
// walks a finished list for that.
std::string attribute(const TiXmlElement& e, const char* name) {
    const char* v = e.Attribute(name);
    return v ? v : "";
}

void queryDouble(const TiXmlElement& e, const char* name, double& value) {
    // A missing or unreadable number leaves value as it was, so the caller's default survives.
    e.QueryDoubleAttribute(name, &value);
}

bool queryFlag(const TiXmlElement& e, const char* name) {
    int v = 0;
    // A word such as "true" is no integer and reads as false here.
    return e.QueryIntAttribute(name, &v) == TIXML_SUCCESS && v != 0;
}

/// Standard Base64 in whole groups of four; "=" ends a group early.
std::string decodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        // "=" lands here too, which is why the padding tests below come before the checks of v[2]
        // and v[3].
        return -1;
    };
    std::string out;
    // One to three characters left over at the end are ignored.
    for (size_t i = 0; i + 4 <= text.size(); i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = value(text[i + k]);
        // A foreign character, line breaks included, empties the whole result instead of giving a
        // partial one.
        if (v[0] < 0 || v[1] < 0)
            return {};
        // Four 6-bit values make three bytes: "TWFu" is 19, 22, 5, 46 and gives 77, 97, 110, or
        // "Man". "TQ==" stops after the first byte, "M".
        out.push_back(char((v[0] << 2) | (v[1] >> 4)));
        if (text[i + 2] == '=')
            break;
        if (v[2] < 0)
            return {};
        out.push_back(char(((v[1] & 15) << 4) | (v[2] >> 2)));
        if (text[i + 3] == '=')
            break;
        if (v[3] < 0)
            return {};
        out.push_back(char(((v[2] & 3) << 6) | v[3]));
    }
    return out;
}

Parameter readParameter(const TiXmlElement& e) {
    Parameter p{e.Value(), attribute(e, "name"), attribute(e, "value")};
    // With this flag the content comes from the element's text, and the value attribute is dropped
    // even when there is no text.
    if (p.kind == "string" && queryFlag(e, "usesmime")) {
        const TiXmlNode* child = e.FirstChild();
        const TiXmlText* text = child ? child->ToText() : nullptr;
        p.value = text ? decodeBase64(text->Value()) : std::string();
    } else if (p.kind == "passthrough") {
        // One text node, or the CDATA sections of a text with blanks to keep.
        p.value.clear();
        // Joining stops at the first child that is not text.
        for (const TiXmlNode* child = e.FirstChild(); child && child->ToText();
             child = child->NextSibling())
            p.value += child->ToText()->ValueStr();
    }
    return p;
}

void readParameters(const TiXmlElement& parent, Parameters& into) {
    // Children are taken whatever their element name, which becomes the parameter's kind. Order
    // and duplicates are kept.
    for (const TiXmlElement* c = parent.FirstChildElement(); c; c = c->NextSiblingElement())
        into.list.push_back(readParameter(*c));
}

// Declared ahead because readTracklist and readItem call each other.
std::shared_ptr<Item> readItem(const TiXmlElement& e, int depth);

void readTracklist(const TiXmlElement& e, TrackList& list, int depth) {
    queryDouble(e, "duration", list.duration);
    for (const TiXmlElement* t = e.FirstChildElement("track"); t;
         t = t->NextSiblingElement("track")) {
        Track track;
        queryDouble(*t, "duration", track.duration);
        queryDouble(*t, "start", track.start);
        queryDouble(*t, "x", track.x);
        queryDouble(*t, "y", track.y);
        queryDouble(*t, "width", track.width);
        queryDouble(*t, "height", track.height);
        t->QueryIntAttribute("index", &track.index);
        int enabled = 1;
        // Any nonzero number enables the track; without a readable one the track's default stands.
        if (t->QueryIntAttribute("enabled", &enabled) == TIXML_SUCCESS)
            track.enabled = enabled != 0;
        // The first child element is the track's item and later ones are ignored. A track without
        // one keeps an empty item pointer, which checkListLengths allows for.
        if (const TiXmlElement* child = t->FirstChildElement())
            track.item = readItem(*child, depth + 1);
        list.tracks.push_back(std::move(track));
    }
}

void readPoint(const TiXmlElement* e, double* point) {
    // An absent element keeps the default point, but a present one sets a coordinate it does not
    // name to 0.
    if (!e)
        return;
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        point[i] = 0;
        e->QueryDoubleAttribute(names[i], &point[i]);
    }
}

std::shared_ptr<Item> readItem(const TiXmlElement& e, int depth) {
    // Stops the recursion before hostile or broken nesting can exhaust the stack. A nested track
    // list uses two levels, one for the list and one for its items.
    if (depth > kMaxXmlDepth)
        throw EngineError("movie description nests items too deeply");
    auto item = std::make_shared<Item>();
    std::string name = e.Value();
    item->id = attribute(e, "id");
    if (name == "video") {
        item->kind = Item::Kind::Video;
        queryDouble(e, "duration", item->duration);
        queryDouble(e, "starttime", item->startTime);
        item->src = attribute(e, "src");
        item->infileId = attribute(e, "infile-id");
        if (const TiXmlElement* r = e.FirstChildElement("clippingrect")) {
            // Set by the element's presence alone; ClipSource also wants a positive width and
            // height before it cuts.
            item->hasClip = true;
            r->QueryIntAttribute("x", &item->clip.x);
            r->QueryIntAttribute("y", &item->clip.y);
            r->QueryIntAttribute("width", &item->clip.width);
            r->QueryIntAttribute("height", &item->clip.height);
        }
        queryDouble(e, "rotation", item->rotation);
        item->mirrorVertical = queryFlag(e, "mirrorvertical");
        item->mirrorHorizontal = queryFlag(e, "mirrorhorizontal");
        e.QueryIntAttribute("forced-pixel-aspect-num", &item->forcedAspectNum);
        e.QueryIntAttribute("forced-pixel-aspect-den", &item->forcedAspectDen);
    } else if (name == "audio") {
        item->kind = Item::Kind::Audio;
        queryDouble(e, "duration", item->duration);
        queryDouble(e, "starttime", item->startTime);
        queryDouble(e, "fade-in", item->fadeIn);
        queryDouble(e, "fade-out", item->fadeOut);
        queryDouble(e, "volumefactor", item->volume);
        item->src = attribute(e, "src");
    } else if (name == "filter") {
        item->kind = Item::Kind::Filter;
        queryDouble(e, "duration", item->duration);
        item->src = attribute(e, "src");
        readParameters(e, item->parameters);
    } else if (name == "effect") {
        item->kind = Item::Kind::Effect;
        item->src = attribute(e, "uri");
        // An effect's parameters sit inside one "parameter" element, whereas a filter's are its
        // direct children.
        if (const TiXmlElement* p = e.FirstChildElement("parameter"))
            readParameters(*p, item->parameters);
    } else if (name == "theme") {
        item->kind = Item::Kind::Theme;
        queryDouble(e, "duration", item->duration);
        item->src = attribute(e, "src");
        for (const TiXmlElement* m = e.FirstChildElement("movie"); m;
             m = m->NextSiblingElement("movie"))
            item->movies.push_back({attribute(*m, "src"), attribute(*m, "infile-id")});
    } else if (name == "loop") {
        // A loop reads no duration of its own; Item::length takes the child's.
        item->kind = Item::Kind::Loop;
        if (const TiXmlElement* c = e.FirstChildElement())
            item->child = readItem(*c, depth + 1);
    } else if (name == "videotracklist") {
        item->kind = Item::Kind::Tracklist;
        item->list = std::make_shared<TrackList>();
        readTracklist(e, *item->list, depth + 1);
        // Copied so that the item's length can be asked for without looking into the list.
        item->duration = item->list->duration;
    } else if (name == "picture") {
        item->kind = Item::Kind::Picture;
        const TiXmlElement* p = e.FirstChildElement("parameter");
        // The picture's source and geometry live in this element, so nothing useful could be read
        // without it.
        if (!p)
            throw EngineError("picture without parameter element in movie description");
        queryDouble(*p, "rotation", item->rotation);
        item->src = attribute(*p, "uri");
        // Compared as exact text, so "1" or "TRUE" gives no shadow, unlike the numeric flags of a
        // video.
        item->shadow = attribute(*p, "shadow") == "true";
        readPoint(p->FirstChildElement("start"), item->start);
        readPoint(p->FirstChildElement("end"), item->end);
        if (const TiXmlElement* c = p->FirstChildElement("color")) {
            const char* names[3] = {"r", "g", "b"};
            for (int i = 0; i < 3; ++i) {
                int v = 0;
                // Channels are clamped before narrowing: 300 becomes 255 and not 44. A channel
                // that is missing keeps its default.
                if (c->QueryIntAttribute(names[i], &v) == TIXML_SUCCESS)
                    item->color[i] = static_cast<unsigned char>(std::clamp(v, 0, 255));
            }
        }
    } else {
        throw EngineError("unknown track item \"" + name + "\" in movie description");
    }
    return item;
}

std::string secondsText(double seconds) {
    char text[32];
    // Gives the shortest text that reads back as the same number, with a full stop in any locale.
    // A double needs at most 24 characters, and no terminator is written, hence the end pointer
    // below.
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, written.ptr);
}

/// What is wrong with a length, or "" when it is fine for a production.
std::string lengthFault(double seconds) {
    // Must come first: a NaN compares false with the limit below and would pass. Negative lengths
    // are not refused here.
    if (!std::isfinite(seconds))
        return "lasts " + secondsText(seconds) + " seconds, which is no length";
    if (seconds > kMaxProductionSeconds)
        return "lasts " + secondsText(seconds) + " seconds; a production lasts at most 24 hours";
    return {};
}

void checkListLengths(const TrackList& list, const std::string& name, int depth);

void checkItemLengths(const Item& item, const std::string& name, int depth) {
    if (depth > kMaxXmlDepth)
        return;  // the reader refused deeper nesting
    // Checks the stored duration and not length(), since the child of a loop is visited on its own
    // below.
    const std::string fault = lengthFault(item.duration);
    if (!fault.empty())
        throw EngineError("movie description: an item of the " + name + " " + fault);
    if (item.child)
        checkItemLengths(*item.child, name, depth + 1);
    if (item.list)
        checkListLengths(*item.list, name, depth + 1);
}

void checkListLengths(const TrackList& list, const std::string& name, int depth) {
    std::string fault = lengthFault(list.duration);
    if (!fault.empty())
        throw EngineError("movie description: the " + name + " " + fault);
    // Disabled tracks are checked like the others.
    for (const Track& track : list.tracks) {
        fault = lengthFault(track.duration);
        if (!fault.empty())
            throw EngineError("movie description: a track of the " + name + " " + fault);
        if (track.item)
            checkItemLengths(*track.item, name, depth + 1);
    }
}

}  // namespace

void checkProductionLengths(const TrackList& list, const char* name, bool mayBeEmpty) {
    // Runs before the sign and zero tests, so these deal with a finite number within the limit.
    checkListLengths(list, name, 1);
    if (list.duration < 0)
        throw EngineError("movie description: the " + std::string(name) + " lasts " +
                          secondsText(list.duration) + " seconds; a length cannot be negative");
    // mayBeEmpty admits a length of exactly zero; a negative one has been refused already.
    if (list.duration == 0 && !mayBeEmpty)
        throw EngineError("movie description: the " + std::string(name) +
                          " lasts 0 seconds; a production needs a length above zero");
}

const Parameter* Parameters::find(std::string_view name) const {
    // The first of several parameters with one name wins. The pointer leads into list and is valid
    // until list changes.
    for (const Parameter& p : list)
        if (p.name == name)
            return &p;
    return nullptr;
}

double Parameters::number(std::string_view name, double fallback) const {
    const Parameter* p = find(name);
    if (!p || p->value.empty())
        return fallback;
    // strtod follows LC_NUMERIC; numbers of descriptions always use a full stop.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    char* end = nullptr;
    double v = strtod_l(p->value.c_str(), &end, cLocale);
    // Leading digits are enough, so "12px" gives 12, while "px" consumes nothing and gives the
    // fallback.
    return end == p->value.c_str() ? fallback : v;
}

std::string Parameters::text(std::string_view name, std::string_view fallback) const {
    const Parameter* p = find(name);
    // A parameter that is present but empty yields the empty text, whereas number() falls back in
    // that case.
    return p ? p->value : std::string(fallback);
}

bool Parameters::flag(std::string_view name, bool fallback) const {
    const Parameter* p = find(name);
    if (!p)
        return fallback;
    // The fallback is for an absent parameter; a present one with other text, even an empty one,
    // is false.
    return strcasecmp(p->value.c_str(), "true") == 0 || p->value == "1";
}

void Parameters::color(std::string_view name, float rgb[3]) const {
    // Black is set first, so a text of the wrong form still leaves rgb defined.
    rgb[0] = rgb[1] = rgb[2] = 0;
    const std::string value = text(name);
    if (value.size() != 7 || value[0] != '#')
        return;
    for (int i = 0; i < 3; ++i) {
        const char part[3] = {value[1 + i * 2], value[2 + i * 2], 0};
        char* end = nullptr;
        const long v = std::strtol(part, &end, 16);
        // Both characters must be consumed as hexadecimal or the channel stays 0: "#FF8000" gives
        // 255, 128, 0 and "#FFZZ00" gives 255, 0, 0.
        if (end == part + 2)
            rgb[i] = float(v);
    }
}

double Item::length() const {
    // Loops may nest, so this descends to the first child that is not a loop; a loop without a
    // child has length 0.
    if (kind == Kind::Loop)
        return child ? child->length() : 0;
    return duration;
}

Description readDescription(std::string_view text) {
    TiXmlDocument document;
    parseXmlChecked(document, text, "movie description");
    const TiXmlElement* root = document.RootElement();
    if (!root)
        throw EngineError("movie description without root element");
    Description d;
    // Other elements under the root are ignored. A second list of the same name adds its tracks to
    // the first, and its duration, if given, replaces the earlier one.
    for (const TiXmlElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement()) {
        std::string name = c->Value();
        if (name == "videotracklist")
            readTracklist(*c, d.video, 1);
        else if (name == "audiotracklist")
            readTracklist(*c, d.audio, 1);
    }
    return d;
}

}  // namespace quorvane
